// The procedures of database/ must agree with each other: what one posts, the others list, total and cancel once.
#include "support/Printers.h"
#include "support/TestDatabase.h"

namespace db {
namespace {

// The helpers below post to this one admission and slip, so the charges within a test add up on
// the same totals.
const QString HospNum = "100002";
const QString IdNum = "302B";
const QString Slip = "C2000K";

class Procedures : public testing::Test
{
protected:
    Rows Call(const QString& procedure, const Arguments& arguments = {})
    {
        return m_db.Call("HEMODIALYSIS.." + procedure, arguments);
    }

    // Keeps the order of the rows, so a comparison also checks how the procedure sorts. A column
    // is given by name or by index.
    static QStringList ColumnOf(const Rows& rows, const Column& column)
    {
        QStringList cells;
        for (const Row& row : rows)
            cells << row.Text(column);
        return cells;
    }

    // Posts a quantity of one under the shared slip; the procedure and the department decide what
    // kind of line it becomes.
    void PostLine(const QString& procedure, const QString& department, const QString& item, double amount)
    {
        Call(procedure,
             {HospNum, IdNum, item, amount, 1,  test::StartOfTest, department, "X", "1001", item, "O", "D", "OPD",
              "",      "101", Slip, "",     "", "DR. ALMEDA",      ""});
    }

    // A dialyzer charged alone, or one that the package line pays for.
    void MoveDialyzer(int quantity, const QString& dosage, const QString& package)
    {
        // A quantity of 1 takes a dialyzer from the stock for 1200, and -1 puts it back for -1200.
        m_db.Call("INVENTORY..Client_AppendStockCard",
                  {HospNum, IdNum,    "8001",          test::StartOfTest,
                   Slip,    quantity, quantity * 1200, "1001",
                   dosage,  "200",    "OPD",           "CS",
                   "CS",    "O",      package,         package.isEmpty() ? "A" : "P",
                   "KU",    "101",    "DR. ALMEDA",    "KS"});
        // The tag goes to each stock line of item 8001 on the slip, not just to the new one. A
        // later charge without a package therefore clears the tag of the package's dialyzer too.
        m_db.Execute("UPDATE INVENTORY..tbInvStockCard SET PackageID = ? WHERE ItemID = '8001' AND RefNum = ?",
                     {package, Slip});
    }

    // A dialyzer charged alone needs both steps: the stock card moves the stock, the log book line
    // goes with it for the same 1200.
    void PostDialyzerAlone()
    {
        MoveDialyzer(1, "", "");
        PostLine("spkidney_Append_LogBook", "KU", "8001", 1200);
    }

    void MovePackageItems(int sign)
    {
        // With 1 this books the package's items, a treatment of 2500 and a dialyzer of 1200; with
        // -1 it books the same lines reversed. The package's own line of 4500 is posted and
        // cancelled apart from them.
        Call("spKidney_AppendChargingNew", {HospNum, IdNum, "101", sign * 2500, sign, test::StartOfTest, "HD", "X",
                                            "1001", "TREATMENT", "O", "D", "OPD", "", "101", Slip, "", "", "HD01"});
        MoveDialyzer(sign, "PRN", "HD01");
    }

    void PostPackage()
    {
        MovePackageItems(1);
        PostLine("spKidney_Append_Charging", "HP", "HD01", 4500);
    }

    void Cancel(const QString& department, const QString& item, double amount)
    {
        Call("spKidney_UpdateCharging", {HospNum, IdNum, item, amount, 1, test::StartOfTest, department, "1001", "O",
                                         "C", "OPD", Slip, "", "WRONG"});
    }

    // Saves a version 2 sheet with every other field empty.
    void SaveSheet(const QString& request, const QString& slip, const QString& item)
    {
        // The procedure takes 130 values by position, so the whole list is filled with null texts
        // first and five places are then set. Indexes count from 0: 128 and 129 are the last two.
        Arguments values(130, QString());
        values[0] = request;
        values[1] = HospNum;
        values[2] = IdNum;
        values[128] = slip;
        values[129] = item;
        Call("spSaveHemoTreatmentSheet", values);
    }

    // The slip's total, which the admission's total and the list of charges must both equal.
    double Total()
    {
        const double total =
            Call("List_All_KidneyCharges_TotalAmountPerChargeSlip", {HospNum, IdNum, "KS", Slip})[0].Number("Amount");
        double listed = 0;
        for (const Row& row : Call("List_All_KidneyCharges", {HospNum, IdNum, "KS"}))
            listed += row.Number("Amount");
        // A difference fails the test but does not end it, and the slip's total is returned all
        // the same.
        EXPECT_EQ(listed, total);
        EXPECT_EQ(Call("List_All_KidneyCharges_TotalAmount", {HospNum, IdNum, ""})[0].Number("Amount"), total);
        return total;
    }

    double Standing(const QString& department, const QString& item)
    {
        return Call("spKidney_VerifyCharges", {IdNum, item, Slip, department})[0].Number("Amount");
    }

    // The sample starts with 80 in stock, so one charged dialyzer leaves 79.
    int Dialyzers() { return m_db.Call("INVENTORY..Client_GetDrug", {"200", "8001"})[0].Integer("StockOnHand"); }
    Rows Awaiting() { return Call("spKidney_ListKidneyPatient", {"1", "peña", test::StartOfTest.date()}); }

