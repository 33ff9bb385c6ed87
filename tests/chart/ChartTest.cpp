/*
 * Drives the patient chart as a nurse would, by keys, clicks and typed text, and compares its
 * boxes, lists, focus and stored procedure calls with the sample data. The first fixture opens the
 * chart from the main window's list; the second builds frmFinal directly for a given patient and
 * with a navigator that records calls. In both, the script for the chart is registered before the
 * window opens and runs while it is open, and a chart still open afterwards is closed by Leave.
 * The test database supplies the clock, the calls made and the planned data changes.
 */
#include "chart/frmFinal.h"
#include "support/IdleNavigator.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

namespace chart {
namespace {

using namespace test;
using testing::Not;

const core::Patient Villarosa{"100004", "20001", "VILLAROSA, CONSUELO", core::PatientType::In};
const core::Patient Pena{"100002", "302B", "PEÑA, MARIA LUISA", core::PatientType::Out};

class Chart : public ProgramTest
{
protected:
    // Opens the chart from the main window for the patient of this row of the registered list.
    void Open(const QString& idNum, const Answer& work)
    {
        Driver& main = Start();
        main.ClickRow("ListView1", idNum);
        // Registered before the click, because the chart runs its script as soon as it opens.
        ExpectDialog("frmFinal", [&](Driver& chart) {
            work(chart);
            // A script may have closed the chart itself; Leave would then wait for a question that
            // does not come.
            if (chart.IsOpen())
                Leave(chart);
        });
        main.Click("cmdResultEntry");
    }

    // By the exit button of the tab in sight.
    void Leave(Driver& chart)
    {
        // The question is announced before the exit button is clicked, as the click raises it at
        // once.
        ExpectMessage(base::Question("Do you want to cancel?", "Message"), QMessageBox::Yes);
        for (const char* exit : {"cmdExit", "cmdVitalExit_0", "cmdEXitProfile", "cmdClinical_1", "cmdSummary_0"}) {
            // Existence is tested before visibility, because cmdExit belongs to the request pages
            // and the chart may be built without them. The first button in sight ends the search.
            if (chart.Window().findChild<QWidget*>(exit) && chart.IsVisible(exit))
                return chart.Click(exit);
        }
    }

    static QString CurrentTab(const Driver& chart)
    {
        // The tab's text keeps the ampersand of its access key, so the tests compare with "Vita&L
        // Signs" and not "Vital Signs".
        const auto& tabs = chart.Find<QTabWidget>("tabSSTab1");
        return tabs.tabText(tabs.currentIndex());
    }
};

TEST_F(Chart, OpensOnTheAdmissionWithItsHeaderAndAsksBeforeItCloses)
{
    Open("20001", [&](Driver& chart) {
        EXPECT_EQ(chart.Window().windowTitle(), "Clinical Procedures");
        EXPECT_EQ(chart.Text("txtPatient"), "VILLAROSA ,CONSUELO YAP");
        EXPECT_EQ(chart.Text("txtPno"), "100004");
        EXPECT_EQ(chart.Text("txtRoom"), "201");
        EXPECT_EQ(chart.Text("txtBT"), "O+");
        EXPECT_EQ(chart.Text("txtAdiet"), "RENAL DIET");
        EXPECT_EQ(chart.Text("txtDiagnosis"), "CKD STAGE 5, FLUID OVERLOAD");
        EXPECT_THAT(chart.Text("txtDoctor1"), HasText("CASTAÑEDA"));
        EXPECT_THAT(chart.Text("txtDoctor2"), HasText("ALMEDA"));
        // These boxes hold a single blank when they have nothing to show, so a comparison with an
        // empty text would fail.
        EXPECT_EQ(chart.Text("txtDoctor3"), " ");
        EXPECT_EQ(chart.Text("txtBp"), " ");
        EXPECT_EQ(chart.Text("txtAccountNum"), "100004");
        EXPECT_EQ(chart.Text("txtChiefComplaints"), "SHORTNESS OF BREATH");
        EXPECT_EQ(chart.Text("txtMannerOfAdmission"), "WALK-IN");
        // The request pages open the chart when the program has them; the vital signs do otherwise.
        const auto& tabs = chart.Find<QTabWidget>("tabSSTab1");
        // QTabWidget::indexOf gives -1 for a widget that is not one of its pages, which tells a
        // chart without request pages from one that has them.
        const bool hasRequests = tabs.indexOf(&chart.Find("tabRequests")) >= 0;
        EXPECT_EQ(CurrentTab(chart), hasRequests ? "&Send Requests" : "Vita&L Signs");
        if (!hasRequests) {
            EXPECT_EQ(chart.Focus(), "mskBloodP");
        }

        ExpectMessage(base::Question("Do you want to cancel?", "Message"), QMessageBox::No);
        chart.Click(hasRequests ? "cmdExit" : "cmdVitalExit_0");
        EXPECT_TRUE(chart.IsOpen());
        // No message is awaited here: Escape neither asks nor closes the chart.
        chart.Press(Qt::Key_Escape);
        EXPECT_TRUE(chart.IsOpen());
    });
}

// A tab's access key gives way to the control of the page in front that has the same key, and chooses its tab from
// any other page.
TEST_F(Chart, AccessKeysReachTheControlOfThePageInFrontBeforeTheTabs)
{
    Open("20001", [&](Driver& chart) {
        chart.Choose("tabSSTab1", "&Clinical Summary");
        // The summary page has a control of its own with this key, so the summary is composed and
        // the tab stays.
        chart.Press(Qt::Key_V, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "&Clinical Summary");
        EXPECT_THAT(chart.Find<QTextEdit>("rtbClinical").toPlainText(), HasText("Clinical Summary"));

        chart.Choose("tabSSTab1", "Vita&L Signs");
        // The vital signs have no control with V, so the same key now reaches the tab.
        chart.Press(Qt::Key_V, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "&View  Results");
        // The results' own "&Laboratory" before "Vita&L Signs".
        chart.Press(Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "&View  Results");
        const auto& results = chart.Find<QTabWidget>("tabSSTab2");
        EXPECT_EQ(results.tabText(results.currentIndex()), "&Laboratory");
        // The laboratory's "&View" views the current result.
        ExpectReport(*this, "Laboratory Result");
        // One key brings the report and this notice, so both are awaited before it is pressed.
        ExpectMessage(base::Exclamation("The report was not printed: this computer has no default printer."));
        chart.Press(Qt::Key_V, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "&View  Results");
        chart.Press(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "Patient &ProFile");
        // On the profile page the results' inner tabs are out of sight, so L finds the vital
        // signs' tab directly.
        chart.Press(Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "Vita&L Signs");

        // The vital signs' "&Save" answers on its page.
        chart.Press(Qt::Key_1);
        ExpectMessage("Can't Save Incomplete Vital Signs");
        // A single digit leaves the reading incomplete. The refusal therefore proves that the key
        // reached Save and not the "&Send Requests" tab.
        chart.Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "Vita&L Signs");
        // Where the page has no such key (the profile's Save is hidden), the tab's own.
        chart.Choose("tabSSTab1", "Patient &ProFile");
        chart.Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "&Send Requests");
    });
}

