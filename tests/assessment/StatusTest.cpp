/*
 * Tests the list of assessments: which ones it shows, how a slip is printed again and how an
 * assessment is revoked. The fixture opens the window itself and reads the grid by column heading,
 * and its helpers search, bring in the older assessments and close. Messages, validations and
 * reports are announced before the action that raises them. The revoke test also changes the
 * database behind the open window, to show that the list may be out of date when a decision is
 * made.
 */
#include "assessment/frmAssessStatus.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"
#include "ui/Look.h"

#include <QLabel>
#include <QTest>

namespace assessment {
namespace {

using namespace test;

class AssessmentStatus : public ProgramTest
{
protected:
    // The window, left open by the test's end: its closing question is answered there.
    Driver& Open()
    {
        // The driver works on the window made here, so the window has to exist first. The helpers
        // below use the driver unchecked and need Open to have been called.
        m_window = std::make_unique<frmAssessStatus>(nullptr, Session());
        return m_driver.emplace(*m_window);
    }

    QStringList Statuses() { return m_driver->Column("grdTable", "Status"); }

    // The line break is the Enter that starts the search. An empty name sets no limit and reads
    // the list again.
    void Search(const QString& name) { m_driver->Fill("txtEntry", name + "\n"); }

    QString StatusOf(const QString& number)
    {
        // A number that is not listed gives row -1, for which value returns an empty string. A
        // missing assessment thus fails the comparison and does not crash the test.
        const int row = static_cast<int>(m_driver->Column("grdTable", "Assessment No.").indexOf(number));
        return Statuses().value(row);
    }

    // With the older ones, at the next search.
    void ShowPrevious()
    {
        // Ticking the box with no search text raises this message and leaves the list as it was.
        // The empty search afterwards is what brings in the older ones.
        ExpectMessage(base::Information("Please enter a search text."));
        m_driver->Click("chkShowPrevious");
        Search("");
    }

    void Close()
    {
        ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"));
        m_driver->Click("cmdClose");
    }

