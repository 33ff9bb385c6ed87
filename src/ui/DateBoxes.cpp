#include "ui/DateBoxes.h"

#include "base/Dates.h"
#include "ui/Messages.h"
#include "ui/PickerTyping.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

#include <utility>

namespace ui {
namespace {

constexpr QChar Place = u'_';

QLocale HospitalLocale()
{
    return {QLocale::English, QLocale::UnitedStates};
}

// Another application, the calendar or the menus: the focus goes away for a moment and comes back to where it was.
bool IsForAMoment(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// A key held for others, or one that locks them: pressed or released alone, it types nothing.
bool IsModifier(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// Left and Right, with Shift or Ctrl too: to the part before or after the one in hand.
std::optional<int> PartStep(const QKeyEvent& key)
{
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier))
        return std::nullopt;
    if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right)
        return key.key() == Qt::Key_Left ? -1 : 1;
    return std::nullopt;
}

// A key that works on the part in hand: moves from it, or steps its value.
bool IsOnThePart(const QKeyEvent& key)
{
    return PartStep(key) || key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_PageUp ||
           key.key() == Qt::Key_PageDown;
}

// Puts that part in hand, selected: what is typed next begins there.
void TakePart(QDateTimeEdit& picker, int part)
{
    picker.setCurrentSectionIndex(std::clamp(part, 0, picker.sectionCount() - 1));
    picker.setSelectedSection(picker.currentSection());
}

// How a picker reads what is typed into it, and takes it.
struct PickerRules
{
    std::vector<PickerPart> Parts;
    QString Separators;
    PickerTyping::Check Check;
    base::Notice Impossible;
    // Sets the picker to the finished text, or says why it can't.
    std::function<std::optional<base::Notice>(const QString& finished)> Take;
};

// A picker reads its keys itself, part by part (see PickerTyping): Qt's own typing moves on to the next part by itself
// when one is full and again on the separator typed after it, and puts an impossible day within its month. What is
// typed stands once its last part is typed, or as the user goes on to anything else (another key, a click anywhere,
// the focus leaving it); Esc takes it back. A key that no such value allows is refused with a message, and the picker
// then holds what it held, selected, for the value to be typed anew. A value that stands puts the first part in hand
// for the next, as does a click that brings the focus; a modifier key alone changes nothing of what is being typed.
class PickerKeys : public QObject
{
public:
    PickerKeys(QDateTimeEdit& picker, PickerRules rules)
        : QObject(&picker), m_picker(picker), m_edit(*picker.findChild<QLineEdit*>()), m_rules(std::move(rules)),
          m_elsewhere(*this)
    {
        picker.installEventFilter(this);
        m_edit.installEventFilter(this);
        // A value set from elsewhere ends the typing, which was over the value before.
        connect(&picker, &QDateTimeEdit::dateTimeChanged, this, [this] { Forget(); });
    }

private:
    // While a value is being typed, what the user does anywhere else in the program ends it first.
    class Elsewhere : public QObject
    {
    public:
        explicit Elsewhere(PickerKeys& keys) : m_keys(keys) {}

