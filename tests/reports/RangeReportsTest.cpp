/*
 * Checks the reports that run for a range of dates, and the complete statement of one patient. Two
 * table tests look only at the call that is built: its template, its values in order, its caption
 * and its flags. The tests on the fixture go on from there, show the call in the viewer and
 * compare the text with fixed figures of the sample database. Some change rows first, so the order
 * of steps within a test matters. One runs the stored procedures directly and holds their sums and
 * counts against the views.
 */
#include "reports/RangeReports.h"

#include "core/Session.h"
#include "reports/CompleteStatement.h"
#include "support/ProgramTest.h"
#include "support/Reports.h"

namespace reports {
namespace {

using test::HasText;
using testing::AllOf;
using testing::Not;
using Type = core::ReportChoice::Type;

// The sample's month: from the first treatment of the month to the day it is dated from.
const Range Month{QDate(2025, 2, 10), QDate(2025, 3, 12)};
// The four strings differ, so a value list that takes the wrong one does not match. The last is
// the ending of the unit's slip numbers, as in C1004K.
const ReportContext Context{"1001", "HOSPITAL", "STREET", "K"};

class RangeReports : public test::ProgramTest
{
protected:
    // Without a call it records the failure and returns an empty text, so the empty optional is
    // not read and the caller's HasText checks fail as well.
    QString Printed(const core::ReportChoice& choice, const Range& range = Month)
    {
        const auto call = RangeReport(choice, range, Context);
        EXPECT_TRUE(call.has_value());
        return call ? Printed(*call) : QString();
    }

