// The program's one font, palette and spacing, and its icons.
#pragma once

#include <QColor>
#include <QIcon>

class QApplication;
class QWidget;

namespace ui {

// A control takes a part in the look through its dynamic property "role", set in its .ui file:
//   labels:   "heading" (a window's title), "band" (the same, white on dark), "hint" (quiet help text),
//             "alert" (red and bold), "value" (bold), "total" (a large amount; also for a text box),
//             "display" (one number that fills its window)
//   boxes:    "scan" (a password box that shows a dash for each character of a scanned card)
//   buttons:  "primary" (the window's main action), "link" (a report's link, in dark blue) and "lit" (the link last
//             touched, yellow on dark blue)
//   frames:   "card" (a white panel)
// Windows set no fonts, colours or style sheets of their own.
void ApplyLook(QApplication& application);

// A picture of assets/icons, by its name without ".svg", drawn from pictures rendered at build time at the sizes that
// the program shows it at (assets/icons/sizes.txt).
QIcon Icon(const QString& name);

// A control's text in another colour, in every state, such as a label that lights under the pointer.
void SetTextColour(QWidget& widget, const QColor& colour);

namespace colour {
inline constexpr QColor Ink{0x1C, 0x2B, 0x36};
inline constexpr QColor Quiet{0x5B, 0x6B, 0x78};
inline constexpr QColor Accent{0x14, 0x64, 0x8C};
inline constexpr QColor Alert{0xB4, 0x23, 0x18};
inline constexpr QColor Paper{0xF1, 0xF4, 0xF7};
inline constexpr QColor Line{0xB9, 0xC5, 0xCF};
inline constexpr QColor Focus{0xFF, 0xFB, 0xE0};
// A row that stands out in a list, such as a cancellation: the light yellow-green and navy that the unit knows.
inline constexpr QColor Marked{221, 247, 40};
inline constexpr QColor MarkedText{0, 0, 128};
// A request that has been acted on or revoked: its whole row in plain red, on the list's own background.
inline constexpr QColor NoLongerPending{255, 0, 0};
} // namespace colour

// How the rows that a list marks stand out (ListGrid::SetMarking).
enum class RowMark {
    Cancellation,    // colour::Marked under colour::MarkedText
    NoLongerPending, // colour::NoLongerPending
};

} // namespace ui