// The chart opens where the work is, and the exam entry gives the focus back there: a header box never takes it.
TEST_F(Chart, TheFocusStaysWithTheRequestsAndNeverGoesToTheHeader)
{
    Open("20001", [&](Driver& chart) {
        EXPECT_EQ(chart.Focus(), "lstListLaboratory");
        ExpectDialog("frmRequest", [](Driver& entry) { entry.Click("cmdOption1"); });
        chart.Press(Qt::Key_B, Qt::AltModifier);
        // Makes sure that the entry window really opened and closed before the focus is judged;
        // otherwise the focus would be unchanged for the wrong reason.
        EXPECT_TRUE(NothingIsAwaited());
        EXPECT_EQ(chart.Focus(), "lstListLaboratory");
        chart.Type("zz");
        // The typed letters would land in the status box if the focus had slipped to the header.
        EXPECT_EQ(chart.Text("txtStatus"), "Widow");
        // Even from the header.
        chart.FocusOn("txtStatus");
        ExpectDialog("frmRequest", [](Driver& entry) { entry.Click("cmdOption1"); });
        chart.Press(Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(chart.Focus(), "lstListLaboratory");
    });
}

// The short lists show their names whole beside their codes, with no scroll bar across, whatever the name's length;
// the entry's line still travels with the order.
TEST_F(Chart, ShortListsShowTheirExamsNamesWhole)
{
    // Adds an X-ray name of 48 characters, longer than the sample needs, so that the lists are
    // tested with a line that may have to wrap.
    Db().Execute("INSERT INTO BUILD_FILE..tbCoNurseExam (RevenueID, Code, Description, SectionCode, Status, Common) "
                 "VALUES ('XR', '404', 'CHEST PA AND LATERAL WITH BOTH OBLIQUE RIB VIEWS', NULL, 'A', 'Y')");
    Open("20001", [&](Driver& chart) {
        for (const char* name : {"lstListLaboratory", "lstListXray", "lstListUltra", "lstListOthers"}) {
            SCOPED_TRACE(name);
            const auto& list = chart.Find<QListWidget>(name);
            EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
            for (int row = 0; row < list.count(); ++row) {
                const QListWidgetItem& item = *list.item(row);
                EXPECT_EQ(item.text(), item.text().trimmed());
                // A hidden scroll bar alone would not prove that the text fits, so the item's
                // right edge is measured against the visible area too.
                EXPECT_LE(list.visualItemRect(&item).right(), list.viewport()->width());
            }
        }
        const auto& xray = chart.Find<QListWidget>("lstListXray");
        EXPECT_EQ(xray.item(0)->text(), "Chest pa");
        // The list shows the first 45 characters of the 48 inserted, in small letters after the
        // first.
        EXPECT_EQ(xray.item(1)->text(), "Chest pa and lateral with both oblique rib vi");
        chart.Screenshot("lists");
        chart.Window().resize(900, chart.Window().height());
        // The new width reaches the list when the pending events are handled; item rectangles read
        // before that would still be the wide ones.
        QApplication::processEvents();
        EXPECT_FALSE(xray.horizontalScrollBar()->isVisible());
        EXPECT_GT(xray.visualItemRect(xray.item(1)).height(), xray.visualItemRect(xray.item(0)).height())
            << "wrapped where the list is too narrow for it";
        chart.Screenshot("narrow");
    });
}

// Two tabs have no access key, so Tab and the arrows are the way there: the tab bar marks its tab while it has the
// focus.
TEST_F(Chart, TheTabBarShowsItsFocus)
{
    Open("20001", [&](Driver& chart) {
        QTabBar& tabs = *chart.Find<QTabWidget>("tabSSTab1").tabBar();
        // The focus mark is drawn by the style and has no property to ask for, so pictures of the
        // bar before and after are compared.
        const QImage unfocused = tabs.grab().toImage();
        // The reason tells Qt that the keyboard brought the focus, as when the user presses Tab.
        tabs.setFocus(Qt::TabFocusReason);
        EXPECT_NE(tabs.grab().toImage(), unfocused);
        chart.Press(Qt::Key_Right);
        EXPECT_EQ(CurrentTab(chart), "Nurses Activity Request");
        EXPECT_EQ(chart.Focus(), "qt_tabwidget_tabbar");
        // Goes back to the page the chart opened on, where Leave finds its exit button.
        chart.Press(Qt::Key_Left);
    });
}

// A second press of a key that two tabs in sight share moves on to the next: from the results' own "&Laboratory" to
// "Vita&L Signs".
TEST_F(Chart, ASecondPressOfASharedKeyMovesOnToTheNextControlThatHasIt)
{
    Open("20001", [&](Driver& chart) {
        // The results' own tabs must be in sight first, or L would have a single tab to go to.
        chart.Press(Qt::Key_V, Qt::AltModifier);
        ASSERT_EQ(CurrentTab(chart), "&View  Results");
        const auto& results = chart.Find<QTabWidget>("tabSSTab2");
        chart.Press(Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "&View  Results");
        EXPECT_EQ(results.tabText(results.currentIndex()), "&Laboratory");
        chart.Press(Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(CurrentTab(chart), "Vita&L Signs");
    });
}

// Answering the refusal that a shared key's press brought keeps the turn: the next press moves on, from the vital
// signs' "&Save" to "&Send Requests", instead of pressing Save again.
TEST_F(Chart, AnAnsweredRefusalKeepsTheTurnOfASharedKey)
{
    Open("20001", [&](Driver& chart) {
        chart.Choose("tabSSTab1", "Vita&L Signs");
        int refusals = 0;
        // This handler answers whatever dialog is not announced by an Expect call. Counting the
        // refusals shows whether a later press hits Save again.
        AnswerOtherDialogs([&](Driver& message) {
            EXPECT_EQ(message.Text("qt_msgbox_label"), "Can't Save Incomplete Vital Signs");
            ++refusals;
            // As the window system sends it, through the message's window.
            QTest::keyClick(message.Window().windowHandle(), Qt::Key_Return);
        });
        chart.Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(CurrentTab(chart), "Vita&L Signs");
        chart.Press(Qt::Key_S, Qt::AltModifier);
        // The count stays at one, so the second press went past Save to the next owner of the key.
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(CurrentTab(chart), "&Send Requests");
        // Removes the handler before Leave raises its own question, and before the counter it
        // refers to goes out of scope.
        AnswerOtherDialogs({});
    });
}

// While the chart reads its patient, the loading meter runs across each list of the request log in turn.
TEST_F(Chart, LoadingMeterRunsAcrossTheRequestsAsTheyAreRead)
{
    Open("20001", [&](Driver& chart) {
        auto& meter = chart.Find<QProgressBar>("ProgressBarMeter");
        QList<int> shown;
        QObject::connect(&meter, &QProgressBar::valueChanged, [&](int value) {
            // A value counts only while pctMeter is visible; a change made while it is hidden is
            // not something the user sees.
            if (chart.IsVisible("pctMeter"))
                shown << value;
        });
        // The chart had finished its first reading before the signal was connected, so F5 makes it
        // read once more.
        chart.Press(Qt::Key_F5);
        EXPECT_FALSE(chart.IsVisible("pctMeter"));

        // Pending, processed, then with results: position over count, to 100 at each list's last row.
        QList<int> expected;
        // The grids are listed in the order in which they are read, which is not the order of
        // their numbers.
        for (const char* grid : {"mshflexProcessed1", "mshflexProcessed0", "mshflexProcessed2"}) {
            const int count = chart.RowCount(grid);
            for (int position = 1; position <= count; ++position) {
                // The meter tells only a change.
                const int percent = qRound(position * 100.0 / count);
                // With three rows the meter shows 33, 67 and 100. If the next list has a single
                // row, its 100 equals the last value; QProgressBar then emits no valueChanged, so
                // nothing is added here either.
                if (expected.isEmpty() || expected.last() != percent)
                    expected << percent;
            }
        }
        // With too few rows the comparison below could pass without showing that the meter runs.
        EXPECT_GE(expected.size(), 4) << "the sample's admission has many requests";
        EXPECT_EQ(shown, expected);
    });
}

// At the chart's size the lists of readings show every column beside the interpretation, without scrolling: each
// heading whole, and each cell but the stored reading itself.
TEST_F(Chart, ReadingListsShowEveryColumnWhole)
{
    Open("20001", [&](Driver& chart) {
        chart.Choose("tabSSTab1", "&View  Results");
        for (const auto& [tab, grid] : {std::pair("&X-ray", "mshflexXray"), std::pair("&Ultrasound", "mshflexUltra"),
                                        std::pair("CT-Scan", "mshflexCT"), std::pair("Nuclear", "mshflexNuclear"),
                                        std::pair("Pulmonary", "mshflexPulmo")}) {
            chart.Choose("tabSSTab2", tab);
            const auto& list = chart.Find<QTableView>(grid);
            // An empty list would fit at any width, so each grid must have a row before its
            // columns are measured.
            EXPECT_GT(list.model()->rowCount(), 0) << grid;
            EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << grid;
            const QHeaderView& header = *list.horizontalHeader();
            for (int column = 0; column < header.count(); ++column) {
                const QString caption = list.model()->headerData(column, Qt::Horizontal).toString();
                // The cast is needed because QTableView declares sizeHintForColumn protected while
                // the base class has it public. The interpretation counts as zero, so that for
                // this column the heading alone sets the width required.
                const int needed = caption == "Interpretation"
                                       ? 0
                                       : static_cast<const QAbstractItemView&>(list).sizeHintForColumn(column);
                // A column must be as wide as the larger of its widest cell and its heading.
                EXPECT_GE(header.sectionSize(column), std::max(needed, header.sectionSizeHint(column)))
                    << grid << " " << caption.toStdString();
            }
        }
        // Leave looks for an exit button in sight, so the chart is brought back to a page that has
        // one.
        chart.Choose("tabSSTab1", "&Send Requests");
    });
}

TEST_F(Chart, ShowsAVisitWithItsVitalSignsAndItsOwnPerson)
{
    Open("302B", [&](Driver& chart) {
        EXPECT_EQ(chart.Text("txtPatient"), "PEÑA ,MARIA LUISA ROBLES");
        EXPECT_EQ(chart.Text("txtRoom"), "OPD");
        EXPECT_EQ(chart.Text("txtBp") + " " + chart.Text("txtATemp") + " " + chart.Text("txtAWt"), "130/80 36.8 58");
        EXPECT_EQ(chart.Text("txtBT"), "");
        EXPECT_EQ(chart.Text("txtAdiet"), "");
        EXPECT_THAT(chart.Text("txtDoctor3"), HasText("ALONZO"));
        EXPECT_EQ(chart.Text("txtAccount"), "KALINGA CARE HEALTH PLAN");
        chart.Choose("tabSSTab1", "&Clinical Summary");
        // For this visit the name stands in lblClinHEad_17 and lblClinHEad_16 is empty; the
        // admission in the ChartWork tests has its name in lblClinHEad_16.
        EXPECT_EQ(chart.Text("lblClinHEad_16"), "");
        EXPECT_EQ(chart.Text("lblClinHEad_17"), "RAMON PEÑA");
        EXPECT_THAT(chart.Text("lblClinHEad_9"), HasText("14 ACACIA ST."));
        chart.Screenshot("-clinical");
        // A visit's summary reads its header again, as the room of a visit's summary.
        chart.Click("cmdClinical_0");
        EXPECT_THAT(chart.Find<QTextEdit>("rtbClinical").toPlainText(), HasText("Sex         : Female"));
        EXPECT_EQ(chart.Text("txtRoom"), "ER/OPD");
    });
}

} // namespace
} // namespace chart

