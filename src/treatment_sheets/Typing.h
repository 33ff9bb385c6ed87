// How the sheets' lists, pages and time boxes take what is typed.
#pragma once

#include "ui/FieldTable.h"

class QKeyEvent;
class QTabWidget;

namespace treatment_sheets {

// A key that enters a character, as opposed to a move or a command.
bool IsCharacter(const QKeyEvent& key);

// Completes what is typed to the first entry that begins with it, in the entry's own capitals.
void CompleteFromEntries(QComboBox* list);

// Ctrl+Tab in the sheet's heading or on its buttons then turns the page too, and goes to its tab.
void TurnPagesFromOutside(QTabWidget* pages);

// A masked time box. A stored text that does not fit the mask is shown and kept as it is until it is typed over.
ui::Field TimeField(const QString& name, QLineEdit* box);

} // namespace treatment_sheets
