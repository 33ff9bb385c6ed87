/*
 * Shows patients in a list and puts the one picked in the session's box, from which the main
 * window's charging goes on. The constructor loads the full list and marks the page as open in the
 * session; the two searches replace the rows. A click, a choice or an empty choice ends in Pick,
 * which also sets the main window's caption. Close takes back the mark and the caption before the
 * page goes away.
 */
#include "receivables/frmReceivableEntry.h"

#include "core/frmMain.h"
#include "receivables/OlderReceivableStore.h"
#include "ui/Guard.h"
#include "ui/WaitCursor.h"
#include "ui_frmReceivableEntry.h"

namespace receivables {
namespace {

using Kind = ui::ListColumn::Kind;

// These positions serve twice: they tell the grid which field each column shows, and Pick which
// field to read. The rows from OlderReceivableStore have to come in this order, from IdNum at 0 to
// DoctorName at 8.
enum Column : int { IdNum, HospNum, PatientName, AdmDate, DcrDate, PatientType, BillingDate, DoctorID, DoctorName };

} // namespace

frmReceivableEntry::frmReceivableEntry(core::Session& session, core::frmMain& main)
    : m_ui(std::make_unique<Ui::frmReceivableEntry>()), m_session(session), m_main(main)
{
    m_ui->setupUi(this);
    setFocusProxy(m_ui->txtSearch);
    m_ui->MSHFlexList->SetColumns({{"Idnum.#", IdNum, 90},
                                   {"Hospnum #", HospNum, 90},
                                   {"PatientName", PatientName},
                                   {"AdmDate", AdmDate, 100, Kind::Date},
                                   {"DcrDate", DcrDate, 100, Kind::Date},
                                   {"PatientType", PatientType, 90},
                                   {"BillingDate", BillingDate, 100, Kind::Date},
                                   {"DoctorID", DoctorID, 80},
                                   {"DoctorName", DoctorName, 220}});
    m_ui->MSHFlexList->SetEmptyText("No discharged patient matches the search.");

    const auto searchByLastName = [this] { SearchByLastName(); };
    const auto searchByIdNum = [this] { SearchByIdNum(); };
    ui::OnEnter(m_ui->txtSearch, searchByLastName);
    ui::OnClick(m_ui->cmdSearch, searchByLastName);
    ui::OnEnter(m_ui->txtSearchbyIdnum, searchByIdNum);
    ui::OnClick(m_ui->cmdSearchIdnum, searchByIdNum);
    ui::Connect(m_ui->MSHFlexList, &QAbstractItemView::clicked, this, [this] {
        // The row is kept in a local so that the pointer handed to Pick stays valid during the
        // call. A click with no current row passes null.
        const auto row = m_ui->MSHFlexList->CurrentRow();
        Pick(row ? &*row : nullptr);
    });
    ui::Connect(m_ui->MSHFlexList, &ui::ListGrid::Chosen, this, [this](const db::Row& row) { Pick(&row); });
    ui::Connect(m_ui->MSHFlexList, &ui::ListGrid::NothingChosen, this, [this] { Pick(nullptr); });
    ui::OnClick(m_ui->cmdClose, [this] { Close(); });

    // Guarded on its own, so that if the first load fails the page still opens, with an empty
    // list, and is still marked as open below.
    ui::Guard(this, [this] { m_ui->MSHFlexList->SetRows(OlderReceivableStore(m_session).LoadReceivablePatients()); });
    m_session.SetReceivableEntryOpen(true);
}

frmReceivableEntry::~frmReceivableEntry() = default;

// A search that finds nobody shows an empty list.
void frmReceivableEntry::SearchByLastName()
{
    const ui::WaitCursor wait;
    // Emptied before the query, so that if it fails the rows of the previous search do not pass
    // for the answer to this one.
    m_ui->MSHFlexList->Clear();
    m_ui->MSHFlexList->SetRows(OlderReceivableStore(m_session).SearchByLastName(m_ui->txtSearch->text()));
}

void frmReceivableEntry::SearchByIdNum()
{
    const ui::WaitCursor wait;
    m_ui->MSHFlexList->Clear();
    m_ui->MSHFlexList->SetRows(OlderReceivableStore(m_session).SearchByIdNum(m_ui->txtSearchbyIdnum->text()));
}

// Nobody chosen empties the box, as a pick of an empty line would.
void frmReceivableEntry::Pick(const db::Row* row)
{
    core::Patient patient{.HospNum = {}, .IdNum = {}};
    if (row) {
        // The list holds the patient type as a letter, which is turned into the enum here. Fields
        // not named keep their defaults.
        patient = {.HospNum = row->Text(HospNum),
                   .IdNum = row->Text(IdNum),
                   .Name = row->Text(PatientName),
                   .Type = core::TypeOfLetter(row->Text(PatientType))};
    }
    m_session.PutInBoxForReceivable(patient);
    m_main.CaptionPostCharge("Receivable Entry");
}

void frmReceivableEntry::Close()
{
    // The destructor does not reset the mark, so a page destroyed without Close would leave the
    // session marked. The deletion is deferred because this runs inside the click of the page's
    // own button.
    m_session.SetReceivableEntryOpen(false);
    m_main.CaptionPostCharge("Post Charge");
    deleteLater();
}

} // namespace receivables
