#include "requests/SendRequestsPage.h"

#include "core/ItemChecks.h"
#include "core/Navigator.h"
#include "core/Session.h"
#include "core/UserLog.h"
#include "core/frmUserValidation.h"
#include "patients/frmHBPS.h"
#include "requests/ExamList.h"
#include "requests/ExamPicker.h"
#include "requests/ExamStore.h"
#include "requests/OrderChecks.h"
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
};

namespace {

const ExamFamily LaboratoryFamily{"lstListLaboratory", view::Laboratory, Laboratory};
const ExamFamily XrayFamily{"lstListXray", view::Xray, Xray};
const ExamFamily UltrasoundFamily{"lstListUltra", view::Ultrasound, Ultrasound};

const char PendingExamText[] = "The same exam had been requested at...";
const char PendingExamSuffix[] = "   and it is Pending...";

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
    for (const auto& [ofList, ofFamily] : families) {
        ExamList* list = ofList;
        const ExamFamily* family = ofFamily;
        ui::Connect(list, &ExamList::Toggled, this,
                    [this, list, family](const Exam& exam, const QString& text, bool isChecked) {
                        ExamToggled(*list, *family, exam, text, isChecked);
                    });
    }
    ui::Connect(m_others, &ExamList::Toggled, this,
                [this](const Exam&, const QString& text, bool isChecked) { DepartmentToggled(text, isChecked); });
    ui::Connect(m_grid, &QTableView::doubleClicked, this, [this] { RemoveCurrentOrder(); });
    ui::OnClick(remove, [this] { RemoveCurrentOrder(); });
    ui::OnClick(save, [this] { Save(); });
    ui::OnClick(exit, [this] { emit ExitRequested(); });
    ui::OnClick(labMore, [this] { OpenSearch(Laboratory, "Laboratory Request Entry"); });
    ui::OnClick(xrayMore, [this] { OpenSearch(Xray, "Xray Request Entry"); });
    ui::OnClick(ultraMore, [this] { OpenSearch(Ultrasound, "Ultrasound Request Entry"); });
    ui::OnClick(processing, [this] {
        const BillingAnswers billing{.IsInPatient = m_patient.IsInPatient(),
                                     .Visit = ExamStore(m_session.Db()).ReadVisit(m_patient)};
        if (const auto refusal = CheckOrder(billing, {}))
            return Say(*refusal);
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

void SendRequestsPage::Say(const OrderRefusal& refusal)
{
    if (refusal.Notice)
        ui::Show(this, *refusal.Notice);
}

void SendRequestsPage::ExamToggled(ExamList& list, const ExamFamily& family, const Exam& exam, const QString& text,
                                   bool isChecked)
{
    db::Connection& db = m_session.Db();
    if (const auto refusal =
            CheckOrder(ExamStore(db).ReadBilling(m_patient, family.Department, true), family.Department)) {
        Say(*refusal);
        if (refusal->UnticksEntry && isChecked)
            list.Uncheck(text);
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
        list.Uncheck(text);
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
                     .String = text});
}

void SendRequestsPage::DepartmentToggled(const QString& text, bool isChecked)
{
    // An unticked department asks after the account alone, and then does nothing.
    const QString code = text.right(2);
    const QString department = isChecked ? code : QString();
    if (const auto refusal =
            CheckOrder(ExamStore(m_session.Db()).ReadBilling(m_patient, department, false), department)) {
        Say(*refusal);
        if (refusal->UnticksEntry)
            m_others->Uncheck(text);
        return;
    }
    if (!isChecked)
        return;

    if (const PickerProfile* picker = PickerOf(code)) {
        const PickerChange change =
            PickExams(this, m_session, *picker,
                      {&View(picker->View), m_patient.IdNum, m_patient.RoomClassID, &m_remarksExamID}, m_orders);
        for (const QString& removed : change.Removed) {
            if (const int row = m_orders.FindEntry(picker->List, removed); row >= 0)
                m_orders.RemoveAt(row);
        }
        for (const OrderRow& row : change.Added)
            m_orders.Append(row);
    } else if (IsImagingDepartment(code)) {
        OpenSearch(code, code != "WC" ? "MRI Request Entry" : "Centre for Women Request Entry");
    } else {
        OpenSearch(code, text.trimmed().chopped(2));
    }
    m_others->Uncheck(text);
}

void SendRequestsPage::OpenSearch(const QString& code, const QString& caption)
{
    // The other departments were asked after before the search opens.
    if (code == Laboratory || code == Xray || code == Ultrasound) {
        if (const auto refusal = CheckOrder(ExamStore(m_session.Db()).ReadBilling(m_patient, code, false), code))
            return Say(*refusal);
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
            if (const auto form = poster.WriteLabRequestForm(m_patient, user->UserID, sent))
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
