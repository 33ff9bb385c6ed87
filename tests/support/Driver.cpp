/*
 * Looks controls up by object name in one window and acts on them with simulated events. Lookups
 * go through FindObject. Mouse clicks and focus changes on widgets go through Reach, which
 * activates the window and refuses a hidden or disabled control. Typed text goes through Press or
 * straight to Strike, which asks for the focused widget at each stroke, so one text can run across
 * several boxes. Stop ends a failed step with an exception, while the constructor's checks merely
 * record a failure and go on. The window is held by a QPointer, so its deletion is noticed at the
 * next use.
 */
#include "support/Driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace test {
namespace {

// What is left of 1366 x 768 beside a task bar and a title bar.
constexpr QSize LargestWindow(1356, 696);

// Throws instead of recording a failure, since the callers have nothing sensible to return. Being
// noreturn, it can stand as the last statement of a function that returns a value.
[[noreturn]] void Stop(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

// Spaces around either caption are ignored, and the first of several equal captions wins.
int ColumnCaptioned(const QAbstractItemModel& model, const QString& caption)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal).toString().trimmed() == caption.trimmed())
            return column;
    }
    Stop("No column is captioned " + caption);
}

// On the unit's keyboards: a capital or one of these is typed with Shift held, pressed alone before it and released
// after it.
bool NeedsShift(QChar key)
{
    return key.isUpper() || QStringView(u"~!@#$%^&*()_+{}|:\"<>?").contains(key);
}

// Climbs from the item through the menus that hold it: each menu must be enabled and its own
// menuAction reachable in turn. An enabled item in a disabled submenu therefore fails, as does one
// held by two menus of which one is disabled. Holders that are not menus are passed over.
bool IsReachable(const QAction& item)
{
    if (!item.isEnabled())
        return false;
    for (QObject* holder : item.associatedObjects()) {
        if (const auto* menu = qobject_cast<QMenu*>(holder);
            menu && !(menu->isEnabled() && IsReachable(*menu->menuAction())))
            return false;
    }
    return true;
}

// The captions in sight that share their access key with another: one of them would then need a second press.
QStringList ClashingCaptions(const QWidget& window)
{
    QStringList captions;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // findChildren also descends into child dialogs. Their captions belong to another window
        // and cannot clash with this one's.
        if (!control->isVisible() || control->window() != window.window())
            continue;
        const auto* label = qobject_cast<const QLabel*>(control);
        // A control has a text or a title; the property it lacks reads as an empty string, so
        // joining the two gives whichever exists. A label counts only with a buddy, since without
        // one its ampersand is no access key.
        if (control->inherits("QAbstractButton") || control->inherits("QGroupBox") || (label && label->buddy()))
            captions << control->property("text").toString() + control->property("title").toString();
        if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
        }
        if (control->inherits("QMenuBar")) {
            // A hidden menu adds an empty caption, which has no access key and so cannot clash.
            for (const QAction* menu : control->actions())
                captions << (menu->isVisible() ? menu->text() : QString());
        }
    }
    QStringList clashing;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        // The count includes the caption itself, hence more than 1. "&Save" and "&Search" both
        // give Alt+S, so each counts 2 and both are listed.
        if (!key.isEmpty() && std::ranges::count(captions, key, &QKeySequence::mnemonic) > 1)
            clashing << caption;
    }
    return clashing;
}

} // namespace

Driver::Driver(QWidget& window) : m_window(&window)
{
    if (!window.isVisible())
        window.show();
    Activate();
    // Takes the larger of the layout's minimum and the explicitly set one, separately for width
    // and height.
    const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_TRUE(needed.width() <= LargestWindow.width() && needed.height() <= LargestWindow.height())
        << window.objectName() << " needs " << needed.width() << " x " << needed.height();
    EXPECT_EQ(ClashingCaptions(window), QStringList()) << window.objectName();
    Screenshot();
}

QWidget& Driver::Window() const
{
    if (!m_window)
        Stop("The window is gone.");
    return *m_window;
}

