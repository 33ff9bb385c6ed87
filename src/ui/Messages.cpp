/*
 * Shows a notice as a modal box and returns the user's answer. Both public functions go through
 * Ask, which trims the text, picks symbol, title and default button, and waits for the box to
 * close.
 */
#include "ui/Messages.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>

namespace ui {
namespace {

// A message may quote what was pasted into a box, and must still fit the screen.
QString Fitted(const QString& text)
{
    // The cut comes before the line breaks are put in, so the breaks don't count towards the
    // limit.
    constexpr int LongestText = 1200;
    // A run of 150 characters without a space or slash gets a break after the 60th and the 120th;
    // a slash starts the count anew.
    static const QRegularExpression unbreakable(R"(([^\s/\\]{60}))");
    QString fitted = text.size() > LongestText ? text.left(LongestText) + "..." : text;
    return fitted.replace(unbreakable, "\\1\n");
}

QMessageBox::Icon IconOf(base::Icon icon)
{
    switch (icon) {
    case base::Icon::Information:
        return QMessageBox::Information;
    case base::Icon::Question:
        return QMessageBox::Question;
    case base::Icon::Exclamation:
        return QMessageBox::Warning;
    case base::Icon::Critical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

// A short text would make the box too narrow for its title, which the window manager then cuts.
void MakeRoomForTheTitle(QMessageBox& box)
{
    constexpr int TitleBarButtons = 120;
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4 + TitleBarButtons;
    // An invisible item without height, in a new last row across all columns, forces the width: a
    // title 200 pixels wide asks for 370.
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), layout->rowCount(), 0, 1,
                    layout->columnCount());
}

int Ask(QWidget* parent, const base::Notice& notice, QMessageBox::StandardButtons buttons)
{
    const QString text = Fitted(notice.Text);
    QMessageBox box(IconOf(notice.Symbol), notice.Title.isEmpty() ? ProgramTitle : notice.Title, text, buttons, parent);
    MakeRoomForTheTitle(box);
    // Plain text, so that quoted text that looks like markup is shown as it was typed.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    // Needs both flags: OK with Cancel keeps OK as its default.
    if (buttons.testFlags(QMessageBox::Yes | QMessageBox::Cancel))
        box.setDefaultButton(QMessageBox::Cancel);
    return box.exec();
}

} // namespace

void Show(QWidget* parent, const base::Notice& notice)
{
    Ask(parent, notice, QMessageBox::Ok);
}

// No and Cancel both give false, so a caller can't tell them apart.
bool Confirm(QWidget* parent, const base::Notice& question, Answers answers)
{
    if (answers == Answers::YesNo)
        return Ask(parent, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (answers == Answers::YesNoCancel)
        return Ask(parent, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes;
    return Ask(parent, question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace ui
