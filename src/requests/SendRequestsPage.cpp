#include "requests/SendRequestsPage.h"

#include "core/Accounts.h"
#include "core/ItemChecks.h"
#include "core/Navigator.h"
#include "core/Session.h"
#include "core/UserLog.h"
#include "core/frmUserValidation.h"
#include "hospital/clsPatientSearch.h"
#include "patients/frmHBPS.h"
#include "requests/ExamList.h"
#include "requests/ExamPicker.h"
#include "requests/ExamStore.h"
#include "requests/RequestPoster.h"
#include "requests/frmRemarks.h"
#include "requests/frmRequest.h"
#include "ui/Guard.h"
#include "ui/ListGrid.h"
#include "ui/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace requests {

// The three short lists, which differ only in these.
struct ExamFamily
{
    const char* List;
    const char* View;
    const char* Department;
    const char* Column; // billing's flag in tbpatient2
    bool hospital::Clearances::*Flag;
    const char* Charges; // as the cash-basis refusal names them
};

namespace {

const ExamFamily LaboratoryFamily{
    "lstListLaboratory", view::Laboratory, Laboratory, "Okeylab", &hospital::Clearances::Okeylab, "Laboratory Charges"};
const ExamFamily XrayFamily{"lstListXray", view::Xray, Xray, "Okeyxray", &hospital::Clearances::Okeyxray,
                            "Xray Charges"};
const ExamFamily UltrasoundFamily{
    "lstListUltra", view::Ultrasound, Ultrasound, "Okeyultra", &hospital::Clearances::Okeyultra, "Ultrasound Charges"};

const char PendingExamText[] = "The same exam had been requested at...";
const char PendingExamSuffix[] = "   and it is Pending...";

base::Notice BillClosed()
{
    return base::Exclamation("The patient's account has already been closed . "
                             "If you have charges to make, notify the Billing staff"
                             " immediateley for further instructions.....",
                             "Message");
}

base::Notice CashBasisNotice(const QString& middle)
{
    return base::Exclamation("The patient's account has been placed under cash basis " + middle +
                                 "Please refer to Billing Department for further instructions.",
                             "Message");
}

base::Notice CreditCashBasis(const QString& charges, const QString& title, const QString& breakLine)
{
    return base::Exclamation("The patient's account has been placed under cash basis " + breakLine + "for ( " +
                                 charges + " ) by the Credit & Collection Officer. " + breakLine +
                                 "Please refer to Credit & Collection Department for further instructions.",
                             title);
}

const char* PickerCharges(const QString& department)
{
    static const QHash<QString, const char*> charges{{"PT", "PT Charges"},
                                                     {"CT", "CT-Scan Charges"},
                                                     {"PA", "Pulmonary Charges"},
                                                     {"NU", "Nuclear Medicine Charges"},
                                                     {"HS", "Heart Station Charges"}};
    return charges.value(department, "");
}

bool hospital::Clearances::*PickerFlag(const QString& department)
{
    static const QHash<QString, bool hospital::Clearances::*> flags{
        {"PT", &hospital::Clearances::OkeyPT},  {"CT", &hospital::Clearances::OkeyCT},
        {"PA", &hospital::Clearances::OkeyRTS}, {"AU", &hospital::Clearances::OkeyAU},
        {"NU", &hospital::Clearances::OkeyNU},  {"HS", &hospital::Clearances::OkeyHS}};
    return flags.value(department, nullptr);
}

// The admission or visit as billing has it now.
std::optional<hospital::Visit> ReadVisit(db::Connection& db, const core::ChartPatient& patient)
{
    const hospital::clsPatientSearch patients(db);
    if (patient.IsInPatient()) {
        if (auto admission = patients.ValidateAdmission(patient.IdNum))
            return *admission;
        return std::nullopt;
    }
    return patients.OpenOutPatient(patient.IdNum, patient.HospNum);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

ExamList* MakeList(QWidget* parent, const QString& name)
{
    auto* list = new ExamList(parent);
    list->setObjectName(name);
    list->setMinimumWidth(200);
    return list;
}

} // namespace

SendRequestsPage::SendRequestsPage(QWidget* parent, core::Session& session, core::Navigator& navigator,
                                   const core::ChartPatient& patient)
    : core::ChartPage(parent), m_session(session), m_navigator(navigator), m_patient(patient), m_orders(this)
{
    setObjectName("SendRequestsPage");
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Common Diagnostic Exams", this);
    frame->setObjectName("fraCommon");
    outer->addWidget(frame);
    auto* layout = new QGridLayout(frame);

    m_laboratory = MakeList(frame, "lstListLaboratory");
    m_xray = MakeList(frame, "lstListXray");
    m_ultrasound = MakeList(frame, "lstListUltra");
    m_others = MakeList(frame, "lstListOthers");
    const std::pair<const char*, ExamList*> lists[] = {
        {"Laboratory", m_laboratory}, {"Xray", m_xray}, {"Ultrasound", m_ultrasound}, {"Other Departments", m_others}};
    int column = 0;
    for (const auto& [caption, list] : lists) {
        auto* label = new QLabel(caption, frame);
        label->setBuddy(list);
        label->setProperty("role", "value");
        layout->addWidget(label, 0, column);
        layout->addWidget(list, 1, column);
        ++column;
    }
    auto* labMore = MakeButton(frame, "cmdLabMore", "Search La&boratory Exams");
    auto* xrayMore = MakeButton(frame, "cmdXrayMore", "Search &Xray Exams");
    auto* ultraMore = MakeButton(frame, "cmdUltraMore", "Search &Ultrasound Exams");
    layout->addWidget(labMore, 2, 0);
    layout->addWidget(xrayMore, 2, 1);
    layout->addWidget(ultraMore, 2, 2);

    auto* ordersLabel = new QLabel("Orders:            Examination's Name", frame);
    ordersLabel->setProperty("role", "value");
    layout->addWidget(ordersLabel, 3, 0, 1, 4);
    m_grid = new QTableView(frame);
    m_grid->setObjectName("mshflexOrders");
    m_grid->setModel(&m_orders);
    ui::StyleAsGrid(m_grid);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    const std::pair<int, int> widths[] = {
        {OrdersModel::Dept, 50},    {OrdersModel::Code, 70}, {OrdersModel::Qty, 40},     {OrdersModel::Amount, 80},
        {OrdersModel::Section, 70}, {OrdersModel::Stat, 45}, {OrdersModel::Remarks, 240}};
    for (const auto& [column, width] : widths)
        m_grid->setColumnWidth(column, width);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->horizontalHeader()->setSectionResizeMode(OrdersModel::Description, QHeaderView::Stretch);
    m_grid->setMinimumHeight(150);
    ordersLabel->setBuddy(m_grid);
    layout->addWidget(m_grid, 4, 0, 1, 4);
    layout->setRowStretch(1, 3);
    layout->setRowStretch(4, 2);

    auto* buttons = new QHBoxLayout;
    auto* save = MakeButton(frame, "cmdSave", "S&ave");
    save->setProperty("role", "primary");
    auto* remove = MakeButton(frame, "cmdDelete", "&Delete");
    auto* processing = MakeButton(frame, "cmdNextPatient3", "P&rocessing Sheet");
    auto* status = MakeButton(frame, "cmdNextPatient6", "Assessment S&tatus");
    auto* pharmacy = MakeButton(frame, "cmdNextPatient7", "P&harmacy");
    auto* supplies = MakeButton(frame, "cmdNextPatient8", "Ce&ntral Supplies");
    auto* exit = MakeButton(frame, "cmdExit", "&Exit");
    for (QPushButton* button : {processing, status, pharmacy, supplies})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {save, remove, exit})
        buttons->addWidget(button);
    layout->addLayout(buttons, 5, 0, 1, 4);

