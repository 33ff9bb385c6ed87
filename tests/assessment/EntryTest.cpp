/*
 * Drives the assessment entry window with simulated keys and clicks, then checks the grid, the
 * saved rows, the audit trail and the number counters. The tests type into one editor that moves
 * from cell to cell: department, code, quantity and stat mark, with Enter taking each value and
 * going on. Line joins a grid row's cells with bars, and Saved reads back the stored lines of one
 * assessment number. Dialogs, messages, validations and reports have to be announced before the
 * click or key that raises them, so the expectation stands above its action. A save moves the
 * counter in the test database on, which is why many tests compare that counter before anything
 * else is trusted.
 */
#include "AssessmentWindow.h"
#include "support/Reports.h"

#include <QLineEdit>
#include <QTableView>

namespace assessment {
namespace {

using namespace test;

using AssessmentEntry = AssessmentWindow;

// Six bars join seven blank cells: department, code, description, price, quantity, amount and stat
// mark. A finished line is followed by such a row.
constexpr char Empty[] = "||||||";

// The closing question is announced inside the status dialog's handler, because Escape raises it
// while that dialog is still open. The entry window, in contrast, closes through cmdExit without a
// question here.
TEST_F(AssessmentEntry, TheMainWindowOpensItAndTheStatusListForThePatientInTheBox)
{
    Driver& main = Start();
    main.ClickRow("ListView1", "302B");
    ExpectDialog("frmAssessmentEntry", [](Driver& window) {
        EXPECT_EQ(window.Text("txtSname"), "PEÑA, MARIA LUISA ROBLES");
        EXPECT_EQ(window.Text("txtIdnum"), "302B");
        window.Click("cmdExit");
    });
    main.Click("cmdCash");
    ExpectDialog("frmAssessStatus", [this](Driver& status) {
        ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"));
        status.Press(Qt::Key_Escape);
    });
    main.Click("mnuReportStatus");
}

TEST_F(AssessmentEntry, EveryKindOfLineIsTypedByKeyboardAndPricedForThePatient)
{
    Driver& window = Open();
    EXPECT_EQ(window.Window().windowTitle(), "Assessment Entry ");
    EXPECT_EQ(window.Text("txtSname") + "|" + window.Text("txtHospNum") + "|" + window.Text("txtIdnum"),
              "DELA CRUZ, JUAN SANTOS|100001|301B");
    EXPECT_EQ(window.Focus(), "txtDoctorID");
    EXPECT_FALSE(window.IsEnabled("fraExams"));
    // Enter on the doctor's number looks the doctor up. That fills in the name and opens the exam
    // frame and the save button, so nothing can be typed into the grid before this line.
    window.Type("101\n");
    EXPECT_EQ(window.Text("txtDoctor"), "DR. ALMEDA, RICARDO TAN");
    EXPECT_TRUE(window.IsEnabled("cmdSave"));

    // The bare Enters accept what the editor offers: after the code 401 the first takes the
    // quantity 1, which fills in the amount, and the next takes the stat mark N and leads to a new
    // line.
    window.Type("xr\n401\n\n\n");
    // Both specimen dialogs belong to the single laboratory line typed below them. They are
    // answered in the order announced, first with URINE and then with WHOLE BLOOD.
    ExpectDialog("frmSpecimenEntry", [](Driver& specimens) {
        specimens.DoubleClickRow("grdSpecimen", "URINE");
        specimens.Click("cmdEnter");
    });
    ExpectDialog("frmSpecimenEntry", [](Driver& specimens) {
        specimens.DoubleClickRow("grdSpecimen", "WHOLE BLOOD");
        specimens.Click("cmdEnter");
    });
    window.Type("lb\n304\n\n\n");
    window.Type("ks\n202\n\n\n");
    window.Type("md\n104\n750\n\n\n");
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    window.Type("ph\n7001\n2\n\n");
    // Here the value after the department is the amount itself. There is no code, price or
    // quantity to stop at, and those cells stay blank.
    window.Type("sm\n200\n\n");

    EXPECT_EQ(Line(0), "XR|401|CHEST PA|450.00|1|450.00|N");
    EXPECT_EQ(Line(1), "LB|304|CULTURE AND SENSITIVITY|1100.00|1|1100.00|N");
    EXPECT_EQ(Line(2), "KS|202|OXYGEN, PER HOUR|150.00|1|150.00|N");
    EXPECT_EQ(Line(3), "MD|104|(PF) DR. D'SOUZA, IRENE|750.00|1|750.00|");
    EXPECT_EQ(Line(4), "PH|7001|HEPARINEX 5,000 IU VIAL|180.00|2|360.00|N");
    EXPECT_EQ(Line(5), "SM||PATIENT DISCOUNT|||200.00|");
    EXPECT_EQ(Line(6), Empty);
    // The total adds up the amount column: 450 + 1100 + 150 + 750 + 360 + 200 = 3010. The medicine
    // counts with 2 x 180 = 360.
    EXPECT_EQ(window.Text("txtGross"), "3010.00");
    window.Screenshot("-typed");

    // The departments of the unit, for reading only.
    window.Click("lblRevenuecodes");
    EXPECT_TRUE(window.IsVisible("grdRevenue"));
    const QStringList codes = window.Column("grdRevenue", "Code");
    EXPECT_TRUE(codes.contains("PH -") && !codes.contains("OR -")) << codes.join(' ').toStdString();
    window.Screenshot("-departments");
    window.ClickRow("grdRevenue", "PH -");
    EXPECT_FALSE(window.IsVisible("grdRevenue"));

    window.Fill("txtRemarks", "FASTING SINCE 10 PM");
    // The save is signed by the user who validates, here 1002, and not by 1001, who is signed in.
    // Both the saved lines and the audit trail below have to carry 1002.
    ExpectValidation(Nurse);
    ExpectDialog("frmChargeSlipNo", [](Driver& number) {
        EXPECT_EQ(number.Text("lblChargeSlip"), "KS1207");
        number.Click("cmdOk");
    });
    window.Click("cmdSave");
    EXPECT_FALSE(window.IsOpen());

    // Six typed lines give six saved ones: the blank seventh row of the grid is not stored.
    const QStringList saved = Saved("KS1207");
    ASSERT_EQ(saved.size(), 6);
    // The saved fields are department, code, description, quantity, price, a field that is blank
    // for this line, package code, remarks, validating user, doctor's number, doctor's name and
    // patient. Later tests pick them by position, such as 6 for the package and 9 to 10 for the
    // doctor.
    EXPECT_EQ(saved[0], "XR|401|CHEST PA|1|450|||FASTING SINCE 10 PM|1002|101|DR. ALMEDA, RICARDO TAN|"
                        "DELA CRUZ, JUAN SANTOS");
    EXPECT_EQ(saved[1].section('|', 0, 5), "LB|304|CULTURE AND SENSITIVITY|1|1100|1");
    // A line without a quantity is stored with quantity 0 and its amount in the price field.
    EXPECT_EQ(saved[5].section('|', 0, 4), "SM||PATIENT DISCOUNT|0|200");
    EXPECT_EQ(AuditTrail().first(), "1002: Save Assessment for Patient: DELA CRUZ, JUAN SANTOS( KS1207 - 401 ) ");
    // The plain save writes one audit entry for each line, with the exam code beside the number.
    // Save and print, tested below, names the assessment alone.
    EXPECT_EQ(AuditTrail().size(), 6);
    EXPECT_THAT(LogRemarks(), HasText("Click Save Button On Assessment Entry;"));
    // The slip took 1207 and left 1208 for the next one, so the counter holds the number to be
    // given out next.
    EXPECT_EQ(Db().Value("SELECT AssessmentNum FROM BILLING..tbAssessmentNum"), "1208");
}

TEST_F(AssessmentEntry, SavePrintShowsTheSlipOfTheAssessmentsLines)
{
    // The patient's room class decides the price: oxygen costs this one 165.00 and not 150.00, and
    // three of them make 495.00.
    Driver& window = OpenWithDoctor(InPatientVillarosa);
    window.Type("ks\n202\n3\n\n");
    EXPECT_EQ(Line(0), "KS|202|OXYGEN, PER HOUR|165.00|3|495.00|N"); // room class B
    ExpectValidation();
    // With cmdSavePrint the report takes the place of the dialog that shows the slip number, so
    // frmChargeSlipNo is not announced here.
    ExpectReport(*this, "Print ChargeSlip", [](const QString& text) {
        for (const char* part : {"ORIGINAL COPY", "VILLAROSA", "ALMEDA",
                                 "KS | 202 | OXYGEN, PER HOUR | 3 | 165.00 | 495.00", "Total | 495.00"})
            EXPECT_THAT(text, HasText(part));
        EXPECT_THAT(text, HasText("Assessment Slip :KS1207"));
    });
    window.Click("cmdSavePrint");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(AuditTrail().last(), "1001: Save/Print Assessment for Patient: VILLAROSA, CONSUELO( KS1207 ) ");
    // The remark about the save button belongs to cmdSave. Printing leaves no remark that names
    // this window.
    EXPECT_THAT(LogRemarks(), testing::Not(HasText("Assessment Entry")));
}

// The refusals come in the middle of one long session, and the same window has to stay usable
// after each. Validations are announced only where the checks have passed, so a user dialog that
// came too early would find no answer waiting.
TEST_F(AssessmentEntry, ChecksRefuseBeforeANumberIsDrawnOrAUserAsked)
{
    Driver& window = Open();
    // The number 0 stands for a doctor who is not on the list: the focus moves to the name box,
    // where the name is typed freely.
    window.Fill("txtDoctorID", "0\n");
    EXPECT_EQ(window.Focus(), "txtDoctor");
    window.Type("OUTSIDE DOCTOR\n");
    EXPECT_TRUE(window.IsEnabled("fraExams"));
    EXPECT_FALSE(window.IsEnabled("cmdSave")); // only a doctor chosen in the search enables them

    window.Fill("txtDoctorID", "101\n");
    ExpectMessage(base::Exclamation("Can't Save a Blank Charge!! Enter a Charge first....."));
    window.Click("cmdSave");
    EXPECT_EQ(window.Focus(), "grdTable");
    // A line is a charge before the editor leaves it, but not before its quantity is taken.
    window.Type("ks\n202\n1");
    // The 1 was typed without Enter, so the line has a code but no amount yet. The save has to
    // name this exam and not call the charge blank.
    ExpectMessage(base::Exclamation("Please enter the quantity for the exam OXYGEN, PER HOUR.", "Assessment"));
    window.Click("cmdSave");
    window.FocusOn("grdTable");
    window.Type("\n\n");

    window.Fill("txtDoctorID", "999");
    ExpectMessage(base::Exclamation("Please enter patient's requesting doctor", "Assessment"));
    window.Click("cmdSave");
    // The number 0 with a typed name passes the doctor check. The next refusal is therefore about
    // the quantity of the new line.
    window.Fill("txtDoctorID", "0");
    window.Fill("txtDoctor", "OUTSIDE DOCTOR");
    window.FocusOn("grdTable");
    window.Type("xr\n402\n");
    EXPECT_EQ(Line(1), "XR|402|SKULL AP/LATERAL|0.00|1||");
    ExpectMessage(base::Exclamation("Please enter the quantity for the exam SKULL AP/LATERAL.", "Assessment"));
    window.Click("cmdSave");
    // None of the refused saves has drawn a number: the counter is still at 1207.
    EXPECT_EQ(Db().Value("SELECT AssessmentNum FROM BILLING..tbAssessmentNum"), "1207");

    // The zero-rated exam goes no further than its quantity. Its price is no stop, for no line has opened the Price
    // column yet, although the exam's rate may be changed: the step to the left lands on the code.
    ExpectMessage(base::Question("Unable to proceed with Zero(0) amount Please Contact EDP for further instruction.",
                                 "Information"));
    // Enter on the quantity raises the zero-price message and the line stays open. Replacing code
    // 402 with 401 prices it anew, from 0.00 to 450.00.
    window.FocusOn("grdTable");
    window.Type("\n");
    window.Press(Qt::Key_Left);
    window.Type("401\n\n\n");
    EXPECT_EQ(Line(1), "XR|401|CHEST PA|450.00|1|450.00|N");

    // Without its row the counter has nothing to give. This shows after the user has validated, so
    // both the validation and the message are announced.
    Db().Execute("DELETE FROM BILLING..tbAssessmentNum");
    ExpectValidation();
    ExpectMessageWith("The assessment counter is not set up. Nothing was saved.");
    window.Click("cmdSave");
    EXPECT_TRUE(window.IsOpen());
    // The count of four is that of the rows present before the save. The window stays open with
    // its lines intact, so the cashier can save again once the counter is back.
    EXPECT_EQ(Db().Count("BILLING..tbCashAssessment"), 4);
    EXPECT_EQ(Line(1), "XR|401|CHEST PA|450.00|1|450.00|N");

    // A cancelled validation uses up no number.
    Db().Execute("INSERT INTO BILLING..tbAssessmentNum (AssessmentNum) VALUES (50)");
    // The escaped dialog comes before the number is drawn. The next save still gets 50, where a
    // number drawn too early would make it KS51.
    ExpectDialog("frmUserValidation", [](Driver& dialog) { dialog.Press(Qt::Key_Escape); });
    window.Click("cmdSave");
    ExpectValidation();
    ExpectDialog("frmChargeSlipNo", [](Driver& number) {
        EXPECT_EQ(number.Text("lblChargeSlip"), "KS50");
        number.Click("cmdOk");
    });
    window.Click("cmdSave");
    EXPECT_EQ(Saved("KS50").size(), 2);
    EXPECT_EQ(Saved("KS50")[0].section('|', 9, 10), "0|OUTSIDE DOCTOR");
}

// A line below zero may be how the unit gives a discount, but the cashier never collects less than nothing: the save
// is refused at the amount to mend, which opens for it although no line of its department is being typed.
TEST_F(AssessmentEntry, ANegativeLineIsKeptButATotalBelowZeroIsRefusedAtItsAmount)
{
    // The three lines add up to 150 - 500 + 300 = -50. The negative line is accepted while typing,
    // and the sign of the total is looked at when saving.
    Driver& window = OpenWithDoctor();
    window.Type("ks\n202\n\n\nsm\n-500\n\nks\n201\n\n\n");
    EXPECT_EQ(Line(1), "SM||PATIENT DISCOUNT|||-500.00|");
    EXPECT_EQ(window.Text("txtGross"), "-50.00");

    ExpectMessage(base::Exclamation("The total of this assessment is -50.00, and it cannot be less than zero. Please "
                                    "correct the amount of PATIENT DISCOUNT.",
                                    "Assessment"));
    // No validation is announced, so the refusal has to come before the user is asked as well as
    // before the number is drawn.
    window.Click("cmdSave");
    EXPECT_EQ(Db().Value("SELECT AssessmentNum FROM BILLING..tbAssessmentNum"), "1207");
    // Row 1, column 5 is the amount cell of the discount line. The columns count from 0, with the
    // department first.
    const QModelIndex current = window.Find<QTableView>("grdTable").currentIndex();
    EXPECT_EQ(std::pair(current.row(), current.column()), std::pair(1, 5));
    EXPECT_EQ(window.Focus(), "txtEntry");
    // The old amount is selected, so typing -400 replaces it. The total becomes 150 - 400 + 300 =
    // 50, and the save goes through.
    EXPECT_EQ(window.Find<QLineEdit>("txtEntry").selectedText(), "-500.00");

    window.Type("-400\n");
    EXPECT_EQ(window.Text("txtGross"), "50.00");
    ExpectValidation();
    ExpectDialog("frmChargeSlipNo", [](Driver& number) { number.Click("cmdOk"); });
    window.Click("cmdSave");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Saved("KS1207")[1].section('|', 0, 4), "SM||PATIENT DISCOUNT|0|-400");
}

// One setting switches the source of the number: the slip reads HDI000001 from IPDSlip, which
// moves on to 2, while the usual counter stays at 1207. A save that moved both would leave gaps in
// one of the series.
TEST_F(AssessmentEntry, TheHospitalsFormatNumbersAndAdvancesItsCounter)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET isForBIR = 1");
    Driver& window = OpenWithDoctor(InPatientVillarosa);
    window.Type("xr\n401\n\n\n");
    ExpectValidation();
    ExpectDialog("frmChargeSlipNo", [](Driver& number) {
        EXPECT_EQ(number.Text("lblChargeSlip"), "HDI000001");
        number.Click("cmdOk");
    });
    window.Click("cmdSave");
    EXPECT_EQ(Saved("HDI000001").size(), 1);
    EXPECT_EQ(Db().Value("SELECT IPDSlip FROM CLINICAL_AREA..tbChargeSlipSetUp"), "2");
    EXPECT_EQ(Db().Value("SELECT AssessmentNum FROM BILLING..tbAssessmentNum"), "1207");
}

