#include "SupplyWindows.h"
#include "supplies/frmRequestEntry.h"

namespace supplies {
namespace {

using namespace test;

class RequestEntry : public SupplyWindows
{
protected:
    Driver& OpenEntry(RequestKind kind, const core::ChartPatient& patient = Bautista)
    {
        return Open<frmRequestEntry>(kind, patient);
    }
    QString Line(int row) { return SupplyWindows::Line("mshflexEntry", row); }
    int LineCount() { return Window().RowCount("mshflexEntry"); }
};

TEST_F(RequestEntry, SuppliesAreTypedPricedAndNumbered)
{
    Driver& window = OpenEntry(RequestKind::CentralSupply);
    EXPECT_EQ(window.Window().windowTitle(), "Central Supply Request Entry");
    EXPECT_EQ(window.Text("lblMessage"), "Type Item Code or first 4 letters of Item Name then Press <Enter>....");
    window.Type("8001\n3\nFOR TODAY\n");
    ExpectDialog("frmListDrugs", [](Driver& list) { list.Type("\n"); });
    window.Type("blood\n2\n\n");
    EXPECT_EQ(Line(0), " 1|8001|DIALYZER, HIGH FLUX||3|3960|FOR TODAY");
    EXPECT_EQ(Line(1), " 2|8002|BLOOD LINE SET||2|770|");
    EXPECT_EQ(Line(2), " 3||||||");
    window.Screenshot("-typed");
}

} // namespace
} // namespace supplies
