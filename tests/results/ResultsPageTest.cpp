/*
 * Drives the results page as a user would, choosing tabs, clicking buttons and rows by their
 * widget names, and checks what it shows, prints and asks of the database. The fixture opens the
 * page for a patient, and the tests then count the procedure calls that the database has recorded.
 * Sample data is changed before the page is opened or before a Refresh, since a tab that was read
 * once is not read again by viewing it. Reports, messages and dialogs are announced before the
 * click that brings them up.
 */
#include "results/frmResults.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"
#include "ui/ListGrid.h"

#include <QTextBlock>
#include <QTextEdit>

namespace results {
namespace {

using namespace test;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Villarosa's confinement has results in every department; Peña has none.
core::ChartPatient Villarosa()
{
    // Both numbers are needed: the x-ray tab is read by HospNum, the laboratory and the
    // departments after it by IdNum.
    return {.IdNum = "20001",
            .HospNum = "100004",
            .Name = "VILLAROSA ,CONSUELO YAP",
            .Sex = "F",
            .Age = "77",
            .RoomID = "201",
            .RoomClassID = "B"};
}

core::ChartPatient Pena()
{
    return {.IdNum = "302B", .HospNum = "100002", .Name = "PEÑA ,MARIA LUISA ROBLES", .RoomID = "OPD"};
}

// Holds the page and the driver that works it for the length of one test. The driver is declared
// after the page and is therefore destroyed before it. Tests call Open first, because Page and the
// driver have nothing to refer to until then.
class ResultsPage : public ProgramTest
{
protected:
    // The results print at once, on the default printer, which the test machine lacks.
    void ExpectPrinted(const QString& caption, std::function<void(const QString&)> check)
    {
        // Both expectations are set by one call, so each print in a test needs its own
        // ExpectPrinted before the click.
        ExpectReport(*this, caption, std::move(check));
        ExpectMessage(base::Exclamation("The report was not printed: this computer has no default printer."));
    }

    // As the chart does it: the page is made, then told that the patient is read.
    Driver& Open(const core::ChartPatient& patient = Villarosa())
    {
        m_page = std::make_unique<frmResults>(nullptr, Session(), patient);
        m_page->resize(1300, 640);
        // The driver is made before the patient is announced, so it is already in place while the
        // first tab is read.
        m_driver.emplace(*m_page);
        // This call starts the first reading, so data that the x-ray tab should show must be in
        // the database before Open.
        m_page->PatientLoaded(patient);
        return *m_driver;
    }

