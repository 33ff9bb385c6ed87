// The panel in which a slip is typed: the entry grid, the department codes, the help line and the total.
#pragma once

#include "charging/LineEntry.h"
#include "packages/Pickers.h"

#include <QWidget>

namespace charging {

namespace Ui {
class EntryPanel;
}

class EntryPanel : public QWidget
{
    Q_OBJECT

public:
    explicit EntryPanel(QWidget* parent = nullptr);
    ~EntryPanel() override;

    // Once, before anything else.
    void SetUp(const core::Session& session, const SlipProfile& profile = ChargeProfile);

    // Empties the grid and takes the focus. It can't fail, so a posted slip never stays to be saved again.
    void StartSlip(const core::Patient& patient);
    // Keeps the lines typed, priced for this patient, and shows them so.
    void ChangePatient(const core::Patient& patient);
    void LoadChargingCodes();

    const ChargeLines& Lines() const;
    // What the editor shows, taken as Enter takes it, before the lines are read; false when its cell refuses it.
    bool TakeTyped();

    void ToggleDepartmentCodes();
    void PickPackage(packages::EntryMode mode);
    // Asks first. Its messages have these titles.
    void DeleteLine(const QString& questionTitle, const QString& refusalTitle);
    void ClearLine();
    // The line that a refusal is about, at its Dept.Code, to be mended or deleted.
    void GoToLine(int row);

    // In place of the grand total, until the grid is next worked in.
    void ShowTotal(const QString& text);

    // Where the grid's lines are clicked.
    QWidget* LinesArea() const;

signals:
    // The focus came from another control into the grid.
    void Entered();

private:
    class Dialogs;

    void ShowLines();
    void FollowFocus(QWidget* from, QWidget* to);

    std::unique_ptr<Ui::EntryPanel> m_ui;
    const core::Session* m_session = nullptr;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<LineEntry> m_entry;
};

} // namespace charging