TEST_F(AssessmentEntry, ALineNeverKeepsWhatAnotherCodeOrDepartmentLeft)
{
    Driver& window = OpenWithDoctor();
    window.Type("ks\n202\n2\n\n");
    // Up goes back to the department cell of the finished line. A department that does not exist
    // is refused there, and the line keeps its price, quantity and amount.
    window.Press(Qt::Key_Up);
    ExpectMessage(base::Exclamation("Item does not exists."));
    window.Type("zzz\n");
    EXPECT_EQ(Line(0), "KS|202|OXYGEN, PER HOUR|150.00|2|300.00|N");

    // A refused code leaves the line as it was; a new one prices it again.
    window.Type("ks\n");
    ExpectDialog("frmCodeSearch", [](Driver& list) { list.Press(Qt::Key_Escape); });
    window.Type("zz\n");
    EXPECT_EQ(Line(0), "KS|202|OXYGEN, PER HOUR|150.00|2|300.00|N");
    // The new code brings its own price and sets the quantity back to 1, so the old quantity 2
    // does not turn 300.00 into 600.00.
    window.Type("201\n");
    EXPECT_EQ(Line(0), "KS|201|CATHETER DRESSING|300.00|1|300.00|N");
    ExpectMessage(base::Exclamation("Exam already selected.", "Assessment"));
    window.Type("\n\nks\n201\n");
    EXPECT_EQ(Line(1), "KS||KIDNEY SERVICE||||");
    EXPECT_EQ(window.Text("txtEntry"), "") << "the refused code goes from the editor with the cell";

    // Another department empties the line.
    window.ClickCell("grdTable", 0, 0);
    window.Type("xr\n");
    EXPECT_EQ(Line(0), "XR||X-RAY||||");
    EXPECT_EQ(window.Text("txtGross"), "0.00");

    // An item picked by a part of its name is still the same item.
    window.ClickCell("grdTable", 1, 0);
    // The drug list opens for a full code as well as for a part of a name, so it is announced
    // before each medicine. The duplicate check has to compare the item picked there, not the text
    // typed: hepa and 7001 are one item.
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    window.Type("ph\n7001\n1\n\n");
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    ExpectMessage("Can't charge the same Medicine/Supply !");
    window.Type("ph\nhepa\n");
    // Proves that the list and the message both came. An expectation left over here would be taken
    // by a later step.
    EXPECT_TRUE(NothingIsAwaited());

    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    ExpectMessage(base::Information("CARNIVELL 1 G AMPULE has no stocks left. The system can't process the "
                                    "specified item."));
    window.Type("7006\n");
    EXPECT_EQ(Line(2), "PH||PHARMACY||||");

    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    window.Type("7003\n");
    // The stock is 300, so 301 is one too many. The refused quantity goes back to 1 and the amount
    // stays blank, since no quantity has been taken.
    ExpectMessage(base::Information("Available stockOnhand for this item is : (300) \r\n Please enter quantity not "
                                    "greater than the stock onhand"));
    window.Type("301\n");
    EXPECT_EQ(Line(2), "PH|7003|SALINEX 1 L BOTTLE|90.00|1||");
    ExpectMessage(base::Critical("Invalid Quantity..", "Information"));
    window.Type("0\n");
}

