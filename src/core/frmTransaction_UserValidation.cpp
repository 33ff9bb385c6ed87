/*
 * Asks for a user ID, an access code and, where required, a reason, and returns them only when
 * Validate() accepts. Enter in the access code and cmdOK both lead there. ValidateTransaction()
 * reads the boxes after exec() has returned, while the dialog still exists.
 */
#include "core/frmTransaction_UserValidation.h"

#include "core/LookUps.h"
#include "core/Session.h"
#include "core/Unit.h"
#include "ui/Controls.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_frmTransaction_UserValidation.h"

namespace core {
namespace {

class frmTransaction_UserValidation : public ui::Dialog
{
public:
    frmTransaction_UserValidation(QWidget* parent, db::Connection& db, Reason reason)
        : Dialog(parent), m_db(db), m_reason(reason)
    {
        m_ui.setupUi(this);
        m_ui.fraRemarks->setVisible(reason == Reason::Required);
        for (QWidget* box : std::initializer_list<QWidget*>{m_ui.txtUserID, m_ui.txtAccessCode, m_ui.txtRemarks})
            ui::FilterKeys(box, ui::AnyKeyButApostrophe);
        ui::OnEnterGoTo(m_ui.txtUserID, m_ui.txtAccessCode);
        ui::OnEnter(m_ui.txtAccessCode, [this] { Validate(); });
        ui::OnClick(m_ui.cmdOK, [this] { Validate(); });
        ui::OnClick(m_ui.Command1, [this] { AddRemark(); });
    }

    // A line break is stored as two blanks, one for the carriage return and one for the line feed.
    Validation Entered() const
    {
        // "Torn\nbox" becomes "Torn  box". The blanks are trimmed last, so line breaks at either
        // end vanish too.
        return {m_ui.txtUserID->text().trimmed(), m_ui.txtRemarks->toPlainText().replace('\n', "  ").trimmed()};
    }

private:
    void Validate()
    {
        // Access is checked before the reason, so a refused user is never asked for one; the
        // caller then gets nothing.
        if (!CheckTransactionAccess(m_db, m_ui.txtUserID->text(), m_ui.txtAccessCode->text())) {
            ui::Show(this,
                     base::Information(QString("Unauthorized user for this department(%1-%2)").arg(DeptCode, AppTitle),
                                       "Notification"));
            return reject();
        }
        // The trimmed text is tested, so blanks around the reason do not help it pass. The dialog
        // stays open for another try.
        if (m_reason == Reason::Required && !HasEnoughLetters(Entered().Reason)) {
            ui::Show(this, base::Critical("Please enter more than 5 letters.", "Notification"));
            return m_ui.txtRemarks->setFocus();
        }
        accept();
    }

    void AddRemark()
    {
        if (const auto remark = PickCMRemark(this, m_db)) {
            m_ui.txtRemarks->setPlainText(WithRemark(m_ui.txtRemarks->toPlainText(), *remark));
            // setPlainText() puts the cursor at the start; moving it to the end lets the user type
            // on after the remark.
            m_ui.txtRemarks->moveCursor(QTextCursor::End);
        }
    }

    Ui::frmTransaction_UserValidation m_ui;
    db::Connection& m_db;
    Reason m_reason;
};

} // namespace

std::optional<Validation> ValidateTransaction(QWidget* parent, const Session& session, Reason reason)
{
    frmTransaction_UserValidation dialog(parent, session.Db(), reason);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Entered()) : std::nullopt;
}

} // namespace core