namespace chart {
namespace {

// Runs a chart for a patient chosen by the test, without a click in the main window's list. The
// navigator stands in for the windows that the chart would open elsewhere.
class ChartWork : public Chart
{
protected:
    // The chart opened over no main window, as a test of one panel wants it.
    void Work(const core::Patient& patient, const Answer& work)
    {
        // Start comes first because Session and Main are used below, even though the test itself
        // does nothing in the main window.
        Start();
        ExpectDialog("frmFinal", [&](Driver& chart) {
            work(chart);
            if (chart.IsOpen())
                Leave(chart);
        });
        Session().SetCurrentPatient(patient);
        // The call to exec returns when the chart has closed, so the script must be registered by
        // then, and code after Work sees the state left behind.
        frmFinal(&Main().Window(), Session(), m_navigator, patient).exec();
    }

    // Notes which calls the chart makes instead of opening further windows.
    class NoPages final : public test::IdleNavigator
    {
    public:
        void OpenRequestEntry(core::SupplySource source, QWidget*, const core::ChartPatient& patient) override
        {
            // Records the source and the patient's number, as in "PH 20001". A source other than
            // Pharmacy is written as CS.
            Entries << QString("%1 %2").arg(source == core::SupplySource::Pharmacy ? "PH" : "CS", patient.IdNum);
        }
        void ClosePatientSearch() override { ++SearchesClosed; }

