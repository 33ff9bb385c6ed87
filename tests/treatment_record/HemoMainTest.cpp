/*
 * Checks clsHemoMain directly against the test database, without opening a window. Each test
 * changes the stored data or plans a failure, calls the unit, then looks at what it returns or at
 * the procedure calls that the database recorded. Steps within a test build on the rows left by
 * the steps before, so their order matters.
 */
#include "support/ProgramTest.h"
#include "treatment_record/clsHemoMain.h"

namespace treatment_record {
namespace {

using namespace test;

struct HemoMain : ProgramTest
{
    clsHemoMain Unit{Db()};
};

TEST_F(HemoMain, LookUpsAnswerForThePatientAskedAbout)
{
    EXPECT_TRUE(Unit.IsPackageCode("HD01"));
    // The beginning of a package code is not enough; the whole code has to match.
    EXPECT_FALSE(Unit.IsPackageCode("HD"));
    EXPECT_EQ(Unit.CheckRecordstatus("301B", "C1004K"), ResultEntered);
    EXPECT_EQ(Unit.CheckRecordstatus("301B", "C9999K"), "");
    EXPECT_EQ(Unit.CheckHemologbook(), 3);

    // An empty file stands in for a missing one, so that a failed look-up fails the comparison
    // instead of reading an empty optional.
    EXPECT_EQ(Unit.checkdialysisfile("100015").value_or(DialysisFile{}).DialysisNumber, "14");
    EXPECT_FALSE(Unit.checkdialysisfile("100002"));
    Db().Execute("UPDATE HEMODIALYSIS..tbHemodialysisMasterFile SET FileNumber = NULL");
    EXPECT_EQ(Unit.checkdialysisfile("100015").value_or(DialysisFile{}).FileNumber, "0");

    const CashPatient cash = Unit.LoadCashPatient("100001", "HD10").value_or(CashPatient{});
    EXPECT_EQ(cash.FirstName + cash.IdNum, "JUAN301B");
    EXPECT_TRUE(cash.TransDate.isValid());
    EXPECT_FALSE(Unit.LoadCashPatient("100002", "HD10"));
}

TEST_F(HemoMain, DrawsEachRequestNumberOnce)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET Labnum = 41");
    // The stored number is the one handed out, and the counter moves on afterwards: 41 gives KS41
    // and then KS42.
    EXPECT_EQ(Unit.strHemoRequesNum(), "KS41");
    EXPECT_EQ(Unit.strHemoRequesNum(), "KS42");
    Db().Execute("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET Labnum = NULL");
    EXPECT_THROW(Unit.strHemoRequesNum(), base::Error);
}

TEST_F(HemoMain, CancelsACashTransactionOnlyWhenAgreed)
{
    // The refused question must leave no trace: the list of calls below begins with the agreed
    // cancellation.
    Unit.GetPatientIdnum("OR5004", [](const base::Notice&) { return false; });
    for (const char* refNum : {"OR5004", "unknown"})
        Unit.GetPatientIdnum(refNum, [](const base::Notice& question) { return question.Text == "Are You Sure?"; });
    EXPECT_EQ(Db().CallsOf("spKidney_SaveCashCancel"), QList<QStringList>({{"OR5004", "B"}, {"unknown", "I"}}));
}

TEST_F(HemoMain, SummaryIsReplacedWholeOrNotAtAll)
{
    EXPECT_FALSE(Unit.CheckSummary("301B").IsSaved);
    const SummaryLine line{"03/01/2025", "HEPARIN", "5000 IU", "OD", "03/02/2025", "1"};
    // Three equal lines must count as three; duplicates are not merged.
    Unit.SaveSummaryMeds("301B", {line, line, line});
    // The failure strikes while the old summary is being replaced. The count of 3 afterwards shows
    // that the old lines were put back.
    Db().FailAt("spKidney_SaveSummaryMeds");
    EXPECT_THROW(Unit.SaveSummaryMeds("301B", {line}), db::Error);
    EXPECT_EQ(Unit.CheckSummary("301B").Count, 3);
    Unit.SaveSummaryMeds("301B", {line});
    EXPECT_EQ(Unit.CheckSummary("301B").Count, 1);
}

TEST_F(HemoMain, ShortSheetAndMonitorReadingsComeBack)
{
    const Treatment treatment{"100001", "301B", "HD10", core::PatientType::Out};
    // Each field has a value of its own, so that two swapped columns would show. The apostrophe in
    // the last would break a statement built by pasting text together.
    const DialysisSheet sheet{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                              "k", "l", "m", "n", "o", "p", "q", "r", "s", "it's"};
    EXPECT_FALSE(Unit.UpdateDialysis("301B", "HD10"));
    Unit.SaveHemodialysisSheet(treatment, sheet);
    EXPECT_TRUE(Unit.UpdateDialysis("301B", "HD10") == sheet);

    MonitorReading reading{"08:00", "120/80", "72", "-120", "140", "250", "0", "90", "stable"};
    Unit.SaveHemodialysisMonitor(treatment, reading);
    reading.DialysisBP = "110/70";
    Unit.UpdateHemodialysisMonitor("301B", reading);
    // Still one reading: the update changes the stored row and adds none.
    EXPECT_EQ(Unit.CheckMonitor("301B", "HD10"), 1);
    EXPECT_EQ(Unit.UpdateMonitor("301B").FirstOrNulls().Text("DialysisBP"), "110/70");
}

} // namespace
} // namespace treatment_record
