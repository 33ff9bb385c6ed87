#include "ui/AccessKeys.h"

#include "ui/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace ui {
namespace {

// A control that answers a key: a button, a label for its buddy, a group box, or one tab of a tab bar.
struct Answer
{
    QPointer<QWidget> Control;
    int Tab = -1;
    int Depth = 0; // how many pages in front of tab controls hold it

    bool IsSame(const Answer& other) const { return Control == other.Control && Tab == other.Tab; }
};

int PagesInFrontAround(const QWidget& control)
{
    int depth = 0;
    for (const QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        const auto* tabs = qobject_cast<const QTabWidget*>(up);
        if (tabs && tabs->currentWidget() && tabs->currentWidget()->isAncestorOf(&control))
            ++depth;
    }
    return depth;
}

bool Answers(QWidget& control, const QKeySequence& key)
{
    if (const auto* button = qobject_cast<QAbstractButton*>(&control))
        return button->shortcut() == key;
    if (const auto* label = qobject_cast<QLabel*>(&control))
        return label->buddy() && QKeySequence::mnemonic(label->text()) == key;
    if (const auto* box = qobject_cast<QGroupBox*>(&control))
        return QKeySequence::mnemonic(box->title()) == key;
    return false;
}

// In the order of Tab, the pages in front first.
std::vector<Answer> AnswersIn(QWidget& window, const QKeySequence& key)
{
    std::vector<Answer> answers;
    QWidget* control = &window;
    do {
        control = control->nextInFocusChain();
        if (control->window() != &window || !control->isVisible() || !control->isEnabled())
            continue;
        const int depth = PagesInFrontAround(*control);
        if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabVisible(tab) && tabs->isTabEnabled(tab) &&
                    QKeySequence::mnemonic(tabs->tabText(tab)) == key)
                    answers.push_back({tabs, tab, depth});
            }
        } else if (Answers(*control, key)) {
            answers.push_back({control, -1, depth});
        }
    } while (control != &window);
    std::ranges::stable_sort(answers, std::ranges::greater(), &Answer::Depth);
    return answers;
}

// A menu opens its own window, which the turns cannot follow: where a menu has the key, Qt keeps it.
bool IsAMenusKey(const QWidget& window, const QKeySequence& key)
{
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (const QAction* menu : bar->actions()) {
            if (bar->isVisible() && menu->isVisible() && QKeySequence::mnemonic(menu->text()) == key)
                return true;
        }
    }
    return false;
}

void FocusFirstWithin(QWidget& box)
{
    for (QWidget* child = box.nextInFocusChain(); child != &box && box.isAncestorOf(child);
         child = child->nextInFocusChain()) {
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
            return child->setFocus(Qt::ShortcutFocusReason);
    }
}

// As the control takes its own key (isOwn) or a key that it shares.
void Give(const Answer& answer, bool isOwn)
{
    QWidget& control = *answer.Control;
    control.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (auto* tabs = qobject_cast<QTabBar*>(&control))
        return tabs->setCurrentIndex(answer.Tab);
    if (auto* box = qobject_cast<QGroupBox*>(&control))
        return FocusFirstWithin(*box);
    QWidget* target = &control;
    if (const auto* label = qobject_cast<QLabel*>(&control))
        target = label->buddy();
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (isOwn && button)
        return button->animateClick();
    if (target->focusPolicy() != Qt::NoFocus) {
        target->setFocus(Qt::ShortcutFocusReason);
        SelectIfFocused(target);
    }
}

class AccessKeys : public QObject
{
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            return Take(target, *static_cast<QKeyEvent*>(event));
        case QEvent::Shortcut:
            // A key of one label alone: Qt gives its box the focus after this, which selects nothing if it had it.
            if (const auto* label = qobject_cast<QLabel*>(target); label && label->buddy())
                SelectIfFocused(label->buddy());
            return false;
        case QEvent::KeyPress: {
            const auto* press = static_cast<QKeyEvent*>(event);
            if (!IsModifier(press->key()) && KeyOf(*press) != m_key && EndsTheTurns(target))
                m_last = {};
            // A letter that no control took is not typed.
            const QString typed = press->text();
            return press->modifiers() == Qt::AltModifier && typed.size() == 1 && typed.front().isPrint();
        }
        case QEvent::MouseButtonPress:
            if (EndsTheTurns(target))
                m_last = {};
            return false;
        default:
            return QObject::eventFilter(target, event);
        }
    }

    static bool IsModifier(int key) { return key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock; }

    // A key or click ends the turns, but not one that answers a message (the refusal that a press brought, say).
    // Each comes to its window first and then to the control, which is where it counts.
    static bool EndsTheTurns(QObject* target)
    {
        const auto* control = qobject_cast<QWidget*>(target);
        return control && !qobject_cast<const QMessageBox*>(control->window());
    }

    static QKeySequence KeyOf(const QKeyEvent& press) { return QKeySequence(press.keyCombination()); }

    bool Take(QObject* target, QKeyEvent& press)
    {
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || press.modifiers() != Qt::AltModifier || IsModifier(press.key()))
            return false;
        QWidget* window = widget->window();
        const QKeySequence key = KeyOf(press);
        const std::vector<Answer> answers = AnswersIn(*window, key);
        if (answers.size() < 2 || IsAMenusKey(*window, key)) {
            m_last = {};
            return false; // Qt's own
        }

        size_t next = 0;
        if (m_window == window && m_key == key && m_last.Control) {
            const auto last =
                std::ranges::find_if(answers, [&](const Answer& answer) { return answer.IsSame(m_last); });
            if (last != answers.end())
                next = (static_cast<size_t>(last - answers.begin()) + 1) % answers.size();
        }
        const bool isOwn = next == 0 && answers[1].Depth < answers[0].Depth;
        m_window = window;
        m_key = key;
        m_last = answers[next];
        Give(answers[next], isOwn);
        press.accept();
        return true;
    }

    QPointer<QWidget> m_window;
    QKeySequence m_key;
    Answer m_last;
};

} // namespace

void TakeAccessKeys(QApplication& application)
{
    application.installEventFilter(new AccessKeys(&application));
}

} // namespace ui