        QStringList Entries;
        int SearchesClosed = 0;
    };

    // Belongs to the fixture and not to Work, so that a test can still read the counts after the
    // chart is gone.
    NoPages m_navigator;
};

TEST_F(ChartWork, SavesAReadingAtTheServersTimeAndShowsItAtOnce)
{
    Work(Villarosa, [&](Driver& chart) {
        chart.Choose("tabSSTab1", "Vita&L Signs");
        // Two readings are stored at the start, which is why the new one is looked for in row 2
        // further down.
        EXPECT_EQ(chart.RowCount("mshflexProcessed_3"), 2);
        EXPECT_EQ(chart.Focus(), "mskBloodP");

        chart.Type("140");
        Db().ForgetRequests();
        ExpectMessage("Can't Save Incomplete Vital Signs");
        chart.Click("cmdSaveVitalSign");
        // The refusal has to come before anything is sent: no call has been made since
        // ForgetRequests.
        EXPECT_TRUE(Db().CallsOf("Nurse_UpdateVitalSigns").isEmpty());

        // Enter goes from box to box; the rates take digits, the full stop and the blank only.
        chart.FocusOn("mskBloodP");
        // The boxes keep what fits them: 13085 becomes 130/85, 3675 becomes 36.75, "2a0'," becomes
        // 20 and "8,8" becomes 88. The fourth Enter moves on to the Save button without pressing
        // it, and the 140 typed earlier is overwritten.
        chart.Type("13085\n3675\n2a0',\n8,8\n");
        EXPECT_EQ(chart.Text("txtRespiratoryrate"), "20");
        EXPECT_EQ(chart.Text("txtPulserate"), "88");
        EXPECT_EQ(chart.Focus(), "cmdSaveVitalSign");

        // The test clock starts at 10:30:00 AM; three hours and five seconds later it is 01:30:05
        // PM, the time expected in the call.
        Db().SetClock(StartOfTest.addSecs(3 * 3600 + 5));
        chart.Click("cmdSaveVitalSign");
        // The procedure takes the pulse before the respiratory rate, 88 and then 20.
        EXPECT_EQ(Db().CallsOf("Nurse_UpdateVitalSigns"),
                  QList<QStringList>({{"20001", "03/12/2025 01:30:05 PM", "130/85", "36.75", "88", "20", "1001"}}));
        // The list shows the rates the other way round, 20 and then 88, so the two orders must not
        // be mixed up.
        EXPECT_EQ(chart.Row("mshflexProcessed_3", 2),
                  QStringList({"03/12/2025 01:30:05 PM", "130/85", "36.75", "20", "88", "1001"}));
        for (const char* box : {"txtRespiratoryrate", "txtPulserate"})
            EXPECT_EQ(chart.Text(box), "");
        EXPECT_EQ(chart.Focus(), "mskBloodP");

        // Both rates may be left out; a second reading gets the clock of its own save.
        Db().SetClock(StartOfTest.addSecs(qint64{4} * 3600));
        chart.Type("12080\n3650");
        chart.Click("cmdSaveVitalSign");
        // Omitted rates are sent as empty texts in their places, and the time is four hours after
        // the start.
        EXPECT_EQ(Db().CallsOf("Nurse_UpdateVitalSigns").last(),
                  QStringList({"20001", "03/12/2025 02:30:00 PM", "120/80", "36.50", "", "", "1001"}));
    });
}

// A refused reading sends the nurse to the first needed box that is empty; Refresh starts the entry afresh.
TEST_F(ChartWork, RefusedReadingGoesToItsEmptyBoxAndRefreshEmptiesTheEntry)
{
    Work(Villarosa, [&](Driver& chart) {
        chart.Choose("tabSSTab1", "Vita&L Signs");
        const QStringList boxes{"mskBloodP", "mskTemp", "txtRespiratoryrate", "txtPulserate"};
        // What the boxes hold at the start is noted for the comparison after Refresh, so the test
        // need not know how an empty masked box reads.
        QStringList empty;
        for (const QString& box : boxes)
            empty << chart.Text(box);

        // Two digits already make the pressure box count as filled, so the refusal sends the focus
        // on to the temperature.
        chart.Type("12");
        ExpectMessage("Can't Save Incomplete Vital Signs");
        chart.Click("cmdSaveVitalSign");
        EXPECT_EQ(chart.Focus(), "mskTemp");
        chart.FocusOn("txtRespiratoryrate");
        chart.Type("20\n88");
        chart.Click("cmdVitalExit_1");
        for (int i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(chart.Text(boxes[i]), empty[i]) << boxes[i];

        // The opposite case: with the temperature filled and the pressure empty, the focus goes
        // back to the first box.
        chart.FocusOn("mskTemp");
        chart.Type("3650");
        ExpectMessage("Can't Save Incomplete Vital Signs");
        chart.Click("cmdSaveVitalSign");
        EXPECT_EQ(chart.Focus(), "mskBloodP");
        EXPECT_TRUE(Db().CallsOf("Nurse_UpdateVitalSigns").isEmpty());
    });
}

TEST_F(ChartWork, ShowsEveryStoredAllergyAndHoldsTheNursesTicksToTheLimits)
{
    Work(Villarosa, [&](Driver& chart) {
        chart.Choose("tabSSTab1", "Patient &ProFile");
        // The patient master's F1, F2 and M1 (and X9, which has no box), with F3, F4, M2 and O1 of the nurse's record.
        QStringList ticked;
        for (int i = 0; i < 12; ++i) {
            if (chart.IsChecked(QString("chkAllergy_%1").arg(i)))
                ticked << chart.Text(QString("chkAllergy_%1").arg(i));
        }
        // The names come out in the order of the boxes, whichever of the two records a tick was
        // read from. There are seven, more than the limit for new ticks.
        EXPECT_EQ(ticked, QStringList({"Fish (tuna)", "Eggs", "Shrimps", "Crabs", "Penicillin", "Aspirin", "Pollens"}));
        EXPECT_TRUE(chart.IsChecked("chkPH_0") && chart.IsChecked("chkPH_3") && chart.IsChecked("chkPH_11"));
        EXPECT_TRUE(chart.IsChecked("chkFH_2") && chart.IsChecked("chkFH_4"));
        EXPECT_TRUE(chart.IsChecked("chkPSH_0"));
        EXPECT_EQ(chart.Text("txtThorax"), "Bibasal crackles");
        EXPECT_EQ(chart.Text("txtAllergyOthers"), "LATEX GLOVES");
        EXPECT_EQ(chart.Text("txtImpression"), "UREMIA");
        EXPECT_FALSE(chart.IsVisible("cmdEDit") || chart.IsVisible("cmdSaveprofile"));
        EXPECT_FALSE(chart.IsEnabled("chkPH_5"));
        chart.Screenshot("-profile");

        // The edit button is hidden in the chart, so the test shows it to reach the editing behind
        // it.
        chart.Find<QWidget>("cmdEDit").show();
        chart.Click("cmdEDit");
        // Three histories are stored (boxes 0, 3 and 11), so this is the fourth tick and is still
        // accepted.
        chart.Click("chkPH_5");
        EXPECT_TRUE(chart.IsChecked("chkPH_5"));
        ExpectMessage("Choose only Four");
        // The fifth tick is refused and taken back, while the four before it stay.
        chart.Click("chkPH_6");
        EXPECT_FALSE(chart.IsChecked("chkPH_6"));
        ExpectMessage("Choose only Five");
        // Seven allergies are ticked already. They are left alone, and the limit of five shows
        // itself when another is added.
        chart.Click("chkAllergy_11");
        EXPECT_FALSE(chart.IsChecked("chkAllergy_11"));
        // Habits have no limit: with the stored box 0, these two make all three.
        chart.Click("chkPSH_1");
        chart.Click("chkPSH_2");
        EXPECT_TRUE(chart.IsChecked("chkPSH_2"));

        // Another tab and back drops what was not saved.
        chart.Choose("tabSSTab1", "Vita&L Signs");
        chart.Choose("tabSSTab1", "Patient &ProFile");
        EXPECT_FALSE(chart.IsChecked("chkPH_5") || chart.IsChecked("chkPSH_2"));
    });
}

TEST_F(ChartWork, SavesTheProfileAndTheAllergiesTogetherAsTheyReadBack)
{
    Work(Villarosa, [&](Driver& chart) {
        chart.Choose("tabSSTab1", "Patient &ProFile");
        chart.Find<QWidget>("cmdEDit").show();
        chart.Find<QWidget>("cmdSaveprofile").show();
        chart.Click("cmdEDit");
        // Unticking comes first, since a new tick is refused while more than five would be ticked.
        // Of the seven, three remain (boxes 1, 7 and 8), and box 6 makes four.
        for (const char* unticked : {"chkAllergy_0", "chkAllergy_2", "chkAllergy_3", "chkAllergy_10"})
            chart.Click(unticked);
        chart.Click("chkAllergy_6");
        chart.Click("chkPH_0");
        chart.Fill("txtSkin", "Pale, it's dry");
        Db().SetClock(StartOfTest.addSecs(60));
        ExpectMessage(base::Information("Patient Profile successfully save..", "Message"));
        chart.Click("cmdSaveprofile");
        // A successful save ends the editing, so the boxes are closed again.
        EXPECT_FALSE(chart.IsEnabled("txtSkin"));

        // F2, F7, M1 and M2 are the ticked boxes. X9 follows them because it has no box and would
        // otherwise be lost by the save. The free text stands after the fifth code.
        EXPECT_EQ(
            Db().CallsOf("Nurse_Save_Allergy"),
            QList<QStringList>({{"100004", "F2", "F7", "M1", "M2", "X9", "LATEX GLOVES", "", "", "", "", "", "", ""}}));
        const QStringList profile = Db().CallsOf("Nurse_Save_Profile").value(0);
        // The third argument is compared with itself, so this line checks the two numbers and the
        // skin text.
        EXPECT_EQ(profile.mid(0, 4), QStringList({"100004", "20001", profile[2], "Pale, it's dry"}));
        // Three groups in a row: past history 4 and 12 in four places, the habit 1 in three, and
        // family history 3 and 5 in four. A code is one more than its box number, so box 11 gives
        // 12, and the unticked box 0 leaves no gap.
        EXPECT_EQ(profile.mid(12, 11), QStringList({"4", "12", "", "", "1", "", "", "3", "5", "", ""}));
        EXPECT_EQ(profile.mid(23, 2), QStringList({"03/12/2025 10:31:00 AM", "1001"}));
        EXPECT_EQ(profile[26], "");

        // Leaving the tab and coming back reads the profile again, so the checks below see what
        // was stored and not what was typed.
        chart.Choose("tabSSTab1", "Vita&L Signs");
        chart.Choose("tabSSTab1", "Patient &ProFile");
        EXPECT_EQ(chart.Text("txtSkin"), "Pale, it's dry");
        EXPECT_TRUE(chart.IsChecked("chkAllergy_6") && !chart.IsChecked("chkAllergy_3"));
        // The patient master still has F1.
        EXPECT_TRUE(chart.IsChecked("chkAllergy_0"));
    });
}

TEST_F(ChartWork, ComposesTheSummaryOfTheChosenConfinement)
{
    Work(Villarosa, [&](Driver& chart) {
        chart.Choose("tabSSTab1", "&Clinical Summary");
        // The admission and the visit of the same person are listed together, and either can be
        // summarised.
        EXPECT_EQ(chart.Column("mshflexClin", "Admision No."), QStringList({"20001", "200B"}));
        EXPECT_EQ(chart.Text("lblClinHEad_16"), "ERNESTO VILLAROSA");
        // The button summarises the current row, which is the admission until another row is
        // chosen.
        chart.Click("cmdClinical_0");
        const QString summary = chart.Find<QTextEdit>("rtbClinical").toPlainText();
        EXPECT_THAT(summary, HasText("Clinical Summary"));
        EXPECT_THAT(summary, HasText("Lastname   : VILLAROSA       Age         : 77"));
        EXPECT_THAT(summary, HasText("Attending Physician  :     CASTAÑEDA, BEATRIZ ONG"));
        EXPECT_THAT(summary, HasText("Admitting Doctor     :     ALONZO, MIGUEL SY"));
        EXPECT_THAT(summary, HasText("CALCIUM CARBONATE 500 MG"));
        EXPECT_THAT(summary, Not(HasText("IRON SUCROSE")));
        EXPECT_THAT(summary, HasText("Pulmonary congestion; cardiomegaly."));
        EXPECT_THAT(summary, HasText("CT-Scan Examinations :"));
        chart.Screenshot("-summary");

        // A double click chooses the row and composes its summary in one step, in the same text
        // box.
        chart.DoubleClickRow("mshflexClin", "200B");
        const QString visit = chart.Find<QTextEdit>("rtbClinical").toPlainText();
        EXPECT_THAT(visit, HasText("Room/Ward Number : ER/OPD"));
        EXPECT_THAT(visit, HasText("FUROSEMIDE 40 MG"));
        EXPECT_THAT(visit, Not(HasText("Ultrasound Examinations")));
        EXPECT_EQ(chart.Text("txtRoom"), "201"); // an admission's header stays as it is
    });
}

TEST_F(ChartWork, FillsTheSummaryOfMedicinesAndSavesItInItsOrder)
{
    Work(Villarosa, [&](Driver& chart) {
        chart.Choose("tabSSTab1", "Summary Of Medicines");
        EXPECT_EQ(chart.RowCount("flxSummary"), 2);
        EXPECT_EQ(chart.Row("flxSummary", 1).mid(3, 2), QStringList({"CALCIUM CARBONATE 500 MG", "1 TAB"}));
        chart.Screenshot("-medicines");

        // Typing replaces the cell; Enter passes over the drug name; the last column returns to the next row.
        chart.FocusOn("flxSummary");
        // Traced from column 2: x goes in there, Enter skips the drug name in column 3, "2 vials"
        // goes to column 4 and "weekly" to column 5. The empty Enter passes column 6, and z lands
        // in column 2 of the next row.
        chart.Type("x\n2 vials\nweekly\n\nz\n");
        // The last cell is compared with itself, because nothing was typed in it and its content
        // does not matter here.
        EXPECT_EQ(chart.Row("flxSummary", 0).mid(2),
                  QStringList({"x", "EPOETIN ALFA 4,000 IU", "2 vials", "weekly", chart.Row("flxSummary", 0)[6]}));
        EXPECT_EQ(chart.Row("flxSummary", 1)[2], "z");

        // This button is hidden in the chart too, and is shown so that it can be clicked.
        chart.Find<QWidget>("cmdSummary_2").show();
        ExpectReport(*this, "Print ChargeSlip", [](const QString& text) {
            EXPECT_THAT(text, HasText("VILLAROSA ,CONSUELO YAP"));
            EXPECT_THAT(text, HasText("2 vials | weekly"));
        });
        // One click both prints the lines and stores them, so the report has to be awaited before
        // the rows are queried.
        chart.Click("cmdSummary_2");
        const auto saved = Db().Rows("SELECT DateOrdered, DrugName, Dosage, Frequency, RowNum FROM "
                                     "HEMODIALYSIS..tbHemoSummaryMeds WHERE IdNum = '20001' ORDER BY SummaryID");
        ASSERT_EQ(saved.Count(), 2);
        // RowNum is stored with a blank before the digit, " 1", and the expected text contains
        // that blank.
        EXPECT_EQ(saved.First()->Text("Dosage") + "|" + saved.First()->Text("RowNum"), "2 vials| 1");

        // Choosing the tab again reads the saved lines back, and drops edits not saved.
        chart.FocusOn("flxSummary");
        // This text is typed but not saved, so the cell must read x again after the tab is chosen
        // anew.
        chart.Type("lost");
        chart.Choose("tabSSTab1", "Vita&L Signs");
        chart.Choose("tabSSTab1", "Summary Of Medicines");
        EXPECT_EQ(chart.Row("flxSummary", 0)[2], "x");
    });
}

TEST_F(ChartWork, ShowsTheDrugsGivenUntilASummaryIsSaved)
{
    const core::Patient delaCruz{"100001", "301B", "DELA CRUZ, JUAN SANTOS", core::PatientType::Out};
    // This visit has no saved summary, so its lines are filled from the drugs given.
    Work(delaCruz, [&](Driver& chart) {
        chart.Choose("tabSSTab1", "Summary Of Medicines");
        EXPECT_THAT(chart.Column("flxSummary", "Drug Name"), testing::Contains(QString("HEPARINEX 5,000 IU VIAL")));
        // The procedure for saved lines is not called when there are none to load.
        EXPECT_EQ(Db().CallsOf("spKidney_LoadupdatedSummary").size(), 0);
    });
}

TEST_F(ChartWork, FunctionKeysOpenTheirWindowsForTheChartsPatient)
{
    Work(Villarosa, [&](Driver& chart) {
        chart.Press(Qt::Key_F6);
        chart.Press(Qt::Key_F7, Qt::ShiftModifier);
        // F6 asks for the pharmacy and Shift+F7 for the other source, both with the number of the
        // chart's patient.
        EXPECT_EQ(m_navigator.Entries, QStringList({"PH 20001", "CS 20001"}));

        ExpectDialog("frmDischargeMenu", [](Driver& menu) {
            EXPECT_EQ(menu.Text("txtAdmDate"), "03/08/2025");
            menu.Click("cmdOptions1");
        });
        chart.Press(Qt::Key_F8);
        ExpectDialog("frmHBPS", [this](Driver& sheet) {
            EXPECT_THAT(sheet.Text("lblPatient"), HasText("20001"));
            // The question arises while the sheet is still open, so it is announced inside the
            // sheet's own script.
            ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"),
                          QMessageBox::Ok);
            sheet.Press(Qt::Key_Escape);
        });
        chart.Press(Qt::Key_F9);
        ExpectDialog("frmICDSearch", [](Driver& search) {
            search.Type("N18");
            EXPECT_EQ(search.RowCount("grdDispWindow"), 2);
            search.Press(Qt::Key_Escape);
        });
        chart.Press(Qt::Key_F10);

        // F5 reads the header again: a diet changed meanwhile shows.
        Db().Execute("UPDATE PATIENT_DATA..tbpatient2 SET DietID = 'D04' WHERE Idnum = '20001'");
        // Clears the recorded calls, so that the check after F5 covers what F5 alone requests.
        Db().ForgetRequests();
        const QSize size = chart.Window().size();
        chart.Press(Qt::Key_F5);
        EXPECT_EQ(chart.Text("txtAdiet"), "SOFT DIET");
        EXPECT_EQ(chart.Window().size(), size);
        // Refreshing from the page in front does not read the vital signs, which are on another
        // tab.
        EXPECT_TRUE(Db().CallsOf("Client_GetVitalSigns").isEmpty());
    });
    // Read after Work has returned, so it covers the whole life of the chart: the search was
    // closed once.
    EXPECT_EQ(m_navigator.SearchesClosed, 1);
}

// The header's room goes to the wide boxes and the diagnosis, so that the sample's longest texts show whole. A text
// that still does not fit is in its box's tip, as typed, in lines that fit the screen; the header keeps its shape.
TEST_F(ChartWork, HeaderTipsTheTextsThatItsBoxesCannotShow)
{
    // Makes exactly 10,000 characters: 9 of markup and blank, 4,991 of W, then 1,000 times the
    // five of " PEÑA". The W's have no blank to break at, and the tags must appear as text and not
    // take effect.
    const QString tenThousand = QString("<B>Ñ</B> ").leftJustified(5000, 'W') + QString(" PEÑA").repeated(1000);
    const QString longName = QString("LUNTIAN & SILANGAN <MUTUAL> HEALTH PLAN").repeated(5);
    // Tips are written as HTML. Reading one through a QTextDocument gives the lines as the user
    // sees them, with escaped characters restored.
    const auto tipOf = [](Driver& chart, const char* box) {
        QTextDocument tip;
        tip.setHtml(chart.Find<QLineEdit>(box).toolTip());
        return tip.toPlainText().split('\n');
    };
    Start();
    Session().SetCurrentPatient(Villarosa);
    // Keeps the boxes' places from the earlier rounds, so the round with LONG must come last to
    // have something to compare with.
    QRect diagnosisBox, accountBox;
    for (const auto& [accountNum, admittingDiagnosis] :
         {std::pair("VA", QString("CKD STAGE 5, FLUID OVERLOAD")),
          std::pair("HMO1", QString("CKD STAGE 5, FLUID OVERLOAD")), std::pair("LONG", tenThousand)}) {
        const char* account = accountNum;
        const QString& diagnosis = admittingDiagnosis;
        SCOPED_TRACE(account);
        // The statement runs in every round, and its NOT EXISTS condition keeps it from adding the
        // company twice.
        Db().Execute("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, IsHMO, MarkupIn, MarkupOut) "
                     "SELECT 'LONG', ?, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoCompany "
                     "WHERE AccountNum = 'LONG')",
                     {longName});
        Db().Execute("UPDATE PATIENT_DATA..tbPatient SET AccountNum = ? WHERE IdNum = '20001'", {account});
        Db().Execute("UPDATE PATIENT_DATA..tbVisitChart SET AdmittingDiagnosis = ? WHERE IdNum = '20001'", {diagnosis});
        ExpectDialog("frmFinal", [&](Driver& chart) {
            EXPECT_EQ(chart.Text("txtDiagnosis"), diagnosis);
            const auto& diagnosisGeometry = chart.Find("txtDiagnosis").geometry();
            const auto& accountGeometry = chart.Find("txtAccount").geometry();
            if (account != QString("LONG")) {
                EXPECT_EQ(chart.Find("txtDiagnosis").toolTip(), "");
                EXPECT_EQ(chart.Find("txtAccount").toolTip(), "");
                // The geometry references follow their widgets, so they are copied here, before
                // the window is resized below.
                diagnosisBox = diagnosisGeometry;
                accountBox = accountGeometry;
                // A narrower window narrows the boxes, and the tips follow.
                chart.Window().resize(1000, chart.Window().height());
                QApplication::processEvents();
                // The same diagnosis that fitted before now needs its tip, which shows that tips
                // are worked out again when the width changes.
                EXPECT_EQ(tipOf(chart, "txtDiagnosis"), QStringList{diagnosis});
            } else {
                EXPECT_EQ(diagnosisGeometry, diagnosisBox);
                EXPECT_EQ(accountGeometry, accountBox);
                // The name is broken at its blanks, so joining the lines with a blank gives it
                // back unchanged.
                EXPECT_EQ(tipOf(chart, "txtAccount").join(' '), longName);
                const QStringList lines = tipOf(chart, "txtDiagnosis");
                // The tip is cut at 36 lines and ends in an ellipsis, since 10,000 characters
                // would not fit the screen.
                EXPECT_EQ(lines.size(), 36);
                EXPECT_EQ(lines.first(), "<B>Ñ</B>");
                // A run without blanks is broken after 100 characters.
                EXPECT_EQ(lines[1], QString(100, 'W'));
                EXPECT_TRUE(lines.last().endsWith("…"));
                for (const QString& line : lines)
                    EXPECT_LE(line.size(), 101);
            }
            // Closes this round's chart, so that exec returns and the next round can change the
            // data and open a new one.
            Leave(chart);
        });
        frmFinal(&Main().Window(), Session(), m_navigator, Villarosa).exec();
    }
}

TEST_F(ChartWork, PrintsTheStatementOfAccountOfTheChartsOwnAdmission)
{
    Work(Villarosa, [&](Driver& chart) {
        ExpectReport(*this, "StatementOfAccountPatientsLedger", [](const QString& text) {
            EXPECT_THAT(text, HasText("VILLAROSA ,CONSUELO YAP"));
            EXPECT_THAT(text, HasText("03/08/2025 10:30AM"));
            // The amount agrees with the 3135 that ChartStore::HospitalBill gives for the same
            // admission in the rules tests.
            EXPECT_THAT(text, HasText("Total Hospital Bill | 3,135.00"));
            EXPECT_THAT(text, HasText("Hospital Bill | 3,135.00"));
            EXPECT_THAT(text, HasText("Total Amount Due | 3,135.00"));
        });
        chart.Press(Qt::Key_F11, Qt::ShiftModifier);
        // The bill is computed once, and for the number of the chart's own admission.
        EXPECT_EQ(Db().CallsOf("sp_pars_computehospitalbillsummarized"), QList<QStringList>({{"20001"}}));
    });
}

TEST_F(ChartWork, PostsANewDietForTheHeader)
{
    Work(Villarosa, [&](Driver& chart) {
        ExpectDialog("frmPostDiet", [this](Driver& diet) {
            EXPECT_EQ(diet.Text("txtOldDiet"), "RENAL DIET");
            // A code in small letters is accepted, and Enter replaces it with the diet's name
            // while the focus stays in the box.
            diet.Type("d03\n");
            EXPECT_EQ(diet.Text("txtNewDiet"), "DIABETIC RENAL DIET");
            EXPECT_EQ(diet.Focus(), "txtNewDiet");
            // A name typed after the choice is not the chosen diet's.
            diet.Fill("txtNewDiet", "SOMETHING ELSE");
            // Clicking Save takes the focus from the box, which opens the search. Escape leaves it
            // without a choice, and the save is then refused with the message below.
            ExpectDialog("frmCodeSearch", [](Driver& search) { search.Press(Qt::Key_Escape); });
            ExpectMessage("Invalid Diet Name!");
            diet.Click("Command1_0");

            diet.Fill("txtNewDiet", "d03");
            diet.Press(Qt::Key_Return);
            // Leaving the box searches again, even for the diet just chosen.
            ExpectDialog("frmCodeSearch", [](Driver& search) { search.Press(Qt::Key_Return); });
            // Filling the remarks takes the focus from the diet box; that is what opens the search
            // awaited above, where Enter takes the diet again.
            diet.Fill("txtRemarks", "no rice");
            EXPECT_EQ(diet.Text("txtNewDiet"), "DIABETIC RENAL DIET");
            diet.Click("chkExtraMeal");
            // Ten minutes after the start gives the 10:40:00 AM expected in the call.
            Db().SetClock(StartOfTest.addSecs(600));
            diet.Click("Command1_0");
        });
        // The diet window is opened by a direct call and not by a key. The cast to a reference
        // throws std::bad_cast if the window is not the chart, so a wrong window cannot pass
        // unnoticed.
        dynamic_cast<frmFinal&>(chart.Window()).PostNewDiet();
        EXPECT_EQ(chart.Text("txtAdiet"), "DIABETIC RENAL DIET");
        // The call carries the chosen code D03 and not the name shown, with the remarks, the
        // nurse's name and Y for the ticked extra meal.
        EXPECT_EQ(Db().CallsOf("Nurse_AppendDiet"),
                  QList<QStringList>(
                      {{"20001", "100004", "D03", "03/12/2025 10:40:00 AM", "no rice", "AMELIA SANTOS", "Y"}}));
        // Billing's clearance for requests, on the same row, stays.
        EXPECT_EQ(Db().Value("SELECT OkeyPH FROM PATIENT_DATA..tbPatient2 WHERE IdNum = '20001'"), "1");
        // F5 reads the header again, so the name checked next comes from the stored diet and not
        // from what the diet window left in the box.
        Db().ForgetRequests();
        chart.Press(Qt::Key_F5);
        EXPECT_EQ(chart.Text("txtAdiet"), "DIABETIC RENAL DIET");
    });
}

} // namespace
} // namespace chart
