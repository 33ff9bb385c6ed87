/*
 * Admits a user by ID and access code, and asks for a reason where one is required. Enter in
 * either the access code or the reason can finish the dialog, and both ways pass IsAdmitted() and
 * HasReason() before accept(). The two handlers differ only in which check comes first.
 */
#include "core/frmUserValidation.h"

#include "core/Session.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_frmUserValidation.h"

namespace core {
namespace {

class frmUserValidation : public ui::Dialog
{
public:
    frmUserValidation(QWidget* parent, db::Connection& db, Reason reason) : Dialog(parent), m_db(db), m_reason(reason)
    {
        m_ui.setupUi(this);
        // Hides the label together with the box.
        m_ui.fields->setRowVisible(m_ui.txtReason, reason == Reason::Required);
        ui::FilterKeys(m_ui.txtReason, ui::AnyKeyButApostrophe);
        ui::OnEnter(m_ui.txtAccessCode, [this] { EnterInAccessCode(); });
        ui::OnEnter(m_ui.txtReason, [this] { EnterInReason(); });
    }

    Validation Entered() const { return {m_ui.txtUserID->text().trimmed(), m_ui.txtReason->text().trimmed()}; }

private:
    void EnterInAccessCode()
    {
        if (!IsAdmitted())
            return;
        // HasReason() has shown its message by the time the focus moves.
        if (HasReason())
            accept();
        else
            m_ui.txtReason->setFocus();
    }

    // A missing reason keeps the focus in its box, where the user is to type it.
    void EnterInReason()
    {
        // The reason comes first here, so the access check is not run while it is missing.
        if (!HasReason())
            m_ui.txtReason->setFocus(Qt::TabFocusReason);
        else if (IsAdmitted())
            accept();
    }

    // These two tell the user when the answer is no.
    bool IsAdmitted()
    {
        if (CheckUserAccess(m_db, m_ui.txtUserID->text(), m_ui.txtAccessCode->text()))
            return true;
        ui::Show(this, base::Information("Unauthorized User for this department", "Message"));
        // The next key typed replaces the refused code.
        m_ui.txtAccessCode->selectAll();
        return false;
    }

    bool HasReason()
    {
        // Entered() trims the text, so a reason of blanks counts as missing.
        if (m_reason == Reason::NotAsked || !Entered().Reason.isEmpty())
            return true;
        ui::Show(this, base::Information("Please Enter Reason for Cancellation", "Message"));
        return false;
    }

    Ui::frmUserValidation m_ui;
    db::Connection& m_db;
    Reason m_reason;
};

} // namespace

std::optional<Validation> ValidateUser(QWidget* parent, const Session& session, Reason reason)
{
    frmUserValidation dialog(parent, session.Db(), reason);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Entered()) : std::nullopt;
}

} // namespace core
