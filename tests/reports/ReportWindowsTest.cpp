/*
 * Works the report windows as a user does, by clicks and keys, and checks their captions, dates,
 * focus and the text that prints. The first fixture opens the range dialog and the census chooser
 * from the menus of the main window; the second mostly opens the patient's ledger directly.
 * Messages, dialogs and reports are answered by handlers, which have to be set before the click or
 * key that brings them up. Handlers nest where one window opens another, so the click at the end
 * of such a test runs all that is written above it.
 */
#include "app/Windows.h"
#include "core/Session.h"
#include "core/frmReportviewer.h"
#include "reports/frmLedger.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

#include <QDateEdit>
#include <QTest>

namespace reports {
namespace {

using test::Driver;
using test::ExpectReport;
using test::HasText;
using testing::AllOf;
using testing::Not;

const core::Patient DelaCruz{"100001", "301B", "DELA CRUZ, JUAN SANTOS", core::PatientType::Out};
const core::Patient Villarosa{"100004", "20001", "VILLAROSA, CONSUELO", core::PatientType::In};

// Shown when the end lies before the start. Equal dates pass, as the one-day range of 03/09/2025
// shows.
const base::Notice WrongRange = base::Exclamation("End date must be greater than start date.");

void SetRange(Driver& dialog, QDate start, QDate end)
{
    dialog.Find<QDateEdit>("dtpStartDate").setDate(start);
    dialog.Find<QDateEdit>("dtpEndDate").setDate(end);
}

// Reads the boxes as they are shown, so a half-typed date appears with its blank, as in
// 12/3_/2027.
QString Range(Driver& dialog)
{
    return dialog.Text("dtpStartDate") + " - " + dialog.Text("dtpEndDate");
}

// The caption fits a title bar that writes it a third wider, in bold, between room for its buttons on both sides.
void ExpectWholeCaption(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    // The 100 added is the room on both sides. A caption 150 pixels wide in bold needs 150 * 4 / 3
    // + 100 = 300.
    EXPECT_GE(window.width(), QFontMetrics(bold).horizontalAdvance(window.windowTitle()) * 4 / 3 + 2 * 50)
        << window.windowTitle().toStdString();
}

class ReportWindows : public test::ProgramTest
{
protected:
    // Searches by object name among the main window's children, so the size of the list tells
    // whether a menu reused the open dialog or made another.
    QList<QDialog*> RangeDialogs() { return Main().Window().findChildren<QDialog*>("frmReportRange"); }

