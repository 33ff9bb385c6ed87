/*
 * Checks how rows of laboratory results become a table with tests down the side and days across
 * the top. The LabTable tests build their rows in memory with Results and DayRange, pass both to
 * BuildLabTable and compare the text that Shown makes of the visible columns; hidden columns are
 * read cell by cell. The last test goes through clsLaboratoryTabularFormat and the sample database
 * instead. It loads twice on one object, because what the second load leaves in the table depends
 * on the first.
 */
#include "results/clsLaboratoryTabularFormat.h"
#include "support/ProgramTest.h"

namespace results {
namespace {

// Results writes its cells in this order, so a name moved here must be moved there too.
const QStringList ResultColumns{"Section", "Exam", "NormalValue", "ResultDate", "result", "LabExamID"};

// Filled by position, so a test that sets NormalValue has to give Day as well. Value is a variant
// because a result may come as text ("8.40"), as a number (6.1) or as null.
struct Result
{
    QString Section;
    QString Exam;
    QVariant Value;
    QVariant Day = QDate(2025, 3, 10); // a date, or null
    QString NormalValue = "1 - 2";
};

db::Rows Results(const std::vector<Result>& results)
{
    // One flat run of cells, six for each result, to match the six names in ResultColumns.
    std::vector<QVariant> cells;
    for (const Result& result : results) {
        // A given date becomes midnight of that day, a date with a time; a null Day stays null, so
        // the table sees a result without a date.
        const QVariant day = result.Day.isNull() ? QVariant() : QVariant(result.Day.toDate().startOfDay());
        cells.insert(cells.end(), {result.Section, result.Exam, result.NormalValue, day, result.Value,
                                   QString(result.Exam.left(3))});
    }
    return {ResultColumns, std::move(cells)};
}

// Days from 03/09/25.
db::Rows DayRange(int days)
{
    // The first day counts: 4 days run from 03/09/25 to 03/12/25.
    return {{"maxcol", "StartDate"}, {days, QDate(2025, 3, 9).startOfDay()}};
}

// The table as text: a line for each row, its shown cells joined by "|".
QStringList Shown(const LabTable& table)
{
    QStringList lines;
    for (int row = 0; row < table.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.ColumnCount(); ++column) {
            // A width of 0 marks a hidden column. An empty cell that is shown still adds its bar,
            // so "CHEM||||" is a section line of five shown columns.
            if (table.Widths[static_cast<size_t>(column)] > 0)
                cells << table.Cell(row, column);
        }
        lines << cells.join('|');
    }
    return lines;
}

TEST(LabTable, TestsStandUnderTheirSectionsWithTheirResultsUnderTheirDays)
{
    // Days begin at column 2, so 03/11/25, two days after the start, lands in column 4. The
    // potassium results "5.2" and "12" fall on the default 03/10/25 and share one cell. "HEMA "
    // and "HEMA" make one section despite the blank, and "8.40" is shown as 8.4.
    const LabTable table =
        BuildLabTable(DayRange(4), Results({{"CHEM", "CREATININE", "8.40", QDate(2025, 3, 9)},
                                            {"CHEM", "CREATININE", 6.1, QDate(2025, 3, 11)},
                                            {"CHEM", "POTASSIUM", "5.2"},
                                            {"CHEM", "POTASSIUM", "6.10", QVariant()},
                                            {"CHEM", "POTASSIUM", "12"},
                                            {"CHEM", "POTASSIUM", "1", QDate(2025, 4, 1), " 3 - 5 "},
                                            {"HEMA ", "HEMOGLOBIN", "9.8", QDate(2025, 3, 11), " 12 - 16"},
                                            {"HEMA", "CULTURE", " NO GROWTH ", QDate(2025, 3, 11)},
                                            {"HEMA", "CULTURE", QVariant(), QDate(2025, 3, 9), "3 - 5 "}}));
    // Hemoglobin has a single row and keeps the leading blank of " 12 - 16".
    EXPECT_EQ(Shown(table), QStringList({"             EXAMINATION|NORMAL VALUES|03/09/25|03/10/25|03/11/25",
                                         "CHEM||||", " CREATININE|1 - 2|8.4||6.1", " POTASSIUM|3 - 5||5.2, 12|",
                                         "HEMA||||", " HEMOGLOBIN| 12 - 16|||9.8", " CULTURE|3 - 5|||NO GROWTH"}))
        << "a day without results is hidden; a result out of the range or without a date is placed nowhere; a test "
           "of several rows takes the last one's normal values, trimmed";
    EXPECT_EQ(table.Cell(0, 5), "03/12/25") << "the hidden day keeps its heading";
    EXPECT_EQ(table.Cell(2, table.ColumnCount() - 1), "CRE") << "the hidden last column holds the test's code";
    EXPECT_EQ(table.Widths[0], 3500);
    EXPECT_EQ(table.Background, QColor(255, 192, 192));
    EXPECT_TRUE(table.HasExaminations());
}

TEST(LabTable, ANewSectionAlwaysStartsANewRowAndARepeatedTestAnother)
{
    // A row is compared with the one just before it. B ends S1 and opens S2, so matching on the
    // test's name alone would put 2 and 3 on one line. The second B of S2 follows C and gets a
    // line of its own.
    const LabTable table = BuildLabTable(DayRange(1), Results({{"S1", "A", 1, QDate(2025, 3, 9)},
                                                               {"S1", "B", 2, QDate(2025, 3, 9)},
                                                               {"S2", "B", 3, QDate(2025, 3, 9)},
                                                               {"S2", "C", 4, QDate(2025, 3, 9)},
                                                               {"S2", "B", 5, QDate(2025, 3, 9)}}));
    EXPECT_EQ(Shown(table), QStringList({"             EXAMINATION|NORMAL VALUES|03/09/25", "S1||", " A|1 - 2|1",
                                         " B|1 - 2|2", "S2||", " B|1 - 2|3", " C|1 - 2|4", " B|1 - 2|5"}));
}

TEST(LabTable, WithoutDaysOrResultsTheTableKeepsItsFixedColumns)
{
    // The three columns are the examination, the normal values and the hidden code. The result's
    // day has no column, yet its test is still listed.
    const LabTable noDays = BuildLabTable({}, Results({{"CHEM", "CREATININE", "8.4"}}));
    EXPECT_EQ(noDays.ColumnCount(), 3);
    EXPECT_EQ(Shown(noDays), QStringList({"             EXAMINATION|NORMAL VALUES", "CHEM|", " CREATININE|1 - 2"}));

    // Even without results the table has three blank rows, each with its two fixed cells.
    const LabTable empty = BuildLabTable(DayRange(3), Results({}));
    EXPECT_EQ(Shown(empty), QStringList({"|", "|", "|"})) << "no headings, every day hidden";
    EXPECT_FALSE(empty.HasExaminations());
    EXPECT_FALSE(empty.Background.isValid());

    const LabTable undated = BuildLabTable({{"maxcol", "StartDate"}, {2, QVariant()}}, Results({{"CHEM", "K", 5}}));
    EXPECT_EQ(Shown(undated), QStringList({"             EXAMINATION|NORMAL VALUES", "CHEM|", " K|1 - 2"}))
        << "a range without a start date heads no day and places no result";
}

using LabTableLoad = test::ProgramTest;

TEST_F(LabTableLoad, CoversTheAdmissionsResultDates)
{
    clsLaboratoryTabularFormat tabular(Db());
    const LabTable table = tabular.Load_Results(" 20001 ");
    // The blanks around the admission number are gone by the time the procedure is called.
    EXPECT_EQ(Db().CallsOf("sp_Nurse_GetPatient_LabResult_MaxCol").last(), QStringList({"20001"}));
    EXPECT_EQ(Shown(table), QStringList({"             EXAMINATION|NORMAL VALUES|03/08/25|03/09/25|03/10/25|03/11/25",
                                         "BLOOD CHEMISTRY|||||", " CREATININE|0.6 - 1.2 mg/dL|8.4||6.1|",
                                         " POTASSIUM|3.5 - 5.1 mmol/L|5.9||5.2, 4.8|", "HEMATOLOGY|||||",
                                         " HEMATOCRIT|37 - 47 %||29||31", " HEMOGLOBIN|12.0 - 16.0 g/dL||9.8||10.2",
                                         " WHITE BLOOD CELLS|5.0 - 10.0||7.2||6.8", "MICBIOLOGY|||||",
                                         " CULTURE AND SENSITIVITY|NO GROWTH||||NO GROWTH AFTER 48 HOURS"}));

    // Has to follow the load above on the same object: a table built from no results has no valid
    // colour of its own, as the empty table in the earlier test shows.
    const LabTable none = tabular.Load_Results("302B");
    EXPECT_FALSE(none.HasExaminations());
    EXPECT_EQ(none.Background, QColor(255, 192, 192)) << "the colour of an earlier load stays";
}

} // namespace
} // namespace results
