/*
 * Works out a picker's text, caret and parts from the keys typed so far. The accepted keys are the
 * only state that changes: Read replays them from the start part whenever something is asked, so
 * taking a key back is just shortening the string. Type tries each key on a copy and keeps it only
 * if IsPossible agrees. Shown and Finished lay the typed parts over the text that the picker held
 * at the start.
 */
#include "ui/PickerTyping.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace ui {

// Needs at least one part; a start outside the parts is moved to the nearest one.
PickerTyping::PickerTyping(const std::vector<PickerPart>& parts, QString separators, Check check, QString shown,
                           int start)
    : m_parts(parts), m_separators(std::move(separators)), m_check(std::move(check)), m_shown(std::move(shown)),
      m_start(std::clamp(start, 0, static_cast<int>(parts.size()) - 1))
{}

// Ignored means that the key has no meaning at this point; Refused means that it would make an
// impossible value. Neither changes the keys kept.
PickerTyping::Key PickerTyping::Type(QChar key)
{
    if (IsWhole())
        return Key::Ignored;
    const Reading now = Read(m_keys);
    const PickerPart& part = m_parts[static_cast<size_t>(now.Current)];
    const int letters = LetterPart();
    QChar recorded = key;
    if (m_separators.contains(key)) {
        // A separator is taken right after a part filled itself, even if the caret is now in the
        // last part. Otherwise it needs a part to move on to, and a part of letters is not left by
        // one.
        if (!now.HasJustMovedOn && (now.Current + 1 == static_cast<int>(m_parts.size()) || !part.Letters.isEmpty()))
            return Key::Ignored;
    } else if (letters >= 0 && m_parts[static_cast<size_t>(letters)].Letters.contains(key.toUpper())) {
        // Kept as a capital, whichever part is current: a letter goes straight to its own part.
        recorded = key.toUpper();
    } else if (!key.isDigit() || !part.Letters.isEmpty()) {
        return Key::Ignored;
    }
    const QString keys = m_keys + recorded;
    if (!IsPossible(Read(keys)))
        return Key::Refused;
    m_keys = keys;
    return Key::Taken;
}

void PickerTyping::Backspace()
{
    // A separator that only confirmed a part shows nothing to take back: the digit before it goes with it.
    const bool confirmed =
        !m_keys.isEmpty() && m_separators.contains(m_keys.back()) && Read(m_keys.chopped(1)).HasJustMovedOn;
    // With a highest month of 12, "3/" loses both keys, as the 3 had already moved on by itself;
    // "1/" loses only the separator, and the month is open again.
    m_keys.chop(confirmed ? 2 : 1);
}

bool PickerTyping::HasJustMovedOn() const
{
    return Read(m_keys).HasJustMovedOn;
}

bool PickerTyping::IsWhole() const
{
    // Looks at the last part alone: earlier ones may have been passed by.
    return Read(m_keys).HasEnded.back();
}

int PickerTyping::Current() const
{
    return Read(m_keys).Current;
}

QString PickerTyping::Shown() const
{
    const Reading reading = Read(m_keys);
    QString shown = m_shown;
    // Each replacement is as wide as its part, so the places of the parts after it still hold.
    for (size_t i = 0; i < m_parts.size(); ++i)
        shown.replace(m_parts[i].Place, m_parts[i].Width, PartText(reading, static_cast<int>(i)));
    return shown;
}

int PickerTyping::CaretStart() const
{
    const Reading reading = Read(m_keys);
    const auto current = static_cast<size_t>(reading.Current);
    return m_parts[current].Place + static_cast<int>(reading.Typed[current].size());
}

int PickerTyping::CaretLength() const
{
    const Reading reading = Read(m_keys);
    const auto current = static_cast<size_t>(reading.Current);
    return reading.Typed[current].isEmpty() ? m_parts[current].Width : 0;
}

std::optional<QString> PickerTyping::Finished() const
{
    Reading reading = Read(m_keys);
    QString finished = m_shown;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (!reading.Typed[i].isEmpty() && !reading.HasEnded[i]) {
            if (m_parts[i].TakesAllItsDigits)
                return std::nullopt;
            // Ending the part makes PartText fill it with a zero in front: a day shown as "2_" is
            // finished as "02".
            reading.HasEnded[i] = true;
        }
        finished.replace(m_parts[i].Place, m_parts[i].Width, PartText(reading, static_cast<int>(i)));
    }
    return finished;
}

