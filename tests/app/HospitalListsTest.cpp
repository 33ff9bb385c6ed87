// At a hospital that has these databases, the lists of charges are the hospital's own. The package that they give a
// stock line is the one that its stock card tags the item with on the slip, and the posting of a package tags every
// row of its item there, a set charged alone beside it too; a package's list of items goes by that tag. Every list
// still cancels a line's own units, whatever package it shows the line under.
#include "charging/ChargeWindow.h"
#include "receivables/frmListReceivable.h"
#include "receivables/frmPostReceivable.h"

#include <QFile>

namespace {

using namespace test;

// Our own body of a list, choosing its rows or giving their package by the stock card's tag instead.
std::pair<QString, QString> ByTag(const QString& file, const std::vector<std::pair<QString, QString>>& changes)
{
    QFile script(db::EmbeddedOptions().Scripts + "/" + file);
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + file).toStdString());
    QString body = QString::fromUtf8(script.readAll());
    for (const auto& [ours, hospitals] : changes) {
        if (!body.contains(ours))
            throw std::logic_error(("the list no longer reads " + ours).toStdString());
        body.replace(ours, hospitals);
    }
    return {file, body};
}

// Our list of charges entered gives the tag already, as a hospital's does.
QMap<QString, QString> HospitalsLists()
{
    return {
        ByTag("HEMODIALYSIS/List_All_KidneyCharges.sql", {{"PackageTag AS PackageID", "PackageTag AS PackageID"}}),
        ByTag("HEMODIALYSIS/List_All_KidneyCharges_Package.sql",
              {{"PackageID = @PackageID AND PackageID <> ''", "PackageTag = @PackageID"},
               {"LocationID, PackageID,", "LocationID, PackageTag AS PackageID,"}}),
        ByTag("HEMODIALYSIS/spHemo_ShowReceivable.sql", {{"c.PackageID AS [Package]", "c.PackageTag AS [Package]"}})};
}

constexpr char SetAloneAndPackageLine[] = "ku\n8002\n\n\nhp\nhd01\n\n\n";

class HospitalLists : public ChargeWindow
{
public:
    HospitalLists() { Db().ReplaceRoutines(HospitalsLists()); }

    // What the slip still bills of the item, and how many of it stand on the slip.
    QString Standing(const QString& slip, const QString& item)
    {
        return Db().Value("SELECT CONCAT(SUM(BilledAmount), ' ', SUM(Quantity)) FROM BILLING..vwPatientCharges "
                          "WHERE RefNum = ? AND ItemID = ?",
                          {slip, item});
    }

    void ExpectCancellation(const QString& question = "Are you sure you want to Cancel this Charge?")
    {
        ExpectMessage(question, QMessageBox::Yes);
        ExpectValidation(Nurse, "Entered by mistake");
    }

    // The charge window's line that shows the cell, from the list of charges or from a package's list of items.
    void CancelInChargeWindow(const core::Patient& patient, const QString& cell, const QString& package = {})
    {
        Driver& window = Open(patient);
        window.Click("vkCommand1_3");
        if (!package.isEmpty()) {
            window.Choose("SSTab1", "Pac&kage Charges");
            window.ClickRow("mshflexPackage", package);
        }
        window.ClickRow(package.isEmpty() ? "mshflexList" : "mshflexPackageList", cell);
        ExpectCancellation();
        window.Click("vkcmdOption_1");
    }

    void CancelInListOfReceivables(const core::Patient& patient, const QString& cell)
    {
        ExpectDialog("frmListReceivable", [&](Driver& list) {
            list.ClickRow("grdCharges", cell);
            ExpectMessage("Are you sure you want to Cancel this item?", QMessageBox::Yes);
            ExpectMessage(base::Information("Receivable charges has been revoked.", "Message Alert"));
            list.Click("cmdCancel");
            list.Press(Qt::Key_Escape);
        });
        receivables::ShowListReceivable(nullptr, Session(), {.Patient = patient, .ChosenType = patient.Type});
    }
};

// A blood line set charged alone beside HD01 as a line: the hospital's lists give it under HD01, and HD01's list of
// items shows it among its own. Each list cancels the set that was charged alone, and HD01's cancellation leaves it.
struct Road
{
    const char* Name;
    void (*Cancel)(HospitalLists& test);
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.Name;
}

class EachList : public HospitalLists, public testing::WithParamInterface<Road>
{
};

