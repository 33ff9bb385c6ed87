/*
 * Runs checks against the database and tells the user the outcome in a message or a question. The
 * boolean answers differ in sense: true from ValidateLastName lets the caller go on, while true
 * from the others stops it.
 */
#include "core/Prompts.h"

#include "base/Text.h"
#include "core/AccountNotices.h"
#include "core/Accounts.h"
#include "hospital/clsPatientSearch.h"
#include "ui/Messages.h"

#include <QRegularExpression>

namespace core {

bool IsAccountClosed(QWidget* window, db::Connection& db, const Patient& patient)
{
    if (!Accounts(db).HasBillingDate(patient))
        return false;
    ui::Show(window, ClosedAccountNotification());
    return true;
}

// The checks run from cheap to costly: blank, then a label within the name, then the known names,
// and last the user's own word. A blank last name is refused without a message.
bool ValidateLastName(QWidget* window, db::Connection& db, const QString& name, NameKind kind)
{
    if (base::IsBlank(name))
        return kind == NameKind::Middle;

    // The blanks added around the name let a label match at either end: "CRUZ JR" becomes " CRUZ
    // JR " and is refused, while "JRUZ" passes.
    static const QRegularExpression label(" (SR|JR|II|III|IV)[ ,.]");
    const QString padded = ' ' + name + ' ';
    if (padded.contains(label)) {
        ui::Show(window,
                 base::Critical("Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname..."));
        return false;
    }
    if (hospital::clsPatientSearch(db).IsKnownName(name))
        return true;
    return ui::Confirm(window,
                       base::Critical(QString("The %1 '%2' may not be spelled correctly. Select the 'Yes' button "
                                              "if correct or 'No' button if not...")
                                          .arg(kind == NameKind::Last ? "last name" : "middle name", padded)));
}

// The message offers no choice: a pending exam always blocks the request.
bool ConfirmPendingExam(QWidget* window, db::Connection& db, const ExamRequest& exam)
{
    const auto since = ItemChecks(db).PendingSince(exam);
    if (since)
        ui::Show(window, base::Question("The same exam had been requested at " + *since + " and it is pending.",
                                        "Confirmation"));
    return since.has_value();
}

// Unlike a pending exam, this one may be repeated: the answer is true only when the exam was
// processed today and the user declines.
bool ConfirmExamPostedToday(QWidget* window, db::Connection& db, const ExamRequest& exam)
{
    const auto at = ItemChecks(db).ProcessedTodayAt(exam);
    return at && !ui::Confirm(window, base::Critical("A request for this item was processed today at " + *at +
                                                         ". Do you wish to repeat it?",
                                                     "Message "));
}

} // namespace core
