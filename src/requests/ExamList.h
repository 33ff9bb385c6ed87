// A pick list of exams: sorted lines in a fixed-pitch font, each with a check mark that shows it has an order row.
#pragma once

#include "db/Rows.h"
#include "requests/Exam.h"

#include <QListWidget>

namespace requests {

class ExamList : public QListWidget
{
    Q_OBJECT

public:
    explicit ExamList(QWidget* parent = nullptr);

    // Shows the exams of the rows that pass: Status "A" and, for a short list, Common "Y".
    void Fill(const db::Rows& rows, const QString& department, bool commonOnly);
    // The other departments' list. Each entry is a department's name, 30 blanks and its code; the list shows the
    // name alone.
    void FillDepartments(const db::Rows& rows);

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

private:
    void AddEntry(const Exam& exam, const QString& text, const QString& shown);

    bool m_isFilling = false;
};

} // namespace requests