    const std::pair<ExamList*, const ExamFamily*> families[] = {
        {m_laboratory, &LaboratoryFamily}, {m_xray, &XrayFamily}, {m_ultrasound, &UltrasoundFamily}};
    for (const auto& [list, ofList] : families) {
        const ExamFamily* family = ofList;
        ui::Connect(list, &ExamList::Toggled, this,
                    [this, family](const Exam& exam, const QString& text, int position, bool isChecked) {
                        ExamToggled(*family, exam, text, position, isChecked);
                    });
    }
    ui::Connect(m_others, &ExamList::Toggled, this,
                [this](const Exam& department, const QString& text, int, bool isChecked) {
                    DepartmentToggled(department, text, isChecked);
                });
    ui::Connect(m_grid, &QTableView::doubleClicked, this, [this] { RemoveCurrentOrder(); });
    ui::OnClick(remove, [this] { RemoveCurrentOrder(); });
    ui::OnClick(save, [this] { Save(); });
    ui::OnClick(exit, [this] { emit ExitRequested(); });
    ui::OnClick(labMore, [this] { OpenSearch(Laboratory, "Laboratory Request Entry"); });
    ui::OnClick(xrayMore, [this] { OpenSearch(Xray, "Xray Request Entry"); });
    ui::OnClick(ultraMore, [this] { OpenSearch(Ultrasound, "Ultrasound Request Entry"); });
    ui::OnClick(processing, [this] {
        const auto visit = ReadVisit(m_session.Db(), m_patient);
        if (visit && visit->BillingDate.isValid())
            return SayBillClosed();
        patients::frmHBPS(this, m_session, m_patient.AsPatient()).exec();
    });
    ui::OnClick(status, [this] { m_navigator.OpenAssessmentStatus(); });
    ui::OnClick(pharmacy, [this] {
        m_navigator.OpenRequestMenu(core::SupplySource::Pharmacy, this, m_patient);
        emit RequestsSent();
    });
    ui::OnClick(supplies, [this] { m_navigator.OpenRequestMenu(core::SupplySource::CentralSupply, this, m_patient); });