    // The census goes to the printer as it is shown; a computer without one says so, which is answered apart.
    void ExpectCensus(const QString& caption, const QString& text)
    {
        AnswerOtherDialogs([](Driver& message) {
            EXPECT_THAT(message.Text("qt_msgbox_label"), HasText("no default printer"));
            message.Press(Qt::Key_Return);
        });
        // Caption and text are captured by value, because the handler runs after this function has
        // returned and its reference parameters may be gone.
        ExpectDialog("frmReportviewer", [caption, text](Driver& viewer) {
            EXPECT_EQ(viewer.Window().windowTitle(), caption);
            // The cast to a reference throws if the window is of another class, so the report is
            // not read from a wrong one.
            EXPECT_THAT(dynamic_cast<core::frmReportviewer&>(viewer.Window()).Report().Text(), HasText(text));
            viewer.Click("cmdClose");
        });
    }
};

TEST_F(ReportWindows, RangeDialogStaysOpenForTheNextReportWithItsDates)
{
    Driver& main = Start();
    main.Click("mnuReportAudit");
    // Fatal, since first() may not be called on an empty list.
    ASSERT_EQ(RangeDialogs().size(), 1);
    Driver dialog(*RangeDialogs().first());
    EXPECT_EQ(dialog.Window().windowTitle(), "Audit Report");
    EXPECT_EQ(Range(dialog), "03/12/2025 - 03/12/2025");
    dialog.Screenshot();

    SetRange(dialog, QDate(2025, 3, 13), QDate(2025, 3, 12));
    ExpectMessage(WrongRange);
    dialog.Click("cmdView");

    SetRange(dialog, QDate(2025, 3, 9), QDate(2025, 3, 9));
    ExpectReport(*this, "Audit Report", [](const QString& text) {
        EXPECT_THAT(text, AllOf(HasText("AUDIT REPORT ALLPATIENT\nFrom 03/09/2025 to 03/09/2025"), HasText("C1004K"),
                                Not(HasText("C1005K"))));
    });
    dialog.Click("cmdView");
    EXPECT_TRUE(dialog.IsOpen());

    // Another report from the menus takes the dialog over, caption and dates and all.
    main.Click("mnuReportMonthly");
    EXPECT_EQ(RangeDialogs().size(), 1);
    // The title is still that of the report which opened the dialog, while the report that prints
    // is now the monthly one, under its own caption.
    EXPECT_EQ(dialog.Window().windowTitle(), "Audit Report");
    ExpectReport(*this, "Monthly Report", [](const QString& text) {
        EXPECT_THAT(text, AllOf(HasText("ALL PATIENT\nFrom 03/09/2025 to 03/09/2025"), HasText("Patients | 1\n")));
    });
    dialog.Press(Qt::Key_V, Qt::AltModifier);

    dialog.Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.IsOpen());
    main.Click("mnuSupplies");
    // The newest dialog is the last child, whether or not the closed one is still in the list.
    Driver afresh(*RangeDialogs().last());
    EXPECT_EQ(afresh.Window().windowTitle(), "Range");
    // The dates set in the closed dialog are not carried over; a new one starts at the current day
    // again.
    EXPECT_EQ(Range(afresh), "03/12/2025 - 03/12/2025");
    ExpectReport(*this, "Stocks On Hand Report", [](const QString& text) { EXPECT_THAT(text, HasText("Supplies")); });
    afresh.Click("cmdView");

