/*
 * Runs report templates through ShowReport and checks the printed text, the database that an
 * opener reads and the message shown on failure. Printed is the common path: it registers a
 * handler for the preview, shows the report and gives back its text, while DataSheet and Statement
 * only fill in the call. The test of the openers writes small templates of its own and reads the
 * chosen database from the last request sent.
 */
#include "core/Reports.h"

#include "core/Session.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

#include <QGuiApplication>

namespace core {
namespace {

using test::ExpectReport;
using test::HasText;
using testing::AllOf;
using testing::Not;

class ReportsTest : public test::ProgramTest
{
protected:
    // The call is taken by value, so the fixed caption that the handler waits for does not reach
    // the caller's copy. The handler fills the text while ShowReport runs, so it has to be
    // registered first.
    QString Printed(core::Session& session, ReportCall call)
    {
        QString printed;
        call.Caption = "Trial";
        ExpectReport(*this, call.Caption, [&](const QString& text) { printed = text; });
        ShowReport(nullptr, session, call);
        return printed;
    }

    QString DataSheet(const QString& idNum)
    {
        return Printed(Session(), {Opener::OpenHemoReport, "DataSheet.rpt", {idNum, "HOSPITAL", "STREET"}});
    }

    // Apart from the visit number and the room rate, the values are words, so one printed in the
    // wrong cell shows in the text. The rate is a number because the report formats it: 1500
    // becomes 1,500.00.
    QString Statement(const QString& idNum)
    {
        return Printed(Session(),
                       {.How = Opener::OpenReportDefaultDB,
                        .Template = "StatementOfAccountPatientsLedgerByDepartment.rpt",
                        .Values = {idNum, "ACCT", "STREET", "NAME", "HOME", "COMPANY", "HOSPNUM", "ADMDATE", "DCRDATE",
                                   "ROOM", "1500", "ADMTIME", "DCRTIME", "USER", "BILLDATE", "BILLTIME"},
                        .Database = "BILLING"});
    }
};

TEST_F(ReportsTest, DataSheetShowsTheRegistrationOfThatVisitAlone)
{
    EXPECT_THAT(DataSheet("302B"),
                AllOf(HasText("HOSPITAL\nSTREET\n"),
                      HasText("Patient | PEÑA, MARIA LUISA ROBLES | Hospital No. | 100002"),
                      HasText("Attending doctor | DR. CASTAÑEDA"), HasText("PHIC ID no. | 00-000000102-7"),
                      HasText("Diagnosis | END-STAGE RENAL DISEASE"), HasText("Page 1 of 1")));
    EXPECT_THAT(DataSheet(""), AllOf(HasText("No records found."), Not(HasText("Hospital No."))));
}

TEST_F(ReportsTest, StockReportValuesEachLocation)
{
    // Only two items have stock, so the totals can be worked out by hand: 3 x 12.50 = 37.50 for
    // the gauze, and with the other group's 24.75 that makes 62.25.
    Db().Execute("UPDATE INVENTORY..tbInvent SET OnHand = CASE WHEN ItemID IN ('7005', '00123') THEN 3 ELSE 0 END");
    const QString text =
        Printed(Session(), {.Template = "StockCardReportSummary.rpt", .Values = {"HOSPITAL", "STREET"}});

    EXPECT_THAT(text, AllOf(HasText("As of 03/12/2025 10:30 AM"), HasText("Subtotal | 24.75\nKIDNEY SERVICE SUPPLIES"),
                            HasText("00123 | STERILE GAUZE 4 X 4 | PACK | 3 | 12.50 | 37.50"),
                            HasText("Grand Total | 62.25")));
}

TEST_F(ReportsTest, StatementNetsCancellationsPackagesAndPayments)
{
    EXPECT_THAT(Statement("201B"),
                AllOf(HasText("BAYANIHAN VALLEY MEDICAL CENTER\nSTREET\n"),
                      HasText("Patient | NAME | Hospital No. | HOSPNUM\nAddress | HOME | Admission No. | 201B\n"
                              "Account | COMPANY | Admitted | ADMDATE ADMTIME\n"
                              "Account No. | ACCT | Discharged | DCRDATE DCRTIME\n"
                              "Room | ROOM at 1,500.00 a day | Billed | BILLDATE BILLTIME\n"),
                      HasText("Total Charges | 3,300.00"), HasText("Balance Due | 2,300.00\nUSER\n")));
    EXPECT_THAT(Statement("301B"), HasText("Total Charges | 6,330.00"));
    EXPECT_THAT(Statement("304B"), AllOf(HasText("Total Charges | 4,500.00"), Not(HasText("DIALYZER, HIGH FLUX"))));
    EXPECT_THAT(Statement("302B"), AllOf(HasText("No records found."), HasText("Balance Due | 0.00")));
}

TEST_F(ReportsTest, OpenersDifferInDatabaseTitleAndDates)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("Reports");
    // The file is closed when the lambda ends, so its text is written before the report reads it.
    // On failure ASSERT_TRUE leaves only the lambda, not the test.
    const auto write = [&](const QString& text, const QString& name = "Trial.rpt") {
        QFile file(folder.filePath("Reports/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    core::Session session(Db(), {folder.path()}, {});
    session.SetCurrentPatient({"100001", "301B"});

    // A row gives the opener, the title and date it prints, and the database it asks when the
    // source names none and when it names STATION. OpenHemoReport, for one, goes to HEMODIALYSIS
    // even for STATION..Report_Absent, and the call's MEDICARE counts only for
    // OpenReportDefaultDB.
    const std::tuple<Opener, QString, QString, QString> cases[] = {
        {Opener::OpenReport, "Own 03/02/2025", "HEMODIALYSIS", "STATION"},
        {Opener::OpenHemoReport, "Own 03/02/2025", "HEMODIALYSIS", "HEMODIALYSIS"},
        {Opener::OpenBillingReport, "Own 2025/03/02", "BILLING", "STATION"},
        {Opener::OpenReportDefaultDB, "MEDICAL CENTER 03/02/2025", "MEDICARE", "STATION"},
        {Opener::OpenReportsDBReport, "100001 2025/03/02", "REPORTS", "REPORTS"},
    };
    for (const auto& [opener, text, databaseWhenNone, databaseWhenNamed] : cases) {
        const ReportCall call{.How = opener, .Template = "Trial.rpt", .Values = {"2025/03/02"}, .Database = "MEDICARE"};
        write("title Own\nparameter Day date\n---\n{{ReportTitle}} {{Day}}");
        EXPECT_THAT(Printed(session, call), HasText(text));

        for (const auto& [prefix, database] : {std::pair{"", databaseWhenNone}, {"STATION..", databaseWhenNamed}}) {
            // The procedure does not exist, so the report fails with a message, but the request
            // has been sent by then and its text shows the chosen database.
            write(QString("source Rows = %1Report_Absent()\n---").arg(prefix));
            ExpectMessageWith("Trial.rpt");
            ShowReport(nullptr, session, call);
            EXPECT_EQ(Db().Requests().back().Text, database + "..Report_Absent");
        }
    }

    // A billing sub-report goes to the billing database whatever it names, and takes its dates as they come.
    write("parameter Day date\nsource Rows = STATION..Report_Absent()\n---\n{{Day}}", "Bill.rpt");
    // Bill, bill.RPT, the file Bill.rpt and the key bill all have to meet, so case must not matter
    // in the match.
    write("subreport Bill = bill.RPT\n---\n{{subreport Bill}}");
    ExpectMessageWith("Trial.rpt");
    ShowReport(nullptr, session, {.Template = "Trial.rpt", .BillingSubreports = {{"bill", {"2025/03/02"}}}});
    EXPECT_EQ(Db().Requests().back().Text, "BILLING..Report_Absent");
    write("parameter Day date\n---\n{{Day}}", "Bill.rpt");
    EXPECT_THAT(Printed(session, {.Template = "Trial.rpt", .BillingSubreports = {{"bill", {"2025/03/02"}}}}),
                HasText("2025/03/02"));
}

TEST_F(ReportsTest, FailureNamesTheTemplateAndIsNotThrown)
{
    ExpectMessageWith("The report Absent.rpt cannot be shown.");
    ShowReport(nullptr, Session(), {.Template = "Absent.rpt"});

    Db().FailAt("Report_DataSheet");
    ExpectMessage(QString("The report DataSheet.rpt cannot be shown.\n\n") + test::PlannedFailure);
    ShowReport(nullptr, Session(), {.Template = "DataSheet.rpt", .Values = {"302B"}});
    // A wait cursor left behind by the failed report would still be set here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace core