    for (const PickerProfile& picker : PickerProfiles())
        View(picker.View);
    SetUp();
}

void SendRequestsPage::PatientLoaded(const core::ChartPatient& patient)
{
    m_patient = patient;
}

void SendRequestsPage::SetUp()
{
    m_orders.Clear();
    m_laboratory->Fill(View(view::Laboratory), Laboratory, true);
    m_xray->Fill(View(view::Xray), Xray, true);
    m_ultrasound->Fill(View(view::Ultrasound), Ultrasound, true);
    m_others->FillDepartments(View(view::Others));
}

const db::Rows& SendRequestsPage::View(const char* view)
{
    const auto known = m_views.find(view);
    if (known != m_views.end())
        return known->second;
    return m_views.emplace(view, ExamStore(m_session.Db()).LoadView(view)).first->second;
}

bool SendRequestsPage::IsBillingClosed() const
{
    return core::Accounts(m_session.Db()).HasBillingDate(m_patient.AsPatient());
}

void SendRequestsPage::SayBillClosed()
{
    ui::Show(this, BillClosed());
}

void SendRequestsPage::ExamToggled(const ExamFamily& family, const Exam& exam, const QString& text, int position,
                                   bool isChecked)
{
    db::Connection& db = m_session.Db();
    ExamList* list = findChild<ExamList*>(family.List);
    if (IsBillingClosed())
        return SayBillClosed();
    const auto visit = ReadVisit(db, m_patient);
    if (m_patient.IsInPatient()) {
        // Without billing's row an admission is not cleared.
        if (!core::Accounts(db).DepartmentClearance(family.Column, m_patient.IdNum).value_or(false))
            return ui::Show(this, CashBasisNotice("by the Billing Officer. "));
    }
    if (visit && visit->BillingDate.isValid())
        return SayBillClosed();
    const bool isCleared = visit ? visit->Okey.*family.Flag : !m_patient.IsInPatient();
    if (!isCleared) {
        ui::Show(this, CashBasisNotice(QString("for ( %1 ) by the Billing Officer. ").arg(family.Charges)));
        if (isChecked)
            list->Uncheck(text);
        return;
    }
    if (!isChecked) {
        if (const int row = m_orders.FindEntry(family.List, text); row >= 0)
            m_orders.RemoveAt(row);
        return;
    }
    const bool isOrdered = m_orders.FindEntry(family.List, text) >= 0;
    if (const auto since =
            core::ItemChecks(db).PendingSince({m_patient.IdNum, exam.Code.trimmed(), family.Department})) {
        ui::Show(this, {PendingExamText + since->trimmed() + PendingExamSuffix, "Message "});
        list->Uncheck(text);
        return;
    }
    if (isOrdered)
        return;

    const bool isLaboratory = QString(family.Department) == Laboratory;
    if (isLaboratory)
        m_remarksExamID = exam.Code.trimmed();
    const RemarksAnswer answer = AskRemarks(this, db, {m_remarksExamID, true});
    const auto amount = ExamStore(db).GetExamAmount(family.Department, m_patient.RoomClassID, exam.Code);
    m_orders.Append({.Dept = family.Department,
                     .Code = exam.Code,
                     .Description = ListName(exam.Name),
                     .Amount = AmountText(amount),
                     .Section = isLaboratory ? exam.Section : QString(),
                     .Stat = answer.Stat,
                     .Remarks = answer.Remarks,
                     .List = family.List,
                     .String = text,
                     .Index = QString::number(position)});
}

