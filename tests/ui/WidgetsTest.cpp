/*
 * Tries the shared controls in a small dialog, with keys and clicks sent as a user would send
 * them. A test adds its controls to the fixture's dialog by name, opens it through a Driver and
 * then compares what the controls hold with what was typed. Messages and dialogs are announced
 * before the key that causes them. The date and time pickers take up the largest part, driven by
 * tables of typed keys; the last tests put lists, a code field and an entry grid through whole
 * sequences in which each step starts from the state that the one before left.
 */
#include "support/WindowTest.h"
#include "ui/CodeField.h"
#include "ui/DateBoxes.h"
#include "ui/Dialog.h"
#include "ui/EntryGrid.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui/PickDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>

#include <map>

namespace ui {
namespace {

using test::Driver;

class Widgets : public test::WindowTest
{
protected:
    // The layout hands the control to the dialog, which then owns and deletes it. The name is what
    // Driver finds it by, and the order of the calls gives the order of Tab, on which many tests
    // rely.
    template <typename Control>
    Control* Add(const QString& name)
    {
        auto* control = new Control;
        control->setObjectName(name);
        m_layout->addWidget(control);
        return control;
    }

    // Three items in one flat list of cells, three to a row, cut down to those whose name begins
    // with the prefix in the same case. HEPARIN has no date and gets a null cell.
    static db::Rows Items(const QString& prefix = {})
    {
        const std::tuple<QString, double, QDateTime> all[] = {{"DIALYZER", 900, QDate(2024, 12, 1).startOfDay()},
                                                              {"DEXTROSE", 85.5, QDate(2025, 2, 1).startOfDay()},
                                                              {"HEPARIN", 1200, {}}};
        std::vector<QVariant> cells;
        for (const auto& [name, price, date] : all) {
            if (name.startsWith(prefix))
                cells.insert(cells.end(), {name, price, date.isValid() ? date : QVariant()});
        }
        return {{"Name", "Price", "Since"}, cells};
    }

    Dialog m_dialog{nullptr};
    QVBoxLayout* m_layout = new QVBoxLayout(&m_dialog);
};

TEST_F(Widgets, FailingHandlerShowsItsMessageAndEnterPressesNoStrayButton)
{
    Add<QLineEdit>("txtName");
    int saves = 0;
    OnClick(Add<QPushButton>("cmdSave"), [&] {
        ++saves;
        throw db::Error("<b>No server</b>");
    });
    Driver window(m_dialog);
    // Enter in the box must not press the dialog's button, as QDialog would let it do with a
    // default one. Only after Tab has moved the focus to the button does Enter count.
    window.Fill("txtName", "kept\n");
    EXPECT_EQ(saves, 0);

    ExpectMessage(base::Critical("<b>No server</b>", "Error"));
    window.Type("\t\n");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(window.Text("txtName"), "kept");
}

TEST_F(Widgets, UnexpectedDialogFailsTheTestAndDoesNotHangIt)
{
    // Passes only if the statement causes exactly one non-fatal failure whose text contains
    // "Surprise".
    EXPECT_NONFATAL_FAILURE(Show(nullptr, {"Surprise"}), "Surprise");
}

TEST_F(Widgets, LeavingABoxIsNotSwitchingToAnotherWindow)
{
    int checks = 0;
    OnLeave(Add<QLineEdit>("txtFirst"), [&] { ++checks; });
    Add<QLineEdit>("txtSecond");
    Driver window(m_dialog);
    window.FocusOn("txtFirst");
    QWidget other;
    // Opening a second window takes the focus from the box without the user having left it, so the
    // check must not run; Tab within the window then runs it once.
    const Driver elsewhere(other);
    EXPECT_EQ(checks, 0);
    window.Type("\t");
    EXPECT_EQ(checks, 1);
}

// A key that two controls share: the one on the page in front takes it as its own, and the next press moves on. On
// one page the controls take their turns in the order of Tab, a button then taking only the focus; any other key
// starts the turns again.
TEST_F(Widgets, ASharedAccessKeyGoesToEachControlInTurn)
{
    auto* tabs = Add<QTabWidget>("tabs");
    auto* page = new QWidget;
    auto* save = new QPushButton("&Save", page);
    save->setObjectName("cmdSave");
    (new QVBoxLayout(page))->addWidget(save);
    tabs->addTab(page, "&Here");
    Add<QLineEdit>("txtBox");
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++saves; });
    Driver window(m_dialog);
    // &Send and &Save share Alt+S. The first press clicks the button on the page in front; the
    // second turns to the other page and must not save again.
    tabs->addTab(new QWidget, "&Send");
    window.FocusOn("txtBox");
    window.Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    window.Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(saves, 1);