PickerTyping::Reading PickerTyping::Read(const QString& keys) const
{
    const size_t count = m_parts.size();
    Reading reading{std::vector<QString>(count), std::vector<bool>(count), m_start};
    for (const QChar key : keys) {
        auto current = static_cast<size_t>(reading.Current);
        // The flag lasts for one key only: after "12" the first separator confirms the month, and
        // a second one passes the day by.
        const bool hasJustMovedOn = std::exchange(reading.HasJustMovedOn, false);
        if (m_separators.contains(key)) {
            if (hasJustMovedOn)
                continue;
            // A part with nothing typed is not ended, so it keeps its shown text and the check
            // gets no value for it.
            reading.HasEnded[current] = reading.HasEnded[current] || !reading.Typed[current].isEmpty();
            reading.Current = std::min(reading.Current + 1, static_cast<int>(count) - 1);
        } else if (!key.isDigit()) {
            // Type lets in no other character that is neither digit nor separator, so a part of
            // letters exists here. The part left behind stays open: with a highest hour of 12,
            // "1p" shows "1_" until Finished makes it "01".
            const int letters = LetterPart();
            reading.Typed[static_cast<size_t>(letters)] = key;
            reading.HasEnded[static_cast<size_t>(letters)] = true;
            reading.Current = letters;
        } else {
            reading.Typed[current] += key;
            if (IsFull(reading.Current, reading.Typed[current])) {
                reading.HasEnded[current] = true;
                // The last part stays current when full; IsWhole then stops further keys.
                if (current + 1 < count) {
                    ++reading.Current;
                    reading.HasJustMovedOn = true;
                }
            }
        }
    }
    return reading;
}

bool PickerTyping::IsPossible(const Reading& reading) const
{
    Ended ended(m_parts.size());
    for (size_t i = 0; i < m_parts.size(); ++i) {
        const QString& typed = reading.Typed[i];
        if (typed.isEmpty() || !m_parts[i].Letters.isEmpty())
            continue;
        const int value = typed.toInt();
        // More digits can only raise a value, so the upper limit holds from the first digit, the
        // lower one only at the end. For a month from 1 to 12, "0" may stand but "00" is refused.
        if (value > m_parts[i].Highest || (reading.HasEnded[i] && value < m_parts[i].Lowest))
            return false;
        if (reading.HasEnded[i])
            ended[i] = value;
    }
    return !m_check || m_check(ended);
}

bool PickerTyping::IsFull(int part, const QString& typed) const
{
    const PickerPart& rule = m_parts[static_cast<size_t>(part)];
    // With a highest of 12, "2" is full because 20 is too much, while "1" and "0" wait for a
    // second digit.
    return typed.size() >= rule.Width || typed.toInt() * 10 > rule.Highest;
}

int PickerTyping::LetterPart() const
{
    const auto found = std::ranges::find_if(m_parts, [](const PickerPart& part) { return !part.Letters.isEmpty(); });
    return found == m_parts.end() ? -1 : static_cast<int>(found - m_parts.begin());
}

QString PickerTyping::PartText(const Reading& reading, int part) const
{
    const auto i = static_cast<size_t>(part);
    const PickerPart& rule = m_parts[i];
    const QString& typed = reading.Typed[i];
    QString held = m_shown.mid(rule.Place, rule.Width);
    const auto isTyped = [&reading](size_t before) { return !reading.Typed[before].isEmpty(); };
    // Typing 8 as the hour turns the minutes of such a part to "00"; if no part before it was
    // typed, it keeps what the picker showed.
    if (typed.isEmpty() && rule.IsZeroUnlessTyped && std::ranges::any_of(std::views::iota(size_t{0}, i), isTyped))
        return QString::number(rule.Lowest).rightJustified(rule.Width, u'0');
    if (typed.isEmpty())
        return held;
    if (!rule.Letters.isEmpty())
        return held.replace(0, 1, typed);
    return reading.HasEnded[i] ? typed.rightJustified(rule.Width, u'0') : typed.leftJustified(rule.Width, u'_');
}

} // namespace ui