TEST_F(AssessmentEntry, DeleteAsksAndTheGridKeepsOneLine)
{
    Driver& window = OpenWithDoctor();
    // The grid always keeps a row to type in, so a delete on the lone blank row is refused with a
    // message and no question.
    ExpectMessage(base::Information("Row cannot be deleted because there are no entries yet.", "MESSAGE"));
    window.Click("cmdDelete");
    window.Type("ks\n202\n\n\nks\n201\n\n\n");
    // After two finished lines the cursor is on the blank third row. Up moves it to code 201, the
    // line that the delete then removes, which leaves 202 with 150.00 and the blank row.
    window.Press(Qt::Key_Up);
    ExpectMessage(base::Question("Are you sure to delete the request?", "MESSAGE"), QMessageBox::No);
    window.Click("cmdDelete");
    EXPECT_EQ(LineCount(), 3);
    ExpectMessage(base::Question("Are you sure to delete the request?", "MESSAGE"), QMessageBox::Yes);
    window.Click("cmdDelete");
    EXPECT_EQ(LineCount(), 2);
    EXPECT_EQ(window.Text("txtGross"), "150.00");
}

TEST_F(AssessmentEntry, APackagesLinesComeWithItsCodeAndOnlyThoseCarryIt)
{
    Driver& window = OpenWithDoctor();
    window.Type("ks\n202\n\n\n");
    // The specimen dialog is announced inside the picker's handler because cmdOption1 raises it
    // while the picker is still open.
    ExpectDialog("frmOPDPackage", [this](Driver& picker) {
        ExpectDialog("frmSpecimenEntry", [](Driver& specimens) {
            specimens.DoubleClickRow("grdSpecimen", "URINE");
            specimens.Click("cmdEnter");
        });
        picker.ClickRow("mshflexPackage", "AP02");
        picker.Click("cmdOption1");
    });
    window.Click("cmdPackage");
    // One typed line and three package lines make four: the package starts on the blank row and
    // adds none after its last item. Its cells come without decimals and without a stat mark.
    EXPECT_EQ(LineCount(), 4);
    EXPECT_EQ(Line(1), "LB|301|COMPLETE BLOOD COUNT|300|1|300|");
    ExpectValidation();
    ExpectDialog("frmChargeSlipNo", [](Driver& number) { number.Click("cmdOk"); });
    window.Click("cmdSave");
    const QStringList saved = Saved("KS1207");
    ASSERT_EQ(saved.size(), 4);
    // The package code goes to the whole assessment, so the oxygen line typed before the package
    // was taken carries AP02 too.
    for (const QString& line : saved)
        EXPECT_EQ(line.section('|', 6, 6), "AP02");

    // The next assessment has no package until one is taken into it.
    Driver& next = OpenWithDoctor();
    next.Type("ks\n202\n\n\n");
    ExpectValidation();
    ExpectDialog("frmChargeSlipNo", [](Driver& number) { number.Click("cmdOk"); });
    next.Click("cmdSave");
    EXPECT_EQ(Saved("KS1208")[0].section('|', 6, 6), "");
}

