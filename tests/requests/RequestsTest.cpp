/*
 * Runs the request tab's pages through their widgets against the test database: exams are ticked
 * or typed, gathered as orders, saved, followed in the request log, cancelled and printed. A test
 * first queues the dialogs, messages, validations and reports it expects and then makes the click
 * that brings them up, because they have to be answered while that click is still being handled.
 * Orders live in the page's model until a save writes them all or none. Steps within a test build
 * on the rows that earlier steps left, so their order matters.
 */
#include "core/Navigator.h"
#include "hospital/NurseActivity.h"
#include "requests/Exam.h"
#include "requests/ExamList.h"
#include "requests/RequestLogPage.h"
#include "requests/SendRequestsPage.h"
#include "support/IdleNavigator.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

namespace requests {
namespace {

using namespace test;

// Magsino, in room 301 (class C), with a request of every state.
core::ChartPatient Magsino()
{
    // Tests for other patients copy this one and change the numbers, so those patients keep room
    // 301 and class C unless a test says otherwise.
    return {.IdNum = "20003",
            .HospNum = "100006",
            .Name = "MAGSINO, TERESITA",
            .Sex = "F",
            .Age = "58",
            .RoomID = "301",
            .RoomClassID = "C",
            .Accommodation = "PRIVATE",
            .AttendingDoctor1 = {"102", "CASTAÑEDA, BEATRIZ ONG"}};
}

class RequestTab : public ProgramTest
{
protected:
    // Ticks the item of a list whose line begins with the name, as a click on its box does.
    void Tick(SendRequestsPage& page, const QString& list, const QString& name, bool isChecked = true)
    {
        auto& widget = *page.findChild<ExamList*>(list);
        const auto items = widget.findItems(name, Qt::MatchStartsWith);
        // A failed ASSERT leaves only this helper, not the test that called it; it keeps first()
        // from being called on an empty list.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        items.first()->setCheckState(isChecked ? Qt::Checked : Qt::Unchecked);
    }

    // Queues the answer for the next remarks dialog, so it must be called before the tick or the
    // typing that opens it. The lambda captures by value because it runs after this function has
    // returned.
    void AnswerRemarks(bool isStat, const QString& remarks)
    {
        ExpectDialog("frmRemarks", [=](Driver& dialog) {
            if (isStat)
                dialog.Click("Option1_1");
            dialog.Fill("txtRemarks", remarks);
            dialog.Click("Command1");
        });
    }

