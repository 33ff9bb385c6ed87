/*
 * Runs the dialog that lists saved assessments by patient name and reprints or revokes the
 * selected one. Enter in the name field loads the list, and both actions work on the grid's
 * current row. A listed status is only as fresh as the last load, so it serves for early refusals,
 * while the store decides a revoke against the database. The store returns an outcome, and this
 * dialog words it for the user and reloads.
 */
#include "assessment/frmAssessStatus.h"

#include "assessment/SlipPrint.h"
#include "core/frmUserValidation.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_frmAssessStatus.h"

namespace assessment {
namespace {

using Kind = ui::ListColumn::Kind;

// Trimmed because padding would defeat the exact comparison with REVOKED and the test for a
// leading OR.
QString Cell(const db::Row& row, int column)
{
    return row.Text(column).trimmed();
}

} // namespace

frmAssessStatus::frmAssessStatus(QWidget* parent, core::Session& session)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmAssessStatus>()), m_session(session), m_store(session)
{
    m_ui->setupUi(this);
    m_ui->grdTable->SetColumns({{"Patient Name", "Patient Name", 260},
                                {"Requesting Doctor", "Requesting Doctor"},
                                {"Assessment No.", "Assessment No.", 120},
                                {"Amount", "Amount", 100, Kind::Amount},
                                {"Status", "Status", 120},
                                {"Hosp. No.", "Hosp. No.", 90},
                                {"Adm. No.", "Adm. No.", 90}});
    m_ui->grdTable->SetEmptyText("No assessment for this name.");

    ui::OnEnter(m_ui->txtEntry, [this] { LoadAssessmentStatus(); });
    // Down leads from the name into the list, as in the main window's search.
    ui::OnKey(m_ui->txtEntry, Qt::Key_Down, [this] { m_ui->grdTable->TakeFocus(); });
    // Ticking the box does not load anything: its state is read at the next load.
    ui::OnClick(m_ui->chkShowPrevious, [this] {
        if (m_ui->txtEntry->text().trimmed().isEmpty())
            ui::Show(this, base::Information("Please enter a search text."));
    });
    ui::OnClick(m_ui->cmdPrint, [this] { Reprint(); });
    ui::OnClick(m_ui->cmdRevoke, [this] { Revoke(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });

    // The hint's sign blinks while the window is open, dimmed and lit: it stays the hint's own, whatever is asked.
    const QIcon sign = ui::Icon("information");
    m_ui->Picture1->setPixmap(sign.pixmap(20));
    m_blink.setInterval(500);
    // The icon is captured by value, since the constructor's local is gone when the timer fires.
    // At 500 ms a step, one full blink takes a second.
    connect(&m_blink, &QTimer::timeout, this, [this, sign] {
        m_ui->Picture1->setPixmap(sign.pixmap(20, m_isLit ? QIcon::Normal : QIcon::Disabled));
        m_isLit = !m_isLit;
    });
    m_blink.start();

    LoadAssessmentStatus();
    m_ui->txtEntry->setFocus();
}

// Defined here because deleting the form through the unique_ptr needs its complete type, which
// ui_frmAssessStatus.h provides.
frmAssessStatus::~frmAssessStatus() = default;

// Close and Escape both end here, as reject() calls done(), so the question is asked in one place.
// Any answer but OK leaves the dialog open.
void frmAssessStatus::done(int result)
{
    if (ui::Confirm(this, base::Question("Are you sure to close this program?", "OPD Registration System"),
                    ui::Answers::OkCancel))
        Dialog::done(result);
}

// Emptied first, so that a list which failed to load never shows statuses that may have changed.
void frmAssessStatus::LoadAssessmentStatus()
{
    m_ui->grdTable->Clear();
    const db::Rows rows = m_store.LoadAssessmentStatus(m_ui->txtEntry->text(), m_ui->chkShowPrevious->isChecked());
    m_ui->grdTable->SetRows(rows);
    const bool hasRows = !rows.IsEmpty();
    // With no rows there is nothing to act on, so the list and both actions are disabled together.
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->grdTable, m_ui->cmdPrint, m_ui->cmdRevoke})
        control->setEnabled(hasRows);
    // Selects the first row, so that the buttons have a current row at once.
    if (hasRows)
        m_ui->grdTable->SetCurrentPosition(0);
}

void frmAssessStatus::Reprint()
{
    using namespace status_column;
    const auto row = m_ui->grdTable->CurrentRow();
    if (!row)
        return;
    const QString number = Cell(*row, Number);
    const QString status = Cell(*row, Status);
    // Refused before the audit call, so that a refused reprint leaves no record.
    if (status == Revoked)
        return ui::Show(this, base::Information("Cannot Reprint Revoked Assessments."));
    // Logged before the viewer opens: if logging throws, no slip is shown.
    m_store.AuditReprint(number);
    // A paid assessment is headed by its receipt, so status "OR123" gives "OR NUMBER :OR123". An
    // empty heading makes PrintAssessmentSlip use its own.
    PrintAssessmentSlip(this, m_session,
                        {.Number = number,
                         .IdNum = Cell(*row, IdNum),
                         .Heading = IsPaid(status) ? "OR NUMBER :" + status : QString(),
                         .IsReprint = true});
}

void frmAssessStatus::Revoke()
{
    using namespace status_column;
    const auto row = m_ui->grdTable->CurrentRow();
    if (!row)
        return;
    const QString status = Cell(*row, Status);
    // Both refusals can arise twice, from the listed status and again from the store's answer, and
    // share their wording this way.
    const auto refusePaid = [this] {
        ui::Show(this, base::Exclamation("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER..",
                                         "Message"));
    };
    const auto refuseRevoked = [this] {
        ui::Show(this, base::Information("This assessment has been revoked already."));
    };
    // These early tests spare the user the question and the validation, but do not replace the
    // store's own check.
    if (status == Revoked)
        return refuseRevoked();
    if (IsPaid(status))
        return refusePaid();
    // Declining still refreshes the list, while a failed validation below leaves it as it is.
    if (!ui::Confirm(this, base::Question("Are you sure to revoke?")))
        return LoadAssessmentStatus();
    // The user validated here, not the session's, is the one recorded with the revoke.
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;

    switch (m_store.RevokeAssessment(*row, user->UserID)) {
    case StatusStore::Revoke::WasPaid:
        refusePaid();
        break;
    case StatusStore::Revoke::WasRevoked:
        refuseRevoked();
        break;
    case StatusStore::Revoke::Done:
        ui::Show(this, base::Information("Assessment has been revoked."));
        break;
    }
    // Reloaded after a refusal too, since that means the listed status was out of date.
    LoadAssessmentStatus();
}

} // namespace assessment
