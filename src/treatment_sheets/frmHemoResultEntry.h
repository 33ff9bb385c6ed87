// The way into the sheets: the treatments that await one, or the patients who have some and their sheets.
#pragma once

#include "core/Navigator.h"
#include "treatment_sheets/ResultLists.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace treatment_sheets {

namespace Ui {
class frmHemoResultEntry;
}

// The older list has no patient type or date, starts filled, and knows only the version 1 sheet.
enum class ListProfile { Current, Older };

// Shows the list, and then the stored sheet chosen in it. Says so instead when there is nothing to list.
void OpenResults(QWidget* parent, core::Session& session, core::ResultMode mode,
                 ListProfile profile = ListProfile::Current);

class frmHemoResultEntry : public ui::Dialog
{
public:
    frmHemoResultEntry(QWidget* parent, core::Session& session, core::ResultMode mode, ListProfile profile);
    ~frmHemoResultEntry() override;

    // The sheet to show now that the list has closed; null when none was chosen.
    QDialog* ChosenSheet() const { return m_chosenSheet.get(); }

private:
    void SetUpEntry();
    void SetUpInquiry();
    void SetUpOlderList();
    void SetUpResultList(const QStringList& captions);
    void EmptyResultList();
    void OnSearchKey(std::function<void()> search);

    void SearchTreatments();
    void EnterSheet(const db::Row& treatment);
    void ListResults(const db::Row& patient);
    void OfferFirstResult();
    void ChooseResult();
    std::unique_ptr<QDialog> SheetOfResult(const db::Row& result) const;

    std::unique_ptr<Ui::frmHemoResultEntry> m_ui;
    core::Session& m_session;
    ResultLists m_lists;
    bool m_isEntry;
    ListProfile m_profile;
    int m_sheetVersion;
    QStringList m_resultCaptions;
    EntrySearch m_lastSearch{};
    std::unique_ptr<QDialog> m_chosenSheet;
};

} // namespace treatment_sheets