void SendRequestsPage::DepartmentToggled(const Exam& /*department*/, const QString& text, bool isChecked)
{
    db::Connection& db = m_session.Db();
    if (IsBillingClosed())
        return SayBillClosed();
    const auto visit = ReadVisit(db, m_patient);
    if (visit && visit->BillingDate.isValid())
        return SayBillClosed();
    if (!isChecked)
        return;
    const QString code = text.right(2);
    const auto uncheck = [&] { m_others->Uncheck(text); };

    if (const PickerProfile* picker = PickerOf(code)) {
        const bool isCleared = visit ? visit->Okey.*PickerFlag(code) : !m_patient.IsInPatient();
        if (!isCleared) {
            ui::Show(this,
                     code == "AU"
                         ? base::Exclamation("The patient's account has been placed under cash basis "
                                             "for ( Audiometry Charges ) by the Credit & Collection Officer. "
                                             "Please refer to Credit & Collection Department for further "
                                             "instructions.",
                                             "Message")
                         : CashBasisNotice(QString("for ( %1 ) by the Billing Officer. ").arg(PickerCharges(code))));
            return uncheck();
        }
        const PickerChange change =
            PickExams(this, m_session, *picker,
                      {&View(picker->View), m_patient.IdNum, m_patient.RoomClassID, &m_remarksExamID}, m_orders);
        for (const QString& removed : change.Removed) {
            if (const int row = m_orders.FindEntry(picker->List, removed); row >= 0)
                m_orders.RemoveAt(row);
        }
        for (const OrderRow& row : change.Added)
            m_orders.Append(row);
        return uncheck();
    }

    const QString idNum = m_patient.IdNum.trimmed();
    if (code == "MR" || code == "MI" || code == "WC") {
        const bool isMri = code != "WC";
        const auto isCleared = ExamStore(db).ImagingClearance(isMri, idNum);
        if (!isCleared)
            return;
        if (!*isCleared)
            ui::Show(this, CreditCashBasis(isMri ? "MRI Charges" : "Center For Women Charges", "Notification", "\r"));
        else
            OpenSearch(code, isMri ? "MRI Request Entry" : "Centre for Women Request Entry");
        return uncheck();
    }
    const auto cash = ExamStore(db).OtherDepartmentCashBasis(idNum, code);
    if (!cash)
        return;
    if (cash->IsOnCashBasis)
        ui::Show(this, CreditCashBasis(cash->Department, "Notification", "\r"));
    else
        OpenSearch(code, text.trimmed().chopped(2));
    uncheck();
}

void SendRequestsPage::OpenSearch(const QString& code, const QString& caption)
{
    if (code == Laboratory || code == Xray || code == Ultrasound) {
        if (IsBillingClosed())
            return SayBillClosed();
        const auto visit = ReadVisit(m_session.Db(), m_patient);
        if (visit && visit->BillingDate.isValid())
            return SayBillClosed();
        const ExamFamily& family =
            code == Laboratory ? LaboratoryFamily : (code == Xray ? XrayFamily : UltrasoundFamily);
        if (!(visit ? visit->Okey.*family.Flag : !m_patient.IsInPatient()))
            return ui::Show(this, CashBasisNotice(QString("for ( %1 ) by the Billing Officer. ").arg(family.Charges)));
    }
    for (const OrderRow& row : EnterRequests(this, m_session, {caption, code}, m_patient, m_orders))
        m_orders.Append(row);
}

void SendRequestsPage::RemoveCurrentOrder()
{
    const int position = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
    if (position < 0 || position >= m_orders.rowCount())
        return;
    const OrderRow row = m_orders.Rows()[static_cast<size_t>(position)];
    if (auto* list = findChild<ExamList*>(row.List))
        list->Uncheck(row.String);
    m_orders.RemoveAt(position);
}

void SendRequestsPage::Save()
{
    if (m_orders.IsEmpty())
        return ui::Show(this, {"No data to be saved!"});
    db::Connection& db = m_session.Db();
    const auto moved = ExamStore(db).CheckPatientRoom(m_patient.IdNum, m_patient.HospNum, m_patient.RoomID);
    if (moved)
        ui::Show(this, {"Patient is transfered to room " + moved->RoomID + "  -" + moved->StationID});
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;

    if (!moved) {
        RequestPoster poster(m_session);
        SentRequests sent;
        try {
            sent = poster.Save(m_patient, m_orders.Rows(), user->UserID);
        } catch (const base::Error& failure) {
            // Nothing was sent: the orders stay for another try.
            return ui::Show(this, {"Error While Saving Request  " + failure.Message()});
        }
        SetUp();
        emit RequestsSent();
        try {
            if (const auto form = poster.LabRequestForm(m_patient, sent))
                core::ShowReport(this, m_session, *form);
        } catch (const base::Error& failure) {
            ui::Show(this, {"Error While Saving Request  " + failure.Message()});
        }
    } else {
        SetUp();
    }
    core::UserLog(m_session).Remark("Click Save Button On Requesting Entry;");
}

} // namespace requests