    private:
        bool eventFilter(QObject* target, QEvent* event) override
        {
            switch (event->type()) {
            case QEvent::ShortcutOverride:
                return target == &m_keys.m_picker && m_keys.EndBefore(*static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                return !m_keys.Finish();
            default:
                return false;
            }
        }

        PickerKeys& m_keys;
    };

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (target == &m_edit) {
            // The click lands on a part after the focus has put the first one in hand.
            if (event->type() == QEvent::MouseButtonRelease && std::exchange(m_isClickArriving, false))
                TakePart(m_picker, 0);
            return false;
        }
        if (target != &m_picker)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (std::exchange(m_keyToSwallow, 0) == key.key())
                return true;
            if (const auto step = PartStep(key)) {
                TakePart(m_picker, m_picker.currentSectionIndex() + *step);
                return true;
            }
            return Take(key);
        }
        case QEvent::FocusOut:
            m_isClickArriving = false;
            // The typing waits for a focus that comes back.
            if (!IsForAMoment(static_cast<QFocusEvent*>(event)->reason()))
                Finish();
            return false;
        case QEvent::FocusIn:
            m_isClickArriving = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            if (m_typing)
                QTimer::singleShot(0, this, [this] {
                    if (m_typing && m_picker.hasFocus())
                        Show();
                });
            return false;
        default:
            return false;
        }
    }

    static bool IsTyping(const QKeyEvent& key)
    {
        if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
            return false;
        const QString text = key.text();
        return key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
               (text.size() == 1 && text.front().isPrint());
    }

    bool Take(const QKeyEvent& key)
    {
        if (!IsTyping(key))
            return false;
        if (!m_typing) {
            const bool isAllSelected = m_edit.selectedText() == m_edit.text();
            m_typing.emplace(m_rules.Parts, m_rules.Separators, m_rules.Check, m_edit.text(),
                             isAllSelected ? 0 : m_picker.currentSectionIndex());
            qApp->installEventFilter(&m_elsewhere);
        }
        if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
            m_typing->Backspace();
            Show();
            return true;
        }
        switch (m_typing->Type(key.text().front())) {
        case PickerTyping::Key::Taken:
            if (m_typing->IsWhole())
                Finish();
            else
                Show();
            break;
        case PickerTyping::Key::Refused:
            Refuse(m_rules.Impossible);
            break;
        case PickerTyping::Key::Ignored:
            if (m_typing->IsEmpty())
                Forget();
            break;
        }
        return true;
    }

    // Before any other key: true when the key is to go no further.
    bool EndBefore(QKeyEvent& key)
    {
        if (IsTyping(key) || IsModifier(key))
            return false;
        if (key.key() == Qt::Key_Escape) {
            const bool hasTyped = !m_typing->IsEmpty();
            EndTyping();
            if (!hasTyped)
                return false;
        } else {
            // Right after a part that moved on by itself only confirms it, as a separator does.
            const bool confirmsOnly = PartStep(key) == 1 && m_typing->HasJustMovedOn();
            if (Finish(IsOnThePart(key)) && !confirmsOnly)
                return false;
        }
        key.accept();
        m_keyToSwallow = key.key();
        return true;
    }

    void Show()
    {
        const QSignalBlocker quiet(m_edit);
        m_edit.setText(m_typing->Shown());
        if (m_typing->CaretLength() > 0)
            m_edit.setSelection(m_typing->CaretStart(), m_typing->CaretLength());
        else
            m_edit.setCursorPosition(m_typing->CaretStart());
    }

    // False when what was typed is refused. What stands puts the first part in hand, or the part being typed for a
    // key that works on it.
    bool Finish(bool keepsThePart = false)
    {
        if (!m_typing)
            return true;
        if (m_typing->IsEmpty()) {
            EndTyping();
            return true;
        }
        const std::optional<QString> finished = m_typing->Finished();
        const int part = keepsThePart ? m_typing->Current() : 0;
        EndTyping();
        if (const auto refusal = finished ? m_rules.Take(*finished) : m_rules.Impossible) {
            Refuse(*refusal);
            return false;
        }
        TakePart(m_picker, part);
        return true;
    }

    void Refuse(const base::Notice& refusal)
    {
        EndTyping();
        ui::Show(&m_picker, refusal);
        m_picker.setFocus(Qt::OtherFocusReason);
        m_picker.selectAll();
    }

    // Back to what the picker holds.
    void EndTyping()
    {
        Forget();
        m_picker.setDateTime(m_picker.dateTime());
    }

    void Forget()
    {
        m_typing.reset();
        qApp->removeEventFilter(&m_elsewhere);
    }

    QDateTimeEdit& m_picker;
    QLineEdit& m_edit;
    PickerRules m_rules;
    Elsewhere m_elsewhere;
    std::optional<PickerTyping> m_typing;
    int m_keyToSwallow = 0; // the key whose override ended the typing with a refusal, took it back or only confirmed it
    bool m_isClickArriving = false;
};

} // namespace

