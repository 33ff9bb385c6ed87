// A hospital that has these databases already keeps its own versions of the procedures that the unit shares with it.
// Here they do only what the program may rely on: the request cancellation and the revoke answer no row, and the
// logbook takes a stock line's logbook line and nothing more. On such a database each save still works once, and is
// refused the second time with nothing written.
#include "assessment/frmAssessStatus.h"
#include "assessment/frmCancellation.h"
#include "charging/ChargeWindow.h"
#include "supplies/SupplyWindows.h"
#include "supplies/frmReturn.h"

namespace {

using namespace test;

// Puts three bare stored procedures in place of the unit's own, then drives the windows through a
// cancellation, a revocation, a return and a charge. The replaced procedures check nothing: each
// does a plain UPDATE or INSERT and answers no row, so a refusal has to come from elsewhere. The
// first three tests let one save through and then try it again from a stale window or with the
// same item. A snapshot from Db().Contents() taken before the repeated attempt must still match
// after it, and in the first two tests the counted calls show that the refusal came before the
// procedure ran.
const QMap<QString, QString> HospitalsOwn{{"HEMODIALYSIS/spKidney_CancelRequest.sql", R"(USE HEMODIALYSIS;
GO
CREATE PROCEDURE spKidney_CancelRequest @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbKidneyRequest SET CancelDate = GETDATE() WHERE CAST(RequestNum AS varchar(20)) = @RequestNum;
END;
GO
)"},
                                          {"HEMODIALYSIS/spKidney_AssessRevoke.sql", R"(USE HEMODIALYSIS;
GO
CREATE PROCEDURE spKidney_AssessRevoke
    @Key varchar(20), @RefNum varchar(20), @HospNum varchar(20), @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE BILLING..tbCashAssessment SET Status = 'R', RevokedBy = @UserID, RevokeDate = GETDATE()
    WHERE Refnum = @RefNum;
END;
GO
)"},
                                          {"HEMODIALYSIS/spkidney_Append_LogBook.sql", R"(USE HEMODIALYSIS;
GO
CREATE PROCEDURE spkidney_Append_LogBook
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @Amount money, @Quantity float, @TransDate datetime,
    @RevenueID varchar(20), @RecordStatus varchar(1), @UserID varchar(20), @Description varchar(max),
    @PatientType varchar(1), @ChargeType varchar(1), @RoomID varchar(20), @DeptLabel varchar(20), @DoctorID varchar(50),
    @RefNum varchar(20), @Unused varchar(max), @RequestNum varchar(20), @DoctorName varchar(max), @PackageID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (IdNum, ItemID, RefNum) VALUES (@IdNum, @ItemID, @RefNum);
END;
GO
)"}};

class HospitalProcedures : public SupplyWindows
{
protected:
    // GoogleTest builds a new fixture for each test, so the bare procedures are in place before
    // any window of the test opens.
    HospitalProcedures() { Db().ReplaceRoutines(HospitalsOwn); }

    QString Billed(const QString& refNum, const QString& item)
    {
        // SUM over no rows is NULL in SQL, so an answer of "0" also tells that the slip has rows
        // for the item and that they add up to nothing.
        return Db().Value("SELECT SUM(Amount) FROM BILLING..vwPatientCharges WHERE RefNum = ? AND ItemID = ?",
                          {refNum, item});
    }
};

TEST_F(HospitalProcedures, ARequestIsCancelledOnceThoughTwoWorkstationsLoadedIt)
{
    // Declared before both windows so that it is destroyed after them. A widget on the stack must
    // go before its Qt parent, which would otherwise delete it a second time.
    QWidget owner;
    assessment::frmCancellation first(&owner, Session());
    assessment::frmCancellation second(&owner, Session());
    // Both windows load the request before either saves, so the second goes on holding the request
    // as it stood while still open.
    for (assessment::frmCancellation* window : {&first, &second}) {
        window->LoadRequest("1");
        window->show();
    }
    Driver(first).Click("cmdSave");
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(Billed("C1008K", "301"), "0");
    EXPECT_EQ(Db().Count("HEMODIALYSIS..tbKidneyRequest WHERE CancelDate IS NOT NULL AND RefNum = 'C1008K'"), 1);

    Driver late(second);
    // Taken after the first window's save, so that whatever the second window wrote would show as
    // a difference.
    const auto before = Db().Contents();
    ExpectMessage(base::Exclamation("This request is no longer open. Nothing was posted."));
    late.Click("cmdSave");
    EXPECT_TRUE(late.IsOpen());
    EXPECT_EQ(Db().Contents(), before);
    // One call of each procedure for two clicks on Save: the late window stops before it posts the
    // reversing charges, not just before it marks the request.
    EXPECT_EQ(Db().CallsOf("spGlobal_SaveCharges").size(), 1);
    EXPECT_EQ(Db().CallsOf("spKidney_CancelRequest").size(), 1);
    ExpectMessage(base::Question("Abandon current entry?"), QMessageBox::Yes);
    late.Click("cmdClose");
}

TEST_F(HospitalProcedures, AnAssessmentIsRevokedOnceAndNotOnceTheCashierHasIt)
{
    // A Qt widget can be neither copied nor moved, so the vector owns pointers. The widgets also
    // keep their addresses as it grows, and the drivers were built on references to them.
    std::vector<std::unique_ptr<assessment::frmAssessStatus>> windows;
    std::vector<Driver> lists;
    for (int workstation = 0; workstation < 2; ++workstation) {
        lists.emplace_back(*windows.emplace_back(std::make_unique<assessment::frmAssessStatus>(nullptr, Session())));
        lists.back().ClickRow("grdTable", "KS1204");
    }
    // The answers are queued in the order in which the boxes come up, and before the click,
    // because the boxes open while the click is still being handled.
    const auto revoke = [&](Driver& list, const QString& outcome) {
        ExpectMessage(base::Question("Are you sure to revoke?"), QMessageBox::Yes);
        ExpectValidation(Nurse);
        ExpectMessage(outcome);
        list.Click("cmdRevoke");
    };

    // The cashier takes the payment after both lists were read.
    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR5011' WHERE Refnum = 'KS1204'");
    // Taken after the cashier's UPDATE, which is the test's own write and must not count as one of
    // the window's.
    auto before = Db().Contents();
    revoke(lists[0], "Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER..");
    EXPECT_EQ(Db().Contents(), before);

    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = NULL WHERE Refnum = 'KS1204'");
    // Enter in the empty search box reads the list again, now without the receipt number, and the
    // row has to be chosen anew.
    lists[0].Fill("txtEntry", "\n");
    lists[0].ClickRow("grdTable", "KS1204");
    revoke(lists[0], "Assessment has been revoked.");
    // The hospital's procedure goes by Refnum alone, so one call marks both rows of the slip, with
    // the user who validated it.
    EXPECT_EQ(Db().Count("BILLING..tbCashAssessment WHERE Refnum = 'KS1204' AND Status = 'R' AND RevokedBy = '1002'"),
              2);
    EXPECT_EQ(AuditTrail(), QStringList({"1002: Cancel Assessment : 1;"}));

    // The second list has not been read again since the start, so its row still shows the
    // assessment as it was before the payment and the revocation.
    before = Db().Contents();
    revoke(lists[1], "This assessment has been revoked already.");
    EXPECT_EQ(Db().Contents(), before);
    // Three attempts and one call: neither the paid nor the revoked assessment got as far as the
    // procedure.
    EXPECT_EQ(Db().CallsOf("spKidney_AssessRevoke").size(), 1);

    for (Driver& list : lists) {
        ExpectMessage(base::Question("Are you sure to close this program?", "OPD Registration System"));
        list.Click("cmdClose");
    }
}

TEST_F(HospitalProcedures, AReturnIsSentOnceAndRefusedTheSecondTime)
{
    Driver& window = Open<supplies::frmReturn>(supplies::RequestKind::Pharmacy, Bautista);
    ReturnItem(*this, window, "7001", "1");
    EXPECT_EQ(Line("flexMSEntry", 0), "C2001K|7001|HEPARINEX 5,000 IU VIAL 5,000 IU/ML|3|1|116|200.00|");
    ExpectReturnValidation();
    window.Click("cmdPrintSave");
    EXPECT_EQ(Db().Value("SELECT CONCAT(ChargeSlip, ' ', ItemID, ' ', Quantity, ' ', Amount, ' ', CreditMemo) "
                         "FROM INVENTORY..tbPharmaCommunication WHERE CreditMemo = '5004'"),
              "C2001K 7001 1 200 5004");

    // The same item is picked again in the same window. The refusal comes at the choice of the
    // item, so the entry line stays at its eight empty cells and no credit memo is begun.
    const auto before = Db().Contents();
    ExpectDialog("frmIssuedItems", [](Driver& list) {
        list.ClickRow("grdDispWindow", "7001");
        list.Type("\n");
    });
    ExpectMessage(base::Information("Pending return request was detected for this item with the same chargeslip.",
                                    "Notification"));
    window.Type("\n");
    EXPECT_EQ(Line("flexMSEntry", 0), "|||||||");
    EXPECT_EQ(Db().Contents(), before);

    // Ten tablets billed alone for 125.00 and two more that a package line pays for, on one slip: what comes back is
    // credited at what was billed.
    Db().Call("INVENTORY..Client_AppendStockCard",
              {"100005", "20002", "7005", "", "C2001K", 2, 25, "1001", "TID", "20", "ICU1", "PH", "D", "I"});
    // The highest sequence number is the row just appended, which becomes the part that the
    // package pays for.
    Db().Execute("UPDATE INVENTORY..tbInvStockCard SET LinePackageID = 'HD02', IsCovered = 1 "
                 "WHERE SequenceNumber = (SELECT MAX(SequenceNumber) FROM INVENTORY..tbInvStockCard)");
    ReturnItem(*this, window, "7005", "12");
    // Both issues cost 12.50 a tablet, so twelve at that price would be 150.00. The two covered
    // ones were not billed, which leaves the 125.00 of the other ten.
    EXPECT_EQ(window.Row("flexMSEntry", 0).value(6), "125.00");
    ExpectReturnValidation();
    window.Click("cmdPrintSave");
    EXPECT_EQ(Db().Value("SELECT CONCAT(ItemID, ' ', Quantity, ' ', Amount) FROM INVENTORY..tbPharmaCommunication "
                         "WHERE CreditMemo = '5005'"),
              "7005 12 125");
}

// The supply room's location serves its own department too: the line stands under its own, for its doctor, on the
// unit's slip.
TEST_F(HospitalProcedures, AStockLineIsBilledUnderItsDepartmentForItsDoctor)
{
    charging::frmCharge charges(nullptr, Session(), HmoMember);
    Driver window(charges);
    window.Type("ku\n8002\n\n1\n");
    window.Fill("txtDoctorID", "102\n");
    ExpectValidation(Nurse);
    ExpectReport(*this, "Print ChargeSlip", [](const QString& text) {
        EXPECT_THAT(text, testing::AllOf(HasText("Doctor | DR. BEATRIZ CASTAÑEDA"),
                                         HasText("KU | 8002 | BLOOD LINE SET | 1 | 385.00 | 385.00")));
    });
    window.Click("vkCommand1_5");
    EXPECT_EQ(Db().Value("SELECT CONCAT(DepartmentID, ' ', DoctorID, ' ', DoctorName, ' ', StationID) "
                         "FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C1009K'"),
              "KU 102 DR. BEATRIZ CASTAÑEDA KS");
    // The hospital's procedure inserts one row a call, so a count of 1 means that it was called
    // once for the line.
    EXPECT_EQ(Db().Count("HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = 'C1009K' AND ItemID = '8002'"), 1);
}

} // namespace