// The first property the control has decides, even if its value is empty. A group box, for
// instance, has none of the first three and answers with its title.
QString Driver::Text(const QString& name) const
{
    const QObject& control = FindObject(name);
    for (const char* property : {"text", "plainText", "currentText", "title"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    }
    Stop(name + " has no text.");
}

bool Driver::IsEnabled(const QString& name) const
{
    const QObject& control = FindObject(name);
    // An action's own flag says nothing of the menus above it, so those are checked as well. A
    // widget's enabled property already takes its parents into account.
    if (const auto* item = qobject_cast<const QAction*>(&control))
        return IsReachable(*item);
    return control.property("enabled").toBool();
}

bool Driver::IsVisible(const QString& name) const
{
    return FindObject(name).property("visible").toBool();
}

bool Driver::IsChecked(const QString& name) const
{
    return Find<QAbstractButton>(name).isChecked();
}

QString Driver::Focus() const
{
    // Asks the top-level window, which remembers its focus widget even while another window is
    // active.
    const QWidget* focused = Window().window()->focusWidget();
    return focused ? focused->objectName() : "<none>";
}

void Driver::Click(const QString& name)
{
    // An action has no area of its own to click, so it is triggered directly, without opening its
    // menu.
    if (auto* item = qobject_cast<QAction*>(&FindObject(name))) {
        if (!IsReachable(*item))
            Stop(name + " is disabled.");
        Activate();
        return item->trigger();
    }
    QWidget& control = Reach(name);
    // A check box or radio button reacts on its mark and caption, not on the blank space beyond,
    // so the centre of a wide one could miss. Other controls get a null point, which QTest takes
    // as the centre.
    const bool hasMark = control.inherits("QCheckBox") || control.inherits("QRadioButton");
    QTest::mouseClick(&control, Qt::LeftButton, {}, hasMark ? QPoint(7, control.height() / 2) : QPoint());
}

void Driver::Fill(const QString& name, const QString& text)
{
    FocusOn(name);
    // Select and delete come before typing, so that an empty text still clears the box.
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Type(text);
}

void Driver::Paste(const QString& name, const QString& text)
{
    // Filling with nothing empties the box and leaves the focus in it, where Ctrl+V then lands.
    Fill(name, {});
    QApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
}

void Driver::Choose(const QString& name, const QString& text)
{
    QWidget& control = Reach(name);
    if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i).remove('&') == QString(text).remove('&'))
                return QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        }
        Stop(name + " has no page " + text);
    }
    const auto& list = dynamic_cast<QComboBox&>(control);
    // The entry is looked up first, so a missing one stops before any key is sent.
    const int wanted = list.findText(text);
    if (wanted < 0)
        Stop(name + " does not offer " + text);
    FocusOn(name);
    // The index is read again after each key, because the list may react to a change. The limit
    // ends the loop if the list does not move. With five entries and none chosen, going from -1 to
    // 4 takes five presses, exactly the count.
    for (int steps = list.count(); steps > 0 && list.currentIndex() != wanted; --steps)
        Press(list.currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

void Driver::Type(const QString& keys)
{
    for (const QChar key : keys) {
        // Enter and Tab need key codes of their own. For other characters the upper-case code
        // serves as the Qt key: "a" is sent as Key_A with the text "a", and "A" as Key_A with
        // Shift and the text "A".
        if (key == '\n' || key == '\t')
            Press(key == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            Strike(static_cast<Qt::Key>(key.toUpper().unicode()), NeedsShift(key) ? Qt::ShiftModifier : Qt::NoModifier,
                   key);
    }
}

void Driver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // As the window system does, an access key carries its letter: a control that no shortcut takes sees it typed.
    const bool typesItsLetter = !modifiers || modifiers == Qt::AltModifier;
    // Alt+S carries "s", while Ctrl+A carries no text, so it acts as a shortcut and types nothing.
    // Return lies above 0x80 and gets its carriage return separately.
    const QString text = key < 0x80 && typesItsLetter ? QString(QChar(key).toLower())
                         : key == Qt::Key_Return      ? "\r"
                                                      : "";
    Strike(key, modifiers, text);

    // An access key presses its button for a moment before the click.
    if (modifiers == Qt::AltModifier) {
        QTest::qWait(150);
        QApplication::processEvents(); // on a busy machine the wait can end before the click is delivered
    }
}

// As a keyboard does, each modifier is pressed alone before the key and let go after it, wherever the focus is then.
void Driver::Strike(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    static constexpr std::array held{std::pair(Qt::ShiftModifier, Qt::Key_Shift),
                                     std::pair(Qt::ControlModifier, Qt::Key_Control),
                                     std::pair(Qt::AltModifier, Qt::Key_Alt)};
    // Holds the modifiers down so far, so each modifier event reports the right state. Ctrl+A
    // becomes Ctrl down, A down, A up, Ctrl up.
    Qt::KeyboardModifiers down;
    for (const auto& [modifier, modifierKey] : held) {
        if (modifiers & modifier) {
            down |= modifier;
            QTest::simulateEvent(&Focused(), true, modifierKey, down, QString(), false);
        }
    }
    // The key press may close the window and delete this widget; the guarded pointer then turns
    // null and the release is skipped.
    const QPointer<QWidget> control = &Focused();
    QTest::simulateEvent(control, true, key, modifiers, text, false);
    if (control)
        QTest::simulateEvent(control, false, key, modifiers, text, false);
    for (const auto& [modifier, modifierKey] : held) {
        if (modifiers & modifier) {
            down &= ~modifier;
            // Focused() would stop the test here if the key had just closed the window, so the
            // application's current focus is asked instead, and having none is accepted.
            if (QWidget* focused = QApplication::focusWidget())
                QTest::simulateEvent(focused, false, modifierKey, down, QString(), false);
        }
    }
}

void Driver::FocusOn(const QString& name)
{
    Reach(name).setFocus(Qt::TabFocusReason);
}

QStringList Driver::Column(const QString& grid, const QString& caption) const
{
    // Reads the model rather than the painted view, so rows scrolled out of sight are included.
    const QAbstractItemModel& model = *Find<QAbstractItemView>(grid).model();
    const int column = ColumnCaptioned(model, caption);
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells << model.index(row, column).data().toString();
    return cells;
}

QStringList Driver::Row(const QString& grid, int row) const
{
    const QAbstractItemModel& model = *Find<QAbstractItemView>(grid).model();
    QStringList cells;
    // A row past the end gives an empty list instead of a failure.
    for (int column = 0; row < model.rowCount() && column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

int Driver::RowCount(const QString& grid) const
{
    return Find<QAbstractItemView>(grid).model()->rowCount();
}

void Driver::ClickRow(const QString& grid, const QString& text, Qt::MouseButton button)
{
    // PlaceOf scrolls the row into view and answers in viewport coordinates, so the click must go
    // to the viewport, not to the grid itself.
    const QPoint place = PlaceOf(grid, text);
    QTest::mouseClick(Find<QAbstractItemView>(grid).viewport(), button, {}, place);
}

void Driver::DoubleClickRow(const QString& grid, const QString& text)
{
    const QPoint place = PlaceOf(grid, text);
    QWidget* viewport = Find<QAbstractItemView>(grid).viewport();
    // A plain click goes first, as from a real mouse; both use the place worked out before it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, place);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, place);
}

void Driver::ClickCell(const QString& grid, int row, int column)
{
    auto& view = dynamic_cast<QAbstractItemView&>(Reach(grid));
    const QModelIndex cell = view.model()->index(row, column);
    // Scrolling must come before visualRect, whose result depends on the scroll position.
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
}

void Driver::ClickHeading(const QString& grid, const QString& caption)
{
    const auto& view = dynamic_cast<QTableView&>(Reach(grid));
    const QHeaderView& header = *view.horizontalHeader();
    const int column = ColumnCaptioned(*view.model(), caption);
    // The section's position allows for horizontal scrolling. A column starting at 100 and 80 wide
    // is clicked at 140.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      {header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2});
}

void Driver::Screenshot(const QString& suffix) const
{
    const QString folder = qEnvironmentVariable("KIDNEY_SCREENSHOTS");
    // A window without a name is skipped, as the name forms the file name. Without a suffix, a
    // later picture of the same window replaces the earlier one.
    if (folder.isEmpty() || Window().objectName().isEmpty())
        return;
    QDir().mkpath(folder);
    // Lets pending layout and updates finish before the picture is taken.
    QApplication::processEvents();
    Window().window()->grab().save(folder + '/' + Window().objectName() + suffix + ".png");
}

QObject& Driver::FindObject(const QString& name) const
{
    const QList<QObject*> found = Window().findChildren<QObject*>(name);
    if (found.isEmpty())
        Stop(Window().objectName() + " has no control named " + name);
    // Falls back to the first match when none is in sight, so a hidden control can still be asked
    // about. Actions are not widgets and are found through this fallback too.
    const auto inSight = std::find_if(found.begin(), found.end(), [this](const QObject* candidate) {
        const auto* control = qobject_cast<const QWidget*>(candidate);
        return control && control->isVisible() && control->window() == Window().window();
    });
    return inSight == found.end() ? *found.first() : **inSight;
}

QWidget& Driver::Reach(const QString& name)
{
    // Activation runs pending events, so the checks below see the control's settled state.
    Activate();
    QWidget& control = Find(name);
    if (!control.isVisible() || !control.isEnabled())
        Stop(name + (control.isVisible() ? " is disabled." : " is not in sight."));
    return control;
}

QWidget& Driver::Focused()
{
    Activate();
    QWidget* focused = Window().window()->focusWidget();
    // With no focus widget, keys go to the window itself.
    return focused ? *focused : Window();
}

// What a window manager does when a dialog above the window has closed.
void Driver::Activate()
{
    QWidget* window = Window().window();
    if (!window->isVisible())
        Stop(window->objectName() + " is closed.");
    // Pending events may still close a dialog or change the active window, so they run before the
    // question. The second round delivers the activation itself.
    QApplication::processEvents();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::processEvents();
    }
}

QPoint Driver::PlaceOf(const QString& grid, const QString& text)
{
    auto& view = dynamic_cast<QAbstractItemView&>(Reach(grid));
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        // Compares whole cells, so "10" does not find "100". The topmost matching row wins, and in
        // it the leftmost matching cell.
        if (const qsizetype column = Row(grid, row).indexOf(text); column >= 0) {
            const QModelIndex cell = view.model()->index(row, static_cast<int>(column));
            view.scrollTo(cell);
            return view.visualRect(cell).center();
        }
    }
    Stop(grid + " has no row with " + text);
}

} // namespace test
