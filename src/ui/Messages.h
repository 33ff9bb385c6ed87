// The program's message boxes.
#pragma once

#include "base/Notice.h"

class QWidget;

namespace ui {

inline constexpr char ProgramTitle[] = "Kidney Service";

enum class Answers { YesNo, OkCancel, YesNoCancel }; // of the three, Cancel is the default

void Show(QWidget* parent, const base::Notice& notice);

// True for Yes or OK.
bool Confirm(QWidget* parent, const base::Notice& question, Answers answers = Answers::YesNo);

} // namespace ui
