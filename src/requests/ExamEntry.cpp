/*
 * Holds the exams being typed for one department and decides which cell comes after Enter. A code
 * counts only once Enter has sent it through the exam search; the exam found fills the row, which
 * must then pass the duplicate, pending and posted-today checks or is emptied. Completed rows
 * bring a fresh row at the end, and Accepted() hands on the rows whose code came from the search.
 * Questions and messages go through ExamEntryDialogs. The dialogs and the orders are held by
 * reference and must outlive this object.
 */
#include "requests/ExamEntry.h"

#include "requests/Exam.h"

namespace requests {
namespace {

using namespace exam_column;

constexpr char CodeHelp[] =
    "Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key";

bool IsOwnSection(const QString& department)
{
    return department == Laboratory || department == Xray || department == Ultrasound;
}

} // namespace

ExamEntry::ExamEntry(ExamEntryDialogs& dialogs, QString department, QString roomClass, const OrdersModel& orders)
    : m_dialogs(dialogs), m_department(std::move(department).trimmed()), m_roomClass(std::move(roomClass).trimmed()),
      m_orders(orders), m_help(CodeHelp)
{}

QString ExamEntry::Text(base::Cell cell) const
{
    // A cell outside the grid reads as empty, so IsComplete() is false for a row that does not
    // exist.
    if (cell.Row < 0 || cell.Row >= RowCount() || cell.Column < 0 || cell.Column >= Count)
        return {};
    return m_rows[static_cast<size_t>(cell.Row)].Cells[static_cast<size_t>(cell.Column)];
}

bool ExamEntry::IsEditable(base::Cell cell) const
{
    return cell.Column == Code || cell.Column == Stat || cell.Column == Remarks;
}

void ExamEntry::Commit(base::Cell cell, const QString& typed)
{
    if (cell.Row < 0 || cell.Row >= RowCount() || !IsEditable(cell))
        return;
    ExamEntryRow& row = m_rows[static_cast<size_t>(cell.Row)];
    QString& text = row.Cells[static_cast<size_t>(cell.Column)];
    // Compared before the text is overwritten: the same code typed again keeps its look-up, while
    // a changed one keeps the row out of Accepted() until Enter has searched for it.
    if (cell.Column == Code && typed != text)
        row.IsLookedUp = false;
    text = typed;
}

void ExamEntry::Leave(base::Cell cell, const QString& typed)
{
    // A stat mark or remark is kept as typed; a code only counts once it is looked up.
    if (cell.Column != Code)
        Commit(cell, typed);
    if (cell.Column < Remarks && IsComplete(cell.Row))
        AddRowAfter(cell.Row);
}

std::optional<base::Cell> ExamEntry::Enter(base::Cell cell, const QString& typed)
{
    Commit(cell, typed);
    const int row = cell.Row;
    // Commit() came first, so a code typed just now counts. Without a code there is no next cell,
    // whichever column Enter was pressed in.
    if (Text({row, Code}).isEmpty()) {
        m_dialogs.Show({CodeHelp});
        return std::nullopt;
    }
    switch (cell.Column) {
    case Code: {
        const auto next = EnterCode(row, typed);
        if (!next)
            return next;
        m_help = "Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine";
        return next;
    }
    case Stat:
        if (IsComplete(row))
            AddRowAfter(row);
        m_help = "Type additional Remarks.....";
        return base::Cell{row, Remarks};
    default:
        if (IsComplete(row))
            AddRowAfter(row);
        m_help = CodeHelp;
        // The limit keeps the cell inside the grid: with three rows, Enter in the third goes to a
        // fourth if one was just added, and otherwise back to the code of the third.
        return base::Cell{std::min(row + 1, RowCount() - 1), Code};
    }
}

std::optional<base::Cell> ExamEntry::EnterCode(int row, const QString& typed)
{
    const auto exam = m_dialogs.FindExam(m_department, typed.trimmed());
    // A search without a result leaves the row as typed and not looked up, unless the code was
    // already looked up and has not changed.
    if (!exam)
        return std::nullopt;
    // This reference is good only until a row is added, since a growing vector may move its rows;
    // AddRowAfter() therefore comes after its last use.
    ExamEntryRow& entry = m_rows[static_cast<size_t>(row)];
    entry.Cells[Description] = exam->Name;
    entry.Cells[Code] = exam->Code;
    entry.IsLookedUp = true;
    if (m_department == Laboratory) {
        const RemarksAnswer answer = m_dialogs.AskRemarks(exam->Code.trimmed());
        entry.Cells[Stat] = answer.Stat;
        // Line breaks become blanks, so the remark stays on one line.
        entry.Cells[Remarks] = QString(answer.Remarks).replace('\r', ' ').replace('\n', ' ');
    }
    // The laboratory, x-ray and ultrasound price classes A to E; the other departments A to H.
    const QString letter = IsOwnSection(m_department) ? m_roomClass : m_dialogs.OtherRateLetter().trimmed();
    const int highest = IsOwnSection(m_department) ? 4 : 7;
    // The letter's distance from A picks the rate: "C" gives 2 and takes Rates[2]. For the
    // laboratory "F" gives 5, above the highest of 4, and no amount is written. The length is
    // tested first, so that an empty letter is not indexed.
    if (letter.length() == 1 && letter[0] >= 'A' && letter[0].unicode() - 'A' <= highest)
        entry.Cells[Amount] = AmountText(exam->Rates[static_cast<size_t>(letter[0].unicode() - 'A')]).trimmed();
    entry.Cells[Qty] = "1";
    // The laboratory's stat mark was already answered together with the remarks; elsewhere an exam
    // starts as routine.
    if (m_department == Laboratory)
        entry.Cells[Section] = exam->Section;
    else
        entry.Cells[Stat] = "N";

    const QString code = entry.Cells[Code].trimmed();
    // The row itself is no duplicate, wherever it stands; nor is the last row, where the next exam is typed.
    for (int other = 0; other < RowCount() - 1; ++other) {
        if (other != row && m_rows[static_cast<size_t>(other)].Cells[Code].trimmed() == code) {
            m_dialogs.Show(base::Exclamation("Can't request the same examination.", "Notification"));
            Empty(row);
            return base::Cell{row, Code};
        }
    }
    if (m_orders.HasExam(m_department, code)) {
        m_dialogs.Show(base::Exclamation("Examination is already in the Orders List.", "Notification"));
        Empty(row);
        return base::Cell{row, Code};
    }
    // The second question is not asked when the first already refuses the exam.
    if (m_dialogs.IsPending(code) || m_dialogs.IsRefusedAsPostedToday(code)) {
        Empty(row);
        return base::Cell{row, Code};
    }
    if (IsComplete(row))
        AddRowAfter(row);
    return base::Cell{row, Stat};
}

bool ExamEntry::IsComplete(int row) const
{
    return !Text({row, Code}).isEmpty() && !Text({row, Description}).isEmpty() && !Text({row, Qty}).isEmpty();
}

void ExamEntry::AddRowAfter(int row)
{
    // An unfinished last row is where the next exam goes, so no second one is added behind it. A
    // lone row skips this test because the one below covers it. The new row goes to the end of the
    // grid, whichever row was completed.
    if (RowCount() >= 2 && !IsComplete(RowCount() - 1))
        return;
    if (IsComplete(row))
        m_rows.emplace_back();
}

void ExamEntry::Empty(int row)
{
    m_rows[static_cast<size_t>(row)] = {};
}

void ExamEntry::DeleteRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    // Emptying the first row instead of removing it keeps at least one row in the grid to type in.
    if (RowCount() == 1 || row == 0) {
        Empty(row);
        return;
    }
    m_rows.erase(m_rows.begin() + row);
}

bool ExamEntry::IsQualified(int row) const
{
    if (row < 0 || row >= RowCount())
        return false;
    const ExamEntryRow& entry = m_rows[static_cast<size_t>(row)];
    // No look-up is needed to qualify: a row holding only a remark does, though Accepted() would
    // pass it over.
    return std::any_of(entry.Cells.begin(), entry.Cells.end(),
                       [](const QString& cell) { return !cell.trimmed().isEmpty(); });
}

std::vector<OrderRow> ExamEntry::Accepted() const
{
    std::vector<OrderRow> orders;
    for (const ExamEntryRow& entry : m_rows) {
        // Passes over codes that were typed but not looked up, and the empty row waiting at the
        // end.
        if (!entry.IsLookedUp || entry.Cells[Code].isEmpty())
            continue;
        orders.push_back({.Dept = m_department,
                          .Code = entry.Cells[Code],
                          .Description = entry.Cells[Description],
                          .Qty = entry.Cells[Qty],
                          .Amount = entry.Cells[Amount],
                          .Section = entry.Cells[Section],
                          .Stat = entry.Cells[Stat],
                          .Remarks = entry.Cells[Remarks]});
    }
    return orders;
}

} // namespace requests
