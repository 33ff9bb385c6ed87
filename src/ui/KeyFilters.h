// Filters for what is typed into a box. Pasted text and control keys are not filtered.
#pragma once

#include <QChar>

#include <functional>

class QWidget;

namespace ui {

// Gives the character to enter in place of the typed one, or QChar() to drop it.
using KeyFilter = std::function<QChar(QChar)>;

void FilterKeys(QWidget* box, KeyFilter filter);

QChar UpperCaseKey(QChar key);
// Capitals A to Z and N with a tilde, the comma, the hyphen and the blank.
QChar FilterNameKey(QChar key);
QChar DigitKey(QChar key);
QChar AnyKeyButApostrophe(QChar key);

} // namespace ui