    test::IdleNavigator m_navigator;
};

TEST(ExamEntry, LinesKeepTheirColumnsWhileTheExamTravelsWhole)
{
    // The name fills 50 columns, with department, section and code after them: Creatinine has 10
    // letters and gets 40 blanks. A name is cut at 45 letters, so 50 letters E come out as 45 and
    // five blanks. Only the shown line is shortened and put in small letters; the Exam itself
    // keeps its full name.
    const struct
    {
        Exam Of;
        QString Line;
    } cases[] = {
        {{"LB", "302", "CHE", "CREATININE"}, "Creatinine" + QString(40, ' ') + "LBCHE 302"},
        {{"LB", "30501", "C", "MAGNESIUM"}, "Magnesium" + QString(41, ' ') + "LBC  30501"},
        {{"XR", "401", "", "CHEST PA"}, "Chest pa" + QString(42, ' ') + "XR  401"},
        {{"HS", "901", "", QString(50, 'E')}, "E" + QString(44, 'e') + QString(5, ' ') + "HS  901"},
    };
    for (const auto& [exam, line] : cases)
        EXPECT_EQ(EntryText(exam), line);
    // An amount has one leading blank and no needless decimals, and a missing price gives an empty
    // text rather than a zero.
    EXPECT_EQ(AmountText(350), " 350");
    EXPECT_EQ(AmountText(12.5), " 12.5");
    EXPECT_EQ(AmountText(std::nullopt), "");
}

TEST_F(RequestTab, ListsShowTheCommonActiveExams)
{
    SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
    Driver window(page);
    const auto& laboratory = *page.findChild<QListWidget*>("lstListLaboratory");
    QStringList names;
    // Each line goes on with padding and codes, so only its start is compared. Twenty characters
    // are just enough for "Complete blood count", the longest name here.
    for (int i = 0; i < laboratory.count(); ++i)
        names << laboratory.item(i)->text().left(20).trimmed();
    EXPECT_EQ(names, (QStringList{"albumin", "Complete blood count", "Creatinine", "Magnesium", "Potassium"}));
    // The other departments show their names alone; the codes that the entries end in would stand ragged.
    const auto& others = *page.findChild<QListWidget*>("lstListOthers");
    QStringList departments;
    for (int i = 0; i < others.count(); ++i)
        departments << others.item(i)->text();
    EXPECT_EQ(departments, (QStringList{"AUDIOMETRY", "CENTER FOR WOMEN", "CT-SCAN", "DENTAL", "HEART STATION", "MRI",
                                        "NUCLEAR MEDICINE", "PULMONARY", "REHABILITATION MEDICINE"}));
    // Each on one line, and all of them in sight: a name that only just fits takes no more room than the others.
    for (int i = 0; i < others.count(); ++i) {
        const QRect row = others.visualItemRect(others.item(i));
        // A row lower than two lines of text cannot have been wrapped.
        EXPECT_LT(row.height(), 2 * others.fontMetrics().height()) << departments[i].toStdString();
        EXPECT_TRUE(others.viewport()->rect().contains(row)) << departments[i].toStdString();
    }
    window.Screenshot();
}

TEST_F(RequestTab, AnExamIsOrderedWholeAndPricedForTheRoomClass)
{
    SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
    Driver window(page);
    // Neither Esc nor the close box leaves the remarks; the specimen is picked by a click.
    ExpectDialog("frmRemarks", [](Driver& dialog) {
        dialog.Press(Qt::Key_Escape);
        dialog.Window().close();
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Click("Option1_1");
        dialog.Fill("txtRemarks", "fasting");
        dialog.Click("cmdSpecimen");
        EXPECT_TRUE(dialog.IsVisible("lblHeading"));
        dialog.ClickRow("mshflexSpecimen", "SERUM");
        EXPECT_FALSE(dialog.IsVisible("mshflexSpecimen"));
        EXPECT_EQ(dialog.Text("lblSpecimen_1"), "SERUM");
        dialog.Click("Command1");
    });
    Tick(page, "lstListLaboratory", "Creatinine");
    ASSERT_EQ(page.Orders().Rows().size(), 1u);
    // Unticking asks for no remarks, so nothing is queued before it.
    Tick(page, "lstListLaboratory", "Creatinine", false);
    EXPECT_TRUE(page.Orders().IsEmpty());

    AnswerRemarks(true, "fasting");
    Tick(page, "lstListLaboratory", "Magnesium");
    AnswerRemarks(false, "");
    // The X-ray exam is ordered by a click on its row instead of by setting its check state, so
    // this path is covered too.
    window.ClickRow(
        "lstListXray",
        page.findChild<QListWidget*>("lstListXray")->findItems("Kub plain", Qt::MatchStartsWith).first()->text());
    ASSERT_EQ(page.Orders().Rows().size(), 2u);
    const OrderRow& magnesium = page.Orders().Rows()[0];
    // An order made from a list keeps the padded amount, " 430", while the same exam typed into
    // the entry gives "430". The section C is the exam's own and only happens to match the letter
    // of the room class.
    EXPECT_EQ(QStringList({magnesium.Dept, magnesium.Code, magnesium.Section, magnesium.Amount, magnesium.Stat,
                           magnesium.Remarks}),
              (QStringList{"LB", "30501", "C", " 430", "Y", "fasting"}));
    EXPECT_EQ(page.Orders().Rows()[1].Amount, " 600");

    // Unticking removes its order, and so does a removal of the row, which unticks the item.
    Tick(page, "lstListXray", "Kub plain", false);
    EXPECT_EQ(page.Orders().Rows().size(), 1u);
    window.Click("cmdDelete");
    auto& grid = window.Find<QTableView>("mshflexOrders");
    // Delete takes the grid's current row, so the row is chosen before the click.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    window.Click("cmdDelete");
    EXPECT_TRUE(page.Orders().IsEmpty());
    EXPECT_EQ(page.findChild<QListWidget*>("lstListLaboratory")
                  ->findItems("Magnesium", Qt::MatchStartsWith)
                  .first()
                  ->checkState(),
              Qt::Unchecked);
}

TEST_F(RequestTab, RefusalsSayWhyAndAddNothing)
{
    {
        SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
        Driver window(page);
        // Potassium is still pending for Magsino. No remarks answer is queued, because the refusal
        // comes before they would be asked for.
        ExpectMessageWith("The same exam had been requested at...");
        Tick(page, "lstListLaboratory", "Potassium");
        EXPECT_TRUE(page.Orders().IsEmpty());
    }
    {
        // Bautista's laboratory is on cash basis; Tolentino has no clearance row, so nothing is cleared for him.
        auto bautista = Magsino();
        bautista.IdNum = "20002";
        bautista.HospNum = "100005";
        SendRequestsPage page(nullptr, Session(), m_navigator, bautista);
        Driver window(page);
        ExpectMessage(base::Exclamation("The patient's account has been placed under cash basis by the Billing "
                                        "Officer. Please refer to Billing Department for further instructions.",
                                        "Message"));
        Tick(page, "lstListLaboratory", "Creatinine");
        EXPECT_TRUE(page.Orders().IsEmpty());
    }
    {
        auto tolentino = Magsino();
        tolentino.IdNum = "20004";
        tolentino.HospNum = "100011";
        SendRequestsPage page(nullptr, Session(), m_navigator, tolentino);
        Driver window(page);
        ExpectMessageWith("placed under cash basis");
        Tick(page, "lstListXray", "Chest pa");
        EXPECT_TRUE(page.Orders().IsEmpty());
    }
    {
        // A visit is judged by its own flags: Navarro's x-ray is on cash basis; Dela Cruz has no row, so is cleared.
        const core::ChartPatient navarro{.IdNum = "308B", .HospNum = "100012", .RoomID = "OPD", .RoomClassID = "A"};
        SendRequestsPage page(nullptr, Session(), m_navigator, navarro);
        Driver window(page);
        ExpectMessageWith("for ( Xray Charges ) by the Billing Officer. ");
        Tick(page, "lstListXray", "Chest pa");
        // Cash basis on the X-ray does not hold back the laboratory: this exam asks for its
        // remarks as usual and becomes the only order.
        AnswerRemarks(false, "");
        Tick(page, "lstListLaboratory", "Creatinine");
        EXPECT_EQ(page.Orders().Rows().size(), 1u);

        const core::ChartPatient delaCruz{.IdNum = "301B", .HospNum = "100001", .RoomID = "OPD", .RoomClassID = "A"};
        SendRequestsPage other(nullptr, Session(), m_navigator, delaCruz);
        Driver otherWindow(other);
        AnswerRemarks(false, "");
        Tick(other, "lstListXray", "Chest pa");
        EXPECT_EQ(other.Orders().Rows().size(), 1u);
    }
}

TEST_F(RequestTab, SaveSendsEveryOrderUnderOneNumberAndPrintsTheLaboratoryForm)
{
    // Turns on the request form, so that the save also has to write and print it.
    Db().Execute("UPDATE HEMODIALYSIS..tbKidneySettings SET AllowPrintRequestForm = 1");
    // A quarter past nine is set apart from the start of the test, so the stamp read back below
    // shows which of the two times was used.
    Db().SetClock({StartOfTest.date(), QTime(9, 15)});
    // The counter holds the last number given out, and a save takes the next: a counter of 120
    // would give HD121.
    const int counter = Db().Value("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip").toInt();
    const QString number = "HD" + QString::number(counter + 1);
    SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
    Driver window(page);
    // The quote, the semicolon and the two hyphens all have a meaning in SQL; the text is read
    // back whole below, which holds only if it travels as a value.
    AnswerRemarks(true, "O'Neill's; --fasting");
    Tick(page, "lstListLaboratory", "Magnesium");
    AnswerRemarks(false, "");
    Tick(page, "lstListLaboratory", "Creatinine");
    AnswerRemarks(false, "");
    Tick(page, "lstListUltra", "Kidney");

    // A failed save keeps the orders and writes nothing.
    ExpectValidation(Nurse);
    Db().FailAt("spKidney_AppendKidneyLogBook");
    ExpectMessage("Error While Saving Request  " + QString(PlannedFailure));
    window.Click("cmdSave");
    EXPECT_EQ(page.Orders().Rows().size(), 3u);
    // Five rows are what the test data already holds for her, so the failed save has left none of
    // its own.
    EXPECT_EQ(Db().Count("STATION..tbNurseCommunicationFile WHERE IdNum = '20003'"), 5);

    // Another workstation orders the magnesium too, under a number of its own, while this one validates: the orders
    // after it still go under this save's number.
    Db().RunBeforeNextTransaction("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, HospNum, IdNum, "
                                  "RevenueID, ItemID, Description, Quantity, UserID) "
                                  "VALUES ('HD800', '100006', '20003', 'LB', '30501', 'MAGNESIUM', 1, '1001')");
    // The orders kept after the failure are sent without being picked again, but the second save
    // asks for a validation of its own.
    ExpectValidation(Nurse);
    ExpectReport(*this, "LABORATORY REQUEST FORM", [](const QString& text) {
        EXPECT_THAT(text, HasText("STAT"));
        EXPECT_THAT(text, HasText("PRIVATE"));
        EXPECT_THAT(text, HasText("MAGNESIUM"));
        EXPECT_THAT(text, HasText("CREATININE"));
        // The ultrasound is saved with the others but has no place on the laboratory's form.
        EXPECT_THAT(text, testing::Not(HasText("KIDNEY AND BLADDER")));
    });
    window.Click("cmdSave");
    EXPECT_TRUE(page.Orders().IsEmpty());
    // HD8 leaves out the row of the other workstation, HD800, and HD9 leaves out further numbers
    // that are not this save's. The test data's counter must therefore not lead to a number that
    // begins with either. Sorting by CommunicationID puts the rows in the order they were written:
    // magnesium, creatinine, kidney.
    const db::Rows sent =
        Db().Rows("SELECT RequestNum, ItemID, IsStat, IsMedicine, UserID, PrintGroup FROM "
                  "STATION..tbNurseCommunicationFile WHERE IdNum = '20003' AND RequestNum LIKE 'HD%' "
                  "AND RequestNum NOT LIKE 'HD9%' AND RequestNum NOT LIKE 'HD8%' ORDER BY CommunicationID");
    ASSERT_EQ(sent.Count(), 3);
    for (const db::Row& row : sent)
        EXPECT_EQ(row.Text("RequestNum"), number);
    EXPECT_EQ(sent[0].Text("IsStat"), "Y");
    EXPECT_EQ(sent[1].Text("IsStat"), "N");
    EXPECT_TRUE(sent[0].Text("IsMedicine").isEmpty()); // an exam is no medicine
    // Item 30501 alone would also match the other workstation's magnesium, so the number is part
    // of the condition.
    EXPECT_EQ(Db().Value("SELECT Remarks FROM STATION..tbNurseCommunicationFile WHERE ItemID = '30501' "
                         "AND RequestNum = ?",
                         {number}),
              "O'Neill's; --fasting");
    // The validated nurse's number is stored; the other workstation's row was written under 1001.
    EXPECT_EQ(sent[0].Text("UserID"), "1002");
    // Stamped with the server's time of the save, not of the start.
    EXPECT_EQ(Db().Value("SELECT CONVERT(varchar(19), MAX(RequestDate), 120) FROM STATION..tbNurseCommunicationFile "
                         "WHERE IdNum = '20003' AND RequestNum = ?",
                         {number}),
              QLocale::c().toString(QDateTime(StartOfTest.date(), QTime(9, 15)), "yyyy-MM-dd hh:mm:ss"));
    // The magnesium went onto the form and has a print group; the ultrasound has none.
    EXPECT_FALSE(sent[0].Text("PrintGroup").isEmpty());
    EXPECT_TRUE(sent[2].Text("PrintGroup").isEmpty());
    // One row for each of the two laboratory exams.
    EXPECT_EQ(Db().Count("LABORATORY..tbLabRequestForm WHERE IdNum = '20003'"), 2);
    // Two saves were tried and three orders sent, yet the counter has moved by one: the failed
    // save gave its number back, and the orders of the second share theirs.
    EXPECT_EQ(Db().Value("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip"), QString::number(counter + 1));

    // What was sent is pending wherever the unit asks: the request log, the next pick's check, the discharge's list.
    db::Connection& db = Session().Db();
    // The sources name the code's column differently, Code in the request log and ItemID in the
    // pending list, so the column is a parameter.
    const auto codesOf = [](const db::Rows& rows, const QString& column) {
        QStringList codes;
        for (const db::Row& row : rows)
            codes << row.Text(column);
        return codes;
    };
    for (const char* code : {"30501", "302", "501"}) {
        EXPECT_TRUE(codesOf(hospital::clsRequest(db).GetRequests("20003", "2"), "Code").contains(code)) << code;
        EXPECT_TRUE(codesOf(db.Call("STATION..List_PendingRequest", {"20003"}), "ItemID").contains(code)) << code;
    }
    // This is the check made when an exam is picked, so the magnesium just sent would now be
    // refused as a repeat.
    EXPECT_FALSE(db.Call("STATION..Nurse_CheckExamStatus", {"20003", "30501", "LB"}).IsEmpty());
}

TEST_F(RequestTab, TypedExamsComeBackOnlyOnceLookedUp)
{
    SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
    Driver window(page);
    // Esc closes the entry as its close button does, and nothing comes back; a code being typed is taken back first.
    ExpectDialog("frmRequest", [&](Driver& dialog) {
        AnswerRemarks(false, "");
        // The first Enter looks up 30501 and goes to Stat, the second goes on to Remarks and the
        // third to the code of the next row. There 302 stays in the editor without an Enter.
        dialog.Type("30501\n\n\n302");
        dialog.Press(Qt::Key_Escape);
        ASSERT_TRUE(dialog.IsOpen());
        // The first Esc took back only the 302: the magnesium's row and the empty one below it are
        // still there.
        EXPECT_EQ(dialog.RowCount("mshflexEntry"), 2);
        dialog.Press(Qt::Key_Escape);
    });
    window.Click("cmdLabMore");
    EXPECT_TRUE(page.Orders().Rows().empty());

    ExpectDialog("frmRequest", [&](Driver& dialog) {
        EXPECT_EQ(dialog.Window().windowTitle(), "Laboratory Request Entry");
        // Delete on a row without entries is refused, and the typing goes on in the cell where it was, so that the
        // next Enter does not press Delete again.
        ExpectMessage(base::Information("Row cannot be deleted because there are no entries yet.", "MESSAGE"));
        dialog.Click("cmdOption2");
        // Either name will do, as the focus may be on the grid or on the editor that lies over its
        // cell.
        EXPECT_THAT(dialog.Focus(), testing::AnyOf("mshflexEntry", "txtEntry"));
        // A pasted line break is two characters, and each becomes a blank.
        ExpectDialog("frmRemarks", [](Driver& remarks) {
            remarks.Click("Option1_1");
            remarks.Paste("txtRemarks", "line\r\nbreak");
            remarks.Click("Command1");
        });
        dialog.Type("30501\n\n\n");
        // The same code again is refused and its row emptied; a code never looked up is not sent.
        AnswerRemarks(false, "");
        ExpectMessage(base::Exclamation("Can't request the same examination.", "Notification"));
        dialog.Type("30501\n");
        // F3 takes a row away without asking, and the typing goes on in the last row's code.
        AnswerRemarks(false, "");
        // Looking up 301 fills the second row and adds a third; F3 then takes the filled one away,
        // which brings the count back to 2.
        dialog.Type("301\n");
        EXPECT_EQ(dialog.RowCount("mshflexEntry"), 3);
        dialog.Press(Qt::Key_F3);
        EXPECT_EQ(dialog.RowCount("mshflexEntry"), 2);
        // A code left without Enter is dropped; one still in the editor when the entry is accepted is looked up.
        dialog.Type("303");
        dialog.Press(Qt::Key_Up);
        dialog.Press(Qt::Key_Down);
        dialog.Type("302");
        AnswerRemarks(false, "");
        dialog.Click("cmdOption0");
    });
    window.Click("cmdLabMore");
    // Of all that was typed, only 30501 and 302 remain: the repeat was refused, 301 was removed by
    // F3, and 303 was left before it was looked up.
    ASSERT_EQ(page.Orders().Rows().size(), 2u);
    EXPECT_EQ(page.Orders().Rows()[1].Code, "302");
    const OrderRow& row = page.Orders().Rows()[0];
    EXPECT_EQ(QStringList({row.Dept, row.Code, row.Description, row.Qty, row.Amount, row.Section, row.Stat}),
              (QStringList{"LB", "30501", "MAGNESIUM", "1", "430", "C", "Y"}));
    EXPECT_EQ(row.Remarks, "line  break");
    // A typed exam belongs to no list, so there is no item to untick when its order is removed.
    EXPECT_TRUE(row.List.isEmpty());
}

TEST_F(RequestTab, PickersOrderTheirDepartmentsExams)
{
    SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
    Driver window(page);
    ExpectDialog("frmHeart", [&](Driver& picker) {
        // Queued from inside the picker, because the remarks open on top of it once an exam is
        // chosen.
        AnswerRemarks(false, "");
        // By keyboard: the second line is the ECG.
        picker.FocusOn("lstListHS");
        picker.Press(Qt::Key_Down);
        picker.Press(Qt::Key_Return);
        // The picker stays open after an order, so that more can be chosen, and has to be closed
        // by its button.
        picker.Click("cmdExit");
    });
    Tick(page, "lstListOthers", "HEART STATION");
    ASSERT_EQ(page.Orders().Rows().size(), 1u);
    EXPECT_EQ(page.Orders().Rows()[0].Amount, " 420");
    // The order remembers the list it was picked from, even though that list is in a picker that
    // has since closed.
    EXPECT_EQ(page.Orders().Rows()[0].List, "lstListHS");

    // Magsino is on cash basis for the MRI.
    ExpectMessageWith("for ( MRI Charges ) by the Credit & Collection Officer.");
    // The refusal comes before any picker would open, so none is expected, and the single order
    // left is the ECG.
    Tick(page, "lstListOthers", "MRI");
    EXPECT_EQ(page.Orders().Rows().size(), 1u);
}

TEST_F(RequestTab, AnotherDepartmentIsOrderedByTypingUnlessItsAccountIsOnCashBasis)
{
    {
        auto villarosa = Magsino();
        villarosa.IdNum = "20001";
        villarosa.HospNum = "100004";
        SendRequestsPage page(nullptr, Session(), m_navigator, villarosa);
        Driver window(page);
        ExpectMessage(base::Exclamation("The patient's account has been placed under cash basis \rfor ( DENTAL ) by "
                                        "the Credit & Collection Officer. \rPlease refer to Credit & Collection "
                                        "Department for further instructions.",
                                        "Notification"));
        Tick(page, "lstListOthers", "DENTAL");
        // The refused tick is taken back on the page, which is what UnticksEntry asks for in a
        // refusal about one department's charges.
        EXPECT_EQ(page.findChild<QListWidget*>("lstListOthers")
                      ->findItems("DENTAL", Qt::MatchStartsWith)
                      .first()
                      ->checkState(),
                  Qt::Unchecked);
    }
    SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
    Driver window(page);
    ExpectDialog("frmRequest", [](Driver& dialog) {
        // The caption has blanks around it, hence the trimming.
        EXPECT_EQ(dialog.Window().windowTitle().trimmed(), "DENTAL");
        // One Enter looks the code up and that is enough for Accept to take the row. No remarks
        // answer is queued, unlike for a laboratory code, and the order comes back with Stat at N.
        dialog.Type("971\n");
        dialog.Click("cmdOption0");
    });
    Tick(page, "lstListOthers", "DENTAL");
    ASSERT_EQ(page.Orders().Rows().size(), 1u);
    const OrderRow& row = page.Orders().Rows()[0];
    // Magsino's room is of class C, and her company prices as the room does.
    EXPECT_EQ(QStringList({row.Dept, row.Code, row.Description, row.Amount, row.Stat}),
              (QStringList{"DT", "971", "DENTAL PROPHYLAXIS", "920", "N"}));
}

TEST_F(RequestTab, LogListsEachStateAndCancelsAPendingRequest)
{
    RequestLogPage page(nullptr, Session(), Magsino());
    Driver window(page);
    // The lists are filled by this call, so it has to come before anything is read from them.
    page.LoadRequestLog();
    // The first list holds what was processed but has no result yet, the second what is still
    // pending, and the third what has been resulted.
    EXPECT_EQ(window.Column("mshflexProcessed0", "ITEM DESCRIPTION"), QStringList{"CREATININE"});
    EXPECT_EQ(window.Column("mshflexProcessed1", "ITEM DESCRIPTION"), (QStringList{"POTASSIUM", "CHEST PA"}));
    EXPECT_EQ(window.Column("mshflexProcessed2", "ITEM DESCRIPTION"), QStringList{"COMPLETE BLOOD COUNT"});

    ExpectMessage("Are you sure you want to Cancel this request?", QMessageBox::Yes);
    ExpectValidation(Nurse);
    window.DoubleClickRow("mshflexProcessed1", "CHEST PA");
    // The row has gone without another call to LoadRequestLog, so the page reloads by itself after
    // a cancellation.
    EXPECT_EQ(window.Column("mshflexProcessed1", "ITEM DESCRIPTION"), QStringList{"POTASSIUM"});
    EXPECT_EQ(Db().Value("SELECT CancelledBy FROM STATION..tbNurseCommunicationFile WHERE ItemID = '401' "
                         "AND IdNum = '20003'"),
              "1002");
    EXPECT_THAT(AuditTrail().join('\n'), HasText("1002: Cancel Requested Exam for Patient : MAGSINO, TERESITA (  ) "));

    // As large as the chart's tab at 1366 x 768, and larger, every list shows whole rows.
    for (const QSize size : {QSize(1316, 476), QSize(1316, 640)}) {
        page.resize(size);
        // Lets the layout take up the new size first; the viewports would otherwise be measured at
        // their old height.
        QApplication::processEvents();
        for (const char* name : {"mshflexProcessed0", "mshflexProcessed1", "mshflexProcessed2"}) {
            const auto& grid = window.Find<QTableView>(name);
            // A remainder would be a row cut off at the bottom: with rows of 20 pixels, a height
            // of 100 shows five whole ones, while 110 would show half of a sixth.
            EXPECT_EQ(grid.viewport()->height() % grid.verticalHeader()->defaultSectionSize(), 0)
                << name << " at a height of " << size.height();
            EXPECT_GE(grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize(), 3) << name;
        }
    }
    window.Screenshot();
}

TEST_F(RequestTab, ARequestIsResultedWhenItsDepartmentHasAResultForIt)
{
    // Villarosa's requests were all processed, and every department has filed its result under the request.
    auto villarosa = Magsino();
    villarosa.IdNum = "20001";
    villarosa.HospNum = "100004";
    RequestLogPage page(nullptr, Session(), villarosa);
    Driver window(page);
    page.LoadRequestLog();
    EXPECT_EQ(window.RowCount("mshflexProcessed0"), 0);
    // A list without rows is disabled, and further down it has to be enabled again once it gets
    // some.
    EXPECT_FALSE(window.IsEnabled("mshflexProcessed0"));
    EXPECT_EQ(window.RowCount("mshflexProcessed1"), 0);
    const QStringList departments = window.Column("mshflexProcessed2", "DEPT");
    const QStringList names = window.Column("mshflexProcessed2", "ITEM DESCRIPTION");
    // Ends the test on a wrong count, because the loops below go through names and departments by
    // the same index.
    ASSERT_EQ(names.size(), 18);
    // State 3 asks for the resulted requests, as state 2 asks for the pending ones.
    for (const db::Row& row : hospital::clsRequest(Session().Db()).GetRequests("20001", "3"))
        EXPECT_FALSE(row.Text("RESULT DATE/TIME").isEmpty()) << row.Text("Code").toStdString();

    // Each tab of the results shows what the log calls resulted, and nothing that it does not.
    const struct
    {
        // The first three procedures are asked by hospital number, 100004, and the others by the
        // admission's number, 20001. The heading of the name column differs as well, so each line
        // brings its own.
        const char* Dept;
        const char* Procedure;
        const char* Number;
        const char* Column;
    } tabs[] = {{"XR", "HEMODIALYSIS..spkidney_getxray", "100004", "EXAM. NAME"},
                {"US", "HEMODIALYSIS..spkidney_getultra", "100004", "EXAM. NAME"},
                {"CT", "HEMODIALYSIS..spKidney_GetCT", "100004", "EXAM. NAME"},
                {"HS", "STATION..Nurse_GetHrt", "20001", "EXAMINATION NAME"},
                {"PT", "STATION..Nurse_GetPT", "20001", "EXAM. NAME"},
                {"NU", "STATION..Nurse_GetNuclear", "20001", "EXAM. NAME"},
                {"PA", "STATION..Nurse_GetPulmo", "20001", "EXAM. NAME"}};
    int shown = 0;
    for (const auto& tab : tabs) {
        QStringList resulted;
        for (qsizetype row = 0; row < names.size(); ++row) {
            if (departments[row] == tab.Dept)
                resulted << names[row];
        }
        QStringList listed;
        for (const db::Row& row : Session().Db().Call(tab.Procedure, {tab.Number}))
            listed << row.Text(tab.Column);
        // Both sides are sorted because the order of rows is not compared; a name that occurs
        // twice still has to occur twice on both.
        resulted.sort();
        listed.sort();
        EXPECT_EQ(resulted, listed) << tab.Dept;
        shown += resulted.size();
    }
    // The laboratory lists the parts of each test under the request's number.
    QSet<QString> numbers;
    // A test comes back as several rows with the same number, and the set counts each request
    // once.
    for (const db::Row& row : Session().Db().Call("STATION..Client_GetLabResults", {"20001"}))
        numbers.insert(row.Text("RequestNum"));
    EXPECT_EQ(numbers.size(), departments.count("LB"));
    // The seven tabs and the laboratory add up to all 18 requests, so no department in the log has
    // gone unchecked.
    EXPECT_EQ(shown + departments.count("LB"), 18);

    // A result row of another request, or of another item, answers nothing.
    Db().Execute("UPDATE STATION..tbHeartResult SET ItemID = '999' WHERE RequestNum = 'HD111'");
    // The heart result above kept its request number and lost its item; this one keeps its item
    // and loses its number. Both requests fall back to the first list, so a result must match on
    // both.
    Db().Execute("UPDATE RADIOLOGY..tbRadioResult SET RequestNum = 'HD1' WHERE RequestNum = 'HD105'");
    page.LoadRequestLog();
    EXPECT_EQ(window.Column("mshflexProcessed0", "ITEM DESCRIPTION"),
              (QStringList{"KIDNEY AND BLADDER ULTRASOUND", "ECG, 12 LEADS"}));
    EXPECT_TRUE(window.IsEnabled("mshflexProcessed0")) << "a list that was empty is used again once it has rows";
    // Two of the 18 have lost their result.
    EXPECT_EQ(window.RowCount("mshflexProcessed2"), 16);
}

TEST_F(RequestTab, TheSiteThatLeavesCancellationsToTheLaboratoryAuditsNone)
{
    // The client's name decides which site's rule applies, so it is set before the page is built.
    Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'ZELQA'");
    RequestLogPage page(nullptr, Session(), Magsino());
    Driver window(page);
    page.LoadRequestLog();
    // The pending laboratory request is turned away at once, so neither the question nor a
    // validation is queued. The X-ray request below can still be cancelled at this site.
    ExpectMessage(
        base::Information("Unable to Cancel Request, please call Laboratory department to cancel Request", "Message"));
    window.DoubleClickRow("mshflexProcessed1", "POTASSIUM");

    // No reloads; a refused validation does not.
    ExpectMessage("Are you sure you want to Cancel this request?", QMessageBox::No);
    // Answering No must leave the row in place, since the next double click needs it again.
    window.DoubleClickRow("mshflexProcessed1", "CHEST PA");
    ExpectMessage("Are you sure you want to Cancel this request?", QMessageBox::Yes);
    ExpectValidation(Nurse);
    window.DoubleClickRow("mshflexProcessed1", "CHEST PA");
    EXPECT_EQ(window.Column("mshflexProcessed1", "ITEM DESCRIPTION"), QStringList{"POTASSIUM"});
    // The X-ray request was really cancelled, and still no audit line was written.
    EXPECT_THAT(AuditTrail(), testing::IsEmpty());
}

TEST_F(RequestTab, SaveRefusesNothingToSendAndDropsATransferredPatientsOrders)
{
    auto moved = Magsino();
    moved.RoomID = "201"; // the chart was opened before the transfer to 301
    SendRequestsPage page(nullptr, Session(), m_navigator, moved);
    Driver window(page);
    // With no orders, the save stops before it asks who is saving, so no validation is queued.
    ExpectMessage("No data to be saved!");
    window.Click("cmdSave");

    AnswerRemarks(false, "");
    Tick(page, "lstListLaboratory", "Magnesium");
    // Counts the requests of all patients, so a row written under any number would show.
    const int requests = Db().Count("STATION..tbNurseCommunicationFile");
    ExpectMessage("Patient is transfered to room 301  -ST3");
    ExpectValidation(Nurse);
    window.Click("cmdSave");
    // A failed save keeps its orders, but after a transfer they are dropped, as they were made for
    // the room that the patient has left.
    EXPECT_TRUE(page.Orders().IsEmpty());
    EXPECT_EQ(Db().Count("STATION..tbNurseCommunicationFile"), requests);
}

TEST_F(RequestTab, AFailureAnywhereInTheOrdersOrTheirFormSendsNothingAndKeepsTheOrders)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbKidneySettings SET AllowPrintRequestForm = 1");
    SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
    Driver window(page);
    AnswerRemarks(false, "");
    Tick(page, "lstListLaboratory", "Magnesium");
    AnswerRemarks(false, "");
    Tick(page, "lstListXray", "Kub plain");
    // Taken after the setting was changed and the exams were ticked, so that whatever differs
    // later can only come from a save.
    const auto before = Db().Contents();
    // Each text is a piece of one statement that the save runs, from the counter through the log
    // book and the user log to the form and its print group. Failing at each in turn shows that
    // whatever had been written before it is undone too.
    for (const char* statement :
         {"RequestNum = ISNULL(RequestNum, 0) + 1", "DELETE FROM STATION..tbNurse_StatRequest",
          "spKidney_AppendKidneyLogBook", "spSaveUserLogs", "SELECT ISNULL(RequestNum, '') AS RequestNum",
          "sp_Nurse_SaveStatRequest", "sp_Nurse__GetLabStatRequest_RequestNumber", "Lab_CleanUp_tbLabRequestForm",
          "Lab_SaveRequestForm", "SET PrintGroup"}) {
        SCOPED_TRACE(statement);
        // Each round needs its own validation, planned failure and message, while the page and its
        // two orders are carried over from the round before.
        ExpectValidation(Nurse);
        Db().FailAt(QString(statement));
        ExpectMessage("Error While Saving Request  " + QString(PlannedFailure));
        window.Click("cmdSave");
        // Shows that the planned statement was reached; a text that matched nothing would
        // otherwise prove little.
        EXPECT_TRUE(Db().HasFailed());
        EXPECT_EQ(page.Orders().Rows().size(), 2u);
        // Compares the contents of the database, not just the requests, so a counter left one
        // higher would show as well.
        EXPECT_EQ(Db().Contents(), before);
    }
}

// Only an admission whose bill billing has not closed gets its processing sheet.
TEST_F(RequestTab, ProcessingSheetOpensOnlyWhileTheBillIsOpen)
{
    const QString closed = "The patient's account has already been closed . If you have charges to make, notify the "
                           "Billing staff immediateley for further instructions.....";
    Db().Execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IdNum = '20003'");
    {
        SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
        Driver window(page);
        ExpectMessage(base::Exclamation(closed, "Message"));
        // No sheet is expected here: the message is all that the click brings up.
        window.Click("cmdNextPatient3");
    }
    // Opens the bill again for the second half, which also builds a new page instead of using the
    // refused one.
    Db().Execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IdNum = '20003'");
    SendRequestsPage page(nullptr, Session(), m_navigator, Magsino());
    Driver window(page);
    ExpectDialog("frmHBPS", [this](Driver& sheet) {
        // The sheet asks this when its own button closes it, so the answer is queued from inside
        // the sheet and before that click.
        ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"));
        sheet.Click("Command1_2");
    });
    window.Click("cmdNextPatient3");
}

TEST_F(RequestTab, WardLinksPrintTheirReports)
{
    RequestLogPage page(nullptr, Session(), Magsino());
    Driver window(page);
    // The last three reports have a single blank as their caption, so what tells them apart is the
    // text they must show.
    const struct
    {
        const char* Link;
        const char* Caption;
        const char* Shows;
    } links[] = {{"lblReports0", "Diet List", "MAGSINO"},
                 {"lblReports1", "Census Report by Station", "All patients"},
                 {"lblReports2", "Discharged List", "Discharges"},
                 {"lblReports3", " ", "POTASSIUM | 1 | STAT | Pending"},
                 {"lblReports4", " ", "Net"},
                 {"lblReports5", " ", "Net"}};
    for (const auto& [link, caption, expected] : links) {
        // The lambda captures this plain copy, as C++17 does not allow a structured binding to be
        // captured.
        const char* shows = expected;
        ExpectReport(*this, caption, [shows](const QString& text) { EXPECT_THAT(text, HasText(shows)); });
        window.Click(link);
    }

    // The link under the mouse lights up, and stays lit until the mouse reaches another.
    const auto lit = [&] {
        QStringList names;
        for (auto* link : page.findChildren<QPushButton*>(QRegularExpression("^lblReports"))) {
            // Judges by the painted picture and not by a property: a link counts as lit when the
            // pixel 4 in from its left edge, at half its height, is exactly this blue. A change of
            // the colour or of the link's margins has to be followed here.
            if (link->grab().toImage().pixelColor(4, link->height() / 2) == QColor(0, 0, 192))
                names << link->objectName();
        }
        return names;
    };
    EXPECT_EQ(lit(), QStringList());
    for (const char* link : {"lblReports2", "lblReports5"}) {
        QEvent enter(QEvent::Enter);
        // No Leave event is sent, so it is the arrival at lblReports5 that has to put out
        // lblReports2.
        QApplication::sendEvent(&window.Find(link), &enter);
        EXPECT_EQ(lit(), QStringList{link});
    }

    // Bautista's heparin came back under a credit memo.
    auto bautista = Magsino();
    bautista.IdNum = "20002";
    // Hands the open page another patient instead of building a new one, so the link below must
    // report on Bautista and no longer on Magsino.
    page.PatientLoaded(bautista);
    ExpectReport(*this, " ", [](const QString& text) {
        EXPECT_THAT(text, HasText("| 5001 |"));
        EXPECT_THAT(text, HasText("| Returned |"));
        EXPECT_THAT(text, testing::Not(HasText("No records found.")));
    });
    window.Click("lblReports4");
}

} // namespace
} // namespace requests