    frmResults& Page() { return *m_page; }
    // Counts since the test's database began recording, not since the last check, so expected
    // numbers add up through a test.
    qsizetype Calls(const QString& procedure) { return Db().CallsOf(procedure).size(); }

private:
    std::unique_ptr<frmResults> m_page;
    std::optional<Driver> m_driver;
};

// Follows the number of calls to each tab's procedure through first views, returns and refreshes.
// The steps build on each other: the refresh loop expects 2 because the loop before it left each
// count at 1.
TEST_F(ResultsPage, EachTabIsReadOnItsFirstViewAndAgainOnlyByRefresh)
{
    Driver& page = Open();
    EXPECT_EQ(Calls("spkidney_getxray"), 2) << "the chart's load, then its switch to the x-ray tab";
    Page().TabShown();
    EXPECT_EQ(Calls("spkidney_getxray"), 2) << "the results page finds the x-ray tab read";
    // Imaging is asked for by hospital number, so it also brings examinations from the patient's
    // other admissions.
    EXPECT_EQ(Db().CallsOf("spkidney_getxray").last(), QStringList({"100004"}));

    // CT-Scan is viewed twice with another tab between, and the count of 1 shows that the return
    // read nothing.
    page.Choose("tabSSTab2", "CT-Scan");
    page.Choose("tabSSTab2", "Ultrasound");
    page.Choose("tabSSTab2", "CT-Scan");
    EXPECT_EQ(Calls("spKidney_GetCT"), 1);
    // The number at the end of a button's name has no fixed meaning across tabs: 0 is Refresh on
    // CT-Scan, Nuclear and Pulmonary, but exit on Laboratory and Heart Station.
    page.Click("cmdCTexit_0");
    EXPECT_EQ(Calls("spKidney_GetCT"), 2);

    const std::vector<std::pair<QString, QString>> others{{"Laboratory", "Client_GetLabResults"},
                                                          {"Heart Station", "Nurse_GetHrt"},
                                                          {"Rehab. Medicine", "Nurse_GetPT"},
                                                          {"Nuclear", "Nurse_GetNuclear"},
                                                          {"Pulmonary", "Nurse_GetPulmo"}};
    for (const auto& [tab, procedure] : others) {
        // Checked before the tab is chosen, so a page that read all its tabs on opening would fail
        // here.
        EXPECT_EQ(Calls(procedure), 0) << procedure;
        page.Choose("tabSSTab2", tab);
        // Leaving for the x-ray tab and coming back makes a second view, which must not add a
        // call.
        page.Choose("tabSSTab2", "X-ray");
        page.Choose("tabSSTab2", tab);
        EXPECT_EQ(Calls(procedure), 1) << procedure;
        EXPECT_EQ(Db().CallsOf(procedure).last(), QStringList({"20001"})) << procedure;
    }
    EXPECT_EQ(Calls("sp_Nurse_GetPatient_LabResult_NormalValues"), 1) << "the table by day is filled with the list";

    struct Refresh
    {
        QString Tab, Button, Procedure;
    };
    for (const Refresh& refresh : {Refresh{"Laboratory", "cmdExitResultL_1", "Client_GetLabResults"},
                                   Refresh{"Heart Station", "cmdExitResultE_1", "Nurse_GetHrt"},
                                   Refresh{"Nuclear", "cmdNuclear_0", "Nurse_GetNuclear"},
                                   Refresh{"Pulmonary", "cmdPulmo_0", "Nurse_GetPulmo"}}) {
        // The tab was already viewed above, so choosing it adds nothing and the second call comes
        // from the button.
        page.Choose("tabSSTab2", refresh.Tab);
        page.Click(refresh.Button);
        EXPECT_EQ(Calls(refresh.Procedure), 2) << refresh.Procedure;
    }

    int exits = 0;
    QObject::connect(&Page(), &core::ChartPage::ExitRequested, [&] { ++exits; });
    for (const auto& [tab, exit] : std::vector<std::pair<QString, QString>>{{"Pulmonary", "cmdPulmo_1"},
                                                                            {"Nuclear", "cmdNuclear_1"},
                                                                            {"Heart Station", "cmdExitResultE_0"},
                                                                            {"Laboratory", "cmdExitResultL_0"},
                                                                            {"CT-Scan", "cmdCTexit_1"},
                                                                            {"Ultrasound", "cmdResultU_1"},
                                                                            {"X-ray", "cmdResultX_1"}}) {
        // Each exit button is clicked with its own tab in front. The page just emits ExitRequested
        // and stays open, which lets one page serve all seven.
        page.Choose("tabSSTab2", tab);
        page.Click(exit);
    }
    EXPECT_EQ(exits, 7) << "each exit button asks the chart";
}

// Follows a chosen row from the list to the labels and the reading below it, for formatted and
// plain text. It also fixes which labels a Refresh empties, and this depends on the order of the
// steps.
TEST_F(ResultsPage, ReadingShowsItsDetailsAndItsFormattedInterpretation)
{
    Driver& page = Open();
    EXPECT_EQ(page.Column("mshflexXray", "Trans. No"), QStringList({"X2630", "X2614", "X2601"}));
    // Index 2 is X2601, the third row of the list. The same reading appears without its codes once
    // the row is chosen.
    EXPECT_THAT(page.Column("mshflexXray", "Interpretation")[2].toStdString(), testing::StartsWith("{\\rtf1"))
        << "the list shows the reading as stored";
    EXPECT_EQ(page.Text("lblXrayInfo_6"), "") << "the details wait for a choice";

    page.ClickRow("mshflexXray", "X2601");
    EXPECT_EQ(page.Text("lblXrayInfo_6"), "X2601");
    EXPECT_EQ(page.Text("lblXrayInfo_9"), "CHEST PA");
    // The name is put together as last name, " , ", first name, blank, middle name, so without a
    // middle name it ends in a blank.
    EXPECT_EQ(page.Text("lblXrayInfo_11"), "ALONZO , MIGUEL ") << "x-ray gives no middle name";
    EXPECT_EQ(page.Text("lblXrayInfo_10"), "") << "nothing fills the films";
    const QTextDocument& reading = *page.Find<QTextEdit>("txtXrayInterp").document();
    EXPECT_EQ(reading.firstBlock().text(), "FINDINGS:");
    // The weight is taken from the first run of text in the first paragraph, which shows that the
    // formatting was applied and not merely stripped.
    EXPECT_EQ(reading.firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(reading.firstBlock().next().text(), "1. Hazy densities in both lower lung fields.");
    page.Screenshot("-xray");

    page.ClickRow("mshflexXray", "X2630");
    // This reading is stored without formatting codes and must come through as plain text, with
    // its line break kept.
    EXPECT_EQ(page.Text("txtXrayInterp"), "Clear lung fields. The heart is slightly enlarged.\n"
                                          "Impression: no active lung disease.");

    page.Choose("tabSSTab2", "Ultrasound");
    page.ClickRow("mshflexUltra", "U0871");
    // Ultrasound uses the same lblXrayInfo labels as x-ray, with higher numbers, and here the
    // middle name is present.
    EXPECT_EQ(page.Text("lblXrayInfo_12"), "D'SOUZA , IRENE PAZ");
    EXPECT_EQ(page.Text("lblXrayInfo_18"), "Sonologist");
    page.Click("cmdResultU_0");
    EXPECT_EQ(page.Text("txtUltraInterp"), "");
    // U0871 has to survive this Refresh, or the check after the x-ray Refresh would prove nothing
    // about who emptied the label.
    EXPECT_EQ(page.Text("lblXrayInfo_17"), "U0871") << "the ultrasound Refresh leaves the labels";
    page.Choose("tabSSTab2", "X-ray");
    page.Click("cmdResultX_0");
    EXPECT_EQ(page.Text("lblXrayInfo_17"), "") << "the x-ray load empties the labels of all three imaging tabs";

    page.Choose("tabSSTab2", "Nuclear");
    // Nuclear and Pulmonary have label sets of their own, so the x-ray load above has no bearing
    // on them.
    page.ClickRow("mshflexNuclear", "N0045");
    EXPECT_EQ(page.Text("lblNuclearInfo_5"), "N0045");
    EXPECT_EQ(page.Text("lblNuclearInfo_8"), "RENAL SCAN (DTPA)");
    EXPECT_EQ(page.Text("lblNuclearInfo_4"), "Attending Dr.");
    EXPECT_EQ(page.Text("txtNucInterp"), "Poor uptake and slow excretion by both kidneys. GFR 9 mL/min.");
    page.Choose("tabSSTab2", "Pulmonary");
    page.ClickRow("mshflexPulmo", "P0310");
    EXPECT_EQ(page.Text("lblPulmoInfo_9"), "ALONZO , MIGUEL SY");
    EXPECT_EQ(page.Text("lblPulmoInfo_4"), "Doctor");
    page.Screenshot("-pulmonary");
}

TEST_F(ResultsPage, PatientWithoutResultsSeesEmptyListsAndPrintsNothing)
{
    Driver& page = Open(Pena());
    // Each tab is chosen before its list is examined, as a list is filled on the first view.
    for (const auto& [tab, grid] : std::vector<std::pair<QString, QString>>{{"X-ray", "mshflexXray"},
                                                                            {"CT-Scan", "mshflexCT"},
                                                                            {"Laboratory", "mshflexLab"},
                                                                            {"Heart Station", "mshflexHeart"},
                                                                            {"Rehab. Medicine", "mshflexPT"},
                                                                            {"Nuclear", "mshflexNuclear"},
                                                                            {"Pulmonary", "mshflexPulmo"}}) {
        page.Choose("tabSSTab2", tab);
        EXPECT_EQ(page.RowCount(grid), 0) << grid;
        // The expected value is itself a condition: the x-ray and CT-scan lists stay enabled when
        // empty, the other five are disabled.
        EXPECT_EQ(page.IsEnabled(grid), grid == "mshflexXray" || grid == "mshflexCT") << grid;
    }
    page.Choose("tabSSTab2", "CT-Scan");
    page.Click("cmdCTexit_2"); // no report: none is expected
    page.Choose("tabSSTab2", "Laboratory");
    // View has no current row to take a request from, and must then do nothing.
    page.Click("cmdLabView");
    EXPECT_TRUE(NothingIsAwaited());
}

// Removes the number in the first column from records of several departments and checks that they
// keep their rows. Null and empty text are both tried, since either could be mistaken for the end
// of the list or for no record.
TEST_F(ResultsPage, EveryRecordHasItsRowEvenWhenItsFirstNumberIsEmpty)
{
    // One statement covers two tabs: X2630 is an x-ray and N0045 the nuclear scan.
    Db().Execute("UPDATE RADIOLOGY..tbRadioResult SET TransNum = NULL WHERE TransNum IN ('X2630', 'N0045')");
    Db().Execute("UPDATE STATION..tbHeartResult SET RequestNum = ''");
    Db().Execute("UPDATE LABORATORY..tbLabResult SET RequestNum = NULL WHERE RequestNum = 'HD102'");
    Db().Execute("INSERT INTO STATION..tbRehabResult (IdNum, RefNum, ExamName, Result) VALUES ('20001', NULL, "
                 "'GAIT TRAINING', 'Walks unaided.')");
    // Moves the record without a number to tomorrow, a later date than the sample's own
    // rehabilitation results would carry.
    Db().Execute("UPDATE STATION..tbRehabResult SET ResultDate = DATEADD(day, 1, GETDATE()) WHERE RefNum IS NULL");
    Driver& page = Open();
    // The row without a number stays first, ahead of X2614, and shows an empty cell.
    EXPECT_EQ(page.Column("mshflexXray", "Trans. No"), QStringList({"", "X2614", "X2601"}));
    // The counts include the altered records: 12 laboratory results as in the unchanged sample,
    // both heart results, and PT0077 with the added gait training.
    const std::vector<std::pair<QString, int>> counts{
        {"mshflexLab", 12}, {"mshflexHeart", 2}, {"mshflexPT", 2}, {"mshflexNuclear", 1}};
    for (const auto& [grid, count] : counts) {
        // Turns the grid's name into its tab's caption, because a list not yet viewed would have
        // no rows to count.
        page.Choose("tabSSTab2", grid == "mshflexLab"     ? "Laboratory"
                                 : grid == "mshflexHeart" ? "Heart Station"
                                 : grid == "mshflexPT"    ? "Rehab. Medicine"
                                                          : "Nuclear");
        EXPECT_EQ(page.RowCount(grid), count) << grid;
    }
}

// Printing goes by the list's current row and by that row's own admission. The added examination
// shares the patient's hospital number but belongs to admission 18800, so a report that used the
// open chart's 20001 would ask for the wrong record.
TEST_F(ResultsPage, CTScanPrintsTheCurrentRowsExaminationAsACTScanResult)
{
    Db().Execute("INSERT INTO RADIOLOGY..tbRadioResult (SectionID, TransNum, HospNum, IdNum, ExamName, ResultDate, "
                 "Interpretation) VALUES ('CT', 'C0100', '100004', '18800', 'CHEST', DATEADD(year, -1, GETDATE()), "
                 "'An earlier confinement.')");
    Driver& page = Open();
    // Wanders through the other imaging tabs before the Refresh, so that a section remembered from
    // one of them would show up in the printed heading.
    page.Choose("tabSSTab2", "Ultrasound");
    page.Choose("tabSSTab2", "CT-Scan");
    page.Choose("tabSSTab2", "Ultrasound");
    page.Choose("tabSSTab2", "X-ray");
    page.Choose("tabSSTab2", "CT-Scan");
    page.Click("cmdCTexit_0");

    // Printed before any row is chosen: the list's first row, and the CT-scan section whatever was viewed before.
    ExpectPrinted("Radiology Test", [](const QString& text) {
        // The comma in the name is tidied for this report: the chart's "VILLAROSA ,CONSUELO YAP"
        // is printed as "VILLAROSA, CONSUELO YAP".
        EXPECT_THAT(text.toStdString(),
                    AllOf(HasSubstr("CT-SCAN SECTION"), HasSubstr("Patient | VILLAROSA, CONSUELO YAP"),
                          HasSubstr("Trans. No. | C0233 CT"), HasSubstr("Examination | ABDOMEN, PLAIN"),
                          HasSubstr("INTERPRETATION\nFINDINGS: Small kidneys"), HasSubstr("DR. MIGUEL SY ALONZO"),
                          HasSubstr("Radiologist"), Not(HasSubstr("ULTRASOUND")), Not(HasSubstr("No records"))));
    });
    page.Click("cmdCTexit_2");
    // The report is asked for by transaction number and admission together, here C0233 and 20001.
    EXPECT_EQ(Db().CallsOf("Report_RadioResult").last(), QStringList({"C0233", "20001"}));

    // Choosing the row makes it current, and the next print must follow it.
    page.ClickRow("mshflexCT", "C0100");
    page.Screenshot("-ct");
    ExpectPrinted("Radiology Test",
                  [](const QString& text) { EXPECT_THAT(text.toStdString(), HasSubstr("An earlier confinement.")); });
    page.Click("cmdCTexit_2");
    EXPECT_EQ(Db().CallsOf("Report_RadioResult").last(), QStringList({"C0100", "18800"}))
        << "the examination's own admission";
}

// Choosing a heart result turns its doctor codes into names. The three cases are a code that is
// found, one that is empty and one that matches nobody, and the remaining labels must be filled in
// each.
TEST_F(ResultsPage, HeartStationNamesTheDoctorsWhoseCodesResolve)
{
    Driver& page = Open();
    page.Choose("tabSSTab2", "Heart Station");
    EXPECT_EQ(page.Column("mshflexHeart", "Trans. No"), QStringList({"HD112", "HD111"}));
    page.ClickRow("mshflexHeart", "HD111");
    EXPECT_EQ(page.Text("lblHEart_6"), "HD111");
    EXPECT_EQ(page.Text("lblHEart_9"), "ECG, 12 LEADS");
    EXPECT_EQ(page.Text("lblHEart_10"), "DR. BEATRIZ CASTAÑEDA");
    EXPECT_EQ(page.Text("lblHEart_11"), "DR. MIGUEL ALONZO");
    page.Screenshot("-heart");
    // Taken after the first row has done its lookups, so the difference belongs to the next row
    // alone: one search for the attending doctor and none for the missing cardiologist.
    const auto searches = Calls("Client_FindDoctors");
    page.ClickRow("mshflexHeart", "HD112");
    EXPECT_EQ(page.Text("lblHEart_11"), "") << "a result without a cardiologist";
    EXPECT_EQ(Calls("Client_FindDoctors"), searches + 1) << "an empty code is looked up nowhere";

    Db().Execute("UPDATE STATION..tbHeartResult SET CardiologistID = '999' WHERE RequestNum = 'HD111'");
    // The list still holds the old code; without this Refresh the click below would not meet 999.
    page.Click("cmdExitResultE_1");
    // An unknown code opens the search list during the click, so the answer must be ready
    // beforehand. Escape leaves without a choice.
    ExpectDialog("frmCodeSearch", [](Driver& list) { list.Press(Qt::Key_Escape); });
    page.ClickRow("mshflexHeart", "HD111");
    EXPECT_EQ(page.Text("lblHEart_11"), "") << "a code that names no doctor";
    // The other doctor and the number are still shown, so giving up one search does not end the
    // filling of the details.
    EXPECT_EQ(page.Text("lblHEart_10"), "DR. BEATRIZ CASTAÑEDA");
    EXPECT_EQ(page.Text("lblHEart_6"), "HD111");

    page.Choose("tabSSTab2", "Rehab. Medicine");
    // A rehabilitation record is shown in three text boxes, not in labels, and choosing its row
    // fills them all.
    page.ClickRow("mshflexPT", "PT0077");
    EXPECT_EQ(page.Text("txtPT_0"), "Fair standing balance; walks 20 metres with a walker.");
    EXPECT_THAT(page.Text("txtPT_1").toStdString(), testing::StartsWith("Generalized weakness"));
    EXPECT_THAT(page.Text("txtPT_2").toStdString(), testing::StartsWith("Daily ambulation"));
    page.Screenshot("-rehabilitation");
}

// View and the Enter key print the whole request that the current row belongs to. The test moves
// the current row by keyboard from the last to the one above it and then to the first, and
// recognizes each report by its request number.
TEST_F(ResultsPage, LaboratoryViewPrintsTheRequestOfTheCurrentRow)
{
    Driver& page = Open();
    page.Choose("tabSSTab2", "Laboratory");
    auto& list = page.Find<::ui::ListGrid>("mshflexLab");
    // An assertion that ends the test, because the rows read below, up to index 11, must exist.
    ASSERT_EQ(list.RowCount(), 12);
    // Unlike the CT-scan list, which prints its first row when none was chosen, this one starts at
    // its end.
    EXPECT_EQ(list.CurrentPosition(), 11) << "after a load the current row is the last";
    // Colours are read from the list's model, cell by cell. The first cell has the same pink as
    // the table by day, and column 3 differs between rows 2 and 11.
    EXPECT_EQ(list.model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 192, 192));
    EXPECT_EQ(list.model()->index(2, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));
    EXPECT_EQ(list.model()->index(11, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(128, 255, 128));
    page.Screenshot("-laboratory");

    ExpectPrinted("Laboratory Result", [](const QString& text) {
        // HD115 is the request of row 11. That HEMOGLOBIN is absent shows that results of other
        // requests are left out.
        EXPECT_THAT(text.toStdString(),
                    AllOf(HasSubstr("Request No. | HD115 | Reference | L0415"), HasSubstr("MICBIOLOGY"),
                          HasSubstr("CULTURE AND SENSITIVITY | NO GROWTH AFTER 48 HOURS | NO GROWTH"),
                          HasSubstr("Patient | VILLAROSA ,CONSUELO YAP"), Not(HasSubstr("HEMOGLOBIN"))));
    });
    page.Click("cmdLabView");
    EXPECT_EQ(Db().CallsOf("Report_LabResult").last(), QStringList({"HD115"})) << "the report reads its request";

    page.FocusOn("mshflexLab");
    // Moves from row 11 to row 10, which belongs to HD118. The list needs the focus first for the
    // key to reach it.
    page.Press(Qt::Key_Up);
    ExpectPrinted("Laboratory Result", [](const QString& text) {
        EXPECT_THAT(text.toStdString(),
                    AllOf(HasSubstr("Request No. | HD118 | Reference | L0451"), HasSubstr("HEMATOLOGY"),
                          HasSubstr("HEMOGLOBIN | 10.2 | g/dL | 12.0 - 16.0 g/dL"),
                          HasSubstr("CARMELA RIVAS, RMT | DR. LEONORA BASA")));
    });
    page.Click("cmdLabView");

    // Enter on a result views it, as View does.
    page.FocusOn("mshflexLab");
    // Home goes to row 0, whose request is HD102, so a report of the row printed before would be
    // noticed.
    page.Press(Qt::Key_Home);
    ExpectPrinted("Laboratory Result", [](const QString& text) {
        EXPECT_THAT(text.toStdString(), HasSubstr("Request No. | HD102 | Reference | L0412"));
    });
    page.Press(Qt::Key_Return);
    // The table by day is filled together with the list, but neither it nor its button is shown.
    EXPECT_FALSE(page.IsVisible("mshflexLabTabular"));
    EXPECT_FALSE(page.IsVisible("cmdTabular"));
}

} // namespace
} // namespace results
