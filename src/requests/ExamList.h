// A pick list of exams, each with a check mark that shows it has an order row, in the order of their entries' lines.
// A picker shows the lines themselves in a fixed-pitch font; the chart's own lists show the names.
#pragma once

#include "db/Rows.h"
#include "requests/Exam.h"

#include <QListWidget>

#include <functional>
#include <vector>

namespace requests {

class ExamList : public QListWidget
{
    Q_OBJECT

public:
    explicit ExamList(QWidget* parent = nullptr);

    // For the chart's own lists: each name whole, in the window's font and wrapped where the list is too narrow for
    // it, with the exam's code, where wanted, in a column of its own at the right. Call before filling.
    void ShowNamesWhole(bool withCodes);

    // Shows the exams of the rows that pass: Status "A" and, for a short list, Common "Y".
    void Fill(const db::Rows& rows, const QString& department, bool commonOnly);
    // The other departments' list. Each entry is a department's name, 30 blanks and its code; the list shows the
    // name alone.
    void FillDepartments(const db::Rows& rows);

    // The exam that the row shows.
    const Exam& ExamAt(int row) const;

    void Uncheck(const QString& entryText);
    void UncheckAll();

signals:
    // The user checked or unchecked an item; entryText is its entry, whatever the list shows of it.
    void Toggled(const requests::Exam& exam, const QString& entryText, bool isChecked);

protected:
    // A click anywhere on an item ticks or unticks it, not on its box alone.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Enter ticks and unticks as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The program's palette is the same in an active window and in another (ui/Look.cpp makes it so), so the focus
    // coming or going, or the window's activation, changes only the current row's frame: that row alone is painted
    // again, not every row in sight.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Runs the list's own handling of a focus or activation change, and paints the current row alone again.
    void RepaintCurrentRowFor(const std::function<void()>& handling);

    struct Entry
    {
        requests::Exam Exam;
        QString Text;  // the entry's line
        QString Shown; // what the list shows of it
    };

    void AddEntries(std::vector<Entry>&& entries);
    void FitRows();

    std::vector<Entry> m_entries; // one for each row, in the list's order
    bool m_isFilling = false;
    bool m_showsNames = false; // the name alone, not the entry's line
};

} // namespace requests
