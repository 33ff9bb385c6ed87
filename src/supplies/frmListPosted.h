// What was posted to the patient of a return: every medicine or supply issued, adjusted and returned, the totals by
// kind, and the re-print of a returned item's credit-memo slip.
#pragma once

#include "supplies/PostedStore.h"
#include "ui/Dialog.h"

namespace supplies {

namespace Ui {
class frmListPosted;
}

class frmListPosted : public ui::Dialog
{
public:
    frmListPosted(QWidget* parent, core::Session& session, RequestKind kind, const QString& idNum);
    ~frmListPosted() override;

private:
    void InitPostedGrid();
    void Find(const QString& idNum);
    void ShowTotals(const db::Rows& rows);
    void Reprint();
    void GetChargeRecords(const QString& idNum, const QString& creditMemo);

    std::unique_ptr<Ui::frmListPosted> m_ui;
    core::Session& m_session;
    RequestKind m_kind;
    PostedStore m_store;
    QString m_loadedIdNum;
};

} // namespace supplies
