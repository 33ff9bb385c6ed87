// Access keys (Alt and the underlined letter) as the program takes them, in every window.
#pragma once

class QApplication;

namespace ui {

// A key that several controls in sight share goes first to the one on the innermost page in front, which it presses
// as if the key were that control's alone when no other stands there; each further press of the key, with no other
// key or click between, moves on to the next that has it (a button then only takes the focus), and round again.
// Answering a message that a press brought is no key between: after a refusal, the next press moves on.
// Controls on the same page take their turns in the order of Tab. A key that a menu of the window has is left to Qt.
//
// Qt's own turns go by the order in which the controls were made, in which a tab may come before the page in front;
// these go by what is in front, and no window picks the control itself, which would end the turns there.
//
// A box reached by its label's key has its text selected, as Tab leaves it.
//
// An access key that no control of the window answers (Alt+Q, say) is not typed into the box that has the focus, as
// a letter that no key filter has seen.
void TakeAccessKeys(QApplication& application);

} // namespace ui