    // Declared before the driver so that it is destroyed after it: members go in reverse order,
    // and the driver refers to this window.
    std::unique_ptr<frmAssessStatus> m_window;
    std::optional<Driver> m_driver;
};

TEST_F(AssessmentStatus, ListsEachAssessmentOnceWithWhetherItIsPaid)
{
    Driver& window = Open();
    // Today's and the unpaid ones: the paid one of five days ago only with the older ones.
    EXPECT_EQ(window.Column("grdTable", "Assessment No."), QStringList({"KS1204"}));
    EXPECT_EQ(Statuses(), QStringList({"UNPAID"}));
    // The cells are patient, doctor, assessment number, total, status, hospital number and patient
    // number.
    EXPECT_EQ(window.Row("grdTable", 0).join('|'),
              "DELA CRUZ, JUAN SANTOS|DR. ALMEDA, RICARDO TAN|KS1204|800.00|UNPAID|"
              "100001|301B");
    ExpectMessage(base::Information("Please enter a search text."));
    window.Click("chkShowPrevious");
    EXPECT_EQ(window.RowCount("grdTable"), 1); // the new choice waits for the next search

    Search("");
    // The status column has three forms: REVOKED, UNPAID or, for a paid assessment, the number of
    // its receipt.
    EXPECT_EQ(Statuses(), QStringList({"REVOKED", "UNPAID", "OR5010"}));
    // The search ignores case and is content with a part of the name.
    Search("navarro");
    EXPECT_EQ(window.Column("grdTable", "Patient Name"), QStringList({"NAVARRO, GLORIA"}));
    Search("nobody");
    EXPECT_EQ(window.RowCount("grdTable"), 0);
    // With no row left there is nothing to act on, so both buttons go off with the empty list.
    EXPECT_FALSE(window.IsEnabled("cmdPrint"));
    EXPECT_FALSE(window.IsEnabled("cmdRevoke"));
    window.Screenshot();

    // Cancel has to keep the window open. Close then answers the same question the other way.
    ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"),
                  QMessageBox::Cancel);
    window.Click("cmdClose");
    EXPECT_TRUE(window.IsOpen());
    Close();
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(AssessmentStatus, AReprintNamesTheReceiptOfAPaidOneAndRefusesARevokedOne)
{
    Start();
    Driver& window = Open();
    ShowPrevious();

    window.ClickRow("grdTable", "KS1205");
    // The slip has to show the receipt's number and the reprint mark, which set it apart from the
    // first copy.
    ExpectReport(*this, "Print ChargeSlip", [](const QString& text) {
        for (const char* part : {"OR NUMBER :OR5010", "REPRINT COPY", "NAVARRO",
                                 "US | 501 | KIDNEY AND BLADDER ULTRASOUND | 1 | 1,300.00 | 1,300.00"})
            EXPECT_THAT(text, HasText(part));
    });
    window.Click("cmdPrint");
    // Whoever is signed in answers for a re-print.
    EXPECT_EQ(AuditTrail(), QStringList({"1001: Re-Print Assessment Slip : KS1205"}));

    window.ClickRow("grdTable", "KS1206");
    // The refusal comes in place of the report, so no report is announced.
    ExpectMessage(base::Information("Cannot Reprint Revoked Assessments."));
    window.Click("cmdPrint");
    Close();
}

TEST_F(AssessmentStatus, DownLeadsFromTheNameToTheListAndAltPReprintsTheRowReached)
{
    Driver& window = Open();
    ShowPrevious();
    EXPECT_EQ(window.Focus(), "txtEntry");
    // The first Down moves just the focus, with the list's top row as the current one. The second
    // moves the row, from KS1206 to KS1204, and Alt+P prints that row without a click.
    window.Press(Qt::Key_Down);
    EXPECT_EQ(window.Focus(), "grdTable");
    window.Press(Qt::Key_Down); // from the revoked one to the unpaid one
    ExpectReport(*this, "Print ChargeSlip",
                 [](const QString& text) { EXPECT_THAT(text, HasText("Assessment Slip :KS1204")); });
    window.Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(AuditTrail(), QStringList({"1001: Re-Print Assessment Slip : KS1204"}));
    Close();
}

TEST_F(AssessmentStatus, ARevokeAsksValidatesAndLosesToAPaymentMadeMeanwhile)
{
    Driver& window = Open();
    ShowPrevious();
    // Selects the row and presses the button in one go, so whatever the revoke will ask has to be
    // announced before the call.
    const auto revoke = [&](const QString& number) {
        window.ClickRow("grdTable", number);
        window.Click("cmdRevoke");
    };

    // A paid or already revoked assessment is refused straight from the list, before the question
    // and the validation.
    ExpectMessage(
        base::Exclamation("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER..", "Message"));
    revoke("KS1205");
    ExpectMessage(base::Information("This assessment has been revoked already."));
    revoke("KS1206");

    // There are two ways out before anything is written: No at the question, and Escape at the
    // validation after a Yes. Both leave the status UNPAID.
    ExpectMessage(base::Question("Are you sure to revoke?"), QMessageBox::No);
    revoke("KS1204");
    ExpectMessage(base::Question("Are you sure to revoke?"), QMessageBox::Yes);
    ExpectDialog("frmUserValidation", [](Driver& dialog) { dialog.Press(Qt::Key_Escape); });
    revoke("KS1204");
    EXPECT_EQ(StatusOf("KS1204"), "UNPAID");

    // The cashier takes the payment after the list was read.
    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR5011' WHERE Refnum = 'KS1204'");
    // The list still says UNPAID, so the question and the validation come as usual. The payment is
    // noticed only after them, which shows that the state is looked up again in the database at
    // the moment of revoking.
    ExpectMessage(base::Question("Are you sure to revoke?"), QMessageBox::Yes);
    ExpectValidation(Nurse);
    ExpectMessage(
        base::Exclamation("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER..", "Message"));
    revoke("KS1204");
    // The refused revoke has also refreshed the list: the new receipt shows without another
    // search. Nothing went into the audit trail.
    EXPECT_EQ(StatusOf("KS1204"), "OR5011");
    EXPECT_TRUE(AuditTrail().isEmpty());

    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = NULL WHERE Refnum = 'KS1204'");
    // The payment has been taken back in the database alone. The list still shows OR5011, which
    // would refuse the revoke at once, so it has to be read again first.
    Search("");
    ExpectMessage(base::Question("Are you sure to revoke?"), QMessageBox::Yes);
    ExpectValidation(Nurse);
    ExpectMessage(base::Information("Assessment has been revoked."));
    revoke("KS1204");
    EXPECT_EQ(StatusOf("KS1204"), "REVOKED");
    // The list's key, the assessment's number and its hospital number, as the list shows them.
    EXPECT_EQ(Db().CallsOf("spKidney_AssessRevoke").last(), QStringList({"1", "KS1204", "100001", "1002"}));
    // The audit entry names the assessment by the list's key, 1, and not by KS1204, and it carries
    // the validating user.
    EXPECT_EQ(AuditTrail(), QStringList({"1002: Cancel Assessment : 1;"}));
    EXPECT_EQ(Db().Count("BILLING..tbCashAssessment WHERE Status = 'R' AND RevokedBy = '1002'"), 2);
    Close();
}

TEST_F(AssessmentStatus, TheHintBlinksWithItsOwnSignAfterTheClosingQuestion)
{
    Driver& window = Open();
    ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"),
                  QMessageBox::Cancel);
    window.Click("cmdClose");
    ASSERT_TRUE(window.IsOpen());

    const QIcon sign = ui::Icon("information");
    // The two looks are the normal and the disabled picture of one icon, drawn at the same size as
    // the label's so that the images can be compared exactly.
    const QImage lit = sign.pixmap(20).toImage();
    const QImage dimmed = sign.pixmap(20, QIcon::Disabled).toImage();
    const auto& hint = window.Find<QLabel>("Picture1");
    // The test cannot know which phase it meets, so it accepts either. It then waits up to 1.5
    // seconds for a change, which has to lead to the other picture and not to a third one, such as
    // the sign of the question just closed.
    const QImage first = hint.pixmap().toImage();
    EXPECT_TRUE(first == lit || first == dimmed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint.pixmap().toImage() != first; }, 1500)) << "it blinks";
    EXPECT_EQ(hint.pixmap().toImage(), first == lit ? dimmed : lit);
    Close();
}

} // namespace
} // namespace assessment
