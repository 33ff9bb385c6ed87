/*
 * Drives both versions of the treatment sheet as a user would, then reads from the database what
 * they stored. UseVersion comes before Enter or Inquire, which open the sheet and run the given
 * steps on it; checks of the stored rows follow. A message, report or dialog is announced before
 * the click that brings it up. Some tests call the stores and result lists directly, without a
 * window. The three suite names are aliases of one fixture and only group the tests.
 */
#include "SheetTest.h"
#include "support/Reports.h"
#include "treatment_sheets/HemoSheetStore.h"
#include "treatment_sheets/ResultLists.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

namespace treatment_sheets {
namespace {

using namespace test;

using TreatmentSheet = SheetTest;
using HemodialysisSheet = SheetTest;
using ReadingsEditor = SheetTest;

// Joins the texts with bars, so that one comparison covers several boxes and an empty one still
// shows: "A|301B|" means that the third box is empty.
QString Texts(const Driver& sheet, const QStringList& controls)
{
    QStringList texts;
    for (const QString& control : controls)
        texts << sheet.Text(control);
    return texts.join('|');
}

TEST_F(TreatmentSheet, FailedSaveKeepsTheSheetAndTheRetryMarksTheLogbook)
{
    UseVersion(2);
    Enter([&](Driver& sheet) {
        EXPECT_EQ(Texts(sheet, {"txtName", "txtIDnum", "txtTransNum"}), "DELA CRUZ, JUAN SANTOS|301B|");
        EXPECT_FALSE(sheet.IsVisible("cmdPrint") || sheet.IsChecked("optPTYPE_1"));
        // This number does not choose the row: the sheet is still stored under HD10, as the query
        // below shows.
        sheet.Fill("txtTransNum", "HD5");
        sheet.Fill("txtPrimed", "o'neill");
        sheet.FocusOn("cmbTreatmentMode");
        sheet.Press(Qt::Key_Down);
        sheet.Choose("sstabTreatment", "Doctor's Order");
        sheet.Fill("txtRemarks", "Patient's\nwish");
        sheet.Press(Qt::Key_Escape);

        // The whole database is compared, so nothing that the save wrote before the planned
        // failure may stay behind, in whatever table.
        const auto before = Db().Contents();
        Db().FailAt("SET ExamStatus = 'W'");
        ExpectMessage(PlannedFailure);
        sheet.Click("cmdSave");
        EXPECT_TRUE(Db().Contents() == before);
        // Alt+S saves again with nothing retyped, which works only if the failed save left the
        // boxes as they were.
        sheet.Press(Qt::Key_S, Qt::AltModifier);
    });
    // The name is stored in capitals with its apostrophe, while in the doctor's order the
    // apostrophe becomes a backquote and the line break stays. TimeOn was not filled and adds
    // nothing.
    EXPECT_EQ(
        Db().Value(
            "SELECT CONCAT(primedBy, treatmentmode, DoctorOrder, TimeOn) FROM HEMODIALYSIS..tbHemoTreatmentSheet WHERE "
            "RequestNum = 'HD10'"),
        "O'NEILL Patient`s\nwish");
    EXPECT_EQ(Db().Value("SELECT CONCAT(Recordstatus, ExamStatus) FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE "
                         "RequestNum = 'HD10'"),
              "RW");
}

TEST_F(TreatmentSheet, PaymentModeOpensItsOwnBox)
{
    UseVersion(2);
    Enter([&](Driver& sheet) {
        // All steps use one open sheet, so OTHERS(SPECIFY) must also shut the number box that "x"
        // had left open. A beginning is completed to its mode, as "ph" to PHILHEALTH; a text that
        // fits none stays as typed and opens the number box.
        const std::tuple<const char*, const char*, bool, bool> steps[] = {{"ph", "PHILHEALTH", true, false},
                                                                          {"x", "x", true, false},
                                                                          {"o", "OTHERS(SPECIFY)", false, true},
                                                                          {"cash", "CASHOUT", false, false}};
        for (const auto& [typed, mode, takesNumber, takesOther] : steps) {
            sheet.Fill("cmbPaymentMode", typed);
            EXPECT_EQ(sheet.Text("cmbPaymentMode"), mode);
            EXPECT_EQ(sheet.IsEnabled("txtTreatmentNum"), takesNumber) << mode;
            EXPECT_EQ(sheet.IsEnabled("txtOthers"), takesOther) << mode;
        }
        sheet.Window().close();
    });
}

TEST_F(TreatmentSheet, SavedAgainKeepsItsChargeAndAnUnfitTime)
{
    // Neither time reads as one, HGB has blanks around it and Pallor is NULL. The blanks are cut
    // off for display, but '8 sharp' must outlast a save in which nobody retypes it.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoTreatmentSheet SET TimeOn = '8 sharp', TimeOff = 'noon', HGB = ' 9.9 ', "
                 "PaymentMode = 'DSWD', Pallor = NULL");
    UseVersion(2);
    Inquire("100001", "HD5", [&](Driver& sheet) {
        EXPECT_EQ(Texts(sheet, {"txtTimeOn", "txtHGB", "txtPallor"}), "8 sharp|9.9|");
        EXPECT_TRUE(sheet.IsEnabled("txtTreatmentNum"));
        for (const char* control : {"txtHGB", "txtWT_Pre", "txtWT_Post", "flxDialysis", "txtTimeOff"}) {
            TurnTo(sheet, control);
            sheet.Screenshot(QString('-') + control);
        }
        sheet.FocusOn("txtTimeOff");
        // Printing comes before saving, so the slip still shows the stored "noon". The save then
        // stores the digits 1205 as 12:05.
        sheet.Type("1205");
        ExpectReport(*this, "Print ChargeSlip", [](const QString& text) { EXPECT_THAT(text, HasText("noon pm")); });
        sheet.Click("cmdPrint");
        sheet.Click("cmdSave");
    });
    EXPECT_EQ(Db().Value("SELECT CONCAT(TimeOn, '|', TimeOff, '|', RefNum, '|', EmployeeCode) FROM "
                         "HEMODIALYSIS..tbHemoTreatmentSheet WHERE RequestNum = 'HD5'"),
              "8 sharp|12:05|C1004K|1001");
}

TEST_F(TreatmentSheet, SecondNewSheetIsRefusedInPlainWords)
{
    TreatmentSheetStore store(Db());
    const auto sheet = store.Start({"301B", "C1007K", "102"}).value_or(db::Record({}));
    store.Save(sheet, "1001");
    // The const record is unchanged by the first save and so counts as new again, this time for
    // another user.
    EXPECT_THAT([&] { store.Save(sheet, "1002"); },
                testing::ThrowsMessage<base::Error>(testing::HasSubstr("already been saved")));
}

TEST_F(TreatmentSheet, InquiryFindsItUnderACorrectedHospitalNumber)
{
    TreatmentSheetStore store(Db());
    auto sheet = store.Retrieve("HD5").value_or(db::Record({}));
    // The patient must be listed under the new number, and that row must in turn lead back to HD5.
    sheet["HospNum"] = "100017";
    store.Save(sheet, "1001");
    const ResultLists lists(Db());
    const db::Row patient = lists.PatientsWithResults("DELA CRUZ").FirstOrNulls();
    EXPECT_EQ(patient.Text("Hospital #"), "100017");
    EXPECT_EQ(SheetNumberOf(lists.TreatmentSheetsOf(patient).FirstOrNulls()), "HD5");
}

TEST_F(HemodialysisSheet, UpdateKeepsTheDateAndAHiddenTextAndNothingReachesTheNextPatient)
{
    // CONCAT turns NULL into nothing, so an empty place between bars may be NULL or an empty text.
    const QString saved =
        "SELECT CONCAT(ResultDate, '|', LungsRalesText, '|', GaitText, '|', UserId, '|', MachineNumber) "
        "FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE RequestNum = ?";
    Db().Execute(
        "UPDATE HEMODIALYSIS..tbHemodialysisResultEntry SET ResultDate = '02/03/2025', LungsRalesText = 'base', "
        "GaitSteady = NULL");
    UseVersion(1);
    Inquire("100015", "HD2", [&](Driver& sheet) {
        EXPECT_EQ(Texts(sheet, {"txtName_0", "dtpDate_0", "txtPreDialysis_6", "cmdDialysis_1"}),
                  "GALANG|02/03/2025||&Update");
        EXPECT_FALSE(sheet.IsChecked("chkGait_0"));
        for (const char* control : {"flxDialysis2", "chkGait_0"}) {
            TurnTo(sheet, control);
            sheet.Screenshot(QString('-') + control);
        }
        sheet.Fill("txtPreDialysis_2", "not ticked");
        TurnTo(sheet, "flxDialysis");
        sheet.Screenshot("-stored");
        ExpectMessage("Successfully Saved...");
        ExpectReport(*this, "Print ChargeSlip", [](const QString& text) { EXPECT_THAT(text, HasText("GALANG")); });
        sheet.Click("cmdDialysis_2");
    });
    // 'base' survives although its box showed nothing, while "not ticked", typed without ticking
    // the flag it belongs to, is not stored. The date is still the one set above, not the day of
    // the update.
    EXPECT_EQ(Db().Value(saved, {"HD2"}), "02/03/2025|base||1001|2");

    Enter([&](Driver& sheet) {
        ExpectDialog("frmSearcher", [](Driver& pick) {
            pick.DoubleClickRow(pick.Window().findChild<QTableView*>()->objectName(), "4");
        });
        sheet.Click("cmdSearch");
        sheet.Fill("txtPreDialysis_39", "7");
        // Back from the box after it, the date is typed from its month.
        sheet.FocusOn("dtpDate_0");
        sheet.Type("3/8/2025\t");
        EXPECT_NE(sheet.Focus(), "dtpDate_0");
        sheet.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(sheet.Focus(), "dtpDate_0");
        sheet.Type("3/9/2025");
        // The first try fails inside the procedure and must leave no trace; the second must then
        // succeed from the same open sheet.
        const auto before = Db().Contents();
        Db().FailAt("spKidney_SaveHemodialysisTreatMentRecord");
        ExpectMessage(PlannedFailure);
        sheet.Click("cmdDialysis_2");
        EXPECT_TRUE(Db().Contents() == before);
        ExpectMessage("Successfully Saved...");
        sheet.Click("cmdDialysis_1");
    });
    // Both texts are empty: nothing of the sheet opened before has reached this patient.
    EXPECT_EQ(Db().Value(saved, {"HD10"}), "03/09/2025|||1001|4");
    EXPECT_EQ(Db().CallsOf("spKidney_DialysisFile").first(), QStringList({"100015", "202B", "14", "1"}));
    EXPECT_EQ(Db().CallsOf("spKidney_DialysisFile").last(), QStringList({"100001", "301B", "7", ""}));
}

TEST_F(HemodialysisSheet, HeadingFollowsThePatientTypeAndKeepsItsNumbersWhenNothingIsOnFile)
{
    using enum core::PatientType;
    // Each case expects last name, room and the two numbers. An outpatient's room reads OPD; a
    // cash patient with the ID 20001 gets room 201, as the inpatient does. For the last two
    // nothing is found, so name and room stay empty while the numbers passed in are kept.
    const std::pair<treatment_record::Treatment, const char*> cases[] = {
        {{"100004", "20001", "HD12", In}, "VILLAROSA|201|100004|20001"},
        {{"100001", "301B", "HD10", Out}, "DELA CRUZ|OPD|100001|301B"},
        {{"100004", "20001", "HD12", Cash}, "VILLAROSA|201|100004|20001"},
        {{"100002", "999B", "HD99", Out}, "||100002|999B"},
        {{"100002", "302B", "HD99", Cash}, "||100002|302B"}};
    for (const auto& [treatment, expected] : cases) {
        const HemoSheet sheet = HemoSheetStore(Db()).Start(treatment);
        EXPECT_EQ(
            QStringList({sheet.Heading.LastName, sheet.Heading.Room, sheet.Record["HospNum"], sheet.Record["IdNum"]})
                .join('|'),
            expected);
        EXPECT_EQ(sheet.Heading.Doctor.isEmpty(), sheet.Heading.LastName.isEmpty()) << expected;
        EXPECT_EQ(sheet.Date.year(), StartOfTest.date().year());
    }
}

TEST_F(HemodialysisSheet, SecondNewSheetDoesNotOverwriteTheFirst)
{
    HemoSheetStore store(Db());
    // The const sheet still counts as new after the first save, so saving it again must throw and
    // not update the row.
    const HemoSheet sheet = store.Start({"100001", "301B", "HD10", core::PatientType::Out});
    store.Save(sheet, "1001");
    EXPECT_THROW(store.Save(sheet, "1002"), base::Error);
}

TEST_F(ReadingsEditor, CellHoldsExactlyWhatItsEditorHolds)
{
    UseVersion(2);
    Inquire("100001", "HD5", [&](Driver& sheet) {
        const auto cell = [&] { return sheet.Find<QTableWidget>("flxDialysis").currentItem()->text(); };
        TurnTo(sheet, "flxDialysis");
        sheet.FocusOn("flxDialysis");
        sheet.Press(Qt::Key_C, Qt::ControlModifier);
        sheet.Press(Qt::Key_Escape);
        EXPECT_EQ(cell(), "08:00");
        // Typing replaces 08:00 by 12. Left puts the caret between the digits, so X gives 1X2, and
        // Delete takes the 2 after the caret. The cell follows each key, before editing ends.
        sheet.Type("12");
        sheet.Press(Qt::Key_Left);
        sheet.Type("X");
        EXPECT_EQ(cell(), "1X2");
        sheet.Press(Qt::Key_Delete);
        EXPECT_EQ(cell(), "1X");
        sheet.Press(Qt::Key_Escape);
        // Escape brings back the stored text although the cell had already changed. The name of
        // the focused control is joined to it.
        EXPECT_EQ(cell() + sheet.Focus(), "08:00T1");
        sheet.Type("\n");
        sheet.Press(Qt::Key_Backspace);
        EXPECT_EQ(cell(), "150/9");
        sheet.Type(QString(30, '5'));
        EXPECT_EQ(cell().size(), 20);
        sheet.Type("\t");
        EXPECT_EQ(sheet.Focus(), "AutoReturn");
        sheet.Window().close();
    });
}

TEST_F(ReadingsEditor, KeysMoveOnlyAmongTheStoredRows)
{
    UseVersion(2);
    Enter([&](Driver& sheet) {
        TurnTo(sheet, "flxDialysis");
        auto& grid = sheet.Find<QTableWidget>("flxDialysis");
        const auto current = [&] { return QPoint(grid.currentColumn(), grid.currentRow()); };
        const auto after = [&](QPoint start, Qt::Key key) {
            sheet.ClickCell("flxDialysis", start.y(), start.x());
            sheet.Press(Qt::Key_F2);
            sheet.Press(key);
            return current();
        };
        // Points hold the column, then the row; rows 0 to 6 are stored. Return in column 7 goes to
        // column 0 of the next row, but Left and Right pass over column 0: Left from column 1 of
        // row 2 lands on column 7 of row 1. At either end the keys stay put.
        const std::tuple<QPoint, Qt::Key, QPoint> moves[] = {
            {{7, 0}, Qt::Key_Return, {0, 1}}, {{7, 6}, Qt::Key_Return, {7, 6}}, {{1, 2}, Qt::Key_Left, {7, 1}},
            {{1, 0}, Qt::Key_Left, {1, 0}},   {{7, 1}, Qt::Key_Right, {1, 2}},  {{3, 0}, Qt::Key_Up, {3, 0}},
            {{3, 5}, Qt::Key_Down, {3, 6}},   {{4, 6}, Qt::Key_Down, {4, 6}}};
        for (const auto& [start, key, end] : moves)
            EXPECT_TRUE(after(start, key) == end) << start.x() << ',' << start.y();

        sheet.ClickCell("flxDialysis", 2, 7);
        sheet.Press(Qt::Key_Return);
        EXPECT_TRUE(current() == QPoint(0, 3));
        EXPECT_EQ(sheet.Focus(), "flxDialysis");

        // AutoReturn changes Return in the last column: from row 0 it now goes straight down to
        // column 7 of row 1. The click must also hand the focus back to the grid.
        sheet.Click("AutoReturn");
        EXPECT_EQ(sheet.Focus(), "flxDialysis");
        EXPECT_TRUE(after({7, 0}, Qt::Key_Return) == QPoint(7, 1));
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, grid.visualItemRect(grid.item(3, 0)).center());
        EXPECT_TRUE(current() == QPoint(1, 3));
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::RightButton, {},
                          {grid.columnViewportPosition(4) + 20, 5});
        EXPECT_TRUE(current() == QPoint(4, 0));

        // Row 8 is beyond the stored rows. Whatever the click leaves current, these keys must not
        // carry it past row 6; a grid with no current cell reports row -1, which passes too.
        sheet.ClickCell("flxDialysis", 8, 2);
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End}) {
            sheet.Press(key);
            EXPECT_LT(grid.currentRow(), 7);
        }
        sheet.Window().close();
    });
}

TEST_F(ReadingsEditor, AClickOnARowBeyondTheStoredOnesLeavesNoReadingToTypeInto)
{
    UseVersion(2);
    Enter([&](Driver& sheet) {
        TurnTo(sheet, "flxDialysis");
        const auto& grid = sheet.Find<QTableWidget>("flxDialysis");
        sheet.ClickCell("flxDialysis", 4, 1);
        sheet.Type("120\n");
        // Row 7 is the first beyond the stored ones. The click leaves no cell current, so the keys
        // after it have no reading to go into and the 120 stays.
        sheet.ClickCell("flxDialysis", 7, 1);
        sheet.Type("5");
        sheet.Press(Qt::Key_Backspace);
        EXPECT_EQ(grid.item(4, 1)->text(), "120");
        EXPECT_EQ(grid.currentItem(), nullptr);
        sheet.Window().close();
    });
}

} // namespace
} // namespace treatment_sheets
