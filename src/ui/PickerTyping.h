// What a date or time picker makes of the keys typed into it: its parts as people write them, one by one, with or
// without the separators between them.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

// One part of a picker's text, as the month of "MM/dd/yyyy" is the two places from 0.
struct PickerPart
{
    int Place = 0;
    int Width = 2;
    int Lowest = 0;
    int Highest = 99;
    bool TakesAllItsDigits = false; // a year of two digits is no year
    bool IsZeroUnlessTyped = false; // the minutes and seconds of a time typed from a part before them, and not to them
    QString Letters;                // "AP" for the half of the day; a part of letters takes one, and no digit
};

// A part ends when it is full, or when no further digit could keep it in range ("3" is a whole month); the
// separator typed after it then only confirms it, as Right does. A separator after a shorter part ends that part
// ("3/7/2026"), and one typed on a part not begun passes it by, keeping what it shows. A key that would make a part no
// value can have is refused, and so is one that the check refuses for the parts ended so far (the 30th of a February).
class PickerTyping
{
public:
    // Each part's value, as far as typed and ended; nothing for a part not typed, or still being typed.
    using Ended = std::vector<std::optional<int>>;
    using Check = std::function<bool(const Ended&)>;

    // Begins at the part of that index, over the text that the picker shows.
    PickerTyping(const std::vector<PickerPart>& parts, QString separators, Check check, QString shown, int start);

    enum class Key { Taken, Refused, Ignored };
    Key Type(QChar key);
    void Backspace();

    bool IsEmpty() const { return m_keys.isEmpty(); }
    // The last key filled a part, and the caret moved on by itself.
    bool HasJustMovedOn() const;
    // The last part has ended: nothing more can be typed.
    bool IsWhole() const;
    int Current() const;

    // What the picker shows while typing: a part begun shows its digits, the places still to type as "_".
    QString Shown() const;
    // The caret: the current part selected while nothing is typed in it, else after what is.
    int CaretStart() const;
    int CaretLength() const;
    // The text with each typed part as its value; nothing while a part that takes all its digits lacks some.
    std::optional<QString> Finished() const;

private:
    struct Reading
    {
        std::vector<QString> Typed;
        std::vector<bool> HasEnded;
        int Current = 0;
        bool HasJustMovedOn = false; // the last key filled a part, and the caret moved on by itself
    };

    Reading Read(const QString& keys) const;
    bool IsPossible(const Reading& reading) const;
    bool IsFull(int part, const QString& typed) const;
    int LetterPart() const;
    QString PartText(const Reading& reading, int part) const;

    std::vector<PickerPart> m_parts;
    QString m_separators;
    Check m_check;
    QString m_shown;
    int m_start;
    QString m_keys; // digits and letters, and the separators that ended a part or passed one by
};

} // namespace ui
