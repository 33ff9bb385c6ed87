/*
 * Proves that what is typed into a sheet is stored in the right column, shown again and printed.
 * The wiring texts name each column and its control; Filling makes a recognizable value from each
 * column name and uses it for typing, for the stored row, for the reopened sheet and for the
 * report. Because the expected value can be worked out again from the name, a box wired to the
 * wrong column fails by itself. Each test enters treatment HD10 once and then opens it through the
 * inquiry list.
 */
#include "SheetTest.h"
#include "Wiring.h"
#include "support/Reports.h"

#include <QCheckBox>

namespace treatment_sheets {
namespace {

using namespace test;

struct Box
{
    QString Column;
    QString Control;
};

// Columns holds names without a row number, in the order of the grid's columns; CellsOf adds the
// number.
struct Grid
{
    QString Control;
    QStringList Columns;
    int Rows;
};

QList<Box> BoxesOf(const QString& wiring)
{
    QList<Box> boxes;
    // The wiring is a text of "Column=Control" pairs. Line breaks and runs of spaces are first
    // reduced to single spaces, as an empty piece would become a box without a name.
    for (const QString& pair : wiring.simplified().split(' '))
        boxes << Box{pair.section('=', 0, 0), pair.section('=', 1)};
    return boxes;
}

// Every box and cell gets a value made from the name of the column in which it belongs.
struct Filling
{
    QList<Box> Boxes;
    QList<Grid> Grids;

    // Keeps the end of a long name, where the row number is: IntraDialyticEvent1 gives
    // <TRADIALYTICEVENT1>, at most 19 characters. The brackets keep <BP1> from being found within
    // <BP10> in the printed text.
    static QString ValueOf(const QString& column) { return '<' + column.toUpper().right(17) + '>'; }

    void TypeInto(Driver& sheet) const
    {
        for (const auto& [column, control] : Boxes) {
            TurnTo(sheet, control);
            sheet.Find(control).setEnabled(true); // no payment mode opens both of its boxes at once
            sheet.Fill(control, ValueOf(column));
        }
        for (const Grid& grid : Grids) {
            TurnTo(sheet, grid.Control);
            sheet.FocusOn(grid.Control);
            // Enter moves on to the next cell, so the values must come in the order of CellsOf,
            // row by row.
            for (const QString& column : CellsOf(grid))
                sheet.Type(ValueOf(column) + '\n');
        }
    }

    void ExpectShownOn(const Driver& sheet) const
    {
        for (const auto& [column, control] : Boxes)
            EXPECT_EQ(sheet.Text(control), ValueOf(column));
        for (const Grid& grid : Grids) {
            // The rows are joined into one list, from which each expected cell takes the first
            // that is left. Both sides must therefore run across a row before going down.
            QStringList shown;
            for (int row = 0; row < grid.Rows; ++row)
                shown << sheet.Row(grid.Control, row);
            for (const QString& column : CellsOf(grid))
                EXPECT_EQ(shown.takeFirst(), ValueOf(column));
        }
    }

    void ExpectStoredIn(const db::Row& row) const
    {
        for (const QString& column : Columns())
            EXPECT_EQ(row.Text(column), ValueOf(column));
    }

    void ExpectPrintedIn(const QString& text) const
    {
        for (const QString& column : Columns())
            EXPECT_TRUE(text.contains(ValueOf(column))) << column;
    }

    static QStringList CellsOf(const Grid& grid)
    {
        QStringList cells;
        // Counts across and then down. With eight columns, cell 9 is column 9 % 8 = 1 in row 9 / 8
        // + 1 = 2, so BP becomes BP2.
        for (int cell = 0; cell < grid.Rows * grid.Columns.size(); ++cell)
            cells << grid.Columns[cell % grid.Columns.size()] + QString::number(cell / grid.Columns.size() + 1);
        return cells;
    }

    QStringList Columns() const
    {
        QStringList columns;
        for (const Box& box : Boxes)
            columns << box.Column;
        for (const Grid& grid : Grids)
            columns << CellsOf(grid);
        return columns;
    }
};

struct SheetRoundTrip : SheetTest
{
    db::Row Stored(const QString& table)
    {
        return Db().Rows("SELECT * FROM HEMODIALYSIS.." + table + " WHERE RequestNum = 'HD10'").FirstOrNulls();
    }

