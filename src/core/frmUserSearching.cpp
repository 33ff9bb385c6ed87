/*
 * Finds an employee by ID or by name and returns the row chosen. Both boxes run their own query on
 * the store and pass the result to List(), which selects the first row. The store is held by
 * reference, so it must outlive the dialog.
 */
#include "core/frmUserSearching.h"

#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui_frmUserSearching.h"

namespace core {
namespace {

class frmUserSearching : public ui::Dialog
{
public:
    frmUserSearching(QWidget* parent, const RightsStore& store, const QString& employeeCode) : Dialog(parent)
    {
        m_ui.setupUi(this);
        m_ui.mshflexList->SetColumns({{"EMPLOYEEID.#", "EmployeeID", 120}, {"EMPLOYEE NAME", "EmployeeName"}});
        m_ui.mshflexList->SetEmptyText("Type an ID or the start of a last name, then press Enter.");
        m_ui.txtSearchID->setText(employeeCode);

        const auto searchById = [this, &store] { List(store.SearchUserByID(m_ui.txtSearchID->text().trimmed())); };
        ui::OnEnter(m_ui.txtSearchID, searchById);
        ui::OnEnter(m_ui.txtSearchName,
                    [this, &store] { List(store.SearchUserByName(m_ui.txtSearchName->text().trimmed())); });
        ui::Connect(m_ui.mshflexList, &ui::ListGrid::Chosen, this, [this] { accept(); });
        ui::OnClick(m_ui.cmdSelect, [this] { accept(); });
        ui::OnClick(m_ui.cmdClose, [this] { reject(); });
        // Runs last, because it needs the columns and the ID that are set above.
        searchById();
    }

    // With no row to choose, the employee is empty.
    hospital::Employee Chosen() const
    {
        // cmdSelect accepts even with an empty list, so the caller can get an employee without a
        // code; nullopt means that the dialog was not accepted.
        const auto row = m_ui.mshflexList->CurrentRow();
        return row ? hospital::Employee{row->Text("EmployeeID"), row->Text("EmployeeName")} : hospital::Employee();
    }

private:
    void List(const db::Rows& employees)
    {
        m_ui.mshflexList->SetRows(employees);
        m_ui.mshflexList->SetCurrentPosition(0);
        // An empty result leaves the focus where the user typed, ready for another search.
        if (!employees.IsEmpty())
            m_ui.mshflexList->setFocus();
    }

    Ui::frmUserSearching m_ui;
};

} // namespace

std::optional<hospital::Employee> PickEmployee(QWidget* parent, const RightsStore& store, const QString& employeeCode)
{
    frmUserSearching dialog(parent, store, employeeCode);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Chosen()) : std::nullopt;
}

} // namespace core