TEST_F(AssessmentEntry, OnePackageItemAloneIsAChargeThatSaves)
{
    Driver& window = OpenWithDoctor();
    ExpectDialog("frmOPDPackage", [this](Driver& picker) {
        ExpectDialog("frmSpecimenEntry", [](Driver& specimens) {
            specimens.DoubleClickRow("grdSpecimen", "URINE");
            specimens.Click("cmdEnter");
        });
        picker.ClickRow("mshflexPackage", "AP02");
        // Clicking an item takes it out of the choice. With 303 and 304 gone, 301 alone is left of
        // the three.
        picker.ClickRow("mshflexPackageItems", "303");
        picker.ClickRow("mshflexPackageItems", "304");
        picker.Click("cmdOption1");
    });
    window.Click("cmdPackage");
    // The package's one line fills the blank first row and no empty row follows, so the save has
    // to count the grid's last row as a charge.
    ASSERT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(0), "LB|301|COMPLETE BLOOD COUNT|300|1|300|");
    ExpectValidation();
    ExpectDialog("frmChargeSlipNo", [](Driver& number) { number.Click("cmdOk"); });
    window.Click("cmdSave");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Saved("KS1207").size(), 1);
}

TEST_F(AssessmentEntry, ACodeNotFoundAfterAStockLineWaitsToBeMended)
{
    Driver& window = OpenWithDoctor();
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    window.Type("ph\n7001\n1\n\n");
    EXPECT_EQ(Line(0), "PH|7001|HEPARINEX 5,000 IU VIAL|180.00|1|180.00|N");

    // What the stock step found for the line before has no say in where this one goes.
    window.Type("ks\n");
    ExpectDialog("frmCodeSearch", [](Driver& list) { list.Press(Qt::Key_Escape); });
    window.Type("zz\n");
    const QModelIndex current = window.Find<QTableView>("grdTable").currentIndex();
    EXPECT_EQ(std::pair(current.row(), current.column()), std::pair(1, 1));
    EXPECT_EQ(window.Text("txtEntry"), "ZZ");
    window.Type("202\n");
    EXPECT_EQ(Line(1), "KS|202|OXYGEN, PER HOUR|150.00|1||");
}

// The line that no empty line follows, as a package's last item, is compared like any other.
TEST_F(AssessmentEntry, AMedicineOnThePackagesLastLineIsNotChargedTwice)
{
    Driver& window = OpenWithDoctor();
    window.Type("ks\n202\n\n\n");
    ExpectDialog("frmOPDPackage", [](Driver& picker) {
        picker.ClickRow("mshflexPackage", "AP01");
        // Taking 301 out leaves the medicine as the last line of the grid, with 2 x 150 = 300 and
        // no blank row below it.
        picker.ClickRow("mshflexPackageItems", "301");
        picker.Click("cmdOption1");
    });
    window.Click("cmdPackage");
    ASSERT_EQ(Line(LineCount() - 1), "KM|7001|HEPARINEX 5,000 IU VIAL|150|2|300|");

    window.ClickCell("grdTable", 0, 0);
    window.Type("km\n");
    ExpectDialog("frmCodeSearch", [](Driver& list) { list.Press(Qt::Key_Escape); });
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    ExpectMessage("Can't charge the same Medicine/Supply !");
    window.Type("7001\n");
    EXPECT_EQ(Line(0), "KM||KIDNEY MEDICINES||||");
}

} // namespace
} // namespace assessment
