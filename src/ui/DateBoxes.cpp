#include "ui/DateBoxes.h"

#include "base/Dates.h"

#include <QApplication>
#include <QFocusEvent>

namespace ui {
namespace {

constexpr QChar Place = u'_';

QLocale HospitalLocale()
{
    return {QLocale::English, QLocale::UnitedStates};
}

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

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setLocale(HospitalLocale());
    setDisplayFormat("MM/dd/yyyy");
    setCalendarPopup(true);
}

TimePicker::TimePicker(QWidget* parent) : QTimeEdit(parent)
{
    setLocale(HospitalLocale());
    setDisplayFormat("hh:mm:ss AP");
}

} // namespace ui
