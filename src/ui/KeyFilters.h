// Filters for what is typed into a box. Pasted text and control keys are not filtered.
#pragma once

#include <QChar>

#include <functional>

class QApplication;
class QWidget;

namespace ui {

// Gives the character to enter in place of the typed one, or QChar() to drop it.
using KeyFilter = std::function<QChar(QChar)>;

void FilterKeys(QWidget* box, KeyFilter filter);

// An access key that no control of the window answers (Alt+Q, say) would otherwise be typed into the box that has the
// focus, as a letter that no key filter has seen.
void TypeNothingForUnansweredAccessKeys(QApplication& application);
// A box reached by the access key of its label has its text selected, as Tab leaves it, so that what is typed next
// replaces what it held. Without this, a box that has the focus already keeps its cursor, and the next name would be
// typed on to the last.
void SelectBoxesReachedByAccessKey(QApplication& application);

QChar UpperCaseKey(QChar key);
// Capitals A to Z and N with a tilde, the comma, the hyphen and the blank.
QChar FilterNameKey(QChar key);
QChar DigitKey(QChar key);
QChar AnyKeyButApostrophe(QChar key);

} // namespace ui
