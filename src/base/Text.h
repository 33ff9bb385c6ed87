// Small operations on texts.
#pragma once

#include <QString>
#include <QVariant>

namespace base {

bool IsBlank(const QString& text);

// Leaves the first character, capitalises each one after a comma, a hyphen or a blank, and lowers the rest.
QString ProperCase(const QString& text);

// The trimmed text filled with blanks to the width; a text that is too long stays as it is.
QString PadRight(const QString& text, int width);

// Only the letters A to Z and a to z of the text.
QString LettersOnly(const QString& text);

// Some of the hospital's notes are stored with a grave accent in place of each apostrophe.
QString QuotesToGraves(QString text);

// A value as the program shows it: null is empty, a number is plain, a date is month/day/year with its time.
QString ValueText(const QVariant& value);

// Like ValueText, but null is one blank.
QString NullToSpace(const QVariant& value);

} // namespace base
