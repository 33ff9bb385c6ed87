/*
 * Turns text into a chain of two-character hexadecimal pairs and back. Each pair mixes one
 * character's code with the pair before it and a character of the repeating key, so both
 * directions must walk the text from its start. CryptText checks mode and key before either runs.
 */
#include "hospital/AccessCode.h"

namespace hospital {
namespace {

constexpr int Seed = 0x5B;

// Windows-1252 is Latin-1 but for the codes 128 to 159.
constexpr int FirstSpecialCode = 128;
constexpr QStringView SpecialCharacters = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

int CodeOf(QChar character)
{
    if (const qsizetype special = SpecialCharacters.indexOf(character); special >= 0)
        return FirstSpecialCode + static_cast<int>(special);
    return character.unicode() <= 0xFF ? character.unicode() : '?';
}

QChar CharacterOf(int code)
{
    const int special = code - FirstSpecialCode;
    return special >= 0 && special < SpecialCharacters.size() ? SpecialCharacters[special] : QChar(code & 0xFF);
}

QString Scramble(const QString& key, const QString& text)
{
    QString result = QString::number(Seed, 16);
    int previous = Seed;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With key "K", "A" after the seed gives (65 + 91) % 255 = 156, then 156 ^ 75 = 215: the
        // text becomes "5BD7".
        previous = ((CodeOf(text[i]) + previous) % 255) ^ CodeOf(key[i % key.size()]);
        // Padded with a space, not a zero: 5 becomes " 5".
        result += QString::number(previous, 16).rightJustified(2, ' ');
    }
    return result.toUpper();
}

QString Unscramble(const QString& key, const QString& text)
{
    const auto pairAt = [&](qsizetype index) { return text.mid(2 * index, 2).trimmed().toInt(nullptr, 16); };
    QString result;
    // Pair 0 is the seed, so the characters start at pair 1.
    for (qsizetype i = 1; 2 * i < text.size(); ++i) {
        const int previous = pairAt(i - 1);
        const int sum = pairAt(i) ^ CodeOf(key[(i - 1) % key.size()]);
        // A sum not above the previous value had wrapped: code 200 after 91 gave 36, and 36 + 255
        // - 91 is 200 again.
        result += CharacterOf(sum <= previous ? sum + 255 - previous : sum - previous);
    }
    return result;
}

} // namespace

QString CryptText(const QString& mode, const QString& key, const QString& text)
{
    // An empty key would make the key index divide by zero.
    if (key.isEmpty() || (mode != "E" && mode != "D"))
        return {};
    return mode == "E" ? Scramble(key, text) : Unscramble(key, text);
}

QString ScrambleAccessCode(const QString& typed)
{
    return CryptText("E", "MQLWDNPVZHGCY", typed.trimmed()).trimmed();
}

} // namespace hospital
