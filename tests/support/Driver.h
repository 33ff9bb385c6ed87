// Works a real window as a user would: finds a control by its name and sends it real key and mouse events.
#pragma once

#include "support/Printers.h"

#include <QPointer>
#include <QWidget>

class QAbstractItemView;

namespace test {

// A control that is missing, or that a user could not reach, fails the test.
class Driver
{
public:
    // Shows the window if it is not shown yet, and checks that it fits the unit's screens and that no access keys
    // clash.
    explicit Driver(QWidget& window);

    QWidget& Window() const;
    bool IsOpen() const { return m_window && m_window->isVisible(); }

    // Of several controls with one name, the one in sight.
    template <typename Control = QWidget>
    Control& Find(const QString& name) const
    {
        return dynamic_cast<Control&>(FindObject(name));
    }

    // The text of a box, label, button or drop-down list.
    QString Text(const QString& name) const;
    bool IsEnabled(const QString& name) const;
    bool IsVisible(const QString& name) const;
    bool IsChecked(const QString& name) const;
    // The name of the control that has the focus.
    QString Focus() const;

    // A button, check box or other control. A menu item is triggered if its menus are enabled.
    void Click(const QString& name);
    // Moves the focus to a box and types over what it holds.
    void Fill(const QString& name, const QString& text);
    // Likewise through the clipboard, past the key filters.
    void Paste(const QString& name, const QString& text);
    // An entry of a drop-down list, or a page of a tab control.
    void Choose(const QString& name, const QString& text);

    // These go to the control that has the focus. In a text, "\n" is Enter and "\t" is Tab.
    void Type(const QString& keys);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void FocusOn(const QString& name);

    // Lists and grids, as shown. A row is found by the whole text of any of its cells.
    QStringList Column(const QString& grid, const QString& caption) const;
    QStringList Row(const QString& grid, int row) const;
    int RowCount(const QString& grid) const;
    void ClickRow(const QString& grid, const QString& text, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClickRow(const QString& grid, const QString& text);
    void ClickCell(const QString& grid, int row, int column);
    void ClickHeading(const QString& grid, const QString& caption);

    // With KIDNEY_SCREENSHOTS naming a folder, saves a picture of the window there.
    void Screenshot(const QString& suffix = {}) const;

private:
    QObject& FindObject(const QString& name) const;
    QWidget& Reach(const QString& name);
    QWidget& Focused();
    void Strike(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
    void Activate();
    QPoint PlaceOf(const QString& grid, const QString& text);

    QPointer<QWidget> m_window;
};

} // namespace test