    // Takes the call by value, because a flag is changed in the copy. The handler has to be
    // registered before the report is shown, and it writes into a local text by reference, so it
    // must have run by the time ShowReport returns.
    QString Printed(core::ReportCall call)
    {
        QString printed;
        // Census calls come with this flag set and would go to the printer too; cleared, they are
        // only shown.
        call.DirectPrint = false;
        test::ExpectReport(*this, call.Caption, [&](const QString& text) { printed = text; });
        core::ShowReport(nullptr, Session(), call);
        return printed;
    }
};

TEST(RangeReportTable, EachTemplateGetsItsValuesInItsOwnOrder)
{
    // The end day is 28, which cannot be a month, so the texts below also fix the order month,
    // day, year.
    const Range range{QDate(2025, 1, 5), QDate(2025, 2, 28)};
    const QString from = "01/05/2025";
    const QString to = "02/28/2025";
    // One row is a choice and what its call must hold. Lists compare place by place, so the order
    // of the values counts: the monthly report wants HOSPITAL and STREET first, the audit wants
    // them last.
    struct Case
    {
        core::ReportChoice Choice;
        const char* Template;
        QVariantList Values;
        const char* Caption;
        bool ShowGroupTree;
    };
    // Rows that reach past the first two members name them all, since C++ does not let named and
    // unnamed members mix in one list. A letter can change more than a value: monthly O has a
    // template of its own besides the word OUTPATIENT.
    const Case cases[] = {
        {{Type::Audit, "C"},
         "KidneyAudit.rpt",
         {from, to, "C", "1001", "HEMODIALYSIS AUDIT REPORT CASHPATIENT", "HOSPITAL", "STREET"},
         "Audit Report",
         false},
        {{Type::Monthly, "A"},
         "Monthly_Report.rpt",
         {"HOSPITAL", "STREET", "Hemodialysis Monthly Report", from, to, "K", "ALL PATIENT"},
         "Monthly Report",
         false},
        {{Type::Monthly, "O"},
         "Monthly_Report_OUTPATIENT.rpt",
         {"HOSPITAL", "STREET", "Hemodialysis Monthly Report", from, to, "K", "OUTPATIENT"},
         "Monthly Report",
         false},
        {{.ReportType = Type::PatientLedger, .WhatReport = "D", .WhatIDnum = "100006"},
         "MedicHemoReport.rpt",
         {"100006", from, to, "HOSPITAL", "STREET"},
         "Monthly Report",
         false},
        {{.ReportType = Type::PatientLedger, .WhatReport = "E", .WhatIDnum = "100001"},
         "HemoCertifcate.rpt",
         {"100001", from, to, "HOSPITAL", "STREET"},
         "Hemo Patient Certificate",
         false},
        {{Type::DailyTransaction},
         "DailyTransactionReport.rpt",
         {from, to, "K", "STREET", "HOSPITAL", "HEMODIALYSIS TRANSACTION REPORT"},
         "Daily Transaction Report",
         false},
        {{Type::DailyAdjustment},
         "AdjustmentReport.rpt",
         {from, to, "STREET", "HEMODIALYSIS TRANSACTION REPORT", "K"},
         "Adjustment Report",
         false},
        {{.ReportType = Type::StockCard, .StockCardDeptCode = "PH"},
         "StockCardReport.rpt",
         {"HOSPITAL", "STREET", from, to, "PH"},
         "Stocks On Hand Report",
         true},
        {{Type::Commission},
         "CommissionReport.rpt",
         {"HOSPITAL", "STREET", from, to},
         "Hemodialysis Commission Report",
         true},
        {{Type::Logbook, "L"},
         "HemoLogbook.rpt",
         {"HOSPITAL", "STREET", from, to},
         "Hemodialysis Logbook Report",
         true},
    };
    for (const Case& expected : cases) {
        const auto call = RangeReport(expected.Choice, range, Context);
        // Fatal, because the checks that follow read the optional.
        ASSERT_TRUE(call.has_value()) << expected.Template;
        EXPECT_EQ(call->Template, expected.Template);
        EXPECT_EQ(call->Values, expected.Values) << expected.Template;
        EXPECT_EQ(call->Caption, expected.Caption);
        EXPECT_EQ(call->ShowGroupTree, expected.ShowGroupTree) << expected.Template;
        EXPECT_FALSE(call->DirectPrint);
    }
    // The census has its chooser, and a letter that a report does not know produces nothing.
    EXPECT_FALSE(RangeReport({Type::Census}, range, Context));
    // Letters are judged for each type: the audit refuses an empty one, and A, which the monthly
    // report takes, is not among the patient ledger's, which are D and E.
    EXPECT_FALSE(RangeReport({Type::Monthly, "X"}, range, Context));
    EXPECT_FALSE(RangeReport({Type::Audit, ""}, range, Context));
    EXPECT_FALSE(RangeReport({.ReportType = Type::PatientLedger, .WhatReport = "A"}, range, Context));
}

TEST(RangeReportTable, EveryCensusLayoutPrintsAtOnceWithTheRangeAlone)
{
    const Range range{QDate(2025, 3, 1), QDate(2025, 3, 1)};
    // The order of this list is checked too: the captions count from 1, so the first layout is
    // Report 1 and PhilHealth is Report 4.
    const std::pair<CensusLayout, QString> layouts[] = {
        {CensusLayout::Alphabetical, "CensusAll.rpt"},
        {CensusLayout::ByStation, "CensusByStation.rpt"},
        {CensusLayout::ByAdmissionDate, "CensusByAdmission.rpt"},
        {CensusLayout::PhilHealth, "ListOfHemoPatientsWithPHICComputed.rpt"},
    };
    int number = 0;
    for (const auto& [layout, name] : layouts) {
        const core::ReportCall call = CensusReport(layout, range);
        EXPECT_EQ(call.Template, name);
        EXPECT_EQ(call.Caption, QString("Report %1").arg(++number));
        EXPECT_EQ(call.Values, QVariantList({"03/01/2025", "03/01/2025"}));
        EXPECT_TRUE(call.ShowGroupTree && call.DirectPrint);
    }
}

// The daily report's slips add up to the monthly report, and the adjustments are the negative rows that both net.
TEST_F(RangeReports, ReportsOfMoneyAgreeWithEachOther)
{
    // The five columns added up: 24,800.00 + 3,175.00 + 1,370.00 + 735.00 + 4,395.00. The monthly
    // report, the daily report and the audit all have to end on it.
    const QString total = "34,475.00";
    // The figure before the amounts counts treatments, in the grand total too. Magsino has 2, and
    // her amounts add up across the row: 6,000.00 + 1,140.00 + 1,000.00 = 8,140.00.
    EXPECT_THAT(Printed({Type::Monthly, "A"}),
                AllOf(HasText("Grand Total | 9 | 24,800.00 | 3,175.00 | 1,370.00 | 735.00 | 4,395.00 | " + total),
                      HasText("MAGSINO, TERESITA CRUZ | 100006 | I | 2 | 6,000.00 | 1,140.00 | 0.00 | 0.00 | "
                              "1,000.00 | 8,140.00"),
                      HasText("Patients | 9\nTreatments | 9"), HasText("ALL PATIENT\nFrom 02/10/2025 to 03/12/2025")));
    // The same columns grouped by day, with slips counted instead of patients. A day's subtotal
    // adds up across as well: 9,150.00 + 180.00 + 385.00 = 9,715.00.
    EXPECT_THAT(Printed({Type::DailyTransaction}),
                AllOf(HasText("Total | 24,800.00 | 3,175.00 | 1,370.00 | 735.00 | 4,395.00 | " + total),
                      HasText("03/12/2025\nC1006K | ABAD, NOEL PASCUAL | 304B | O | 4,500.00"),
                      HasText("Subtotal | 9,150.00 | 180.00 | 0.00 | 385.00 | 0.00 | 9,715.00"),
                      HasText("Slips | 12")));
    // The audit reaches the total from charges and cancellations: 35,329.00 - 854.00 = 34,475.00.
    EXPECT_THAT(Printed({Type::Audit, "A"}),
                AllOf(HasText("Charges | 35,329.00\nCancellations | -854.00\nNet | " + total),
                      HasText("HEMODIALYSIS AUDIT REPORT ALLPATIENT\nFrom 02/10/2025 to 03/12/2025\nPrinted by 1001"),
                      HasText("C1004K | DELA CRUZ, JUAN SANTOS | O | LABORATORY | CREATININE | -1 | -280.00 | "
                              "Cancelled: AMELIA SANTOS"),
                      Not(HasText("DIALYZER, HIGH FLUX")))); // an item that its package line pays for
    // The total is the audit's line of cancellations. Here the quantity is printed without a sign,
    // 1 for the creatinine that the audit shows as -1, and only the amount is negative.
    EXPECT_THAT(Printed({Type::DailyAdjustment}),
                AllOf(HasText("C0901K | MAGSINO, TERESITA CRUZ | FISTULA NEEDLE 16G | 2 | -108.00 | AMELIA SANTOS | "
                              "EXCESS QUANTITY"),
                      HasText("C1004K | DELA CRUZ, JUAN SANTOS | CREATININE | 1 | -280.00 | AMELIA SANTOS | "
                              "ORDER WITHDRAWN BY THE DOCTOR"),
                      HasText("Total | -854.00"), HasText("BAYANIHAN VALLEY MEDICAL CENTER\nSTREET\n")));
    // The fees are the "MD" rows of the same month: 800.00, 1,000.00 and 800.00.
    EXPECT_THAT(Printed({Type::Commission}),
                AllOf(HasText("ALMEDA, RICARDO TAN\n03/09/2025 | DELA CRUZ, JUAN SANTOS | 301B | C1004K | 800.00\n"
                              "Subtotal | 800.00\nCASTAÑEDA, BEATRIZ ONG\n"),
                      HasText("Subtotal | 1,800.00\nTotal | 2,600.00")));
}

// Bautista's supplies were charged on the 11th and a needle taken off the bill on the 12th: the slip is listed on both
// days, and counted once.
TEST_F(RangeReports, DailyReportCountsASlipOnceOnEveryDayThatListsIt)
{
    // Only the negative rows of the slip move, so its charge of 1,070.00 stays on the 11th and the
    // 50.00 taken off stands alone on the 12th.
    Db().Execute("UPDATE INVENTORY..tbInvStockCard SET TransDate = ? WHERE RefNum = 'C2002K' AND Quantity < 0",
                 {QDateTime(QDate(2025, 3, 12), QTime(9, 0))});
    EXPECT_THAT(
        Printed({Type::DailyTransaction}),
        AllOf(HasText("03/11/2025\nC2001K | BAUTISTA, RODEL LUNA | 20002 | I | 0.00 | 725.00 | 0.00 | 0.00 | "
                      "0.00 | 725.00\nC2002K | BAUTISTA, RODEL LUNA | 20002 | I | 0.00 | 0.00 | 1,070.00 | 0.00 | "
                      "0.00 | 1,070.00\n"),
              HasText("03/12/2025\nC2002K | BAUTISTA, RODEL LUNA | 20002 | I | 0.00 | 0.00 | -50.00 | 0.00 | "
                      "0.00 | -50.00\nC1006K"),
              HasText("Total | 24,800.00 | 3,175.00 | 1,370.00 | 735.00 | 4,395.00 | 34,475.00\nSlips | 12")));
    // Both halves of the slip lie in these two days and net to 1,020.00 within the supplies of
    // 1,370.00. The slip is one of the 6, not two.
    EXPECT_THAT(Printed({Type::DailyTransaction}, {QDate(2025, 3, 11), QDate(2025, 3, 12)}),
                HasText("Total | 11,050.00 | 905.00 | 1,370.00 | 385.00 | 800.00 | 14,510.00\nSlips | 6"));
}

// The procedures behind the reports, run bare on the sample month: each total is the same sum of the same view.
TEST_F(RangeReports, ProceduresOfTheReportsAddUpToTheSameRows)
{
    const db::Arguments range{Month.Start, Month.End};
    // Amounts are compared as whole cents, so that 8,140.00 becomes 814000 and no fraction of a
    // double can make equal sums differ.
    const auto cents = [](double amount) { return qRound64(amount * 100); };
    // Rounds each row before adding, so the errors of the doubles do not build up over the rows.
    const auto sum = [&](const db::Rows& rows, const char* column) {
        qint64 total = 0;
        for (const db::Row& row : rows)
            total += cents(row.Number(column));
        return total;
    };
    // Sums the view over the month under one more condition, which is joined to the query as text
    // and so has to be valid SQL. The upper bound is the day after the end, exclusive: for
    // 03/12/2025 a row of any time on the 12th counts. ISNULL turns the NULL that SUM gives for no
    // rows into 0.
    const auto viewSum = [&](const QString& where) {
        return cents(Db().Value("SELECT ISNULL(SUM(BilledAmount), 0) FROM BILLING..vwPatientCharges "
                                "WHERE TransDate >= ? AND TransDate < DATEADD(day, 1, ?) AND IsCovered = 0 AND " +
                                    where,
                                range)
                         .toDouble());
    };
    const auto monthly = [&](const char* letter) {
        return Db().Call("BILLING..Report_Monthly", {Month.Start, Month.End, "K", letter});
    };

    const db::Rows all = monthly("A");
    const db::Rows daily = Db().Call("BILLING..Report_DailyTransactions", {Month.Start, Month.End, "K"});
    // Fatal, since sums over no rows would agree at 0 and prove nothing.
    ASSERT_GT(daily.Count(), 1);
    // Compared column by column, because an amount under the wrong heading would leave the total
    // unchanged.
    for (const char* column : {"TreatmentAmount", "Medicines", "Supplies", "Laboratory", "Others", "Total"})
        EXPECT_EQ(sum(daily, column), sum(all, column)) << column;
    EXPECT_EQ(sum(all, "Total"), viewSum("RefNum LIKE '%K'"));
    // The two kinds of patient divide the month between them. In the printed reports this is
    // 16,265.00 + 18,210.00 = 34,475.00.
    EXPECT_EQ(sum(monthly("I"), "Total") + sum(monthly("O"), "Total"), sum(all, "Total"));
    // The audit is called without the suffix, and on the sample month its amounts still come to
    // the same total.
    EXPECT_EQ(sum(Db().Call("BILLING..Report_Audit", {Month.Start, Month.End, "A"}), "Amount"), sum(all, "Total"));

    // The adjustments are the negative rows of the unit's slips, every one of them, and nothing else.
    const db::Rows adjustments = Db().Call("BILLING..Report_Adjustments", {Month.Start, Month.End, "K"});
    // The rows are counted as well as summed, since extra rows that cancel each other would not
    // show in the sum.
    EXPECT_EQ(adjustments.Count(),
              Db().Value("SELECT COUNT(*) FROM BILLING..vwPatientCharges WHERE TransDate >= ? AND "
                         "TransDate < DATEADD(day, 1, ?) AND IsCovered = 0 AND BilledAmount < 0 AND RefNum LIKE '%K'",
                         range)
                  .toInt());
    EXPECT_EQ(sum(adjustments, "Amount"), viewSum("BilledAmount < 0 AND RefNum LIKE '%K'"));
    EXPECT_LT(sum(adjustments, "Amount"), 0);

    const db::Rows fees = Db().Call("BILLING..Report_Commission", range);
    EXPECT_EQ(sum(fees, "Fee"), viewSum("RevenueID = 'MD'"));
    EXPECT_GT(sum(fees, "Fee"), 0);

    // The census counts the registrations open in the period, and the treatments of the logbook.
    const db::Rows census = Db().Call("HEMODIALYSIS..Report_Census", {Month.Start, Month.End, "N"});
    // A registration counts when its stay overlaps the period: admitted before the day after the
    // end, and either not discharged or discharged on or after the start. The query asks for the
    // end first, so the arguments are given in reverse.
    EXPECT_EQ(census.Count(),
              Db().Value("SELECT COUNT(*) FROM HEMODIALYSIS..vwRegistrations WHERE OPDStatus <> 'R' AND "
                         "AdmDate < DATEADD(day, 1, ?) AND (DcrDate IS NULL OR DcrDate >= ?)",
                         {Month.End, Month.Start})
                  .toInt());
    // The letter does not change how many registrations are listed.
    for (const char* order : {"S", "D"})
        EXPECT_EQ(Db().Call("HEMODIALYSIS..Report_Census", {Month.Start, Month.End, order}).Count(), census.Count());
    // The sum helper works in cents, so 7 treatments would come back as 700; the division undoes
    // that.
    EXPECT_EQ(sum(census, "Treatments") / 100,
              Db().Value("SELECT COUNT(*) FROM HEMODIALYSIS..vwTreatments WHERE TransDate >= ? AND "
                         "TransDate < DATEADD(day, 1, ?) AND Recordstatus IS NOT NULL",
                         range)
                  .toInt());
}

TEST_F(RangeReports, PatientLetterChoosesInOutOrCashPatients)
{
    // 4 treatments here and 5 for the outpatients make the 9 of the month, and the columns add up
    // likewise, as in 11,500.00 + 13,300.00 = 24,800.00.
    EXPECT_THAT(Printed({Type::Monthly, "I"}),
                AllOf(HasText("Grand Total | 4 | 11,500.00 | 1,865.00 | 1,020.00 | 385.00 | 1,495.00 | 16,265.00"),
                      Not(HasText("DELA CRUZ"))));
    EXPECT_THAT(Printed({Type::Monthly, "O"}),
                AllOf(HasText("Grand Total | 5 | 13,300.00 | 1,310.00 | 350.00 | 350.00 | 2,900.00 | 18,210.00"),
                      Not(HasText("MAGSINO"))));
    // Navarro has no treatment, only other charges: a patient needs no treatment to be listed.
    const QString cash = Printed({Type::Monthly, "C"});
    EXPECT_THAT(cash, AllOf(HasText("CASH PATIENT"), HasText("Patients | 1\n"),
                            HasText("NAVARRO, GLORIA SISON | 100012 | O | 0 | 0.00 | 0.00 | 0.00 | 0.00 | 1,300.00 | "
                                    "1,300.00")));
    EXPECT_THAT(Printed({Type::Audit, "C"}),
                AllOf(HasText("CASHPATIENT"), HasText("Net | 1,300.00"), Not(HasText("MAGSINO"))));
    // An assessment whose receipt number is blank is not paid yet: its patient is no cash patient.
    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = '' WHERE Refnum = 'KS1205'");
    EXPECT_THAT(Printed({Type::Monthly, "C"}), HasText("No records found."));
    EXPECT_THAT(Printed({Type::Audit, "C"}), HasText("No records found."));
    // A slip that is not the unit's own is left out of the reports that name the suffix.
    for (const char* table :
         {"HEMODIALYSIS..tbKidneyCharges", "INVENTORY..tbInvStockCard", "HEMODIALYSIS..tbHemodialysisLogbook"})
        Db().Execute(QString("UPDATE %1 SET RefNum = 'LAB0901' WHERE RefNum = 'C0901K'").arg(table));
    // Slip C0901K takes one of the 4 treatments with it, and 3,000.00 + 1,140.00 + 1,000.00 of the
    // amounts: 16,265.00 - 5,140.00 = 11,125.00.
    EXPECT_THAT(Printed({Type::Monthly, "I"}),
                HasText("Grand Total | 3 | 8,500.00 | 725.00 | 1,020.00 | 385.00 | 495.00 | 11,125.00"));
}

TEST_F(RangeReports, EmptyRangeSaysSo)
{
    const Range quiet{QDate(2020, 1, 1), QDate(2020, 1, 31)};
    // The element type is spelled out, as nested braces give the compiler nothing to deduce it
    // from. The stock card is asked for a department without items, because an item that did not
    // move is printed all the same, with its balances. The certificate is not in the list: with
    // nothing to count it still prints its sentence, with 0.
    for (const core::ReportChoice& choice : std::initializer_list<core::ReportChoice>{
             {Type::Audit, "A"},
             {Type::Monthly, "C"},
             {Type::DailyTransaction},
             {Type::DailyAdjustment},
             {Type::Commission},
             {Type::Logbook},
             {.ReportType = Type::PatientLedger, .WhatReport = "D", .WhatIDnum = "100001"},
             {.ReportType = Type::StockCard, .StockCardDeptCode = "XX"},
         })
        EXPECT_THAT(Printed(choice, quiet),
                    AllOf(HasText("No records found."), HasText("From 01/01/2020 to 01/31/2020")))
            << static_cast<int>(choice.ReportType);
    // The census goes by registrations open on the day, not by charges, so it takes a day on which
    // none was open.
    EXPECT_THAT(Printed(CensusReport(CensusLayout::ByStation, {QDate(2000, 1, 1), QDate(2000, 1, 1)})),
                HasText("No records found."));
}

TEST_F(RangeReports, LogbookCountsTheTreatmentsOfEachDay)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET Recordstatus = NULL WHERE RefNum = 'C1007K'");
    EXPECT_THAT(Printed({Type::Logbook, "L"}),
                AllOf(HasText("03/10/2025\n10:30 AM | MAGSINO, TERESITA CRUZ | 100006 | 20003 | I | HD16 | C0902K | "
                              "HEMODIALYSIS, NEW DIALYZER | JOEL MERCADO\nTreatments: 1"),
                      HasText("C1008K | HEMODIALYSIS, NEW DIALYZER | JOEL MERCADO\nTreatments: 2\n"
                              "Treatments in all: 8"),
                      Not(HasText("C1007K")))); // cancelled
}

// An item's last line holds the closing balance, what came in and what went out, and opening + in
// - out has to give the closing. For the needles that is 402 + 2 - 4 = 400, for the Heparinex
// vials 203 + 1 - 2 = 202. The rows carry no sign: of the two lines for C0901K, one is an issue
// and one a return.
TEST_F(RangeReports, StockCardRunsFromOpeningToClosingBalance)
{
    const QString supplies = Printed({.ReportType = Type::StockCard, .StockCardDeptCode = "CS"});
    EXPECT_THAT(supplies, AllOf(HasText("Supplies\nFrom"),
                                HasText("FISTULA NEEDLE 16G - KIDNEY SERVICE SUPPLIES (PIECE)\nOpening balance | 402\n"
                                        "03/06/2025 | C0901K | MAGSINO, TERESITA CRUZ | 2\n"
                                        "03/06/2025 | C0901K | MAGSINO, TERESITA CRUZ | 2\n"
                                        "03/12/2025 | C1006K | ABAD, NOEL PASCUAL | 2\nClosing balance 400 | 2 | 4"),
                                HasText("DOUBLE LUMEN CATHETER - KIDNEY SERVICE SUPPLIES (KIT)\nOpening balance | 2\n"
                                        "Closing balance 2 | 0 | 0"),
                                Not(HasText("HEPARINEX"))));
    // A range that ends before today counts what came later back onto the shelf.
    EXPECT_THAT(Printed({.ReportType = Type::StockCard, .StockCardDeptCode = "PH"}, {Month.Start, QDate(2025, 3, 10)}),
                AllOf(HasText("Medicines\nFrom"),
                      HasText("HEPARINEX 5,000 IU VIAL - KIDNEY SERVICE MEDICINES (VIAL)\nOpening balance | 203\n"
                              "02/10/2025 | C1002K | GALANG, OSCAR MEDINA | 1\n"
                              "03/10/2025 | C0902K | MAGSINO, TERESITA CRUZ | 1\n"
                              "03/10/2025 | C0902K | MAGSINO, TERESITA CRUZ | 1\nClosing balance 202 | 1 | 2"),
                      Not(HasText("KIDNEY SUPPLIES"))));
}

// The first two layouts must end on the same 10 patients and 7 treatments. In the PhilHealth list
// Magsino's 2 treatments at 2,600.00 give 5,200.00, which is below her bill of 8,140.00 and leaves
// 2,940.00. A member without treatments is listed with zeros.
TEST_F(RangeReports, CensusListsTheRegistrationsOfThePeriodInFourLayouts)
{
    const Range march{QDate(2025, 3, 1), QDate(2025, 3, 12)};
    EXPECT_THAT(
        Printed(CensusReport(CensusLayout::Alphabetical, march)),
        AllOf(HasText("ALL PATIENTS\n1 | ABAD, NOEL PASCUAL | 100007 | 304B | O | 03/12/2025 | OUT-PATIENTS | 1"),
              HasText("5 | MAGSINO, TERESITA CRUZ | 100006 | 20003 | I | 03/06/2025 | ST3 / 301 | 2"),
              HasText("Patients in all: 10 | 7"), Not(HasText("GALANG")))); // discharged in February
    // Each station has its own counts: 7 | 4 before ST2 and 1 | 1 in it leave 2 patients and 2
    // treatments from ST3 on.
    EXPECT_THAT(Printed(CensusReport(CensusLayout::ByStation, march)),
                AllOf(HasText("ST2\n1 | VILLAROSA, CONSUELO YAP | 100004 | 20001 | I | 03/08/2025 | ST2 / 201 | 1\n"
                              "Patients: 1 | 1\nST3\n"),
                      HasText("OUT-PATIENTS\n"), HasText("Patients: 7 | 4\nST2"), HasText("Patients in all: 10 | 7")));
    // Line numbers start again in each group: Magsino is 5 in the alphabetical list and 1 under
    // her day of admission.
    EXPECT_THAT(Printed(CensusReport(CensusLayout::ByAdmissionDate, march)),
                HasText("03/06/2025\n1 | MAGSINO, TERESITA CRUZ | 100006 | 20003 | I | 03/06/2025 | ST3 / 301 | 2\n"
                        "Patients: 1 | 2\n03/08/2025\n"));
    // PhilHealth pays its rate for each treatment, never more than the bill.
    EXPECT_THAT(
        Printed(CensusReport(CensusLayout::PhilHealth, march)),
        AllOf(HasText("PhilHealth coverage: 2,600.00 per treatment\n"),
              HasText("1 | MAGSINO, TERESITA CRUZ | 100006 | 20003 | 01-000000106-3 | SELF-EMPLOYED | 2 | "
                      "8,140.00 | 5,200.00 | 2,940.00"),
              HasText("2 | PEÑA, MARIA LUISA ROBLES | 100002 | 302B | 00-000000102-7 | GOVERNMENT EMPLOYEE MEMBER | "
                      "0 | 0.00 | 0.00 | 0.00"),
              HasText("Members: 2 | 2 | 8,140.00 | 5,200.00 | 2,940.00")));
}

TEST_F(RangeReports, LedgerAndCertificateArePrintedForOnePerson)
{
    // The total is the one the monthly report has for her. The returned vial is a row of its own,
    // already taken off in the subtotal.
    EXPECT_THAT(Printed({.ReportType = Type::PatientLedger, .WhatReport = "D", .WhatIDnum = "100006"}),
                AllOf(HasText("HEMODIALYSIS PATIENT LEDGER\nFrom 02/10/2025 to 03/12/2025\n"
                              "Patient | MAGSINO, TERESITA CRUZ | Hospital No. | 100006\n"),
                      HasText("Admission 20003: 2 treatments\n03/06/2025 | C0901K | HEMODIALYSIS, NEW DIALYZER | 1 | "
                              "3,000.00"),
                      HasText("03/10/2025 | C0902K | HEPARINEX 5,000 IU VIAL | -1 | -216.00\nSubtotal | 8,140.00\n"
                              "Total | 8,140.00")));
    EXPECT_THAT(Printed({.ReportType = Type::PatientLedger, .WhatReport = "E", .WhatIDnum = "100001"},
                        {QDate(2025, 3, 1), QDate(2025, 3, 10)}),
                AllOf(HasText("This is to certify that DELA CRUZ, JUAN SANTOS, hospital no. 100001, has undergone 1 "
                              "hemodialysis treatment at the Kidney Service from 03/01/2025 to 03/10/2025."),
                      HasText("# | Date | Admission No.\n1 | 03/09/2025 | 301B\nNotes\n"
                              "On maintenance hemodialysis three times a week. Fit to travel; the patient's next unit"),
                      HasText("Attending Nephrologist | Head Nurse")));
    EXPECT_THAT(Printed({.ReportType = Type::PatientLedger, .WhatReport = "E", .WhatIDnum = "100006"}),
                AllOf(HasText("has undergone 2 hemodialysis treatments at"), Not(HasText("Notes"))));
    // A range without treatments still gives a certificate, which says 0 and leaves out the table
    // of dates.
    EXPECT_THAT(Printed({.ReportType = Type::PatientLedger, .WhatReport = "E", .WhatIDnum = "100001"},
                        {QDate(2025, 3, 10), QDate(2025, 3, 10)}),
                AllOf(HasText("has undergone 0 hemodialysis treatments at"), Not(HasText("Treatment dates"))));
    // An outpatient's group is headed Visit, an inpatient's Admission.
    EXPECT_THAT(Printed({.ReportType = Type::PatientLedger, .WhatReport = "D", .WhatIDnum = "100001"},
                        {QDate(2025, 3, 9), QDate(2025, 3, 9)}),
                HasText("Visit 301B: 1 treatment\n"));
}

TEST_F(RangeReports, CompleteStatementHasTheHospitalBillAndTheDoctorsFees)
{
    const core::ReportCall call = CompleteStatement(Session(), "100001", "301B");
    // The function takes the hospital number first, but the subreports get the admission number
    // first.
    EXPECT_EQ(call.BillingSubreports.value("HospitalBill"), QVariantList({"301B", "100001"}));
    // The line above has fixed one list, so this cannot pass on two missing entries, which would
    // both read as empty.
    EXPECT_EQ(call.BillingSubreports.value("MedicalFee"), call.BillingSubreports.value("HospitalBill"));
    // The doctor's fee is added below the hospital bill and is not a line within it: 5,530.00 +
    // 800.00 = 6,330.00.
    EXPECT_THAT(
        Printed(call),
        AllOf(HasText("Complete Detailed Statement"),
              HasText("Patient | DELA CRUZ, JUAN SANTOS | Hospital No. | 100001\n"),
              HasText("Hospital Bill\nDate | Slip No. | Code | Description | Qty | Amount\n"),
              HasText("Total Hospital Bill | 5,530.00\nMedical Fees\nDoctor | Fee\nDR. RICARDO ALMEDA | 800.00\n"
                      "Total Medical Fees | 800.00\nBalance Due | 6,330.00"),
              Not(HasText("PROFESSIONAL FEE"))));
    EXPECT_THAT(Printed(CompleteStatement(Session(), "100014", "201B")),
                AllOf(HasText("Less payment of 12/13/2024, receipt OR5001 | 1,000.00\nBalance Due | 2,300.00")));
}

} // namespace
} // namespace reports
