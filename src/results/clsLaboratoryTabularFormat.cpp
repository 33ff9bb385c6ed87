/*
 * Builds the laboratory table in memory from the rows of two procedures. Load_Results reads the
 * day range and the results, and BuildLabTable hands them to TableBuilder, which lays out the
 * columns from the range and writes a row for each section and each run of the same test. A result
 * finds its column by comparing its day, as text, with the headings, and HideEmptyColumns then
 * sets the width of unused columns to 0. Only the background colour is kept from one load to the
 * next.
 */
#include "results/clsLaboratoryTabularFormat.h"

#include <QLocale>

namespace results {
namespace {

constexpr int ExaminationWidth = 3500;
constexpr int NormalValuesWidth = 2000;
constexpr int DayWidth = 800;
// With the three columns that are not days this makes 32764 + 3 = 32767, the largest signed 16-bit
// number.
constexpr int MaxDays = 32764; // the grid counts its columns in 16 bits
const QColor ResultBackground(255, 192, 192);
// A start day that prints as this text gets no day headings, and without headings Place finds no
// column for a result.
const QString NoHeaderDate = "01/01/00";

QString DayText(const QDate& day)
{
    return day.toString("MM/dd/yy");
}

// The shortest form of a number, with a point whatever the locale; a text as the laboratory wrote it.
std::optional<QString> ResultText(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    bool isNumber = false;
    const double number = QLocale::c().toDouble(value.toString().trimmed(), &isNumber);
    if (isNumber)
        return QLocale::c().toString(number, 'g', 15);
    return value.toString().trimmed();
}

class TableBuilder
{
public:
    // Two columns stand before the days and one after them, for the test's code: 5 days give 8
    // columns, with the days at 2 to 6 and the code at 7.
    TableBuilder(int days, std::optional<QDate> start) : m_columns(days + 3), m_start(start) {}

    LabTable Empty()
    {
        LabTable table;
        // Row 2 exists but has no name in column 0, so HasExaminations() is false for this table.
        table.Cells.assign(3, Blank());
        table.Widths.assign(m_columns, 0);
        table.Widths[0] = ExaminationWidth;
        table.Widths[1] = NormalValuesWidth;
        return table;
    }

    LabTable Build(const db::Rows& results)
    {
        LabTable table;
        table.Widths.assign(m_columns, DayWidth);
        table.Widths[0] = ExaminationWidth;
        table.Widths[1] = NormalValuesWidth;
        table.Widths[m_columns - 1] = 0;
        QStringList headings = Blank();
        const bool hasDates = m_start && DayText(*m_start) != NoHeaderDate;
        for (int column = 2; hasDates && column < m_columns - 1; ++column)
            headings[column] = DayText(m_start->addDays(column - 2));
        headings[0] = "             EXAMINATION";
        headings[1] = "NORMAL VALUES";
        table.Cells = {headings, Blank()};

        auto& cells = table.Cells;
        // Needs at least one result; BuildLabTable calls Empty() when there is none.
        QString section = results[0].Text("Section");
        std::optional<QString> previousExam; // none at the start of each section, so that it begins a new row
        bool isSectionWritten = false;
        // Once a test is written, the last row is a spare blank one and nextSectionRow is its
        // index. After one section with one test the rows are headings, section, test and blank,
        // and nextSectionRow is 3.
        int nextSectionRow = 1;
        for (const db::Row& result : results) {
            table.Background = ResultBackground;
            if (result.Text("Section").trimmed() != section.trimmed()) {
                section = result.Text("Section");
                // The spare blank row takes the new section's name, and this added row its first
                // test.
                cells.push_back(Blank());
                isSectionWritten = false;
                previousExam.reset();
            }
            if (!isSectionWritten) {
                cells[nextSectionRow++][0] = result.Text("Section").trimmed();
                isSectionWritten = true;
            }
            if (cells.size() == 2)
                cells.push_back(Blank());

            const QString exam = result.Text("Exam");
            const auto text = ResultText(result.Value("result"));
            const QString day = result.IsNull("ResultDate") ? QString() : DayText(result.DateTime("ResultDate").date());
            if (previousExam == exam) {
                // The row of the same test lies just before the spare blank one. This works only
                // while the results of a test follow each other; the normal value of the last one
                // stands.
                QStringList& row = cells[cells.size() - 2];
                row[0] = " " + exam;
                row[1] = result.Text("NormalValue").trimmed();
                Place(row, headings, day, text, true);
            } else {
                QStringList& row = cells.back();
                previousExam = exam;
                row[0] = " " + exam;
                row[1] = result.Text("NormalValue");
                row[m_columns - 1] = result.Text("LabExamID");
                Place(row, headings, day, text, false);
                ++nextSectionRow;
                // Adding a row can move the others in memory, so the reference above must not be
                // used after this.
                cells.push_back(Blank());
            }
        }
        if (cells.size() > 2)
            cells.pop_back();
        return table;
    }

private:
    QStringList Blank() const { return QStringList(m_columns, QString()); }

    void Place(QStringList& row, const QStringList& headings, const QString& day, const std::optional<QString>& text,
               bool adds) const
    {
        if (!text || day.isEmpty())
            return;
        for (int column = 2; column < m_columns - 1; ++column) {
            if (headings[column] != day)
                continue;
            const QString held = row[column].trimmed();
            // A second result of the same test on the same day joins the first: "5" and then "6"
            // read "5, 6".
            row[column] = adds && !held.isEmpty() ? held + ", " + *text : *text;
        }
    }

    int m_columns;
    std::optional<QDate> m_start;
};

void HideEmptyColumns(LabTable& table)
{
    for (int column = 2; column < table.ColumnCount(); ++column) {
        bool isEmpty = true;
        for (int row = 1; row < table.RowCount() && isEmpty; ++row)
            isEmpty = table.Cell(row, column).isEmpty();
        if (isEmpty)
            table.Widths[column] = 0;
    }
}

} // namespace

LabTable BuildLabTable(const db::Rows& dayRange, const db::Rows& results)
{
    int days = 0;
    std::optional<QDate> start = QDate(1899, 12, 30);
    if (const auto range = dayRange.First()) {
        days = std::clamp(range->Integer("maxcol"), 0, MaxDays);
        // A null start day leaves the day columns without headings, so the tests are listed
        // without their results.
        start = range->IsNull("StartDate") ? std::nullopt : std::optional(range->DateTime("StartDate").date());
    }
    TableBuilder builder(days, start);
    LabTable table = results.IsEmpty() ? builder.Empty() : builder.Build(results);
    HideEmptyColumns(table);
    return table;
}

LabTable clsLaboratoryTabularFormat::Load_Results(const QString& admissionNumber)
{
    const QString admission = admissionNumber.trimmed();
    const db::Rows dayRange = m_db.Call("STATION..sp_Nurse_GetPatient_LabResult_MaxCol", {admission});
    const db::Rows results = m_db.Call("STATION..sp_Nurse_GetPatient_LabResult_NormalValues", {admission});
    LabTable table = BuildLabTable(dayRange, results);
    if (table.Background.isValid())
        m_background = table.Background;
    table.Background = m_background;
    return table;
}

} // namespace results