    test::TestDatabase m_db;
};

TEST_F(Procedures, CancelledStockLineStandsAtZeroAndIsRestocked)
{
    PostDialyzerAlone();
    EXPECT_EQ(Total(), 1200);
    EXPECT_EQ(Standing("KU", "8001"), 1200);
    EXPECT_EQ(Dialyzers(), 79);
    // A dialyzer alone is no treatment, so nobody waits for a sheet.
    EXPECT_TRUE(Awaiting().IsEmpty());

    // Cancelling posts an opposite line. The charge can still be found, with an amount of 0, and
    // the stock is back at 80.
    MoveDialyzer(-1, "", "");
    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(Standing("KU", "8001"), 0);
    EXPECT_EQ(Dialyzers(), 80);
}

TEST_F(Procedures, PackageCountsOnceBesideOneOfItsItemsChargedAlone)
{
    // The package has to be posted first, or there would be no tagged dialyzer for the second
    // charge to clear.
    PostPackage();
    PostDialyzerAlone(); // its empty package tag lands on the package's dialyzer too
    // 4500 for the package and 1200 for the dialyzer alone. The package's own items, 2500 and
    // 1200, must not be added again.
    EXPECT_EQ(Total(), 5700);
    EXPECT_EQ(ColumnOf(Call("Get_Package_Charges", {HospNum, IdNum, "KS"}), "Amount"), QStringList{"4500"});
    // Both items are still listed under the package, although the dialyzer has lost its tag.
    EXPECT_EQ(ColumnOf(Call("List_All_KidneyCharges_Package", {HospNum, IdNum, "KS", "HD01"}), 1),
              QStringList({"101", "8001"}));
    EXPECT_EQ(Awaiting().Count(), 1);

    // Takes back the items and then the package's line. What stays is the 1200 of the dialyzer
    // charged alone, and no treatment is waiting any more.
    MovePackageItems(-1);
    Cancel("HP", "HD01", 4500);
    EXPECT_EQ(Total(), 1200);
    EXPECT_TRUE(Awaiting().IsEmpty());

    MoveDialyzer(-1, "", "");
    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(Dialyzers(), 80);
}

TEST_F(Procedures, TreatmentAwaitsExactlyOneSheet)
{
    PostDialyzerAlone();
    PostLine("spKidney_Append_Charging", "HD", "101", 2500);
    ASSERT_EQ(Awaiting().Count(), 1);
    // The request number has to be read now, because saving the sheet takes the patient off this
    // list.
    const QString request = Awaiting()[0].Text(2);

    // An empty request number saves a new sheet for the treatment on the slip. Both lines of the
    // slip, treatment and dialyzer, are then marked R, and a second new sheet for the same
    // treatment is refused.
    SaveSheet("", Slip, "101");
    EXPECT_TRUE(Awaiting().IsEmpty());
    EXPECT_EQ(m_db.Count("HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = ? AND Recordstatus = 'R'", {Slip}), 2);
    EXPECT_EQ(ColumnOf(Call("spSearchPatientsWithResult", {"PE"}), 0), QStringList{HospNum});
    EXPECT_EQ(Call("spretrieveresults", {request})[0].Text("PatientName"), "PEÑA, MARIA LUISA ROBLES");
    EXPECT_THROW(SaveSheet("", Slip, "101"), Error);

    // With the request number the existing sheet is saved again, this time without slip and item.
    // The patient still has one result, and it keeps its slip.
    SaveSheet(request, "", "");
    EXPECT_EQ(ColumnOf(Call("spGetResults", {HospNum}), "CHARGESLIP"), QStringList{Slip});
}

TEST_F(Procedures, RegistrationMovesFromTheCurrentListToThePreviousPatients)
{
    const auto save = [&](const QString& idNum, const QString& isRegistered) {
        // An unfilled date mask and a date with a blank after it are passed as they are, and the
        // procedure has to accept both.
        Call("spHemo_SaveHemoMaster", {"100012", idNum, "14", "C", "100012", "O", "1001", isRegistered, "101", "", "",
                                       "  /  /    ", "N", "", "", "", "03/12/2025 "});
    };
    // The admission is saved first without the mark and then with Y. While 308B is registered, the
    // same patient can't be registered under 309B, and the list shows 308B once.
    save("308B", "");
    save("308B", "Y");
    EXPECT_THROW(save("309B", "Y"), Error);
    EXPECT_EQ(ColumnOf(Call("spHemo_LoadPatientList", {"nav", "", ""}), "Admission #"), QStringList{"308B"});

    // Discharging takes the patient off the current list. The previous patients, asked for by the
    // day of the test, then show the number 14 that was saved above.
    Call("spDischargeHemoPatients", {"100012", "308B", test::StartOfTest, "1001", "2", "1", "4", "", "", ""});
    EXPECT_TRUE(Call("spHemo_LoadPatientList", {"", "100012", ""}).IsEmpty());
    EXPECT_EQ(ColumnOf(Call("sp_ListPrevious_HemoPatient", {"O", "", "", "", "03/12/2025"}), "HemoNum"),
              QStringList{"14"});
}

TEST_F(Procedures, OldBalanceIsWhatDischargedVisitsLeftUnpaid)
{
    // Of the four patients just 100014 owes something, 2300. The others must get a row with 0 and
    // not an empty result, since the first row is read without a check.
    for (const auto& [hospNum, owed] : {std::pair{"100014", 2300}, {"100015", 0}, {"100016", 0}, {"100001", 0}})
        EXPECT_EQ(m_db.Call("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts", {hospNum})[0].Number(0), owed);
}

} // namespace
} // namespace db