MaskedBox::MaskedBox(const QString& mask, QWidget* parent) : QLineEdit(parent)
{
    setInputMask(mask + ';' + Place);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString MaskedBox::MaskedText() const
{
    return displayText().replace(Place, ' ');
}

bool MaskedBox::IsEmpty() const
{
    const QString shown = text();
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

QSize MaskedBox::sizeHint() const
{
    constexpr int Frame = 14;
    return {fontMetrics().horizontalAdvance(QString(displayText().size(), '0')) + Frame,
            QLineEdit::sizeHint().height()};
}

// The focus that a message's answer sends here arrives only as the window comes back to the front, just like the
// return from another application; it tells them apart by where the user went.
void MaskedBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool isReturn =
        (reason == Qt::ActiveWindowFocusReason && m_isAwayInAnotherApplication) || reason == Qt::PopupFocusReason;
    m_isAwayInAnotherApplication = false;
    if (!isReturn)
        setCursorPosition(0);
}

void MaskedBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_isAwayInAnotherApplication =
        event->reason() == Qt::ActiveWindowFocusReason && QApplication::activeWindow() == nullptr;
}

void MaskedBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (IsEmpty())
        setCursorPosition(0);
}

std::optional<QDate> DateBox::Date() const
{
    return base::ParseDate(MaskedText());
}

void DateBox::SetDate(QDate date)
{
    setText(base::FormatDate(date));
}

std::optional<QTime> TimeBox::Time() const
{
    return base::ParseTime(MaskedText());
}

void TimeBox::SetTime(QTime time)
{
    setText(time.toString("HH:mm"));
}

template <class Edit>
bool Picker<Edit>::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

template <class Edit>
void Picker<Edit>::focusInEvent(QFocusEvent* event)
{
    Edit::focusInEvent(event);
    if (!IsForAMoment(event->reason()))
        TakePart(*this, 0);
}

template class Picker<QDateEdit>;
template class Picker<QTimeEdit>;

DatePicker::DatePicker(QWidget* parent) : Picker(parent)
{
    setLocale(HospitalLocale());
    setDisplayFormat("MM/dd/yyyy");
    setCalendarPopup(true);
    const auto isMonthsDay = [](const PickerTyping::Ended& ended) {
        return !ended[0] || !ended[1] || QDate(2000, *ended[0], *ended[1]).isValid();
    };
    const auto take = [this](const QString& finished) -> std::optional<base::Notice> {
        const auto date = base::ParseDate(finished);
        if (!date)
            return base::Notice{"Invalid date..."};
        if (*date < minimumDate())
            return base::Notice{"The date must not be before " + base::FormatDate(minimumDate()) + "."};
        if (*date > maximumDate())
            return base::Notice{"The date must not be after " + base::FormatDate(maximumDate()) + "."};
        setDate(*date);
        return std::nullopt;
    };
    new PickerKeys(*this, {.Parts = {{.Place = 0, .Width = 2, .Lowest = 1, .Highest = 12},
                                     {.Place = 3, .Width = 2, .Lowest = 1, .Highest = 31},
                                     {.Place = 6, .Width = 4, .Lowest = 1, .Highest = 9999, .TakesAllItsDigits = true}},
                           .Separators = "/-.",
                           .Check = isMonthsDay,
                           .Impossible = {"Invalid date..."},
                           .Take = take});
}

TimePicker::TimePicker(QWidget* parent) : Picker(parent)
{
    setLocale(HospitalLocale());
    setDisplayFormat("hh:mm:ss AP");
    const auto take = [this](const QString& finished) -> std::optional<base::Notice> {
        const auto time = base::ParseTime(finished);
        if (!time)
            return base::Notice{"Invalid time..."};
        setTime(*time);
        return std::nullopt;
    };
    new PickerKeys(*this, {.Parts = {{.Place = 0, .Width = 2, .Lowest = 1, .Highest = 12},
                                     {.Place = 3, .Width = 2, .Lowest = 0, .Highest = 59, .IsZeroUnlessTyped = true},
                                     {.Place = 6, .Width = 2, .Lowest = 0, .Highest = 59, .IsZeroUnlessTyped = true},
                                     {.Place = 9, .Width = 2, .Letters = "AP"}},
                           .Separators = ": ",
                           .Impossible = {"Invalid time..."},
                           .Take = take});
}

} // namespace ui
