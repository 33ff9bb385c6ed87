// The base of every dialog.
#pragma once

#include <QDialog>

namespace ui {

// Unlike in a plain QDialog, Enter in a box never presses whichever button happens to come first. It presses the
// button that has the focus, or else the one that the form marks as default.
// Labels show plain text, so that a name or a remark is never taken for markup.
class Dialog : public QDialog
{
public:
    explicit Dialog(QWidget* parent);

    // For a window that holds unsaved work, or that must be answered: Esc then does nothing.
    void IgnoreEscape() { m_ignoresEscape = true; }

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_ignoresEscape = false;
};

// Makes every label in the window show its text as it is. Dialogs do this by themselves.
void ShowLabelsAsPlainText(QWidget* window);

} // namespace ui
