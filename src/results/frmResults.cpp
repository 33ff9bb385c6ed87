/*
 * Joins the eight result tabs of a patient to the database. The constructor makes a pane for each
 * tab, and the panes are filled through Load, both when a tab is first viewed and when a pane asks
 * for a refresh. m_pending holds a flag for each tab, which ShowTab and TabShown clear after a
 * read that succeeded; a refresh neither looks at the flags nor changes them. Load and
 * ViewLabResult take the patient from m_patient, so it must be set before they run.
 */
#include "results/frmResults.h"

#include "core/Session.h"
#include "core/Unit.h"
#include "results/HeartPane.h"
#include "results/LabPane.h"
#include "results/RadiologyReport.h"
#include "results/ReadingPane.h"
#include "results/RehabPane.h"
#include "results/clsLabViewer.h"
#include "ui_frmResults.h"

namespace results {

frmResults::frmResults(QWidget* parent, core::Session& session, const core::ChartPatient& patient)
    : ChartPage(parent), m_ui(std::make_unique<Ui::frmResults>()), m_session(session), m_patient(patient),
      m_store(session.Db()), m_results(session.Db()), m_labTabular(session.Db()), m_codeSearch(this, session.Db())
{
    m_ui->setupUi(this);
    MakePanes();
    m_pending.fill(true);
    // The chart opens on the laboratory tab until it has read its patient.
    m_ui->tabSSTab2->setCurrentIndex(static_cast<int>(ResultTab::Laboratory));
    // Connected after the switch to the laboratory tab, so that the switch doesn't read that tab.
    ui::Connect(m_ui->tabSSTab2, &QTabWidget::currentChanged, this, [this] { ShowTab(); });
    // The x-ray flag stays set after this read, so that the tab is read again when PatientLoaded
    // has stored its patient and switches to it.
    ui::Guard(this, [this] { Load(ResultTab::Xray); });
}

frmResults::~frmResults() = default;

void frmResults::MakePanes()
{
    const auto exit = [this] { emit ExitRequested(); };
    const auto place = [this](ResultTab tab, QWidget* pane) {
        // The enumerator is the page's index, so the form's pages must stand in the order of
        // ResultTab, and each needs a layout.
        m_ui->tabSSTab2->widget(static_cast<int>(tab))->layout()->addWidget(pane);
    };
    for (const ResultTab tab :
         {ResultTab::Xray, ResultTab::Ultrasound, ResultTab::CTScan, ResultTab::Nuclear, ResultTab::Pulmonary}) {
        // The tab is captured by value, as the handler outlives the loop variable.
        PaneActions actions{.Refresh = [this, tab] { Load(tab); }, .Exit = exit};
        if (tab == ResultTab::CTScan)
            actions.Print = [this] { PrintCTResult(); };
        auto* pane = new ReadingPane(this, ProfileOf(tab), std::move(actions));
        m_readings[tab] = pane;
        place(tab, pane);
    }
    m_lab = new LabPane(
        this, {.Refresh = [this] { Load(ResultTab::Laboratory); }, .Exit = exit, .View = [this] { ViewLabResult(); }});
    place(ResultTab::Laboratory, m_lab);
    m_heart = new HeartPane(this, m_codeSearch, {.Refresh = [this] { Load(ResultTab::HeartStation); }, .Exit = exit});
    place(ResultTab::HeartStation, m_heart);
    m_rehab = new RehabPane(this);
    place(ResultTab::Rehabilitation, m_rehab);
}

void frmResults::PatientLoaded(const core::ChartPatient& patient)
{
    // Stored first, since the change of tab can run ShowTab at once, which reads with m_patient.
    m_patient = patient;
    m_ui->tabSSTab2->setCurrentIndex(static_cast<int>(ResultTab::Xray));
}

void frmResults::TabShown()
{
    if (!IsPending(ResultTab::Xray))
        return;
    if (ui::Guard(this, [this] { Load(ResultTab::Xray); }))
        m_pending[static_cast<size_t>(ResultTab::Xray)] = false;
}

// A tab is read on its first view only; the flag is cleared once its results are in, so that a failed read is
// tried again on the next view.
void frmResults::ShowTab()
{
    const auto tab = static_cast<ResultTab>(m_ui->tabSSTab2->currentIndex());
    if (!IsPending(tab))
        return;
    Load(tab);
    m_pending[static_cast<size_t>(tab)] = false;
}

void frmResults::Load(ResultTab tab)
{
    switch (tab) {
    case ResultTab::Laboratory: {
        // Both reads are done before the pane is touched, so one that throws leaves the list and
        // the table as they were.
        const db::Rows results = m_results.GetResults(m_patient.IdNum, LaboratoryResults);
        m_lab->Load(results, m_labTabular.Load_Results(m_patient.IdNum));
        return;
    }
    case ResultTab::HeartStation:
        return m_heart->Load(m_store.HeartStation(m_patient.IdNum));
    case ResultTab::Rehabilitation:
        return m_rehab->Load(m_store.Rehabilitation(m_patient.IdNum));
    default: {
        // Only the five tabs that MakePanes put into m_readings may come here.
        ReadingPane* pane = m_readings.at(tab);
        pane->Load(m_store.Readings(pane->Profile(), m_patient));
        // The x-ray tab empties the details of all three imaging tabs.
        if (pane->Profile().LoadEmptiesImagingLabels) {
            // Only the labels are emptied; the lists and interpretations of these two tabs stay.
            m_readings.at(ResultTab::Ultrasound)->EmptyDetails();
            m_readings.at(ResultTab::CTScan)->EmptyDetails();
        }
    }
    }
}

// The examination of the list's current row, always as a CT-scan result.
void frmResults::PrintCTResult()
{
    const auto reading = m_readings.at(ResultTab::CTScan)->CurrentRow();
    if (!reading)
        return;
    const core::HospitalRecord& hospital = m_session.Hospital();
    // The admission comes from the row, not from m_patient, because the list is read by hospital
    // number and can hold examinations of other admissions. The code "CT" makes the section
    // "CT-SCAN SECTION" and the signer "Radiologist".
    core::ShowReport(this, m_session,
                     RadiologyResultReport({.DeptCode = "CT",
                                            .HospitalName = hospital.HospitalName,
                                            .HospitalAddress = hospital.HospitalAddress,
                                            .EmployeeCode = m_session.User().EmployeeCode,
                                            .TransNo = reading->Text("Trans. No"),
                                            .ResultDate = reading->Text("Result Date"),
                                            .IdNum = reading->Text("Idnum")}));
}

// The request and its reference both come from the list's current row. With no results, nothing is said.
void frmResults::ViewLabResult()
{
    // Read afresh, while the current row comes from the pane's last load; Show_Results opens
    // nothing if that row's request is not among these results.
    const db::Rows results = m_results.GetResults(m_patient.IdNum, LaboratoryResults);
    if (results.IsEmpty())
        return;
    const auto current = m_lab->CurrentRow();
    if (!current)
        return;
    Show_Results(this, m_session,
                 {.CSNumber = current->Text("Reference").trimmed(),
                  .RequestNum = current->Text("RequestNum").trimmed(),
                  .AutoPrint = true,
                  .ViewMode = 0,
                  .HospitalNumber = m_patient.HospNum.trimmed(),
                  .IDNumber = m_patient.IdNum.trimmed(),
                  .RoomNumber = m_patient.RoomID.trimmed(),
                  .PatientName = m_patient.Name,
                  .Age = m_patient.Age,
                  .Sex = m_patient.Sex,
                  .Status = {},
                  .StationID = core::DeptCode,
                  .UserId = m_session.User().EmployeeCode,
                  .Recordset = results});
}

} // namespace results
