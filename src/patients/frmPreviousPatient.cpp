#include "patients/frmPreviousPatient.h"

#include "base/Dates.h"
#include "patients/StatementOfAccount.h"
#include "patients/Whereabouts.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_frmPreviousPatient.h"

#include <QLineEdit>
#include <QTimer>

namespace patients {
namespace {

// A row of any other status is a cash patient's.
constexpr char HemoStatus[] = "H";

std::vector<ui::ListColumn> Columns(bool isLoaded)
{
    std::vector<ui::ListColumn> columns{{"Hospital #", "Hospital #", 82},
                                        {"ADM. Num.", "Admission #", 88},
                                        {"Patient Name", "Patient Name"},
                                        {"Admission Date", "Admission Date", 158},
                                        {"Discharged Date", "Discharged Date", 158},
                                        {"Billing Date", "Billing Date", 158}};
    if (isLoaded)
        columns.insert(columns.end(), {{"PatientType", "PatientType", 88},
                                       {"Hemo No.", "HemoNum", 76},
                                       {"", "OPDStatus", 24},
                                       {"", "Class", 24}});
    return columns;
}

core::Patient PatientOf(const db::Row& row)
{
    return PatientOfRow(row, InOrOut(row.Text("PatientType")));
}

} // namespace

frmPreviousPatient::frmPreviousPatient(QWidget* parent, core::Session& session)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmPreviousPatient>()), m_session(session), m_store(session.Db())
{
    m_ui->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    SetUpFilter();

    ui::ListGrid* list = m_ui->mshflexList;
    list->SetSorting(ui::ListGrid::Sorting::None);
    ui::Connect(list, &ui::ListGrid::CurrentRowChanged, this, [this](const db::Row& row) { Select(row); });
    ui::Connect(list, &ui::ListGrid::clicked, this, [this] { Pick(); });
    ui::OnEnter(list, [this] { Pick(); });
    ui::Connect(list, &ui::ListGrid::doubleClicked, this, [this] { PrintLedgerByDepartment(); });
    ui::OnClick(m_ui->cmdStatement, [this] { PrintLedgerByDepartment(); });
    ui::OnClick(m_ui->cmdClose, [this] { reject(); });
    EmptyList();
}

frmPreviousPatient::~frmPreviousPatient() = default;

void frmPreviousPatient::SetUpFilter()
{
    SearchBoxes* boxes = m_ui->fraSearch;
    boxes->UseOneAtATime();
    boxes->LeadTo(m_ui->mshflexList);
    ui::FilterKeys(boxes->LastNameBox(), [](QChar key) { return key.isDigit() ? QChar() : key.toUpper(); });
    ui::Connect(boxes, &SearchBoxes::Changed, this,
                [this, boxes] { m_ui->Command1_0->setEnabled(boxes->Typed() != Criteria()); });

    const auto load = [this] { LoadPreviousPatientList(); };
    ui::Connect(boxes, &SearchBoxes::EnterPressed, this, load);
    ui::OnClick(m_ui->Command1_0, load);
    ui::OnClick(m_ui->Command1_1, load);

    ui::Connect(m_ui->optPatientType0, &QRadioButton::toggled, this, [this] {
        m_session.SetCurrentPatient({});
        EmptyList();
        // An arrow key gives the option the focus only after choosing it.
        QTimer::singleShot(0, this, [this] { m_ui->fraSearch->LastNameBox()->setFocus(); });
    });
    m_ui->dtpDateRegistered->setDate(m_session.Now().date());
    connect(m_ui->chkAdmDate, &QCheckBox::toggled, m_ui->dtpDateRegistered, &QWidget::setEnabled);
}

void frmPreviousPatient::ShowRows(const db::Rows& rows)
{
    m_ui->lblRecNum->clear();
    m_ui->mshflexList->SetRows(rows);
    m_ui->mshflexList->setEnabled(!rows.IsEmpty());
    m_ui->cmdStatement->setEnabled(!rows.IsEmpty());
    m_ui->mshflexList->SetCurrentPosition(0);
}

void frmPreviousPatient::EmptyList()
{
    m_ui->fraSearch->LastNameBox()->setFocus();
    m_ui->mshflexList->SetColumns(Columns(false));
    m_ui->mshflexList->SetEmptyText(
        "Type a last name or a number and press Enter. Refresh with empty boxes lists everyone.");
    ShowRows({});
}

void frmPreviousPatient::LoadPreviousPatientList()
{
    // Until a row is selected the current patient holds no one, but the type and the day that were searched.
    core::Patient searched{};
    searched.Type = m_ui->optPatientType0->isChecked() ? core::PatientType::In : core::PatientType::Out;
    const QDate registered = m_ui->chkAdmDate->isChecked() ? m_ui->dtpDateRegistered->date() : QDate();
    searched.AdmissionDate = base::FormatDate(registered);
    const db::Rows rows = m_store.LoadPreviousPatientList(searched.Type, m_ui->fraSearch->Typed(), registered);
    m_session.SetCurrentPatient(searched);
    m_ui->mshflexList->SetColumns(Columns(true));
    m_ui->mshflexList->SetEmptyText("No previous patient of this type matches the search.");
    ShowRows(rows);
}

void frmPreviousPatient::Select(const db::Row& row)
{
    m_session.SetCurrentPatient(PatientOf(row));
    m_ui->lblRecNum->setText(
        QString("%1  out of  %2").arg(m_ui->mshflexList->CurrentPosition() + 1).arg(m_ui->mshflexList->RowCount()));
}

void frmPreviousPatient::Pick()
{
    const auto row = m_ui->mshflexList->CurrentRow();
    if (!row)
        return;
    const core::Patient patient = PatientOf(*row);
    db::Connection& db = m_session.Db();
    if (row->Text("OPDStatus") != HemoStatus)
        m_session.SetCurrentPatient(WithCashVisit(db, patient).value_or(patient));
    else if (!patient.IsInPatient())
        m_session.SetCurrentPatient(WithOutPatientVisit(db, patient).value_or(patient));
    else if (const auto admitted = WithAdmission(db, patient))
        m_session.SetCurrentPatient(*admitted);
    else
        ui::Show(this, {"No Records Found!"});
}

void frmPreviousPatient::PrintLedgerByDepartment()
{
    if (const auto row = m_ui->mshflexList->CurrentRow())
        core::ShowReport(this, m_session, LedgerByDepartment(m_session, PatientOf(*row)));
}

} // namespace patients
