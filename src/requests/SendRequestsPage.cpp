/*
 * Collects a patient's exam orders on one tab and sends them in a single save. A tick in a short
 * list goes through the billing and pending checks, asks for priority and remarks, and becomes a
 * row of m_orders; a tick among the other departments opens a picker or the search dialog, whose
 * rows join the same model. A row made from a short list carries that list's name and the entry's
 * text, so the grid and the ticks can find each other. After a successful save SetUp empties the
 * model and refills the lists from the cached views.
 */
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
#include "ui_SendRequestsPage.h"

#include <QHeaderView>
#include <QTableView>

namespace requests {

// The three short lists, which differ only in these.
struct ExamFamily
{
    // The object name of the list widget. Order rows carry it, and RemoveCurrentOrder passes it to
    // findChild, so it must match the name in the form.
    const char* List;
    // The key under which View() loads and caches the rows of the list.
    const char* View;
    const char* Department;
};

namespace {

const ExamFamily LaboratoryFamily{"lstListLaboratory", view::Laboratory, Laboratory};
const ExamFamily XrayFamily{"lstListXray", view::Xray, Xray};
const ExamFamily UltrasoundFamily{"lstListUltra", view::Ultrasound, Ultrasound};

// The time of the earlier request goes between this text and the suffix.
const char PendingExamText[] = "The same exam had been requested at...";
const char PendingExamSuffix[] = "   and it is Pending...";

} // namespace

SendRequestsPage::SendRequestsPage(QWidget* parent, core::Session& session, core::Navigator& navigator,
                                   const core::ChartPatient& patient)
    : core::ChartPage(parent), m_ui(std::make_unique<Ui::SendRequestsPage>()), m_session(session),
      m_navigator(navigator), m_patient(patient), m_orders(this)
{
    m_ui->setupUi(this);
    QTableView* grid = m_ui->mshflexOrders;
    // The model comes before the widths: a header has no sections until its view has a model, so
    // sizes set earlier would have nothing to act on.
    grid->setModel(&m_orders);
    ui::StyleAsGrid(grid);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    const std::pair<int, int> widths[] = {
        {OrdersModel::Dept, 50},    {OrdersModel::Code, 70}, {OrdersModel::Qty, 40},     {OrdersModel::Amount, 80},
        {OrdersModel::Section, 70}, {OrdersModel::Stat, 45}, {OrdersModel::Remarks, 240}};
    for (const auto& [column, width] : widths)
        grid->setColumnWidth(column, width);
    // Only Description takes the spare width; the other columns keep the widths given above.
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(OrdersModel::Description, QHeaderView::Stretch);

    const std::pair<ExamList*, const ExamFamily*> families[] = {{m_ui->lstListLaboratory, &LaboratoryFamily},
                                                                {m_ui->lstListXray, &XrayFamily},
                                                                {m_ui->lstListUltra, &UltrasoundFamily}};
    for (const auto& [ofList, ofFamily] : families) {
        // The pointers are copied out so that the lambda can hold them by value. The array ends
        // with the constructor, but the widgets and the namespace constants they point to live on.
        ExamList* list = ofList;
        const ExamFamily* family = ofFamily;
        ui::Connect(list, &ExamList::Toggled, this,
                    [this, list, family](const Exam& exam, const QString& text, bool isChecked) {
                        ExamToggled(*list, *family, exam, text, isChecked);
                    });
    }
    ui::Connect(m_ui->lstListOthers, &ExamList::Toggled, this,
                [this](const Exam&, const QString& text, bool isChecked) { DepartmentToggled(text, isChecked); });
    ui::Connect(m_ui->mshflexOrders, &QTableView::doubleClicked, this, [this] { RemoveCurrentOrder(); });
    ui::OnClick(m_ui->cmdDelete, [this] { RemoveCurrentOrder(); });
    ui::OnClick(m_ui->cmdSave, [this] { Save(); });
    ui::OnClick(m_ui->cmdExit, [this] { emit ExitRequested(); });
    ui::OnClick(m_ui->cmdLabMore, [this] { OpenSearch(Laboratory, "Laboratory Request Entry"); });
    ui::OnClick(m_ui->cmdXrayMore, [this] { OpenSearch(Xray, "Xray Request Entry"); });
    ui::OnClick(m_ui->cmdUltraMore, [this] { OpenSearch(Ultrasound, "Ultrasound Request Entry"); });
    // The billing answers are gathered at the click, from m_patient as it is then, and a refusal
    // keeps the dialog from opening. No department is named, so the check concerns the account
    // alone.
    ui::OnClick(m_ui->cmdNextPatient3, [this] {
        const BillingAnswers billing{.IsInPatient = m_patient.IsInPatient(),
                                     .Visit = ExamStore(m_session.Db()).ReadVisit(m_patient)};
        if (const auto refusal = CheckOrder(billing, {}))
            return Say(*refusal);
        patients::frmHBPS(this, m_session, m_patient.AsPatient()).exec();
    });
    ui::OnClick(m_ui->cmdNextPatient6, [this] { m_navigator.OpenAssessmentStatus(); });
    ui::OnClick(m_ui->cmdNextPatient7, [this] {
        m_navigator.OpenRequestMenu(core::SupplySource::Pharmacy, this, m_patient);
        emit RequestsSent();
    });
    ui::OnClick(m_ui->cmdNextPatient8,
                [this] { m_navigator.OpenRequestMenu(core::SupplySource::CentralSupply, this, m_patient); });

    for (ExamList* list : {m_ui->lstListLaboratory, m_ui->lstListXray, m_ui->lstListUltra})
        list->ShowNamesWhole(true);
    m_ui->lstListOthers->ShowNamesWhole(false);
    SetUp();
    // The page's work starts at the first list.
    setFocusProxy(m_ui->lstListLaboratory);
}

// Defined here because the header only declares Ui::SendRequestsPage, and unique_ptr needs the
// whole type to delete it.
SendRequestsPage::~SendRequestsPage() = default;

// The button handlers, the checks and the save read this copy when they run, so they follow the
// new patient without being connected again. The orders and ticks are not touched here.
void SendRequestsPage::PatientLoaded(const core::ChartPatient& patient)
{
    m_patient = patient;
}

// Runs at construction and again after a save. The views come from the cache, so a later run
// resets the lists without reading the master files again.
void SendRequestsPage::SetUp()
{
    m_orders.Clear();
    m_ui->lstListLaboratory->Fill(View(view::Laboratory), Laboratory, true);
    m_ui->lstListXray->Fill(View(view::Xray), Xray, true);
    m_ui->lstListUltra->Fill(View(view::Ultrasound), Ultrasound, true);
    m_ui->lstListOthers->FillDepartments(View(view::Others));
}

// The reference stays good while other views are added, since a std::map does not move its
// elements; DepartmentToggled relies on this when it passes the address of a view to a picker.
const db::Rows& SendRequestsPage::View(const char* view)
{
    // Looked up first because the argument of emplace is evaluated in any case: without this test
    // each call would load the view again, only to drop it.
    const auto known = m_views.find(view);
    if (known != m_views.end())
        return known->second;
    return m_views.emplace(view, ExamStore(m_session.Db()).LoadView(view)).first->second;
}

// A refusal may come without a notice. Nothing is shown then, but the caller must still stop.
void SendRequestsPage::Say(const OrderRefusal& refusal)
{
    if (refusal.Notice)
        ui::Show(this, *refusal.Notice);
}

// Turns a tick into an order and an untick into its removal. The billing check comes first in both
// directions, and the remarks are asked for only once nothing else can stop the order.
void SendRequestsPage::ExamToggled(ExamList& list, const ExamFamily& family, const Exam& exam, const QString& text,
                                   bool isChecked)
{
    db::Connection& db = m_session.Db();
    if (const auto refusal =
            CheckOrder(ExamStore(db).ReadBilling(m_patient, family.Department, true), family.Department)) {
        Say(*refusal);
        // The tick is taken back only if this event set it and the refusal asks for that.
        if (refusal->UnticksEntry && isChecked)
            list.Uncheck(text);
        return;
    }
    if (!isChecked) {
        // List name and text together identify the row. None is found if the order has already
        // gone from the grid, and then there is nothing to remove.
        if (const int row = m_orders.FindEntry(family.List, text); row >= 0)
            m_orders.RemoveAt(row);
        return;
    }
    const bool isOrdered = m_orders.FindEntry(family.List, text) >= 0;
    // A pending request of the same exam stops the order before any remarks are asked for, and the
    // tick is taken back so the list doesn't show an order that was not made.
    if (const auto since =
            core::ItemChecks(db).PendingSince({m_patient.IdNum, exam.Code.trimmed(), family.Department})) {
        ui::Show(this, {PendingExamText + since->trimmed() + PendingExamSuffix, "Message "});
        list.Uncheck(text);
        return;
    }
    // An exam that already has its row is not asked about again, nor appended a second time.
    if (isOrdered)
        return;

    // The conversion to QString makes this a comparison of text; two plain C strings would be
    // compared by address.
    const bool isLaboratory = QString(family.Department) == Laboratory;
    if (isLaboratory)
        m_remarksExamID = exam.Code.trimmed();
    const RemarksAnswer answer = AskRemarks(this, db, {m_remarksExamID, true});
    // The price depends on the department, the patient's room class and the exam.
    const auto amount = ExamStore(db).GetExamAmount(family.Department, m_patient.RoomClassID, exam.Code);
    // List and String are the key for FindEntry and Uncheck, so String must be the entry's text
    // exactly as the list gave it. Section is left blank outside the laboratory.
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

// The last two characters of an entry are its department code: "Dental   DN" would give the code
// "DN" and, with those two cut off, the caption "Dental   ".
void SendRequestsPage::DepartmentToggled(const QString& text, bool isChecked)
{
    // An unticked department asks after the account alone, and then does nothing.
    const QString code = text.right(2);
    const QString department = isChecked ? code : QString();
    if (const auto refusal =
            CheckOrder(ExamStore(m_session.Db()).ReadBilling(m_patient, department, false), department)) {
        Say(*refusal);
        if (refusal->UnticksEntry)
            m_ui->lstListOthers->Uncheck(text);
        return;
    }
    if (!isChecked)
        return;

    // A department with its own picker goes there; the search dialog is for the rest.
    if (const PickerProfile* picker = PickerOf(code)) {
        const PickerChange change =
            PickExams(this, m_session, *picker,
                      {&View(picker->View), m_patient.IdNum, m_patient.RoomClassID, &m_remarksExamID}, m_orders);
        // Removals come before additions, so an entry in both ends up with its new row. Each is
        // looked up afresh because every removal shifts the rows below it.
        for (const QString& removed : change.Removed) {
            if (const int row = m_orders.FindEntry(picker->List, removed); row >= 0)
                m_orders.RemoveAt(row);
        }
        for (const OrderRow& row : change.Added)
            m_orders.Append(row);
        KeepFocusOnPage();
    } else if (IsImagingDepartment(code)) {
        // Among the imaging departments only "WC" has its own caption; the others share the MRI
        // one.
        OpenSearch(code, code != "WC" ? "MRI Request Entry" : "Centre for Women Request Entry");
    } else {
        OpenSearch(code, text.trimmed().chopped(2));
    }
    // The tick serves as a button: it is cleared once the window closes, whatever came of it, so
    // the department can be ticked again.
    m_ui->lstListOthers->Uncheck(text);
}

// Both the "More" buttons and DepartmentToggled come here. The rows are appended only after the
// dialog has closed, and a cancelled dialog returns none.
void SendRequestsPage::OpenSearch(const QString& code, const QString& caption)
{
    // The other departments were asked after before the search opens.
    if (code == Laboratory || code == Xray || code == Ultrasound) {
        if (const auto refusal = CheckOrder(ExamStore(m_session.Db()).ReadBilling(m_patient, code, false), code))
            return Say(*refusal);
    }
    for (const OrderRow& row : EnterRequests(this, m_session, {caption, code}, m_patient, m_orders))
        m_orders.Append(row);
    KeepFocusOnPage();
}

// The chart gives the focus back to the control that had it before a dialog, which must be one of this page's.
void SendRequestsPage::KeepFocusOnPage()
{
    // With no focus widget, or one outside this page, setFocus passes the focus through the proxy
    // to the laboratory list.
    if (const QWidget* before = window()->focusWidget(); !before || !isAncestorOf(before))
        setFocus();
}

void SendRequestsPage::RemoveCurrentOrder()
{
    const int position = m_ui->mshflexOrders->currentIndex().isValid() ? m_ui->mshflexOrders->currentIndex().row() : -1;
    if (position < 0 || position >= m_orders.rowCount())
        return;
    // A copy, so that List and String remain usable whatever happens to the model before the row
    // is removed.
    const OrderRow row = m_orders.Rows()[static_cast<size_t>(position)];
    if (auto* list = findChild<ExamList*>(row.List))
        list->Uncheck(row.String);
    m_orders.RemoveAt(position);
}

// Orders are kept on each early return: an empty grid, no validated user, or a failed post. They
// are cleared once sent, or when the patient turns out to have changed rooms, in which case
// nothing is posted.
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
        // Declared outside the try block because the laboratory form below is built from what was
        // sent.
        SentRequests sent;
        try {
            sent = poster.Save(m_patient, m_orders.Rows(), user->UserID);
        } catch (const base::Error& failure) {
            // Nothing was sent: the orders stay for another try.
            return ui::Show(this, {"Error While Saving Request  " + failure.Message()});
        }
        // Reached only after the post has succeeded. Clearing any earlier would lose the orders
        // when it fails.
        SetUp();
        emit RequestsSent();
        // A second try block, because the requests are already sent here: a failing form is
        // reported, but the orders must not come back to be sent twice.
        try {
            if (const auto form = poster.LabRequestForm(m_patient, sent))
                core::ShowReport(this, m_session, *form);
        } catch (const base::Error& failure) {
            ui::Show(this, {"Error While Saving Request  " + failure.Message()});
        }
    } else {
        SetUp();
    }
    // Logged after a post and after a room change alike, but not when the save stopped earlier.
    core::UserLog(m_session).Remark("Click Save Button On Requesting Entry;");
}

} // namespace requests