    for (const char* name : {"cmdPrint", "cmdPost"}) {
        auto* button = Add<QPushButton>(name);
        button->setText(name == QString("cmdPrint") ? "&Print" : "&Post");
        button->show();
    }
    window.FocusOn("txtBox");
    for (const char* turn : {"cmdPrint", "cmdPost", "cmdPrint"}) {
        window.Press(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(window.Focus(), turn);
    }
    // Tab between the two presses starts the turns again; without that, the second Alt+P would go
    // on to cmdPost.
    window.FocusOn("txtBox");
    window.Press(Qt::Key_P, Qt::AltModifier);
    window.Press(Qt::Key_Tab);
    window.Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(window.Focus(), "cmdPrint");
}

TEST_F(Widgets, KeyFiltersAndMasks)
{
    FilterKeys(Add<QLineEdit>("txtName"), FilterNameKey);
    Add<QLineEdit>("txtRemarks");
    const auto* date = Add<DateBox>("txtBorn");
    Driver window(m_dialog);
    // The filter drops the apostrophe, the 3 and the full stop, which leaves "RDX" at the end.
    // Backspace has to pass the filter to take off the X.
    window.Fill("txtName", "de la peña-o'neil, 3rd.x");
    window.Press(Qt::Key_Backspace);
    EXPECT_EQ(window.Text("txtName"), "DE LA PEÑA-ONEIL, RD");
    // An access key that no control answers types nothing, in a filtered box or any other.
    window.Press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(window.Text("txtName"), "DE LA PEÑA-ONEIL, RD");
    window.Fill("txtRemarks", "seen");
    window.Press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(window.Text("txtRemarks"), "seen");

    EXPECT_TRUE(date->IsEmpty());
    // The mask takes February 30 while it is typed, but with its year it yields no date. 1960 is a
    // leap year, so the 29th does.
    window.Type("\t0230");
    EXPECT_EQ(date->MaskedText(), "02/30/    ");
    window.Type("1960");
    EXPECT_FALSE(date->Date());
    window.Fill("txtBorn", "02291960");
    EXPECT_EQ(date->Date(), QDate(1960, 2, 29));
}

// A date or a time is taken as people type it, with or without its separators, with parts of one digit and with
// Backspace; one that cannot be is refused at the key that makes it so, and the picker holds what it held, selected,
// for the next try. In the table "\b" is Backspace, "\x1b" Esc, "→" Right and "⇧" Shift pressed and released alone,
// as before a colon or a capital that the hand then does not type; a refusal gives its message, and the keys end there.
TEST_F(Widgets, PickersTakeWhatIsTypedOrRefuseItWhereItIsTyped)
{
    auto* date = Add<DatePicker>("dtpDate");
    auto* time = Add<TimePicker>("dtpTime");
    Add<QLineEdit>("txtAfter");
    date->setDateRange(QDate(2020, 1, 1), QDate(2026, 12, 31));
    Driver window(m_dialog);
    const std::map<QChar, Qt::Key> specialKeys{
        {u'\b', Qt::Key_Backspace}, {u'\x1b', Qt::Key_Escape}, {u'→', Qt::Key_Right}, {u'⇧', Qt::Key_Shift}};
    // Leaving the picker and coming back puts its first part in hand, so that no row depends on
    // where the one before stopped.
    const auto typeInto = [&](const char* name, const QString& keys) {
        window.FocusOn("txtAfter");
        window.FocusOn(name);
        for (const QChar key : keys) {
            if (const auto special = specialKeys.find(key); special != specialKeys.end())
                window.Press(special->second);
            else
                window.Type(key);
        }
    };
    const auto expectRefusal = [&](const char* refusal) {
        if (refusal)
            ExpectMessage(refusal);
    };

    const QDate held(2025, 3, 12);
    // Parts not typed keep those of the held 03/12/2025: "12/30" and Tab give 12/30/2025. In
    // "4/→2026" the separator moves to the day and Right to the year, so the day stays 12. "13" is
    // refused at the 3, as no month begins so, and a year of two digits only when Tab ends it.
    const struct
    {
        const char* Typed;
        QDate Date;
        const char* Refusal = nullptr;
    } dates[] = {
        {"12/30/2026", {2026, 12, 30}},
        {"12/01/2026", {2026, 12, 1}},
        {"03/07/2026", {2026, 3, 7}},
        {"12302026", {2026, 12, 30}},
        {"3/7/2026", {2026, 3, 7}},
        {"1/5/2026", {2026, 1, 5}},
        {"02/29/2024", {2024, 2, 29}},
        {"12/31\b\b30/2026", {2026, 12, 30}},
        {"1/\b\b12/1/2026", {2026, 12, 1}},
        {"12/\b\b3/7/2026", {2026, 3, 7}},
        {"4→9→2026", {2026, 4, 9}}, // the month moved on by itself, and Right stays on the day
        {"1→9→2026", {2026, 1, 9}},
        {"4/→2026", {2026, 4, 12}}, // the separator confirmed the month, and Right goes on
        {"3⇧/7⇧2026", {2026, 3, 7}},
        {"⇧12⇧302026", {2026, 12, 30}},
        {"12/30\t", {2025, 12, 30}},
        {"12/3\x1b", held},
        {"02/30", held, "Invalid date..."},
        {"13", held, "Invalid date..."},
        {"0/", held, "Invalid date..."},
        {"02/29/2025", held, "Invalid date..."},
        {"12/30/26\t", held, "Invalid date..."},
        {"01/01/2027", held, "The date must not be after 12/31/2026."},
    };
    for (const auto& row : dates) {
        SCOPED_TRACE(row.Typed);
        date->setDate(held);
        expectRefusal(row.Refusal);
        typeInto("dtpDate", row.Typed);
        EXPECT_EQ(date->date(), row.Date);
        EXPECT_TRUE(NothingIsAwaited());
        // After a refusal the focus stays and the whole old date is selected, so the next key
        // typed replaces it.
        if (row.Refusal) {
            EXPECT_EQ(window.Focus(), "dtpDate");
            EXPECT_EQ(date->findChild<QLineEdit*>()->selectedText(), "03/12/2025");
        }
    }
    EXPECT_TRUE(window.IsOpen()) << "Esc took the typing back and left the window alone";
    // A day beginning with 3 may still become 30 or 31, so the picker waits with a blank in its
    // place. Tab settles it as the 3rd.
    typeInto("dtpDate", "12/3");
    EXPECT_EQ(date->text(), "12/3_/2025");
    window.Type("\t");
    EXPECT_EQ(date->date(), QDate(2025, 12, 3));

    // What is not typed of a time is no more than the minutes and seconds that the picker held.
    const QTime heldTime(10, 4, 33);
    // The held minutes and seconds are not zero, so that "2 PM" giving 14:00:00 shows them
    // dropped, unlike the untyped parts of a date. A "p" alone is enough for PM. "13" is refused
    // because the hours run to 12.
    const struct
    {
        const char* Typed;
        QTime Time;
        const char* Refusal = nullptr;
    } times[] = {
        {"02:05:09 PM", {14, 5, 9}},  {"020509p", {14, 5, 9}},
        {"2:5:9 p", {14, 5, 9}},      {"11:5 am", {11, 5}},
        {"2:5 PM", {14, 5}},          {"2 PM", {14, 0}},
        {"1⇧2:05:09 PM", {12, 5, 9}}, {"1⇧2⇧05⇧09⇧P", {12, 5, 9}},
        {"⇧11:5 AM", {11, 5}},        {"13", heldTime, "Invalid time..."},
    };
    for (const auto& row : times) {
        SCOPED_TRACE(row.Typed);
        time->setTime(heldTime);
        expectRefusal(row.Refusal);
        typeInto("dtpTime", row.Typed);
        EXPECT_EQ(time->time(), row.Time);
    }

    // No key that is held for another, pressed alone, ends a part or begins one.
    for (const Qt::Key modifier :
         {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr, Qt::Key_CapsLock}) {
        SCOPED_TRACE(QKeySequence(modifier).toString().toStdString());
        time->setTime({10, 0});
        // Were the modifier to end the part, the 1 would stand as the hour and the 2 would begin
        // the minutes, instead of both making 12.
        typeInto("dtpTime", "1");
        window.Press(modifier);
        window.Type("2:5:");
        window.Press(modifier);
        window.Type("9 PM");
        EXPECT_EQ(time->time(), QTime(12, 5, 9));
        date->setDate(held);
        typeInto("dtpDate", "1");
        window.Press(modifier);
        window.Type("2/30/2026");
        EXPECT_EQ(date->date(), QDate(2026, 12, 30));
    }
}

// However the focus arrives, the first key typed begins a new date at its month and a new time at its hour. Tab and
// Shift+Tab leave the picker, as they leave any box; Left and Right go from part to part, and what is typed then
// begins at the part gone to.
TEST_F(Widgets, PickersAreTypedFromTheirFirstPartAndLeftByTab)
{
    Add<QLineEdit>("txtBefore");
    auto* label = Add<QLabel>("lblDate");
    label->setText("&Date");
    auto* date = Add<DatePicker>("dtpDate");
    label->setBuddy(date);
    auto* time = Add<TimePicker>("dtpTime");
    Add<QLineEdit>("txtAfter");
    Driver window(m_dialog);
    const QDate held(2025, 3, 12);
    auto* const dateText = date->findChild<QLineEdit*>();
    // The width of "03/12/20" and four pixels more lands the click inside the year, whatever the
    // font.
    const auto clickTheYear = [&] {
        const QPoint year(dateText->fontMetrics().horizontalAdvance("03/12/20") + 4, dateText->height() / 2);
        QTest::mouseClick(dateText, Qt::LeftButton, {}, year);
    };

    const std::pair<const char*, std::function<void()>> arrivals[] = {
        {"Tab", [&] { window.FocusOn("txtBefore"), window.Type("\t"); }},
        {"Shift+Tab", [&] { window.FocusOn("dtpTime"), window.Press(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on the year", [&] { window.FocusOn("txtBefore"), clickTheYear(); }},
        {"its access key", [&] { window.FocusOn("txtBefore"), window.Press(Qt::Key_D, Qt::AltModifier); }},
        {"the program", [&] { window.FocusOn("txtBefore"), date->setFocus(Qt::OtherFocusReason); }},
    };
    for (const auto& [how, arrive] : arrivals) {
        SCOPED_TRACE(how);
        // Each arrival starts with the year in hand, so typing the month first works only if
        // arriving goes back to the first part.
        window.FocusOn("dtpDate");
        window.Type("3/12/2025"); // which leaves the year the part in hand
        arrive();
        ASSERT_EQ(window.Focus(), "dtpDate");
        window.Type("3/7/2026");
        EXPECT_EQ(date->date(), QDate(2026, 3, 7));
        window.Type("12/30/2026");
        EXPECT_EQ(date->date(), QDate(2026, 12, 30)) << "a date typed after a whole one begins at the month again";
    }
    // Once in, a click chooses the part.
    clickTheYear();
    window.Type("2027\t");
    EXPECT_EQ(date->date(), QDate(2027, 12, 30));

    time->setTime({10, 0});
    window.FocusOn("txtAfter");
    window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    window.Type("2:5 PM");
    EXPECT_EQ(time->time(), QTime(14, 5));

    date->setDate(held);
    time->setTime({10, 0});
    window.FocusOn("dtpDate");
    window.Type("\t");
    EXPECT_EQ(window.Focus(), "dtpTime");
    window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.Focus(), "dtpDate");
    window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.Focus(), "txtBefore");
    // One Tab both ends the unfinished part and leaves the picker. The time was 10:00 in the
    // morning, so "2:5" stays in the morning.
    window.FocusOn("dtpDate");
    window.Type("4/2\t");
    EXPECT_EQ(date->date(), QDate(2025, 4, 2));
    EXPECT_EQ(window.Focus(), "dtpTime");
    window.Type("2:5\t");
    EXPECT_EQ(time->time(), QTime(2, 5));
    EXPECT_EQ(window.Focus(), "txtAfter");

    // Right goes to the day, and the 9, which begins no day of two digits, moves on to the year by
    // itself. The two further presses of Right stay there, so 2026 goes into the year and the
    // month remains 3.
    date->setDate(held);
    window.FocusOn("dtpDate");
    window.Press(Qt::Key_Right);
    window.Type("9");
    window.Press(Qt::Key_Right);
    window.Press(Qt::Key_Right);
    window.Type("2026");
    EXPECT_EQ(date->date(), QDate(2026, 3, 9));
    window.Press(Qt::Key_Right);
    window.Press(Qt::Key_Right);
    window.Press(Qt::Key_Left);
    window.Type("15\t");
    EXPECT_EQ(date->date(), QDate(2026, 3, 15)) << "the whole date put the month in hand";
    EXPECT_EQ(window.Focus(), "dtpTime");
    // The time holds 02:05 here. Typing only the hour gives 11:00, with the minutes dropped.
    window.Press(Qt::Key_Left);
    window.Type("11\t");
    EXPECT_EQ(time->time(), QTime(11, 0)) << "Left on the first part stays there";
    m_dialog.hide();
}

TEST_F(Widgets, SortingAListKeepsTheSameRowCurrent)
{
    auto* list = Add<ListGrid>("grdItems");
    list->SetColumns({{"Item", "name"}, {"Price", "Price", 80, ListColumn::Kind::Amount}, {"Since", "Since", 90}});
    list->SetRows(Items());
    Driver window(m_dialog);
    EXPECT_FALSE(list->CurrentRow());
    window.ClickRow("grdItems", "DIALYZER");

    // Amounts sort by value: as text, "1200.00" would come before "85.50". The current row is the
    // item and not the position, so DIALYZER stays current when it moves to second place.
    window.ClickHeading("grdItems", "Price");
    EXPECT_EQ(window.Column("grdItems", "Price"), QStringList({"85.50", "900.00", "1200.00"}));
    EXPECT_EQ(list->CurrentRow().value().Text("Name"), "DIALYZER");
    list->SetSorting(ListGrid::Sorting::ByText);
    window.ClickHeading("grdItems", "Since");
    EXPECT_EQ(window.Column("grdItems", "Item"), QStringList({"DIALYZER", "DEXTROSE", "HEPARIN"}));

    // New rows leave none current, even though DIALYZER is among them again.
    list->SetRows(Items("D"));
    EXPECT_FALSE(list->CurrentRow());
}

TEST_F(Widgets, CodeFieldPicksByKeyboardAndDropsAStaleDescription)
{
    const CodeField field{Add<QLineEdit>("txtCode"), Add<QLineEdit>("txtName"), Add<QPushButton>("cmdList")};
    // Searches with the code typed so far. When the list is closed without a choice, Pick returns
    // nothing and Set is not called.
    const auto lookUp = [&] {
        if (const auto row = Pick(&m_dialog, {.Title = "Items", .Search = Items, .Text = field.Code()}))
            field.Set(row->Text(1), row->Text(0));
    };
    field.OnLookUp(lookUp, lookUp);
    Driver window(m_dialog);

    ExpectDialog("frmPickList", [](Driver& list) {
        // "H" finds HEPARIN alone. The x typed after opening leaves no match, so there is nothing
        // to select. "d" finds DIALYZER and DEXTROSE in that order, and the second Down reaches
        // DEXTROSE.
        EXPECT_EQ(list.RowCount("grdDispWindow"), 1);
        list.Type("x\n");
        EXPECT_FALSE(list.IsEnabled("cmdSelect"));
        list.Fill("txtSearch", "d");
        list.Press(Qt::Key_Down);
        list.Press(Qt::Key_Down);
        list.Type("\n");
    });
    window.Fill("txtCode", "H\n");
    EXPECT_EQ(window.Text("txtName"), "DEXTROSE");

    // The new code has already emptied the old description, and closing the list must not bring
    // DEXTROSE back.
    ExpectDialog("frmPickList", [](Driver& list) { list.Window().close(); });
    window.Fill("txtCode", "H\n");
    EXPECT_EQ(window.Text("txtName"), "");
    EXPECT_EQ(window.Focus(), "txtCode");
}

// Lines of a code, a locked description and a quantity.
struct Order : base::EntryRules
{
    int RowCount() const override { return static_cast<int>(Lines.size()); }
    QString Text(base::Cell cell) const override { return Lines[cell.Row][cell.Column]; }
    bool IsEditable(base::Cell cell) const override { return cell.Column != 1; }

    // Returns the cell to go to next, or nothing to stay. A code moves on to column 2, past the
    // locked description. A quantity makes sure that a line follows and goes to its first cell;
    // the max keeps later lines when an earlier one is entered again. "BAD" throws before anything
    // is stored.
    std::optional<base::Cell> Enter(base::Cell cell, const QString& typed) override
    {
        if (typed == "BAD")
            throw db::Error("No such item.");
        if (typed == "0" && cell.Column == 2) { // refused, and set to one
            Lines[cell.Row][cell.Column] = "1";
            return std::nullopt;
        }
        Lines[cell.Row][cell.Column] = typed;
        if (cell.Column == 0)
            return base::Cell{cell.Row, 2};
        Lines.resize(std::max<size_t>(Lines.size(), cell.Row + 2));
        return base::Cell{cell.Row + 1, 0};
    }

    // The 1 is a count, not a value: the order begins with one blank line, so that the grid has a
    // cell to type into.
    std::vector<std::array<QString, 3>> Lines{1};
};

TEST_F(Widgets, EntryGridTakesLinesThroughItsRulesAlone)
{
    Order order;
    Add<QLineEdit>("txtBefore");
    auto* grid = Add<EntryGrid>("grdOrder");
    Add<QLineEdit>("txtAfter");
    grid->SetUp({{"Code", 80, false, 3}, {"Name"}, {"Quantity", 80, true, 0, DigitKey}}, order);
    Driver window(m_dialog);

    // Tab enters the grid at its first cell. The code stops at three characters and is put in
    // capitals; the quantity lets only digits through, so 1x2 becomes 12.
    window.Type("\tabcd\n1x2\n");
    EXPECT_EQ(window.Row("grdOrder", 0), QStringList({"ABC", "", "12"}));
    ExpectMessage("No such item.");
    window.Type("bad\n");
    EXPECT_EQ(window.Text("txtEntry"), "BAD");
    EXPECT_EQ(window.Focus(), "txtEntry");

    window.Press(Qt::Key_Up);
    EXPECT_EQ(window.Row("grdOrder", 1), QStringList({"", "", ""})) << "what Enter did not take is dropped";
    // Right passes over the locked name to the quantity, and Escape puts back the 12 that the 7
    // had replaced.
    window.Press(Qt::Key_Right);
    window.Type("7");
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(window.Text("txtEntry"), "12");

    window.Type("\t");
    EXPECT_EQ(window.Focus(), "txtAfter");
    window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.Focus(), "txtEntry");
    window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->CurrentCell(), (base::Cell{0, 0})) << "back a cell, past the locked one";
    EXPECT_EQ(window.Focus(), "txtEntry");
    window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.Focus(), "txtBefore");

    window.ClickCell("grdOrder", 1, 0);
    window.Type("z\n");
    EXPECT_EQ(grid->CurrentCell(), (base::Cell{1, 2}));
    EXPECT_EQ(order.Lines[1][0], "Z");
    window.Type("0\n");
    EXPECT_EQ(window.Text("txtEntry"), "1") << "a refusal that set the cell shows what it set";
    // The order is a local and is destroyed before the fixture's dialog, so the window is hidden
    // while its rules still exist.
    m_dialog.hide();
}

} // namespace
} // namespace ui