    // A report that wants the dialog modal gets one of its own, and the open one goes.
    ExpectDialog("frmReportRange", [this](Driver& modal) {
        EXPECT_EQ(modal.Window().windowTitle(), "Range");
        ExpectReport(*this, "Hemodialysis Commission Report",
                     [](const QString& text) { EXPECT_THAT(text, HasText("From 03/12/2025 to 03/12/2025")); });
        modal.Click("cmdView");
        // View leaves the dialog open, so the handler has to close it, or the click on the menu
        // would not return.
        modal.Click("cmdClose");
    });
    main.Click("mnuComm");
    EXPECT_FALSE(afresh.IsOpen());
}

// The dates are typed as people write them, slashes and all, and the report runs for what the boxes show.
TEST_F(ReportWindows, RangeIsTheDatesAsTheyAreTyped)
{
    Driver& main = Start();
    main.Click("mnuReportAudit");
    Driver dialog(*RangeDialogs().first());
    EXPECT_EQ(dialog.Focus(), "dtpStartDate");
    // The slashes may be typed although the box shows its own, and the tab leads from the start
    // date to the end date.
    dialog.Type("12/01/2026\t12/30/2026");
    EXPECT_EQ(Range(dialog), "12/01/2026 - 12/30/2026");
    dialog.Screenshot("-typed");
    ExpectReport(*this, "Audit Report",
                 [](const QString& text) { EXPECT_THAT(text, HasText("From 12/01/2026 to 12/30/2026")); });
    dialog.Press(Qt::Key_V, Qt::AltModifier);

    // One that cannot be is refused as it is typed, and the box keeps its date for the next try.
    ExpectMessage("Invalid date...");
    // The day is refused as soon as it cannot fit its month, before a year is typed.
    dialog.Fill("dtpEndDate", "02/30");
    EXPECT_EQ(dialog.Focus(), "dtpEndDate");
    // Single digits followed by a slash are taken as whole parts: 3/7/2027 is 03/07/2027.
    dialog.Type("3/7/2027");
    ExpectReport(*this, "Audit Report",
                 [](const QString& text) { EXPECT_THAT(text, HasText("From 12/01/2026 to 03/07/2027")); });
    dialog.Press(Qt::Key_V, Qt::AltModifier);

    // A date still being typed when View is pressed is what it shows.
    dialog.Fill("dtpEndDate", "12/3");
    // Only the month and one digit of the day are typed. The year stays from the date before, and
    // View then reads the 3 as day 3.
    EXPECT_EQ(dialog.Text("dtpEndDate"), "12/3_/2027");
    ExpectReport(*this, "Audit Report",
                 [](const QString& text) { EXPECT_THAT(text, HasText("From 12/01/2026 to 12/03/2027")); });
    dialog.Press(Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(Range(dialog), "12/01/2026 - 12/03/2027");
}

// Back from View by Shift+Tab, the end date is typed from its month, and Tab goes on as from any other box.
TEST_F(ReportWindows, ADateReachedBackwardsIsTypedFromItsMonth)
{
    Driver& main = Start();
    main.Click("mnuReportAudit");
    Driver dialog(*RangeDialogs().first());
    // The second tab leaves the end date for View, so that the box can be entered again from
    // behind.
    dialog.Type("1/5/2026\t12/29/2026\t");
    EXPECT_EQ(dialog.Focus(), "cmdView");
    // Qt delivers Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier.
    dialog.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(dialog.Focus(), "dtpEndDate");
    dialog.Type("3/7/2026");
    EXPECT_EQ(Range(dialog), "01/05/2026 - 03/07/2026");
    ExpectReport(*this, "Audit Report",
                 [](const QString& text) { EXPECT_THAT(text, HasText("From 01/05/2026 to 03/07/2026")); });
    dialog.Press(Qt::Key_V, Qt::AltModifier);
}

TEST_F(ReportWindows, CensusChooserPrintsEachLayoutForTheRangeOfItsView)
{
    Driver& main = Start();
    ExpectDialog("frmReportRange", [this](Driver& dialog) {
        EXPECT_EQ(dialog.Window().windowTitle(), "Range");
        SetRange(dialog, QDate(2025, 3, 1), QDate(2025, 3, 12));
        // The chooser opens from View of the range dialog and prints for the dates set there. It
        // stays open after a report, so that both layouts are printed from one chooser.
        ExpectDialog("frmCensus", [this](Driver& chooser) {
            EXPECT_TRUE(chooser.IsChecked("optCensus_0"));
            chooser.Screenshot();
            ExpectCensus("Report 1", "HEMODIALYSIS CENSUS\nFrom 03/01/2025 to 03/12/2025");
            chooser.Click("cmdView");
            chooser.Click("optCensus_3");
            // The options count from 0 and the captions from 1, so optCensus_3 prints Report 4.
            ExpectCensus("Report 4", "Members: 2 | 2 | 8,140.00 | 5,200.00 | 2,940.00");
            chooser.Click("cmdView");
            EXPECT_TRUE(chooser.IsChecked("optCensus_3"));
            chooser.Press(Qt::Key_Escape);
        });
        dialog.Click("cmdView");
        // Opened again, the chooser starts from the first layout.
        ExpectDialog("frmCensus", [](Driver& chooser) {
            EXPECT_TRUE(chooser.IsChecked("optCensus_0"));
            chooser.Click("cmdClose");
        });
        dialog.Click("cmdView");
        dialog.Click("cmdClose");
    });
    main.Click("mnuCensus");
}

TEST_F(ReportWindows, FailingReportLeavesTheDialogUsable)
{
    Driver& main = Start();
    main.Click("mnuLogbook");
    Driver dialog(*RangeDialogs().first());
    Db().FailAt("Report_Logbook");
    ExpectMessageWith("The report HemoLogbook.rpt cannot be shown.");
    dialog.Click("cmdView");
    EXPECT_TRUE(dialog.IsOpen());
    // No further failure is planned, so the same View now has to print from the dialog that stayed
    // open.
    ExpectReport(*this, "Hemodialysis Logbook Report");
    dialog.Click("cmdView");
}

class Ledger : public test::ProgramTest
{
protected:
    Ledger() : m_windows(Session()) {}

    // The caller owns the window although the main window is its parent: Qt takes a child that is
    // deleted first off its parent's list, so it is not deleted twice. A window must go before the
    // fixture's m_windows, and one held by a local of the test does.
    std::unique_ptr<frmLedger> Open(const core::Patient& patient)
    {
        return std::make_unique<frmLedger>(&m_windows.Main(), Session(), m_windows, patient);
    }

    QString Notes(const QString& hospNum)
    {
        return Db().Value("SELECT Remarks FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = ?", {hospNum});
    }

    app::Windows m_windows;
};

TEST_F(Ledger, OpensOnTheCurrentPatientAndPrintsTheStatementOfThatAdmission)
{
    const auto window = Open(Villarosa);
    Driver ledger(*window);
    EXPECT_EQ(ledger.Window().windowTitle(), "Patient's Ledger");
    // The fields are read as one text: 100004, 20001, VILLAROSA, CONSUELO, YAP. The middle name is
    // not in the patient passed in, so the window has to look the names up itself.
    EXPECT_EQ(ledger.Text("txtHospNum") + ledger.Text("txtIDNum") + ledger.Text("txtLastName") +
                  ledger.Text("txtFirstName") + ledger.Text("txtMiddleName"),
              "10000420001VILLAROSACONSUELOYAP");
    EXPECT_EQ(ledger.Text("cmbPatientCode"), "Inpatient");
    EXPECT_TRUE(ledger.IsChecked("optMode_0") && ledger.IsEnabled("cmdView"));
    EXPECT_FALSE(ledger.IsVisible("frmNotes"));
    ledger.Screenshot();

    // A number typed but not looked up changes nothing of what prints.
    ledger.Fill("txtIDNum", "19002");
    // No Enter followed the typed number, so the statement is still for admission 20001.
    ExpectReport(*this, "Patient Ledger", [](const QString& text) {
        EXPECT_THAT(text, AllOf(HasText("Patient | VILLAROSA, CONSUELO YAP | Hospital No. | 100004\n"),
                                HasText("Admission No. | 20001\n"), HasText("Account No. | 100004 | Discharged"),
                                HasText("Total Charges | 3,135.00"), Not(HasText("IGNACIO"))));
    });
    ledger.Click("cmdView");
    EXPECT_FALSE(ledger.IsOpen());
}

// A number is looked up as the kind of patient chosen, at first the kind of the one the window opens on. One not found
// under that kind leaves no one in sight, and nothing prints until a look-up succeeds.
TEST_F(Ledger, LooksUpAnotherAdmissionAsTheChosenKindOfPatient)
{
    // The name is passed empty; the window finds ABAD by the numbers and the kind of patient.
    const auto window = Open({"100007", "304B", "", core::PatientType::Out});
    Driver ledger(*window);
    EXPECT_EQ(ledger.Text("txtIDNum") + ledger.Text("txtLastName"), "304BABAD");
    EXPECT_EQ(ledger.Text("cmbPatientCode"), "Outpatient");
    // The newline stands for Enter, which starts the look-up. Small letters are accepted and
    // turned into capitals.
    ledger.Fill("txtIDNum", "301b\n");
    EXPECT_EQ(ledger.Text("txtIDNum") + ledger.Text("txtLastName"), "301BDELA CRUZ");
    EXPECT_TRUE(ledger.IsEnabled("cmdView"));
    EXPECT_EQ(ledger.Focus(), "txtIDNum");

    ledger.FocusOn("cmbPatientCode");
    ledger.Type("i");
    EXPECT_EQ(ledger.Text("cmbPatientCode"), "Inpatient");
    // Choosing a kind leads back to the number with its text selected, so the next number typed
    // replaces the old one.
    EXPECT_EQ(ledger.Focus(), "txtIDNum");
    EXPECT_EQ(ledger.Find<QLineEdit>("txtIDNum").selectedText(), "301B"); // typed over, as any box after a choice
    ExpectMessage(base::Information("No Inpatient has this Admission No.", "Message"));
    ledger.Type("305b\n");
    EXPECT_EQ(ledger.Text("txtIDNum"), "305B");
    EXPECT_EQ(ledger.Text("txtHospNum") + ledger.Text("txtLastName") + ledger.Text("txtFirstName") +
                  ledger.Text("txtMiddleName"),
              "");
    EXPECT_FALSE(ledger.IsEnabled("cmdView"));
    EXPECT_EQ(ledger.Focus(), "txtIDNum");
    // The number that was not found stays, selected for another try, while the fields of the
    // person are emptied.
    EXPECT_EQ(ledger.Find<QLineEdit>("txtIDNum").selectedText(), "305B");
    ledger.Screenshot("-not-found");
    // Changing the kind of report must not enable View while there is no patient.
    ledger.Click("optMode_3");
    EXPECT_FALSE(ledger.IsEnabled("cmdView"));
    ledger.Click("optMode_0");

    ledger.FocusOn("cmbPatientCode");
    ledger.Type("i");
    ledger.Fill("txtIDNum", "20003\n");
    EXPECT_EQ(ledger.Text("txtHospNum") + ledger.Text("txtLastName"), "100006MAGSINO");
    EXPECT_EQ(ledger.Focus(), "cmdView");
    ledger.Click("optMode_1");
    // The complete statement comes under the same caption as the plain one; only its text tells
    // them apart.
    ExpectReport(*this, "Patient Ledger", [](const QString& text) {
        EXPECT_THAT(text, AllOf(HasText("Complete Detailed Statement"), HasText("MAGSINO, TERESITA CRUZ"),
                                HasText("Account No. | HMO1"), HasText("Total Medical Fees | 1,000.00")));
    });
    ledger.Click("cmdView");
}

TEST_F(Ledger, NothingPrintsForNoPatient)
{
    const auto window = Open({"100099", "999", "", core::PatientType::In});
    Driver ledger(*window);
    EXPECT_FALSE(ledger.IsEnabled("cmdView"));
    ledger.Click("optMode_3");
    EXPECT_TRUE(ledger.IsVisible("frmNotes"));
    EXPECT_FALSE(ledger.IsEnabled("cmdView"));
    ledger.Press(Qt::Key_Escape);
    // The one row is there from the start: opening the notes and leaving by Escape stores nothing.
    EXPECT_EQ(Db().Count("HEMODIALYSIS..tbHemoCertificate"), 1);
}

TEST_F(Ledger, CertificateNotesAreKeptForEachPatient)
{
    const auto window = Open(DelaCruz);
    Driver ledger(*window);
    // Kept to check that the window grows for the notes and returns to exactly this height without
    // them.
    const int shortHeight = ledger.Window().height();
    ledger.Click("optMode_3");
    EXPECT_TRUE(ledger.IsVisible("frmNotes"));
    EXPECT_GT(ledger.Window().height(), shortHeight);
    EXPECT_THAT(ledger.Text("txtNotes"), HasText("three times a week"));
    ledger.Screenshot("-certificate");
    ledger.Click("optMode_2");
    EXPECT_EQ(ledger.Text("txtNotes"), "");
    EXPECT_FALSE(ledger.IsVisible("frmNotes"));
    EXPECT_EQ(ledger.Window().height(), shortHeight);
    ledger.Click("optMode_3");

    // Another patient's notes come with that patient, and none are stored for Magsino yet.
    ledger.FocusOn("cmbPatientCode");
    ledger.Type("i");
    ledger.Fill("txtIDNum", "20003\n");
    // Empty, and not Dela Cruz's notes, which were in the box until the look-up.
    EXPECT_EQ(ledger.Text("txtNotes"), "");
    // An apostrophe, quotes, dashes and a percent sign would change or break the text if it were
    // pasted into SQL, so they have to come back unchanged.
    ledger.Fill("txtNotes", "Can't travel; \"stable\" -- 100%");

    // A store that fails says so, and leaves the window as it was, with the notes typed and nothing printed.
    Db().FailAt("sp_Hemo_PatientCertificate");
    ExpectMessage(test::PlannedFailure);
    ledger.Click("cmdView");
    EXPECT_TRUE(ledger.IsOpen());
    EXPECT_EQ(ledger.Text("txtNotes"), "Can't travel; \"stable\" -- 100%");
    // Still only the row that was there before: the failed store has added none for Magsino.
    EXPECT_EQ(Db().Count("HEMODIALYSIS..tbHemoCertificate"), 1);

    ExpectDialog("frmReportRange", [this](Driver& dialog) {
        EXPECT_EQ(dialog.Window().windowTitle(), "Hemo Patient Certificate");
        ExpectWholeCaption(dialog.Window());
        // The notes are stored before anything prints.
        EXPECT_EQ(Notes("100006"), "Can't travel; \"stable\" -- 100%");
        SetRange(dialog, QDate(2025, 3, 1), QDate(2025, 3, 12));
        ExpectReport(*this, "Hemo Patient Certificate", [](const QString& text) {
            EXPECT_THAT(text, AllOf(HasText("MAGSINO, TERESITA CRUZ, hospital no. 100006, has undergone 2"),
                                    HasText("Notes\nCan't travel; \"stable\" -- 100%")));
        });
        dialog.Click("cmdView");
        dialog.Click("cmdClose");
    });
    ledger.Click("cmdView");
    // Once the range dialog is closed, the ledger closes as well, unlike after the failure above.
    EXPECT_FALSE(ledger.IsOpen());
    EXPECT_THAT(Notes("100001"), HasText("three times a week"));

    // Empty notes are stored like any other.
    const auto again = Open({"100006", "20003", "", core::PatientType::In});
    Driver second(*again);
    second.Click("optMode_3");
    EXPECT_EQ(second.Text("txtNotes"), "Can't travel; \"stable\" -- 100%");
    // Notes of spaces alone are stored as an empty text, which replaces what was kept before.
    second.Fill("txtNotes", "  ");
    // The dialog is closed without printing, and the notes must be stored nevertheless.
    ExpectDialog("frmReportRange", [](Driver& dialog) { dialog.Click("cmdClose"); });
    second.Click("cmdView");
    EXPECT_EQ(Notes("100006"), "");
}

// A treatment still awaiting its sheet is charged, but not yet undergone: the certificate counts and lists only those
// whose sheets were written.
TEST_F(Ledger, TheCertificateCountsTheTreatmentsWhoseSheetsWereWritten)
{
    const auto window = Open(DelaCruz);
    Driver ledger(*window);
    ledger.Click("optMode_3");
    ExpectDialog("frmReportRange", [this](Driver& dialog) {
        // The range covers the sample's whole month, so the count of 1 is not caused by the dates.
        SetRange(dialog, QDate(2025, 2, 10), QDate(2025, 3, 12));
        ExpectReport(*this, "Hemo Patient Certificate", [](const QString& text) {
            EXPECT_THAT(text, AllOf(HasText("DELA CRUZ, JUAN SANTOS, hospital no. 100001, has undergone 1 "
                                            "hemodialysis treatment at"),
                                    HasText("# | Date | Admission No.\n1 | 03/09/2025 | 301B\nNotes\n")));
        });
        dialog.Click("cmdView");
        dialog.Click("cmdClose");
    });
    ledger.Click("cmdView");
}

TEST_F(Ledger, HemoLedgerIsPrintedByTheRangeDialogForTheHospitalNumber)
{
    Driver& main = Start();
    // The menu passes no patient on, so the ledger takes the one selected in the session.
    Session().SelectListedPatient({"100006", "20003", "MAGSINO, TERESITA", core::PatientType::In});
    ExpectDialog("frmLedger", [this](Driver& ledger) {
        ledger.Click("optMode_2");
        ExpectDialog("frmReportRange", [this](Driver& dialog) {
            // The dialog is titled for the ledger, but the report it prints has the caption
            // Monthly Report.
            EXPECT_EQ(dialog.Window().windowTitle(), "Hemo Patient Ledger");
            ExpectWholeCaption(dialog.Window());
            SetRange(dialog, QDate(2025, 3, 1), QDate(2025, 3, 12));
            ExpectReport(*this, "Monthly Report", [](const QString& text) {
                EXPECT_THAT(text, AllOf(HasText("HEMODIALYSIS PATIENT LEDGER"),
                                        HasText("Admission 20003: 2 treatments"), HasText("Total | 8,140.00")));
            });
            dialog.Click("cmdView");
            dialog.Click("cmdClose");
        });
        ledger.Click("cmdView");
    });
    main.Click("mnuLedger");
}

} // namespace
} // namespace reports
