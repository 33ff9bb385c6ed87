// Small things that many windows do with their controls.
#pragma once

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace ui {

// Shows a stored text from its start, and whole, even one that is longer than may be typed: a save writes it back.
void ShowText(QLineEdit* box, const QString& text);

// Unlike setChecked, this can leave a group of options with none chosen.
void SetOption(QAbstractButton* option, bool isChosen);

// What Tab does.
void FocusNext(QWidget* from);
void OnEnterGoTo(QWidget* control, QWidget* next);
// Where the focus moves on to a box after a choice: as Tab takes it there, with its text selected, so that what is
// typed next replaces what the box held, even where the box had the focus already.
void MoveFocusTo(QWidget* box);
// The text of the box that has the focus (a line, a spin box or an editable list) is selected; any other is left.
void SelectIfFocused(QWidget* box);

} // namespace ui
