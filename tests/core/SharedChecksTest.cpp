/*
 * Checks rules on settings, accounts, surcharges, slip and request numbers, credit memos, items,
 * exams and names. Many of the tests change rows by SQL and then ask a function, which shows that
 * its answer follows the stored data. Where a function asks or tells the user something, the
 * message is expected just before the call. The clock is the test database's own and is set by
 * hand, since the surcharge depends on day and time. The last two tests need no database.
 */
#include "core/Accounts.h"
#include "core/ClinicalText.h"
#include "core/CreditMemos.h"
#include "core/Patient.h"
#include "core/Prompts.h"
#include "core/RequestNumbers.h"
#include "core/SlipFormat.h"
#include "core/Surcharges.h"
#include "db/Transaction.h"
#include "support/ProgramTest.h"

#include <QTextEdit>

namespace core {
namespace {

using namespace test;

using SharedChecks = ProgramTest;

TEST_F(SharedChecks, NullSettingsHaveTheirDefaults)
{
    Db().Execute("UPDATE HEMODIALYSIS..tbKidneySettings SET ChargeslipSuffix = NULL, HemoPackageId = NULL");
    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET isAllowWeekendRate = NULL, isAllowAfterFivePMRate = 0");
    Db().Execute("UPDATE HEMODIALYSIS..tbHemoUserSetting SET isPostCharge = NULL");
    // Two defaults in one comparison: the suffix falls back to K and the package to 0. Below, the
    // weekend switch counts as on when it is NULL, a stored 0 stays off, and a right that is NULL
    // is not granted.
    EXPECT_EQ(Session().Kidney().ChargeSlipSuffix + Session().Kidney().HemoPackageID, "K0");
    EXPECT_TRUE(LoadHemoSettings(Db()).IsAllowWeekendRate);
    EXPECT_FALSE(LoadHemoSettings(Db()).IsAllowAfterFivePMRate);
    EXPECT_FALSE(Session().ReadRights().Has(Right::PostCharge));

    Db().SetClock(StartOfTest.addSecs(3600));
    EXPECT_EQ(Session().Now(), StartOfTest.addSecs(3600)) << "the clock is read at each action";
}

TEST_F(SharedChecks, AccountIsPersonalWhenEmptyOrThePatientsOwn)
{
    const Accounts accounts(Db());
    // A row holds the stored account, whether it is personal, and the remarks. A lone blank splits
    // the two functions: IsPersonalAccount does not take it as empty, but the remarks still say
    // Personal. NONE is not personal and brings no company name either.
    const std::tuple<QVariant, bool, const char*> cases[] = {{{}, true, "Personal"},
                                                             {"", true, "Personal"},
                                                             {"100001", true, "Personal"},
                                                             {"NONE", false, ""},
                                                             {" ", false, "Personal"}};
    for (const auto& [account, isPersonal, remarks] : cases) {
        Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = ? WHERE IdNum = '301B'", {account});
        Db().Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET AccountNum = ? WHERE IdNum = '301B'", {account});
        EXPECT_EQ(accounts.IsPersonalAccount("301B", PatientType::Out), isPersonal) << account.toString();
        EXPECT_EQ(accounts.HasCompanyAccount("301B"), !isPersonal);
        EXPECT_EQ(accounts.GetLastHemoAccountRemarks("100001", " 301B"), remarks);
    }
    // What is not found gives false from both functions, so neither may be read as the opposite of
    // the other: 301B is looked up here as an in-patient, and 999B is an unknown visit.
    EXPECT_FALSE(accounts.IsPersonalAccount("301B", PatientType::In) || accounts.HasCompanyAccount("999B"));
    EXPECT_EQ(accounts.GetLastHemoAccountNum("100002", "302B"), "HMO1");
    EXPECT_EQ(accounts.GetLastHemoAccountRemarks("100002", "302B"),
              Db().Value("SELECT Company FROM BUILD_FILE..tbCoCompany WHERE AccountNum = 'HMO1'"));
}

TEST_F(SharedChecks, BillAndBalanceAreThoseOfThePatientAskedAbout)
{
    const Accounts accounts(Db());
    EXPECT_TRUE(accounts.IsBillClosed("305B"));
    EXPECT_FALSE(accounts.IsBillClosed("301B") || accounts.IsBillClosed("20001"));
    EXPECT_FALSE(accounts.IsBillClosed("202B")) << "discharged";
    EXPECT_TRUE(accounts.IsActiveHemoPatient("100001", "301B"));
    EXPECT_FALSE(accounts.IsActiveHemoPatient("100015", "202B"));

    EXPECT_EQ(accounts.GetOldAccountsAmount("100014"), 2300);
    EXPECT_EQ(accounts.GetOldAccountsAmount("100017"), 0);

    ExpectMessageWith("already been closed. \n\nIf you have transaction");
    EXPECT_TRUE(IsAccountClosed(nullptr, Db(), {"100008", "305B"}));
    EXPECT_FALSE(IsAccountClosed(nullptr, Db(), {"100004", "20001"}));
}

TEST_F(SharedChecks, SurchargeIsOnePercentageByTheServersClock)
{
    // The weekend window is 17:00 to 08:00. The 14th is a Friday.
    for (const int day : {14, 22})
        Db().Execute("INSERT INTO BUILD_FILE..tbCoHolidays (HolidayDate, Holiday) VALUES (?, 'FIESTA')",
                     {QDate(2025, 3, day)});
    // Day of March 2025, time, code, and what a price of 100 becomes. Rates are not summed: a
    // holiday adds 30 and an evening 20, but the holiday evening of the 14th adds 40. The edges
    // count too: on the 12th 17:00:00.900 is not yet evening and 17:00:01 is, the evening rate
    // ends at midnight, and Saturday noon has no weekend rate.
    const std::tuple<int, QTime, char, double> cases[] = {
        {14, {12, 0}, '1', 130}, {14, {18, 0}, '6', 140},         {22, {7, 0}, '5', 135},     {22, {18, 0}, '7', 150},
        {22, {12, 0}, '1', 130}, {12, {17, 0, 0, 900}, 'X', 100}, {12, {17, 0, 1}, '2', 120}, {13, {0, 0}, 'X', 100},
        {15, {12, 0}, 'X', 100}, {15, {18, 0}, '4', 125},         {16, {7, 59, 59}, '3', 115}};
    const Surcharges surcharges(Db(), LoadHemoSettings(Db()));
    for (const auto& [day, time, code, price] : cases) {
        Db().SetClock({QDate(2025, 3, day), time});
        EXPECT_EQ(surcharges.GetSurchargeCode().toLatin1(), code) << day << ' ' << time.toString();
        EXPECT_EQ(surcharges.ComputeSurchargedPrice(100), price);
    }

    // The clock still stands at 07:59:59 on Sunday the 16th, where the price was 115. The same
    // object now gives 100, so the rate is read anew for a price, and a NULL one adds nothing.
    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET WeekendRate = NULL");
    EXPECT_EQ(surcharges.ComputeSurchargedPrice(100), 100);
    // By the clock this is a holiday, a weekend and an evening, which gave code 7 above; without
    // the switches only the holiday counts.
    Db().SetClock({QDate(2025, 3, 22), QTime(20, 0)});
    EXPECT_EQ(Surcharges(Db(), {}).GetSurchargeCode().toLatin1(), '1') << "with both switches off";

    EXPECT_EQ(surcharges.GetOPDFirstRate("HD", "101", {}), 2500);
    EXPECT_NE(surcharges.GetOPDFirstRate("HD", "101", {.IsAllowAssessmentRateG = true}), 2500);
    EXPECT_EQ(surcharges.GetOPDFirstRate("HD", "999", {}), 0);
    EXPECT_TRUE(surcharges.IsItemRateAdjustable("KS", "201"));
    EXPECT_FALSE(surcharges.IsItemRateAdjustable("KS", "202"));
}

TEST_F(SharedChecks, SlipFormatNeverAnswersWithAnEarlierNumber)
{
    EXPECT_THAT(GenerateChargeSlipFormat(Db(), "HD", "O"), HasText("HDO"));
    Db().Execute("DELETE FROM CLINICAL_AREA..tbChargeSlipSetUp");
    // Without its set-up row the function has to throw: the text of the call before would put an
    // earlier number on a new slip.
    EXPECT_THROW(GenerateChargeSlipFormat(Db(), "HD", "O"), db::Error);
    EXPECT_TRUE(VerifyChargeSlip(Db(), " C1004K "));
    EXPECT_FALSE(VerifyChargeSlip(Db(), "C1009K"));
}

TEST_F(SharedChecks, CreditMemosAndParameterCounts)
{
    CreditMemos memos(Db());
    // The description has 120 characters and the row keeps 90, so a long text is cut and not
    // refused. The text compared below is length, quantity and amount.
    memos.AppendCreditMemo({"1001", "CM1", QString(120, 'D'), 2, 360, "C1004K", 3, "301B"});
    EXPECT_EQ(Db().Value("SELECT CONCAT(LEN(Description), ' ', Quantity, ' ', Amount) FROM "
                         "INVENTORY..tbInvCreditMemoPrint WHERE RefNum = 'CM1'"),
              "90 2 360");
    memos.EraseCreditMemo("1001", "301B", "CM1");
    EXPECT_EQ(Db().Count("INVENTORY..tbInvCreditMemoPrint WHERE RefNum = 'CM1'"), 0);

    EXPECT_FALSE(memos.CreditMemoExists("CM1"));
    // CreditMemoExists finds the number in the stock card, and the blanks around the number asked
    // for do not matter.
    Db().Execute("UPDATE INVENTORY..tbInvStockCard SET CreditMemoNum = 'CM1'");
    EXPECT_TRUE(memos.CreditMemoExists(" CM1 "));

    // A procedure that the database does not have counts 0, while a database name that is more
    // than a plain name is an error.
    EXPECT_EQ(GetProcParamCount(Db(), "INVENTORY", "Pharma_AppendCM"), 8);
    EXPECT_EQ(GetProcParamCount(Db(), "STATION", "Pharma_AppendCM"), 0);
    EXPECT_THROW(GetProcParamCount(Db(), "STATION; DROP", "x"), db::Error);
}

TEST_F(SharedChecks, ItemLookUps)
{
    const ItemChecks checks(Db());
    EXPECT_TRUE(checks.IsValidDoctorID("101") && checks.IsPNFPatient("7001") && checks.HasClassificationType(" 7004") &&
                checks.IsValidPHICPatient("302B") && checks.IsOtherRevenueRestricted("203", "KS"));
    EXPECT_FALSE(checks.IsValidDoctorID("999") || checks.IsPNFPatient("7004") || checks.IsValidPHICPatient("301B") ||
                 checks.IsOtherRevenueRestricted("202", "KS") || checks.IsOtherRevenueRestricted("999", "KS") ||
                 checks.IsInventorySwitch89On());
    EXPECT_EQ(checks.GetLabSectionID("301") + checks.GetLabSectionID("999"), "HEMA");

    EXPECT_EQ(checks.GetNursePatientType("301B", PatientType::Out, "201"), "A");
    EXPECT_EQ(checks.GetNursePatientType("20001", PatientType::In, "201"), "B");
    Db().Execute("UPDATE BUILD_FILE..tbCoCompany SET isSpecial = 1");
    EXPECT_EQ(checks.GetNursePatientType("302B", PatientType::Out, ""), "F");

    Db().Execute("UPDATE INVENTORY..tbInvLocation SET InventoryType = NULL WHERE LocationID = '199'");
    EXPECT_EQ(checks.GetInventoryType("199") + checks.GetInventoryType("200") + checks.GetInventoryType("1"), "PC");
}

TEST_F(SharedChecks, RepeatedExamIsRefusedWhilePendingAndAskedAboutOnceProcessed)
{
    const ExamRequest exam{"306B", "301", "LB"};
    Db().Execute(
        "UPDATE STATION..tbNurseCommunicationFile SET ItemID = '301', RevenueID = 'LB', RequestDate = GETDATE(), "
        "ProcessDate = GETDATE() WHERE IdNum = '306B'");
    ExpectMessage("The same exam had been requested at 03/12/2025 10:30:00 AM and it is pending.");
    // True means that the request has to stop, for both functions. A pending exam stops it
    // outright; one processed today stops it only if the user answers No. The last call asks about
    // a visit without such a request and gives false, with no message expected.
    EXPECT_TRUE(ConfirmPendingExam(nullptr, Db(), exam));
    ExpectMessageWith("processed today at 03/12/2025 10:30:00 AM. Do you wish", QMessageBox::No);
    EXPECT_TRUE(ConfirmExamPostedToday(nullptr, Db(), exam));
    ExpectMessageWith("processed today", QMessageBox::Yes);
    EXPECT_FALSE(ConfirmExamPostedToday(nullptr, Db(), exam));
    EXPECT_FALSE(ConfirmPendingExam(nullptr, Db(), {"301B", "301", "LB"}));
}

TEST_F(SharedChecks, LastNameRefusesLabelsButNotNamesThatBeginLikeThem)
{
    // A label is refused as a word of its own, whether last or first. IVANOV and IIDA only begin
    // like IV and II, so there the user is asked and the answer decides.
    for (const char* name : {"CRUZ JR", "CRUZ III", "IV CRUZ"}) {
        ExpectMessageWith("Please enter labels like Jr");
        EXPECT_FALSE(ValidateLastName(nullptr, Db(), name, NameKind::Last));
    }
    ExpectMessageWith("The last name ' IVANOV ' may not be spelled correctly.", QMessageBox::Yes);
    EXPECT_TRUE(ValidateLastName(nullptr, Db(), "IVANOV", NameKind::Last));
    ExpectMessageWith("The middle name ' IIDA '", QMessageBox::No);
    EXPECT_FALSE(ValidateLastName(nullptr, Db(), "IIDA", NameKind::Middle));

    EXPECT_TRUE(ValidateLastName(nullptr, Db(), "DELA CRUZ", NameKind::Last));
    EXPECT_TRUE(ValidateLastName(nullptr, Db(), " ", NameKind::Middle));
    EXPECT_FALSE(ValidateLastName(nullptr, Db(), " ", NameKind::Last));
}

TEST_F(SharedChecks, RequestNumbersRunOnFromAnEmptyCounterAndARolledBackOneIsGivenAgain)
{
    Db().Execute("DELETE FROM HEMODIALYSIS..tbNurseHemoSlip");
    EXPECT_EQ(DrawRequestNumber(Db(), "HD "), "HD1") << "no row counts as 0, and the row is made";
    Db().Execute("UPDATE HEMODIALYSIS..tbNurseHemoSlip SET RequestNum = NULL");
    EXPECT_EQ(DrawRequestNumber(Db(), "HD"), "HD1");
    EXPECT_EQ(DrawRequestNumber(Db(), "HD"), "HD2");
    {
        // The transaction is never committed, so its end at the brace rolls the counter back from
        // 3 to 2, and HD3 is free again.
        db::Transaction failed(Db());
        EXPECT_EQ(DrawRequestNumber(Db(), "HD"), "HD3");
    }
    EXPECT_EQ(DrawRequestNumber(Db(), "HD"), "HD3") << "a request that was not saved uses up no number";
    EXPECT_EQ(Db().Value("SELECT COUNT(*) FROM HEMODIALYSIS..tbNurseHemoSlip").toInt(), 1);
}

TEST(PatientNumbers, AnAdmissionIsAllDigitsAndAVisitEndsInBWhateverItsBlanks)
{
    // The two answers are not opposites: 301b, T301 and a blank text are neither, so one being
    // false does not prove the other. Blanks around a number do not matter.
    const struct
    {
        const char* IdNum;
        bool IsInPatient;
        bool IsVisit;
    } cases[] = {{"20001", true, false}, {" 20001  ", true, false}, {"301B", false, true}, {"301B   ", false, true},
                 {"301b", false, false}, {"T301", false, false},    {"", false, false},    {"   ", false, false}};
    for (const auto& row : cases) {
        EXPECT_EQ(IsInPatientNumber(row.IdNum), row.IsInPatient) << '"' << row.IdNum << '"';
        EXPECT_EQ(IsVisitNumber(row.IdNum), row.IsVisit) << '"' << row.IdNum << '"';
    }
}

TEST(ClinicalText, EachPieceKeepsItsOwnFormat)
{
    QTextEdit box;
    AppendClinicalText(box, "Allergy: ", {10, "Arial", Qt::black});
    // The angle brackets have to come out as typed, so the text must go in as plain text and not
    // as HTML. Its italics must not spread back to the first piece, which is checked from the
    // start of the box.
    AppendClinicalText(box, "<none>", {12, "Arial", Qt::red, true});
    EXPECT_EQ(box.toPlainText(), "Allergy: <none>");
    EXPECT_TRUE(box.fontItalic());
    box.moveCursor(QTextCursor::Start);
    EXPECT_FALSE(box.fontItalic());
}

} // namespace
} // namespace core
