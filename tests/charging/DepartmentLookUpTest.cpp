/*
 * Tests how a typed code becomes a revenue or department record, through two look-ups that both
 * use frmSearch as their pick list. The dialog or message that a call will raise is queued before
 * that call, because the look-up runs to its end inside it.
 */
#include "charging/clsDepartmentCode.h"
#include "support/ProgramTest.h"

namespace charging {
namespace {

using namespace test;

using DepartmentLookUp = ProgramTest;

TEST_F(DepartmentLookUp, AnExactCodeIsTakenAndEvenOnePartialMatchMustBePicked)
{
    const clsRevenueCode codes(Session());
    EXPECT_EQ(codes.ValidateRevenue(nullptr, "KM"), RevenueCode({"KM", "KIDNEY MEDICINES", "Y", true, "199"}));

    ExpectDialog("frmSearch", [](Driver& list) { list.DoubleClickRow("grdDispWindow", "LABORATORY"); });
    EXPECT_EQ(codes.ValidateRevenue(nullptr, "LABO"), RevenueCode({"LB", "LABORATORY", "Y", false, ""}));

    ExpectDialog("frmSearch", [](Driver& list) { list.Press(Qt::Key_Escape); });
    EXPECT_FALSE(codes.ValidateRevenue(nullptr, "K"));

    ExpectMessage(base::Exclamation("Item does not exists."));
    EXPECT_FALSE(codes.ValidateRevenue(nullptr, "Z'Z"));

    // The row is renamed while the list stands open, so the LB that is picked no longer has a
    // record and the look-up returns nothing.
    ExpectDialog("frmSearch", [this](Driver& list) {
        Db().Execute("UPDATE BUILD_FILE..tbCoRevenueCode SET RevenueID = 'L2' WHERE RevenueID = 'LB'");
        list.DoubleClickRow("grdDispWindow", "LABORATORY");
    });
    EXPECT_FALSE(codes.ValidateRevenue(nullptr, "LABO"));
}

TEST_F(DepartmentLookUp, TheFixedTableKnowsCapitalsOnly)
{
    const clsDepartmentCode departments(Session());
    EXPECT_EQ(departments.ValidateDepartment(nullptr, "XR"), RevenueCode({"XR", "X-RAY"}));

    // Lower-case xr misses the exact match, so the list opens and the result is the row picked
    // there, not XR.
    ExpectDialog("frmSearch", [](Driver& list) {
        EXPECT_EQ(list.Column("grdDispWindow", "Code").join(' '), "HS CS CT LB PH PT US XR");
        list.DoubleClickRow("grdDispWindow", "REHAB");
    });
    EXPECT_EQ(departments.ValidateDepartment(nullptr, "xr"), RevenueCode({"PT", "REHAB"}));
}

} // namespace
} // namespace charging
