/*
 * Lists the log entries from one day to another, narrowed by the user ID typed. Nothing is loaded
 * until cmdPrint runs Search(), which replaces the rows of the search before.
 */
#include "core/frmTrails.h"

#include "core/Session.h"
#include "ui/Guard.h"
#include "ui_frmTrails.h"

namespace core {

frmTrails::frmTrails(QWidget* parent, const Session& session)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmTrails>()), m_log(session)
{
    m_ui->setupUi(this);
    // Read once, so both boxes get the same day even around midnight.
    const QDate today = session.Now().date();
    m_ui->dptStart->setDate(today);
    m_ui->dptEnd->setDate(today);
    m_ui->ListView1->SetColumns({{"Trans. Date #", "TransDate", 175}, {"Remarks #", "Remarks"}});
    m_ui->ListView1->SetSorting(ui::ListGrid::Sorting::ByText);
    m_ui->ListView1->SetEmptyText("Choose the days, and a user if you wish, then press Search Logs.");
    ui::OnClick(m_ui->cmdPrint, [this] { Search(); });
}

frmTrails::~frmTrails() = default;

void frmTrails::Search()
{
    m_ui->ListView1->Clear();
    m_ui->ListView1->SetRows(m_log.LoadUserLogs(m_ui->dptStart->date(), m_ui->dptEnd->date(), m_ui->txtUserID->text()));
    // From the first search on, an empty list means no match.
    m_ui->ListView1->SetEmptyText("Nothing was logged on these days.");
}

} // namespace core
