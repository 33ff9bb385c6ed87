// Boxes for dates and times: month/day/year and the 12-hour clock, whatever the workstation's locale.
#pragma once

#include <QDateTimeEdit>
#include <QLineEdit>

#include <optional>

namespace ui {

// A box with an input mask, which may be left empty. Typing starts at its first place, also when a message or a
// dialog of the program sends the focus here; back from another application, the caret is where it was.
class MaskedBox : public QLineEdit
{
public:
    MaskedBox(const QString& mask, QWidget* parent);

    // The text with a blank for each place not typed: "03/  /    ".
    QString MaskedText() const;
    bool IsEmpty() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_isAwayInAnotherApplication = false;
};

class DateBox : public MaskedBox
{
public:
    explicit DateBox(QWidget* parent = nullptr) : MaskedBox("99/99/9999", parent) {}

    // Nothing when the box is empty, half typed or holds an impossible date.
    std::optional<QDate> Date() const;
    void SetDate(QDate date);
};

// Hours and minutes, 00:00 to 23:59.
class TimeBox : public MaskedBox
{
public:
    explicit TimeBox(QWidget* parent = nullptr) : MaskedBox("99:99", parent) {}

    std::optional<QTime> Time() const;
    void SetTime(QTime time);
};

// A box that always holds a date or a time. What is typed into it is taken part by part as people write it, with or
// without the separators, or refused with a message where it is typed. However the focus arrives, the first part is
// the one in hand; Left and Right go from part to part, and Tab and Shift+Tab leave the box, as they leave any other.
template <class Edit>
class Picker : public Edit
{
public:
    using Edit::Edit;

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
};

extern template class Picker<QDateEdit>;
extern template class Picker<QTimeEdit>;

class DatePicker : public Picker<QDateEdit>
{
public:
    explicit DatePicker(QWidget* parent = nullptr);
};

class TimePicker : public Picker<QTimeEdit>
{
public:
    explicit TimePicker(QWidget* parent = nullptr);
};

} // namespace ui
