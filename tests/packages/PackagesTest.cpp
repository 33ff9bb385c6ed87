/*
 * Checks how a package becomes charge lines: loaded directly, picked in the admission or the
 * generic dialog, or copied from a PackageChoice, and also the choice of a specimen and the
 * breakdown of a slip. A picker test first sets stock, settings or packages through Db(), then
 * hands over an answer that operates the dialog while the picker runs. What the picker returns is
 * flattened by Texts, so that whole lines can be compared at once. Messages and nested dialogs
 * have to be announced before the click that raises them.
 */
#include "packages/Pickers.h"
#include "packages/clsBuildPack.h"
#include "packages/frmListPackageCharges.h"
#include "packages/frmSpecimenEntry.h"
#include "support/ProgramTest.h"

namespace packages {
namespace {

using namespace test;

const QString Packages = "mshflexPackage";
const QString Items = "mshflexPackageItems";
const QString AcceptButton = "cmdOption1";
const QString ExitButton = "cmdOption0";
const QString Repeated = "Package was previously added to the list of charges.";
const QString Mixed = "Please don't mix two or more packages in a single chargeslip.";

// Empty fields keep their place between the bars. In "KM|7001|BID|2|150|300||199|AP01||" the item
// 7001 has dosage BID, quantity 2, unit price 150, amount 300, no Stat, location 199 and package
// AP01, with neither specimen nor laboratory section.
QStringList Texts(const PackageLines& lines)
{
    QStringList texts;
    for (const PackageLine& l : lines) {
        texts << QStringList({l.RevenueID, l.ItemID, l.Dosage, l.Quantity, l.UnitPrice, l.Amount, l.Stat, l.LocationID,
                              l.PackageCode, l.SpecimenID, l.LabSectionID})
                     .join('|');
    }
    return texts;
}

// One text for each line; "<none>" when the picker gave no answer.
QStringList Texts(const std::optional<PickedPackage>& picked)
{
    // No answer and an answer without lines are different results: leaving the dialog gives the
    // first, while the admission picker gives the second for a repeated package.
    return picked ? Texts(picked->Lines) : QStringList("<none>");
}

using PackageLoader = ProgramTest;

TEST_F(PackageLoader, GivesOneOrdinaryChargeLineForEachItem)
{
    // The doubled quote stores the code O'K, which the loader has to find again. The four rows
    // cover a price that doesn't divide evenly, a quantity of zero, an item number with leading
    // zeros and a row of nulls.
    Db().Execute("INSERT INTO HEMODIALYSIS..tbHemoPackage (PackageCode, PackageName, RevenueID, ItemID, Quantity, "
                 "Amount) VALUES ('O''K', 'MIXED', 'KM', '7001', 3, 100), ('O''K', 'MIXED', 'LB', '301', 0, 350), "
                 "('O''K', 'MIXED', 'KU', '00123', 2, 25), ('O''K', 'MIXED', NULL, NULL, NULL, NULL)");
    const clsBuildPack loader(Db());
    const LoadedPackage package = loader.LoadPackage("O'K");
    EXPECT_EQ(package.strDescription, "MIXED");
    // The unit price is amount by quantity: 100 / 3 and 25 / 2 = 12.5. A quantity of 0 gives price
    // 0 and keeps the amount of 350, and the row of nulls still yields a line.
    EXPECT_EQ(Texts(package.Lines),
              QStringList({"KM|7001||3|33.3333333333333|100|N|199|O'K||", "LB|301||0|0|350|N||O'K||",
                           "KU|00123||2|12.5|25|N|200|O'K||", "||||||N||O'K||"}));
    EXPECT_EQ(loader.LoadPackage("HD01").Lines.at(1).Description, "DIALYZER, HIGH FLUX");

    EXPECT_TRUE(loader.ValidateCode("HD02"));
    // "HD" is merely the beginning of existing codes, so the whole code has to match; loading it
    // gives no lines rather than an error.
    EXPECT_FALSE(loader.ValidateCode("HD"));
    EXPECT_TRUE(loader.LoadPackage("HD").Lines.empty());
}

TEST_F(PackageLoader, KnowsLocationsAndTheCallThatSavesAnItem)
{
    const clsBuildPack loader(Db());
    EXPECT_EQ(loader.GetLocationID("KU"), QString("200"));
    // An empty location and std::nullopt differ: LB is known but has no location, whereas ZZ is
    // not known at all.
    EXPECT_EQ(loader.GetLocationID("LB"), QString());
    EXPECT_EQ(loader.GetLocationID("ZZ"), std::nullopt);
    // The second argument takes the sixth place, so "6" gives way to "E" and the other nine values
    // stay where they were.
    EXPECT_EQ(clsBuildPack::spBuildPackage({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "E").Values,
              db::Arguments({"1", "2", "3", "4", "5", "E", "7", "8", "9", "10"}));
}

class PackagePicker : public ProgramTest
{
protected:
    // The answer is registered before the picker is called, because the call returns only when the
    // dialog has closed.
    std::optional<PickedPackage> Admission(const Answer& answer, const HeldLines& held = {},
                                           EntryMode mode = EntryMode::Charge)
    {
        ExpectDialog("frmListPackage", answer);
        return PickAdmissionPackage(nullptr, Session(), held, mode);
    }

    std::optional<PickedPackage> Generic(const Answer& answer, const HeldLines& held = {},
                                         ChargesType type = ChargesType::Assessment)
    {
        ExpectDialog("frmOPDPackage", answer);
        return PickGenericPackage(nullptr, Session(), held, type);
    }

    // Clicks AP01 and Accept; a message, if one is given, must follow.
    Answer Accepting(const QString& message = {}, bool staysOpen = false)
    {
        // The answer runs after Accepting has returned, so message and staysOpen are captured by
        // copy; references to them would dangle.
        return [=, this](Driver& dialog) {
            dialog.ClickRow(Packages, "AP01");
            if (!message.isEmpty())
                ExpectMessage(message);
            dialog.Click(AcceptButton);
            // A refusal that leaves the dialog open needs this second click, or the picker would
            // never return. Its result is then no answer.
            if (staysOpen)
                dialog.Click(ExitButton);
        };
    }

    void SetHeparinStock(int onHand)
    {
        // The condition names no location, so the item gets the same stock wherever it is kept.
        Db().Execute("UPDATE INVENTORY..tbInvent SET OnHand = ? WHERE ItemID = '7001'", {onHand});
    }
};

TEST_F(PackagePicker, CopiesTheMarkedItemsByKeyboardAndLogsIt)
{
    Start();
    const auto picked = Admission([](Driver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(AcceptButton));
        dialog.Type("\n"); // the first package is current as the list opens
        EXPECT_EQ(dialog.Text("lblInfo1"), "FIRST DIALYSIS SESSION");
        // The gross covers all five items, marked or not: 2400 + 1100 + 300 + 300 + 260 = 4360.
        // Item 202, worth 260, is not marked at first.
        EXPECT_EQ(dialog.Text("lblInfo2"), "Gross: 4360.00");
        // A blank flips the mark of the current item. Down reaches the second item, 8001, and
        // unmarks it; End reaches the last, 202, and marks it. That is why the lines below lack
        // 8001 and include 202.
        dialog.Press(Qt::Key_Down);
        dialog.Type(" ");
        dialog.Press(Qt::Key_End);
        dialog.Type(" ");
        dialog.Screenshot("-filled");
        dialog.Type("\n\n");
    });
    EXPECT_EQ(Texts(picked), QStringList({"HD|101||1|2400|2400|||AP01||", "KM|7001|BID|2|150|300||199|AP01||",
                                          "LB|301||1|300|300|||AP01||", "KS|202||2|130|260|||AP01||"}));
    EXPECT_EQ(Db().CallsOf("sp_Get_ADMPackage_Items"), QList<QStringList>({{"AP01", "15"}}));
    EXPECT_THAT(LogRemarks(), HasText("Click Accept Button On List Package;"));
}

TEST_F(PackagePicker, NeverAcceptsAnotherPackageThanTheHighlightedOne)
{
    EXPECT_FALSE(Admission([this](Driver& dialog) {
        dialog.ClickRow(Packages, "AP01");
        // The highlight moves on while the items of AP01 are still those last loaded, so Accept
        // has to be disabled at once.
        dialog.Press(Qt::Key_Down);
        EXPECT_FALSE(dialog.IsEnabled(AcceptButton));

        // Loading AP01 again gives the failure something to clear: when AP02 can't be read, the
        // items of AP01 must not stay behind under the new highlight.
        dialog.ClickRow(Packages, "AP01");
        Db().FailAt("sp_Get_ADMPackage_Items");
        ExpectMessageWith(PlannedFailure);
        dialog.ClickRow(Packages, "AP02");
        EXPECT_FALSE(dialog.IsEnabled(AcceptButton));
        EXPECT_EQ(dialog.RowCount(Items), 0);
        dialog.Click("imgLegend2");
    }));
}

TEST_F(PackagePicker, MarkingNeedsTheSettingExceptInTheGenericPicker)
{
    const Answer unmarkAll = [this](Driver& dialog) {
        dialog.ClickRow(Packages, "AP01");
        // These four are the items marked from the start, and a click flips a mark, so nothing is
        // left to accept.
        for (const char* item : {"101", "8001", "7001", "301"})
            dialog.ClickRow(Items, item);
        ExpectMessage(base::Critical("Please select Package Items!", "Message"));
        dialog.Click(AcceptButton);
        dialog.Click(ExitButton);
    };
    EXPECT_FALSE(Admission(unmarkAll));

    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET AllowPackageChecking = 0");
    EXPECT_FALSE(Generic(unmarkAll));
    // With the setting off, the click on 101 has no effect and all four marked items come back;
    // had it worked, there would be three.
    EXPECT_THAT(Texts(Admission([](Driver& dialog) {
                    dialog.ClickRow(Packages, "AP01");
                    dialog.ClickRow(Items, "101");
                    dialog.Click(AcceptButton);
                })),
                testing::SizeIs(4));
}

TEST_F(PackagePicker, OnlyTheGenericPickerRefusesTheLastOfTheStock)
{
    const QString noStock = "HEPARINEX 5,000 IU VIAL has no stocks left. The system can't process the specified item.";
    // AP01 takes 2 of this drug. With 2 in stock the admission picker accepts, although nothing
    // would be left, and the generic one refuses.
    SetHeparinStock(2);
    EXPECT_TRUE(Admission(Accepting()));
    EXPECT_FALSE(Generic(Accepting(noStock, true)));

    SetHeparinStock(1);
    EXPECT_FALSE(Admission(Accepting(
        "Please enter quantity not greater than the stock onhand for this item : (HEPARINEX 5,000 IU VIAL).", true)));
    // One in stock is still too few for the 2 wanted, but an unmarked item is not tested, so the
    // rest of the package passes.
    EXPECT_TRUE(Admission([](Driver& dialog) {
        dialog.ClickRow(Packages, "AP01");
        dialog.ClickRow(Items, "7001");
        dialog.Click(AcceptButton);
    }));

    // A quantity of 0 against a stock of -1: even an item that takes nothing is refused, and with
    // the message about missing stock, not the one about the quantity.
    SetHeparinStock(-1);
    Db().Execute("UPDATE STATION..tbAdmPackageItem SET Quantity = 0 WHERE ItemID = '7001'");
    EXPECT_FALSE(Admission(Accepting(noStock, true)));
}

TEST_F(PackagePicker, StockIsNotTestedWithoutTheSetting)
{
    Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET AllowZeroOnHand = 0");
    // None in stock against the 2 wanted would be refused if the test were on.
    SetHeparinStock(0);
    EXPECT_TRUE(Admission(Accepting()));
}

TEST_F(PackagePicker, ASlipTakesOnePackageOnceWhicheverLineHoldsIt)
{
    const HeldLine drug{.LocationID = "199"};
    // The package stands in the second line and its code has a trailing blank; neither may hide
    // the repetition.
    const HeldLines same{drug, {.PackageCode = "AP01 "}};
    const HeldLines other{drug, {.PackageCode = "HD01"}};

    EXPECT_EQ(Texts(Admission(Accepting(Repeated), same)), QStringList());
    EXPECT_FALSE(Admission(Accepting(Mixed, true), other));
    // In Receivable mode the held line's LocationID is compared instead of its PackageCode. The
    // drug's "199" therefore counts as another package, and in the next check a LocationID of
    // "AP01" counts as the same one.
    EXPECT_FALSE(Admission(Accepting(Mixed, true), same, EntryMode::Receivable));
    EXPECT_EQ(Texts(Admission(Accepting(Repeated), {{.LocationID = "AP01"}}, EntryMode::Receivable)), QStringList());
    EXPECT_FALSE(Generic(Accepting(Repeated), same));
    EXPECT_FALSE(Generic(Accepting(Mixed, true), other));
    // A held line without a package code doesn't stand in the way of a package.
    EXPECT_TRUE(Generic(Accepting(), {drug}));
}

TEST_F(PackagePicker, NothingCanBeAcceptedWithoutItemsOrPackages)
{
    Db().Execute("DELETE FROM STATION..tbAdmPackageItem");
    EXPECT_FALSE(Admission([](Driver& dialog) {
        dialog.ClickRow(Packages, "AP01");
        EXPECT_FALSE(dialog.IsEnabled(AcceptButton));
        dialog.Press(Qt::Key_Escape);
    }));

    Db().Execute("DELETE FROM STATION..tbAdmPackage");
    const Answer exit = [](Driver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(Packages));
        dialog.Click(ExitButton);
    };
    // The message is announced once, for the admission picker. The generic one is expected to open
    // with its disabled list and no message.
    ExpectMessage(base::Information("There is no Package Build in Buildfile Program..", "Information"));
    EXPECT_FALSE(Admission(exit));
    EXPECT_FALSE(Generic(exit));
}

TEST_F(PackagePicker, GenericPickerSettlesSpecimensAndWritesNoLog)
{
    const auto picked = Generic([this](Driver& dialog) {
        // Accept opens the specimen dialog from within the package dialog, so its answer has to be
        // ready before that click.
        ExpectDialog("frmSpecimenEntry", [](Driver& specimens) {
            specimens.DoubleClickRow("grdSpecimen", "URINE");
            specimens.Click("cmdEnter");
        });
        dialog.ClickRow(Packages, "AP02");
        dialog.Screenshot("-filled");
        dialog.Click(AcceptButton);
    });
    // Three cases in one package: 301 gets its specimen 1 without a question, 303 has none and
    // stays blank, and 304 has several, of which the answer chose URINE, number 3.
    EXPECT_EQ(Texts(picked), QStringList({"LB|301||1|300|300|||AP02|1|", "LB|303||1|280|280|||AP02||",
                                          "LB|304||1|1000|1000|||AP02|3|"}));
    EXPECT_EQ(Db().CallsOf("sp_Get_ADMPackage_Items"), QList<QStringList>({{"AP02"}}));
    EXPECT_THAT(Db().CallsOf("SP_Hemo_UserLogin_Update"), testing::IsEmpty());

    Db().Execute("UPDATE HEMODIALYSIS..tbHemo_settings SET IsAllowOPDShowLabSpecimen = 0");
    // With the setting off the picker asks nothing and leaves the specimen blank, even for 301,
    // which got one above.
    EXPECT_THAT(Texts(Generic(Accepting())), testing::Contains("LB|301||1|300|300|||AP01||"));
}

TEST_F(PackagePicker, PostingLayoutAlsoReturnsTheUnusedItems)
{
    // value_or turns a missing answer into an empty package, so that a failed pick shows up as a
    // difference in the lines.
    const PickedPackage picked = Generic(Accepting(), {}, ChargesType::PostCharges).value_or(PickedPackage());
    EXPECT_EQ(Texts(picked.Lines), QStringList({"HD|101||1|2400|2400|||AP01||", "KU|8001||1|1100|1100||200|AP01||",
                                                "KM|7001||2|150|300||199|AP01||", "LB|301||1|300|300|||AP01|1|HEMA"}));
    // The four marked items are in Lines; 202, the unmarked fifth, is handed back here instead of
    // being dropped.
    EXPECT_EQ(Texts(picked.UnusedLines), QStringList("KS|202||2|130|260|||AP01||"));
}

TEST(PackageItems, PaddedMarksCountAndTheLastTwoFieldsMayBeMissing)
{
    // Each row has eight fields, the last being the mark: "1 " counts in spite of its blank, "?"
    // does not. A quantity of "x" is copied as it stands and gives a unit price of 0.
    const db::Rows rows(QStringList(8, "field"), {"", "1", "KS", "A", "x", "50", "", "1 ", //
                                                  "", "2", "KS", "B", "1", "60", "", "?"});
    PackageChoice choice({.Layout = LineLayout::Assessment, .AllowsMarking = true}, "P ", ItemsOf(rows));
    EXPECT_EQ(Texts(choice.Copy().Lines), QStringList("KS|1||x|0|50|||P||"));
    // Toggle goes by the item's position. The marks change places, so the second item alone is
    // copied, at 60 / 1 = 60.
    choice.Toggle(0);
    choice.Toggle(1);
    EXPECT_EQ(Texts(choice.Copy().Lines), QStringList("KS|2||1|60|60|||P||"));
}

using SpecimenPicker = ProgramTest;

TEST_F(SpecimenPicker, AsksOnlyAmongSeveral)
{
    Db().Execute("INSERT INTO BUILD_FILE..tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES ('305', '99')");
    // No dialog is announced for these three: a sole specimen is taken at once, and an examination
    // without one gives an empty answer.
    EXPECT_EQ(PickSpecimen(nullptr, Db(), "302").Name, "SERUM");
    EXPECT_EQ(PickSpecimen(nullptr, Db(), "303").SpecimenID, "");
    EXPECT_EQ(PickSpecimen(nullptr, Db(), "305").SpecimenID, "99");

    ExpectDialog("frmSpecimenEntry", [](Driver& dialog) {
        EXPECT_EQ(dialog.Column("grdSpecimen", "Specimen"), QStringList({"CATHETER TIP", "URINE", "WHOLE BLOOD"}));
        // Nothing has been chosen yet, so confirming gives an empty specimen and not the first
        // row.
        dialog.Click("cmdEnter");
    });
    EXPECT_EQ(PickSpecimen(nullptr, Db(), "304").SpecimenID, "");

    ExpectDialog("frmSpecimenEntry", [](Driver& dialog) {
        dialog.Press(Qt::Key_Down);
        dialog.Type("\n");
        EXPECT_EQ(dialog.Text("txtSpecimen"), "URINE");
        EXPECT_FALSE(dialog.IsVisible("grdSpecimen"));
        // Emptying the text brings the list back but doesn't undo the choice: confirming still
        // gives 3, the number of URINE.
        dialog.FocusOn("txtSpecimen");
        dialog.Press(Qt::Key_A, Qt::ControlModifier);
        dialog.Press(Qt::Key_Delete);
        EXPECT_TRUE(dialog.IsVisible("grdSpecimen"));
        dialog.Click("cmdEnter");
    });
    EXPECT_EQ(PickSpecimen(nullptr, Db(), "304").SpecimenID, "3");
}

using PackageBreakdown = ProgramTest;

TEST_F(PackageBreakdown, ShowsTheItemsOfThatSlipAlone)
{
    // Both slips name the package HD01, but the first has no items of its own. Its dialog has to
    // stay empty and not show the six of the other slip.
    for (const auto& [slip, count] : {std::pair("C1004K", 0), std::pair("C1006K", 6)}) {
        ExpectDialog("frmListPackageCharges", [slip = slip, count = count](Driver& dialog) {
            EXPECT_EQ(dialog.Text("lblExam"), "HD01- HEMO PACKAGE");
            EXPECT_EQ(dialog.Text("txtRefNum"), slip);
            EXPECT_EQ(dialog.RowCount("grdExams"), count);
            dialog.Screenshot("-filled");
            dialog.Press(Qt::Key_Escape);
        });
        ShowPackageBreakdown(nullptr, Db(), {"304B", slip, "HD01", "HEMO PACKAGE"});
    }
}

} // namespace
} // namespace packages