TEST_P(EachList, CancelsTheSetChargedAloneBesideAPackageLineAsItself)
{
    const int sets = OnHand("8002");
    Open(HmoMember).Type(SetAloneAndPackageLine);
    Save();
    ASSERT_EQ(Billed("C1009K"), "5695");
    ASSERT_EQ(
        Db().Count("INVENTORY..tbInvStockCard WHERE RefNum = 'C1009K' AND ItemID = '8002' AND PackageID = 'HD01'"), 2);

    GetParam().Cancel(*this);
    EXPECT_EQ(Billed("C1009K"), "5310");
    EXPECT_EQ(Standing("C1009K", "8002"), "0 1"); // the one that HD01 pays for
    EXPECT_EQ(OnHand("8002"), sets - 1);
    EXPECT_EQ(PackagesListed()["HD01"], "5310.00");

    Window().Choose("SSTab1", "&Individual Charges");
    Window().ClickRow("mshflexList", "HD01");
    ExpectCancellation();
    Window().Click("vkcmdOption_1");
    EXPECT_EQ(Billed("C1009K"), "0");
    EXPECT_EQ(Standing("C1009K", "8002"), "0 0");
    EXPECT_EQ(OnHand("8002"), sets);
}

const Road Roads[] = {
    {"ListOfCharges", [](HospitalLists& test) { test.CancelInChargeWindow(HmoMember, "8002"); }},
    {"PackagesItems", [](HospitalLists& test) { test.CancelInChargeWindow(HmoMember, "385.00", "HD01"); }},
    {"ListOfReceivables", [](HospitalLists& test) { test.CancelInListOfReceivables(HmoMember, "8002"); }},
};

INSTANTIATE_TEST_SUITE_P(Hospital, EachList, testing::ValuesIn(Roads), testing::PrintToStringParamName());

// HD02 loaded item by item, then HD01 as a line: HD01's tag lies on HD02's set too. Cancelled from the list of charges
// and from the list of receivables, the set goes back as HD02's, and from HD01's own list as the one that HD01 pays
// for.
TEST_F(HospitalLists, ALoadedPackagesSetUnderAnotherPackagesTagGoesBackAsItsOwnPackages)
{
    ExpectMessageWith("You have selected");
    Open(HmoMember).Type("hd02\nhp\nhd01\n\n\n");
    Save();
    const QString billed = Billed("C1009K");
    ASSERT_EQ(PackagesListed()["HD02"], "2520.00");

    CancelInChargeWindow(HmoMember, "8002");
    auto packages = PackagesListed();
    EXPECT_EQ(packages["HD02"], "2170.00");
    EXPECT_EQ(packages["HD01"], "5310.00");
    EXPECT_EQ(Db().Value("SELECT CONCAT(LinePackageID, ' ', IsCovered) FROM INVENTORY..tbInvStockCard "
                         "WHERE RefNum = 'C1009K' AND ItemID = '8002' AND Quantity < 0"),
              "HD02 0");

    CancelInChargeWindow(HmoMember, "8002", "HD01");
    EXPECT_EQ(Standing("C1009K", "8002"), "0 0");
    EXPECT_EQ(Billed("C1009K").toDouble(), billed.toDouble() - 350);
}

// Receivable entry lists the charges of a late patient as the charge window does: there the set charged alone is at
// the price of HD01's own.
TEST_F(HospitalLists, ReceivableEntrysListCancelsTheSetChargedAloneAsItself)
{
    receivables::frmPostReceivable entry(nullptr, Session());
    Driver window(entry);
    window.Click("optType_0");
    ExpectDialog("frmARPatients", [](Driver& search) { search.DoubleClickRow("grdTable", "201B"); });
    window.Fill("txtPxName", "faja\n");
    window.Fill("txtDoctorID", "102\n");
    window.Type(SetAloneAndPackageLine);
    ExpectValidation(Nurse);
    window.Click("vkCommand1_0");
    ASSERT_EQ(Billed("C1009K"), "4850");
    const int sets = OnHand("8002");

    window.Click("vkCommand1_3");
    window.ClickRow("mshflexList", "8002");
    ExpectCancellation();
    window.Click("vkcmdOption_1");
    EXPECT_EQ(Billed("C1009K"), "4500");
    EXPECT_EQ(Standing("C1009K", "8002"), "0 1");
    EXPECT_EQ(OnHand("8002"), sets + 1);
}

} // namespace