    // Every line of the treatment's slip, the heparin as well, then has its result and can no longer be cancelled.
    QString SlipStatuses()
    {
        // The count comes with the lowest and the highest status, so "2 RR" means two lines, both
        // with status R.
        return Db().Value("SELECT CONCAT(COUNT(*), ' ', MIN(Recordstatus), MAX(Recordstatus)) FROM "
                          "HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = 'C1007K'");
    }
};

TEST_F(SheetRoundTrip, TreatmentSheetStoresShowsAndPrintsEveryField)
{
    const Filling filling{BoxesOf(TreatmentSheetTexts),
                          {{"flxDialysis", {"Time", "BP", "PR", "Bfr", "AP", "VP", "TMP", "UFV"}, 7}}};
    const QStringList options{"optPTYPE_1", "optMachineTest_0", "optResTest_1"};
    UseVersion(2);
    Enter([&](Driver& sheet) {
        filling.TypeInto(sheet);
        TurnTo(sheet, "txtTimeOn");
        // Typed as bare digits after the other boxes; the sheet is to store and show 08:15.
        sheet.Fill("txtTimeOn", "0815");
        sheet.Fill("txtTimeOff", "1230");
        for (const QString& option : options)
            sheet.Click(option);
        sheet.Click("cmdSave");
    });

    const db::Row stored = Stored("tbHemoTreatmentSheet");
    filling.ExpectStoredIn(stored);
    EXPECT_EQ(SlipStatuses(), "2 RR");
    QStringList others;
    // Columns that Filling does not cover: those taken from the patient, the user and the slip,
    // the two times, and the answers behind the option buttons.
    for (const char* column : {"HospNum", "IdNum", "PatientType", "EmployeeCode", "TimeOn", "TimeOff", "machinetest",
                               "ResidualTest", "RefNum"})
        others << stored.Text(column);
    EXPECT_EQ(others.join(' '), "100001 301B O 1001 08:15 12:30 Passed Negative C1007K");

    Inquire("100001", "HD10", [&](Driver& sheet) {
        filling.ExpectShownOn(sheet);
        EXPECT_EQ(sheet.Text("txtTransNum") + sheet.Text("txtTimeOn") + sheet.Text("txtTimeOff"), "HD1008:1512:30");
        for (const QString& option : options)
            EXPECT_TRUE(sheet.IsChecked(option)) << option;
        ExpectReport(*this, "Print ChargeSlip", [&](const QString& text) { filling.ExpectPrintedIn(text); });
        sheet.Click("cmdPrint");
        sheet.Window().close();
    });
}

TEST_F(SheetRoundTrip, HemoSheetStoresShowsAndPrintsEveryField)
{
    const Filling filling{BoxesOf(HemoSheetTexts),
                          {{"flxDialysis", {"Time", "Bfr", "AP", "VP", "TMP"}, 4},
                           {"flxDialysis1", {"TIMETIME", "BP", "CR", "RR", "TEMP"}, 10},
                           {"flxDialysis2", {"IntraDialyticTime", "IntraDialyticEvent"}, 6}}};
    const QList<Box> flags = BoxesOf(HemoSheetFlags);
    UseVersion(1);
    Enter([&](Driver& sheet) {
        filling.TypeInto(sheet);
        for (const Box& flag : flags) {
            TurnTo(sheet, flag.Control);
            sheet.Click(flag.Control);
        }
        ExpectMessage(base::Information("Successfully Saved...", "Hemodialysis"));
        // This one button both saves and prints, so the message and the report are announced
        // together.
        ExpectReport(*this, "Print ChargeSlip", [&](const QString& text) { filling.ExpectPrintedIn(text); });
        sheet.Click("cmdDialysis_2");
    });
    filling.ExpectStoredIn(Stored("tbHemodialysisResultEntry"));
    EXPECT_EQ(SlipStatuses(), "2 RR");

    // Each pass ticks the boxes by one binary digit of their places, so that no two boxes are ticked alike throughout.
    const auto isTicked = [](int place, int digit) { return digit < 0 || (place >> digit & 1) != 0; };
    // With five boxes the digits are 0, 1 and 2, as 1 << 3 is more than 5. Box 5, binary 101,
    // would be ticked, cleared and ticked again.
    for (int digit = 0; 1 << digit < flags.size(); ++digit) {
        Inquire("100001", "HD10", [&](Driver& sheet) {
            // The texts are compared on the first pass only; later passes are about the boxes.
            if (digit == 0)
                filling.ExpectShownOn(sheet);
            for (int place = 0; place < flags.size(); ++place) {
                auto& box = sheet.Find<QCheckBox>(flags[place].Control);
                // Shows what the pass before has saved, hence the digit before this one. On the
                // first pass that is -1, which stands for the first entry, where each box was
                // ticked.
                EXPECT_EQ(box.isChecked(), isTicked(place, digit - 1)) << flags[place].Control;
                box.setChecked(isTicked(place, digit));
            }
            ExpectMessage("Successfully Saved...");
            sheet.Click("cmdDialysis_1");
        });
        const db::Row stored = Stored("tbHemodialysisResultEntry");
        // Checks the stored row after each pass, which also covers the last, as no further pass
        // reopens it.
        for (int place = 0; place < flags.size(); ++place)
            EXPECT_EQ(stored.Text(flags[place].Column), isTicked(place, digit) ? "1" : "0") << flags[place].Column;
    }
}

} // namespace
} // namespace treatment_sheets
