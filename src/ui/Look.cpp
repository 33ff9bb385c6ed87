/*
 * Draws the program's look on top of Qt's Fusion style. BoxOf is the centre: from a control's
 * class, its role property and its state it gives a Box of margin, border, padding and fill. The
 * style's measuring and drawing methods ask for it anew each time, so that the size, the inner
 * rectangles and the picture agree; a Box that is not Drawn leaves the control to Fusion. What no
 * Box holds, such as fonts, palettes and widget attributes, is set in polish. ApplyLook installs
 * the style together with the application's palette, icon and font.
 */
#include "ui/Look.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTableView>

#include <array>

namespace ui {
namespace {

// Qt's own arrows for a bar too narrow for its items, read as the PNG files that they are. Unless it is told not to
// guess, Qt loads every image plugin to ask each about the format, and the main window's menu bar asks at every start.
QIcon ExtensionArrows(QStyle::StandardPixmap picture, bool isRightToLeft)
{
    const bool isHorizontal = picture == QStyle::SP_ToolBarHorizontalExtensionButton;
    // Builds names such as toolbar-ext-h-16.png, toolbar-ext-h-rtl-16.png and
    // toolbar-ext-v-10.png. Only the horizontal arrow depends on the reading direction.
    const QString stem = QString(":/qt-project.org/styles/commonstyle/images/toolbar-ext-") +
                         (isHorizontal ? (isRightToLeft ? "h-rtl-" : "h-") : "v-");
    QIcon arrows;
    for (const int size : isHorizontal ? std::array{8, 16, 32} : std::array{5, 10, 20}) {
        QImageReader file(stem + QString::number(size) + ".png", "png");
        file.setAutoDetectImageFormat(false);
        // A picture that can't be read is left out. If none can, the icon stays null, and
        // standardIcon takes Fusion's instead.
        if (const QImage arrow = file.read(); !arrow.isNull())
            arrows.addPixmap(QPixmap::fromImage(arrow));
    }
    return arrows;
}

// What the look draws around a control's contents, from the outside in: a margin, a border of one colour whose
// corners may be rounded, a padding; and the fill inside the border.
struct Box
{
    QMargins Margin;
    QMargins Border;
    QMargins Padding;
    QColor Line;
    // In pixels. Where twice the radius exceeds the width or the height, the corners are drawn
    // square.
    int Radius = 0;
    QColor Fill;        // none when invalid
    bool Drawn = false; // a box of its own, in place of the Fusion frame

    // These three take the control's whole rectangle, not the result of the step before. For a
    // button of 100 by 30 without the focus, the border's rectangle is all of it, the padding's is
    // 98 by 28 and the contents' is 72 by 18.
    QRect BorderRect(const QRect& r) const { return r - Margin; }
    QRect PaddingRect(const QRect& r) const { return BorderRect(r) - Border; }
    QRect ContentsRect(const QRect& r) const { return PaddingRect(r) - Padding; }
    QSize Outside(const QSize& contents) const
    {
        QSize size = contents.grownBy(Margin + Border + Padding);
        // A negative side means "not given" and must stay so. A button adds 28 to the width, so an
        // unknown width of -1 would come out as 27 and pass for a real one.
        if (contents.width() < 0)
            size.setWidth(-1);
        if (contents.height() < 0)
            size.setHeight(-1);
        return size;
    }
};

// The rounded outline along the middle of the border, in which the fill is laid.
QPainterPath Outline(const QRect& r, const QMargins& borders, int radius)
{
    QSize corner(radius, radius);
    // Corners that don't fit are dropped, not shrunk: a radius of 4 needs at least 8 pixels each
    // way.
    if (2 * radius > r.width() || 2 * radius > r.height())
        corner = {};
    // The empty path tells DrawFill to fill a plain rectangle instead.
    if (corner.isNull())
        return {};
    const QRectF rect(r);
    const qreal w = corner.width(), h = corner.height();
    QPainterPath path;
    // Half the border's width inwards: under a border of 1 the top edge lies at y + 0.5. The
    // border is drawn after the fill and covers its soft edge, so no fill shows outside.
    qreal y = rect.y() + borders.top() / 2.0;
    path.moveTo(rect.x() + w, y);
    path.lineTo(rect.right() - w, y);
    qreal x = rect.right() - borders.right() / 2.0;
    // Angles are in degrees, counterclockwise from three o'clock, so a sweep of -90 runs
    // clockwise: here from 90, the top, to 0, the right. The other corners go on the same way
    // round until the path closes.
    path.arcTo(x - 2 * w + borders.right(), y, w * 2 - borders.right(), h * 2 - borders.top(), 90, -90);
    path.lineTo(x, rect.bottom() - h);
    y = rect.bottom() - borders.bottom() / 2.0;
    path.arcTo(x - 2 * w + borders.right(), y - 2 * h + borders.bottom(), w * 2 - borders.right(),
               h * 2 - borders.bottom(), 0, -90);
    path.lineTo(rect.x() + w, y);
    x = rect.left() + borders.left() / 2.0;
    path.arcTo(x, rect.bottom() - 2 * h + borders.bottom() / 2.0, w * 2 - borders.left(), h * 2 - borders.bottom(), 270,
               -90);
    path.lineTo(x, rect.top() + h);
    path.arcTo(x, rect.top() + borders.top() / 2.0, w * 2 - borders.left(), h * 2 - borders.top(), 180, -90);
    path.closeSubpath();
    return path;
}

void DrawFill(QPainter* painter, const QRect& r, const Box& box)
{
    if (!box.Fill.isValid())
        return;
    const QRect area = box.BorderRect(r);
    if (const QPainterPath path = Outline(area, box.Border, box.Radius); !path.isEmpty()) {
        // The painter is the caller's, so the hint goes back to what it was. Only the rounded path
        // needs smoothing.
        const bool wasAntialiased = painter->renderHints() & QPainter::Antialiasing;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(path, box.Fill);
        painter->setRenderHint(QPainter::Antialiasing, wasAntialiased);
    } else {
        painter->fillRect(area, box.Fill);
    }
}

enum class Side { Top, Right, Bottom, Left };

// One side of a border, antialiased: a rectangle between the corners, and the corners' arcs drawn with a
// square-capped pen as wide as the side.
void DrawSide(QPainter* painter, qreal x1, qreal y1, qreal x2, qreal y2, QSizeF r1, QSizeF r2, Side side,
              const QColor& colour)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    // Without a pen the rectangle covers just the area given; an outline would widen it by half
    // the pen.
    painter->drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
    painter->restore();
    // With square corners the sides run the full length and meet by themselves, so no arcs are
    // needed.
    if (r1.isEmpty() && r2.isEmpty())
        return;
    // The side's thickness is its height for the top and the foot, and its width for the left and
    // the right.
    const qreal pw = side == Side::Top || side == Side::Bottom ? y2 - y1 : x2 - x1;
    const qreal half = pw / 2;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(colour, pw, Qt::SolidLine, Qt::SquareCap);
    painter->setPen(pen);
    switch (side) {
    case Side::Top:
        // Angles count in sixteenths of a degree. Each side draws only its half of a corner: the
        // top goes from 135 back to 90 degrees, and the left side draws the same corner's rest,
        // from 135 to 180. The arc's rectangle is inset by half the pen, so that the stroke's
        // outer edge lies on the border's: a radius of 3 and a pen of 1 give a square of 5 by 5.
        if (!r1.isEmpty())
            painter->drawArc(QRectF(x1 - r1.width() + half, y1 + half, 2 * r1.width() - pw, 2 * r1.height() - pw),
                             135 * 16, -45 * 16);
        if (!r2.isEmpty())
            painter->drawArc(QRectF(x2 - r2.width() + half, y1 + half, 2 * r2.width() - pw, 2 * r2.height() - pw),
                             45 * 16, 45 * 16);
        break;
    case Side::Bottom:
        // The foot takes the left corner from -90 to -135 degrees and the right one from -90 to
        // -45. The upright sides draw the other halves.
        if (!r1.isEmpty())
            painter->drawArc(
                QRectF(x1 - r1.width() + half, y2 - 2 * r1.height() + half, 2 * r1.width() - pw, 2 * r1.height() - pw),
                -90 * 16, -45 * 16);
        if (!r2.isEmpty())
            painter->drawArc(
                QRectF(x2 - r2.width() + half, y2 - 2 * r2.height() + half, 2 * r2.width() - pw, 2 * r2.height() - pw),
                -90 * 16, 45 * 16);
        break;
    case Side::Left:
        if (!r1.isEmpty())
            painter->drawArc(QRectF(x1 + half, y1 - r1.height() + half, 2 * r1.width() - pw, 2 * r1.height() - pw),
                             135 * 16, 45 * 16);
        // 180 to 225 degrees, which ends where the foot's arc ends, at -135.
        if (!r2.isEmpty())
            painter->drawArc(QRectF(x1 + half, y2 - r2.height() + half, 2 * r2.width() - pw, 2 * r2.height() - pw),
                             180 * 16, 45 * 16);
        break;
    case Side::Right:
        if (!r1.isEmpty())
            painter->drawArc(
                QRectF(x2 - 2 * r1.width() + half, y1 - r1.height() + half, 2 * r1.width() - pw, 2 * r1.height() - pw),
                45 * 16, -45 * 16);
        // 315 to 360 degrees, which joins the foot's arc at -45 to the straight part of the right
        // side.
        if (!r2.isEmpty())
            painter->drawArc(
                QRectF(x2 - 2 * r2.width() + half, y2 - r2.height() + half, 2 * r2.width() - pw, 2 * r2.height() - pw),
                315 * 16, 45 * 16);
        break;
    }
    painter->restore();
}

// The foot and the right first, then the left and the top over them.
void DrawBorder(QPainter* painter, const QRect& rect, const Box& box)
{
    const QMargins& b = box.Border;
    if (b.isNull())
        return;
    QSize corner(box.Radius, box.Radius);
    // The same test as in Outline, so that the fill and the border agree on whether the corners
    // are round.
    if (2 * box.Radius > rect.width() || 2 * box.Radius > rect.height())
        corner = {};
    const bool wasAntialiased = painter->renderHints() & QPainter::Antialiasing;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF br(rect);
    const qreal w = corner.width(), h = corner.height();
    // Each side's straight part leaves out the corners: with a radius of 3, the foot of a box 100
    // wide runs from 3 to 97. A side of width 0 is skipped, which is how a column heading gets
    // only two lines.
    if (b.bottom() > 0)
        DrawSide(painter, br.x() + w, br.y() + br.height() - b.bottom(), br.x() + br.width() - w, br.y() + br.height(),
                 corner, corner, Side::Bottom, box.Line);
    if (b.right() > 0)
        DrawSide(painter, br.x() + br.width() - b.right(), br.y() + h, br.x() + br.width(), br.y() + br.height() - h,
                 corner, corner, Side::Right, box.Line);
    if (b.left() > 0)
        DrawSide(painter, br.x(), br.y() + h, br.x() + b.left(), br.y() + br.height() - h, corner, corner, Side::Left,
                 box.Line);
    if (b.top() > 0)
        DrawSide(painter, br.x() + w, br.y(), br.left() + br.width() - w, br.y() + b.top(), corner, corner, Side::Top,
                 box.Line);
    painter->setRenderHint(QPainter::Antialiasing, wasAntialiased);
}

void DrawBox(QPainter* painter, const QRect& rect, const Box& box)
{
    DrawFill(painter, rect, box);
    // DrawFill takes the margin off by itself, but DrawBorder expects the border's rectangle.
    // Given the same rectangle, the two would part wherever a box has a margin.
    DrawBorder(painter, box.BorderRect(rect), box);
}

QString RoleOf(const QWidget* widget)
{
    // A role changed later shows in what is drawn from a Box, since that asks each time, but not
    // in the fonts and palettes, which polish sets from the role. No widget gives an empty role.
    return widget ? widget->property("role").toString() : QString();
}

template <typename Kind>
bool IsInside(const QWidget* widget)
{
    // Starts at the parent, so a widget is not inside itself, and climbs to the top: a table's
    // cell editor is found although the table's viewport lies between them.
    for (const QWidget* parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (qobject_cast<const Kind*>(parent))
            return true;
    return false;
}

constexpr QColor Shut{0xE9, 0xEE, 0xF2};    // a box that takes no typing, and a button that can't be pressed
constexpr QColor Rim{0x9F, 0xAF, 0xBC};     // a button's border
constexpr QColor Keyed{0xE0, 0x8A, 0x00};   // the border of the button that has the focus
constexpr QColor Grid{0xDF, 0xE6, 0xEB};    // a table's lines
constexpr QColor Heading{0xE1, 0xE9, 0xEF}; // a table's column headings
constexpr QColor Hovered{0xE6, 0xF0, 0xF6}; // a button under the pointer
constexpr QColor Pressed{0xCF, 0xE1, 0xEC}; // a button held down
constexpr QColor PrimaryHovered{0x0F, 0x4F, 0x70};
constexpr QColor Greyed{0x86, 0x93, 0x9E}; // the text of a control that is disabled
constexpr QColor LinkInk{0, 0, 192};       // a link's text, and the fill of the one lit
constexpr QColor LitInk{255, 255, 0};      // the text of the link lit

bool IsReadOnly(const QWidget* widget)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return text->isReadOnly();
    return false;
}

// A text box's fill: plain white, shut when it takes no typing, and lit while it is typed into.
QColor TextFill(const QWidget* widget, QStyle::State state)
{
    // Read-only outranks the focus: a box that takes no typing stays shut even when the focus is
    // in it. As this is asked at each paint, a box made read-only later changes its fill too.
    const bool readOnly = IsReadOnly(widget);
    if (state & QStyle::State_HasFocus && !readOnly)
        return colour::Focus;
    if (readOnly || !(state & QStyle::State_Enabled))
        return Shut;
    return Qt::white;
}

// The box that the look gives a control in a state; one that is not Drawn is left to Fusion.
Box BoxOf(const QWidget* widget, QStyle::State state)
{
    Box box;
    if (!widget)
        return box;
    const bool focused = state & QStyle::State_HasFocus;
    const bool enabled = state & QStyle::State_Enabled;
    // The first class that matches decides. Plain text boxes, tables, graphics views and labels
    // are all QFrames as well, so the test for a card has to come after theirs.
    if (qobject_cast<const QLineEdit*>(widget)) {
        box.Drawn = true;
        box.Fill = TextFill(widget, state);
        // A cell's editor. It has no padding above or below, as its border alone takes 4 pixels of
        // the row's height.
        if (IsInside<QTableView>(widget)) {
            box.Border = {2, 2, 2, 2};
            box.Line = colour::Accent;
            box.Padding = {1, 0, 1, 0};
        } else if (IsInside<QAbstractSpinBox>(widget) || IsInside<QComboBox>(widget)) {
            // Framed by the spin or drop-down box around it.
        } else {
            box.Border = {1, 1, 1, 1};
            box.Line = focused ? colour::Accent : colour::Line;
            box.Radius = 3;
            box.Padding = {3, 2, 3, 2};
        }
    } else if (qobject_cast<const QPlainTextEdit*>(widget)) {
        box.Drawn = true;
        box.Fill = TextFill(widget, state);
        box.Border = {1, 1, 1, 1};
        box.Line = focused ? colour::Accent : colour::Line;
        box.Radius = 3;
    } else if (qobject_cast<const QTableView*>(widget)) {
        box.Drawn = true;
        box.Border = {1, 1, 1, 1};
        box.Line = focused ? colour::Accent : colour::Line;
    } else if (qobject_cast<const QGraphicsView*>(widget)) {
        box.Drawn = true;
        box.Border = {2, 2, 2, 2};
        box.Line = focused ? colour::Accent : colour::Line;
    } else if (qobject_cast<const QGroupBox*>(widget)) {
        box.Drawn = true;
        box.Border = {1, 1, 1, 1};
        box.Line = colour::Line;
        box.Radius = 4;
        // Room above the border for the title, which lies across the top line: a title 16 pixels
        // high has its middle on it.
        box.Margin = {0, 8, 0, 0};
        box.Padding = {0, 5, 0, 0};
    } else if (qobject_cast<const QPushButton*>(widget)) {
        const bool primary = RoleOf(widget) == "primary";
        box.Drawn = true;
        box.Radius = 3;
        // The border grows by one pixel and the padding shrinks by one: 2 + 12 equals 1 + 13, and
        // 2 + 4 equals 1 + 5. So the button keeps its size and its text stays in place as the
        // focus comes and goes; change the numbers only in pairs.
        if (focused) {
            box.Border = {2, 2, 2, 2};
            box.Line = Keyed;
            box.Padding = {12, 4, 12, 4};
        } else {
            box.Border = {1, 1, 1, 1};
            box.Line = Rim;
            box.Padding = {13, 5, 13, 5};
        }
        // The order ranks the states: disabled before primary, and primary before pressed. A
        // primary button therefore looks the same held down as under the pointer.
        if (!enabled) {
            box.Fill = Shut;
            box.Line = colour::Line;
        } else if (primary) {
            box.Fill = state & QStyle::State_MouseOver ? PrimaryHovered : colour::Accent;
        } else if (state & QStyle::State_Sunken) {
            box.Fill = Pressed;
        } else {
            box.Fill = state & QStyle::State_MouseOver ? Hovered : QColor(Qt::white);
        }
        // Comes last, so it replaces the fill of every state above, the disabled one included.
        if (RoleOf(widget) == "lit")
            box.Fill = LinkInk;
    } else if (qobject_cast<const QLabel*>(widget) && RoleOf(widget) == "band") {
        box.Drawn = true;
        box.Fill = colour::Accent;
        box.Radius = 3;
        box.Padding = {10, 7, 10, 7};
    } else if (qobject_cast<const QFrame*>(widget) && RoleOf(widget) == "card") {
        box.Drawn = true;
        box.Fill = Qt::white;
        box.Border = {1, 1, 1, 1};
        box.Line = colour::Line;
        box.Radius = 4;
    }
    return box;
}

// A column heading: its own fill, a line on its right and at its foot.
Box SectionBox()
{
    // The neighbours' lines serve as the left and upper ones; a border all round would be double
    // between two columns.
    Box box;
    box.Drawn = true;
    box.Fill = Heading;
    box.Border = {0, 0, 1, 1};
    box.Line = colour::Line;
    box.Padding = {5, 3, 5, 3};
    return box;
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// The colours and fonts that a label's role gives it, from the application's.
void SetRoleLook(QWidget& widget, const QString& name)
{
    QColor text;
    QColor fill;
    int size = 0;
    bool bold = false;
    if (name == "heading")
        text = colour::Accent, size = 18, bold = true;
    else if (name == "band")
        text = Qt::white, fill = colour::Accent, size = 16, bold = true;
    else if (name == "hint")
        text = colour::Quiet;
    else if (name == "alert")
        text = colour::Alert, bold = true;
    else if (name == "value")
        bold = true;
    else if (name == "total")
        size = 20, bold = true;
    else if (name == "display")
        text = colour::Alert, size = 72;
    else
        return;
    // A role that asks for neither size nor weight, such as "hint", sets no font, so the label
    // goes on following the one it inherits.
    if (size || bold) {
        QFont font = widget.font();
        if (size)
            font.setPixelSize(size);
        if (bold)
            font.setBold(true);
        widget.setFont(font);
    }
    if (fill.isValid()) {
        QPalette palette = widget.palette();
        // Set for each role that the background may be painted with, and for all colour groups, so
        // the fill stays the same when the label is disabled or its window is inactive.
        for (const auto role : {QPalette::Base, QPalette::Button, widget.backgroundRole(), QPalette::Window})
            palette.setColor(role, fill);
        widget.setPalette(palette);
    }
    // SetTextColour reads the widget's palette again, so it adds the text to the fill just set and
    // does not undo it.
    if (text.isValid())
        SetTextColour(widget, text);
}

// Every colour that a control's text may be drawn in, and its placeholder's, half as strong.
void SetTextColours(QPalette& palette, QPalette::ColorGroup group, const QWidget& widget, const QColor& text)
{
    for (const auto role : {QPalette::ButtonText, widget.foregroundRole(), QPalette::WindowText, QPalette::Text})
        palette.setColor(group, role, text);
    QColor placeholder = text;
    // Opaque text has an alpha of 255, which gives (255 + 1) / 2 = 128.
    placeholder.setAlpha((text.alpha() + 1) / 2);
    palette.setColor(group, QPalette::PlaceholderText, placeholder);
}

// A text box's or button's fill as its palette's, in each state, for what Fusion draws with it.
void SetFillPalette(QWidget& widget, const QColor& fill, const QColor& shut, const QColor& text)
{
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the disabled group gets the shut colour; active and inactive windows share the
        // other, so a control does not change as its window is activated.
        const QColor colour = group == QPalette::Disabled ? shut : fill;
        for (const auto role : {QPalette::Base, QPalette::Button, widget.backgroundRole(), QPalette::Window})
            palette.setColor(group, role, colour);
    }
    // An invalid colour means that the text keeps its own. The disabled group is left out, so its
    // text stays as grey as the application's palette makes it.
    if (text.isValid()) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            SetTextColours(palette, group, widget, text);
    }
    widget.setPalette(palette);
}

// A layer over Fusion. A method answers for the controls and the questions that it knows; a case
// that ends in a break falls through to the call of QProxyStyle at the method's end.
class Style : public QProxyStyle
{
public:
    Style() : QProxyStyle("Fusion") {}

    void polish(QWidget* widget) override
    {
        // Qt polishes a widget once, before it is first shown, so a role must be set by then to
        // have its font and its palette. Fusion goes first, so that what is set here has the last
        // word.
        QProxyStyle::polish(widget);
        const QString role = RoleOf(widget);
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            // A box inside a spin or drop-down box is left out: Fusion draws it with the palette
            // that it has from there.
            if (!IsEmbedded(box))
                SetFillPalette(*box, box->isReadOnly() ? Shut : QColor(Qt::white), Shut, {});
            if (role == "total") {
                QFont font = Bold(box->font());
                font.setPixelSize(20);
                box->setFont(font);
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const bool primary = role == "primary";
            SetFillPalette(*button, primary ? colour::Accent : QColor(Qt::white), Shut,
                           primary ? QColor(Qt::white) : QColor());
            if (primary)
                button->setFont(Bold(button->font()));
            // Has Qt repaint the button as the pointer enters and leaves; otherwise the hover fill
            // would wait for some other repaint.
            button->setAttribute(Qt::WA_Hover);
            if (IsInside<QMessageBox>(button))
                button->setMinimumWidth(BoxOf(button, State_Enabled).Outside({52, 0}).width());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            SetRoleLook(*label, role);
            // Makes Qt ask the style for PE_Widget before the widget paints itself, and that is
            // where drawPrimitive draws the Box. Without it the band would have no rounded fill.
            // The text boxes, tables, graphics views and cards below need it for the same reason.
            if (role == "band")
                label->setAttribute(Qt::WA_StyledBackground);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            text->setAttribute(Qt::WA_StyledBackground);
            // The viewport lies over the whole inside and would paint its own plain background
            // over the fill drawn beneath it.
            text->viewport()->setAutoFillBackground(false);
        } else if (qobject_cast<QTableView*>(widget) || qobject_cast<QGraphicsView*>(widget)) {
            widget->setAttribute(Qt::WA_StyledBackground);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            header->setFont(Bold(header->font()));
        } else if (qobject_cast<QFrame*>(widget) && role == "card") {
            widget->setAttribute(Qt::WA_StyledBackground);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
            return 6;
        case PM_DefaultFrameWidth:
            // Frames inset their contents by this width, so it has to equal the border that is
            // drawn: 1 for a table, 2 for a graphics view. The question may come without an
            // option, and the state then counts as enabled and without the focus.
            if (const Box box = BoxOf(widget, option ? option->state : State_Enabled); box.Drawn)
                return box.Border.left();
            break;
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
        case PM_ButtonMargin:
        case PM_ButtonDefaultIndicator:
            // The distances in these controls come from their Box alone. Fusion's margins would be
            // added to it, and a pressed button's text would shift.
            if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
                qobject_cast<const QGroupBox*>(widget) ||
                (qobject_cast<const QLabel*>(widget) && RoleOf(widget) == "band"))
                return 0;
            break;
        default:
            break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        switch (hint) {
        case SH_UnderlineShortcut:
            return 1;
        case SH_DialogButtonLayout: // the Windows order, on every system
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick:
            return 0;
        case SH_LineEdit_PasswordCharacter:
            // A password box with this role shows a hyphen for each character.
            if (RoleOf(widget) == "scan")
                return '-';
            break;
        case SH_Table_GridLineColor:
            if (qobject_cast<const QTableView*>(widget))
                return int(Grid.rgba());
            break;
        default:
            break;
        }
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        switch (type) {
        case CT_LineEdit:
            // The spin box adds the frame itself, under CT_SpinBox below; adding one here would
            // count it twice.
            if (widget && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
                return size;
            if (const Box box = BoxOf(widget, option->state); box.Drawn)
                return box.Outside(size);
            break;
        case CT_PushButton:
            if (const Box box = BoxOf(widget, option->state); box.Drawn) {
                QSize contents = size;
                if (IsInside<QMessageBox>(widget))
                    contents = contents.expandedTo({52, -1});
                return box.Outside(contents);
            }
            break;
        case CT_SpinBox:
            // Room for the buttons, and a frame of Fusion's width around it all.
            if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
                // With a frame of 3, for example, a spin box with buttons becomes 16 + 6 = 22
                // wider and 6 higher than its contents, and one without buttons 6 wider.
                const int frame = QProxyStyle::pixelMetric(PM_SpinBoxFrameWidth, option, widget);
                return size +
                       QSize((spin->buttonSymbols != QAbstractSpinBox::NoButtons ? 16 : 0) + 2 * frame, 2 * frame);
            }
            break;
        case CT_GroupBox:
            if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option); group && widget) {
                // The size passed in is not used. The title is measured in bold, as DrawGroupBox
                // draws it; the widget's own font would give too narrow a box for a long title.
                const QFontMetrics metrics(Bold(widget->font()));
                const QSize title(metrics.horizontalAdvance(group->text) + metrics.horizontalAdvance(u' '),
                                  metrics.height());
                return BoxOf(widget, option->state).Outside(title);
            }
            break;
        case CT_HeaderSection:
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
                const bool noIcon = header->icon.isNull();
                const int margin = pixelMetric(PM_HeaderMargin, header, widget);
                const int icon = noIcon ? 0 : pixelMetric(PM_SmallIconSize, header, widget);
                const QSize text = header->fontMetrics.size(0, header->text);
                // What Fusion asks for where no size is given, its sort arrow's room included.
                QSize contents = size;
                // Invalid as soon as one side is negative, so each side is tested again, and one
                // that was given is kept.
                if (!contents.isValid()) {
                    const QSize fusion = QProxyStyle::sizeFromContents(type, option, size, widget);
                    if (contents.width() < 0)
                        contents.setWidth(fusion.width());
                    if (contents.height() < 0)
                        contents.setHeight(fusion.height());
                }
                // Never less than the icon, the text and their margins need. With a margin of 4,
                // no icon and a text of 50 by 16 that is 58 by 24; the heading's Box adds 11 and
                // 7, which gives 69 by 31.
                contents = contents.expandedTo(
                    {(noIcon ? 0 : margin) + icon + (header->text.isNull() ? 0 : margin) + text.width() + margin,
                     margin + qMax(icon, text.height()) + margin});
                return SectionBox().Outside(contents);
            }
            break;
        default:
            break;
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (element) {
        case SE_LineEditContents:
        case SE_FrameContents:
        case SE_ShapedFrameContents:
        case SE_PushButtonContents:
        case SE_PushButtonFocusRect:
            // The counterpart of sizeFromContents: the same Box that was added around the contents
            // there is taken off here, so the text gets the room that it asked for.
            if (const Box box = BoxOf(widget, option->state); box.Drawn)
                return box.ContentsRect(option->rect);
            break;
        case SE_PushButtonBevel:
            // The button's body is all that lies within the margin, its border included.
            if (const Box box = BoxOf(widget, option->state); box.Drawn)
                return box.BorderRect(option->rect);
            break;
        case SE_HeaderLabel:
            return SectionBox().ContentsRect(option->rect);
        default:
            break;
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control == CC_GroupBox && widget) {
            const Box box = BoxOf(widget, option->state);
            switch (part) {
            case SC_GroupBoxFrame:
                // Fusion is not asked: the frame and the contents follow from the Box, which keeps
                // them in step with the size given under CT_GroupBox.
                return box.BorderRect(option->rect);
            case SC_GroupBoxContents:
                return box.ContentsRect(option->rect);
            case SC_GroupBoxLabel:
                if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                    const QFontMetrics metrics(Bold(widget->font()));
                    // The width counts the padding on both sides, and the last step takes it off
                    // again. So the text begins at 8 + 3 = 11 pixels from the left and keeps its
                    // own width, and DrawGroupBox widens it by the same 3 for the gap in the
                    // border.
                    const QSize title(metrics.horizontalAdvance(group->text) + 2 * TitlePadding, metrics.height());
                    return alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignTop, title, option->rect)
                        .translated(TitleLeft, 0)
                        .adjusted(TitlePadding, 0, -TitlePadding, 0);
                }
                break;
            default:
                break;
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_GroupBox && widget) {
            if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                DrawGroupBox(*group, painter, widget);
                return;
            }
        }
        // A spin or drop-down box that has the focus is lit, and drawn then as Windows draws it.
        if ((control == CC_SpinBox || control == CC_ComboBox) && widget && option->state & State_HasFocus) {
            if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
                // The option is the caller's and const, so a copy carries the changed palette.
                // Fusion still draws the control, only with other colours.
                QStyleOptionSpinBox lit(*spin);
                Light(lit.palette, QPalette::Button);
                Light(lit.palette, QPalette::Base);
                return QProxyStyle::drawComplexControl(control, &lit, painter, widget);
            }
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                QStyleOptionComboBox lit(*combo);
                Light(lit.palette, QPalette::Button);
                return QProxyStyle::drawComplexControl(control, &lit, painter, widget);
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (picture) {
        case SP_MessageBoxInformation:
            return Icon("information");
        case SP_MessageBoxQuestion:
            return Icon("question");
        case SP_MessageBoxWarning:
            return Icon("warning");
        case SP_MessageBoxCritical:
            return Icon("crossed");
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
            // Without an option the application's own direction decides. A null icon means that no
            // arrow could be read, and Fusion answers then.
            if (QIcon arrows = ExtensionArrows(picture, option ? option->direction == Qt::RightToLeft
                                                               : QGuiApplication::isRightToLeft());
                !arrows.isNull())
                return arrows;
            return QProxyStyle::standardIcon(picture, option, widget);
        default:
            return QProxyStyle::standardIcon(picture, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        switch (element) {
        case CE_PushButton:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                if (const Box box = BoxOf(widget, option->state); box.Drawn) {
                    DrawBox(painter, option->rect, box);
                    // The label is drawn by a copy of the option whose rectangle is already
                    // without border and padding, so the text can't run into either.
                    QStyleOptionButton label(*button);
                    label.rect = box.ContentsRect(option->rect);
                    label.palette.setBrush(QPalette::Button, box.Fill);
                    const QString role = RoleOf(widget);
                    // A link's colours hold even when it is disabled. For the others disabled
                    // comes before primary, as white text would hardly show on the shut fill.
                    if (role == "link" || role == "lit")
                        label.palette.setColor(QPalette::ButtonText, role == "lit" ? LitInk : LinkInk);
                    else if (!(option->state & State_Enabled))
                        label.palette.setColor(QPalette::ButtonText, Greyed);
                    else if (role == "primary")
                        label.palette.setColor(QPalette::ButtonText, Qt::white);
                    // Calls QCommonStyle past Fusion, so that the label is drawn from this option
                    // and Fusion adds nothing of its own.
                    QCommonStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
                    return;
                }
            }
            break;
        case CE_Header:
            if (qobject_cast<const QHeaderView*>(widget))
                return QCommonStyle::drawControl(element, option, painter, widget);
            break;
        case CE_HeaderSection:
            if (qobject_cast<const QHeaderView*>(widget))
                return DrawBox(painter, option->rect, SectionBox());
            break;
        case CE_ShapedFrame:
            if (BoxOf(widget, option->state).Drawn)
                return; // drawn with the widget's background
            break;
        default:
            break;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion marks no tab: a tab bar that has the focus marks its current one, so that Tab and the arrows show
        // where they are.
        if (element != CE_TabBarTabLabel || !(option->state & State_HasFocus))
            return;
        QStyleOptionFocusRect mark;
        // Takes over only the part that all options share, such as the state, the direction and
        // the palette. The rectangle is set after it, or it would be overwritten.
        mark.QStyleOption::operator=(*option);
        mark.rect = option->rect.adjusted(3, 3, -3, -2);
        // Goes through this style's own drawPrimitive, which draws the dotted frame whether or not
        // a key has moved the focus.
        drawPrimitive(PE_FrameFocusRect, &mark, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelLineEdit:
            if (qobject_cast<const QLineEdit*>(widget)) {
                if (IsEmbedded(widget)) {
                    // The box inside a spin or drop-down box is lit while it has the focus.
                    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
                    if (!frame || !(option->state & State_HasFocus))
                        break;
                    QStyleOptionFrame lit(*frame);
                    lit.palette.setColor(QPalette::Base, colour::Focus);
                    lit.palette.setColor(QPalette::Window, colour::Focus);
                    return QProxyStyle::drawPrimitive(element, &lit, painter, widget);
                }
                return DrawBox(painter, option->rect, BoxOf(widget, option->state));
            }
            break;
        case PE_Widget:
            if (const Box box = BoxOf(widget, option->state); box.Drawn) {
                QRect frame = box.BorderRect(option->rect);
                // Where the style frames only the contents, the scroll bars lie outside the
                // border. A table 200 wide with a visible bar of 16 then gets a border 184 wide,
                // while the fill still covers the whole.
                if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
                    area && styleHint(SH_ScrollView_FrameOnlyAroundContents, option, widget, nullptr))
                    frame.adjust(0, 0, area->verticalScrollBar()->isVisible() ? -area->verticalScrollBar()->width() : 0,
                                 area->horizontalScrollBar()->isVisible() ? -area->horizontalScrollBar()->height() : 0);
                DrawFill(painter, option->rect, box);
                DrawBorder(painter, frame, box);
                return;
            }
            break;
        case PE_Frame:
            if (const Box box = BoxOf(widget, option->state); box.Drawn)
                return DrawBorder(painter, box.BorderRect(option->rect), box);
            break;
        case PE_FrameFocusRect:
            // Fusion shows the focus only once a key has moved it; here it is always in sight.
            painter->save();
            painter->setPen(QPen(colour::Ink, 1, Qt::DotLine));
            // A pen of one pixel draws a rectangle one pixel wider and higher than its size, so it
            // is made smaller to stay within the area.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static constexpr int TitleLeft = 8;
    static constexpr int TitlePadding = 3;

    static bool IsEmbedded(const QWidget* box)
    {
        // Looks at the direct parent only, unlike IsInside: a box that merely sits somewhere below
        // a spin or drop-down box does not count.
        const QWidget* parent = box->parentWidget();
        return qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent);
    }

    // The focus's fill as a control's, and the shades that Windows draws around it.
    static void Light(QPalette& palette, QPalette::ColorRole role)
    {
        const QColor fill = colour::Focus;
        palette.setColor(role, fill);
        palette.setColor(QPalette::Window, fill);
        // The factors are percentages: 115 is 15 percent brighter, and a darker of 300 is a third
        // as bright. All shades derive from the one fill, so they follow if it changes.
        palette.setColor(QPalette::Light, fill.lighter(115));
        palette.setColor(QPalette::Midlight, fill.lighter(107));
        palette.setColor(QPalette::Dark, fill.darker(150));
        palette.setColor(QPalette::Shadow, fill.darker(300));
    }

    void DrawGroupBox(const QStyleOptionGroupBox& group, QPainter* painter, const QWidget* widget) const
    {
        const Box box = BoxOf(widget, group.state);
        const bool hasTitle = !group.text.isEmpty();
        QRect label;
        bool clipped = false;
        if (hasTitle) {
            // As wide as the title and a space, as Qt's own group boxes measure it.
            const QFontMetrics metrics(Bold(widget->font()));
            label = subControlRect(CC_GroupBox, &group, SC_GroupBoxLabel, widget);
            // Measured with its shortcut, so the ampersand that marks one takes no room. The
            // rectangle only ever grows here, which keeps a title with a trailing blank from being
            // cut.
            label.setSize(label.size().expandedTo(
                {metrics.size(Qt::TextShowMnemonic, group.text + u' ').width(), metrics.height()}));
            painter->save();
            // Leaves a gap in the border's top line, as wide as the title and 3 pixels on either
            // side, so that the line does not run through the text.
            painter->setClipRegion(QRegion(group.rect) - label.adjusted(-TitlePadding, 0, TitlePadding, 0));
            clipped = true;
        }
        DrawBorder(painter, subControlRect(CC_GroupBox, &group, SC_GroupBoxFrame, widget), box);
        // The clip must go before the title is drawn, since the title lies in the very area that
        // it shuts out.
        if (clipped)
            painter->restore();
        if (!hasTitle)
            return;
        int alignment = int(Qt::AlignCenter | Qt::TextShowMnemonic);
        if (!styleHint(SH_UnderlineShortcut, &group, widget, nullptr))
            alignment |= Qt::TextHideMnemonic;
        QPalette palette = group.palette;
        // Set without a colour group, this holds for all of them, so the title keeps its colour in
        // a disabled box.
        palette.setBrush(QPalette::WindowText, colour::Accent);
        palette.setBrush(QPalette::Text, colour::Accent);
        // The font goes back after the title, since the painter is the caller's and may draw more.
        const QFont font = painter->font();
        painter->setFont(Bold(font));
        drawItemText(painter, label, alignment, palette, group.state & State_Enabled, group.text, QPalette::WindowText);
        painter->setFont(font);
        // A group box that has the focus is marked around its title, by the same dotted frame as
        // other controls.
        if (group.state & State_HasFocus) {
            QStyleOptionFocusRect mark;
            mark.QStyleOption::operator=(group);
            mark.rect = label;
            drawPrimitive(PE_FrameFocusRect, &mark, painter, widget);
        }
    }
};

// Each colour is set for active and inactive windows alike, so that nothing but the focus changes as a window is
// activated: the exam lists paint only their current row again then.
QPalette Palette()
{
    // Qt derives the shades not named here, for edges and shadows, from these two colours, the
    // button's and the window's.
    QPalette palette(QColor(0xF8, 0xFA, 0xFB), colour::Paper);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colour::Ink);
        // A call without a group sets the disabled colour as well, so the grey has to come after
        // it. The same holds for Base below.
        palette.setColor(QPalette::Disabled, role, Greyed);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::Paper);
    palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF8, 0xFA));
    palette.setColor(QPalette::Highlight, colour::Accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, colour::Quiet);
    return palette;
}

} // namespace

void ApplyLook(QApplication&)
{
    // The application takes ownership of the style and deletes it.
    QApplication::setStyle(new Style);
    QApplication::setPalette(Palette());
    // X is sent one picture, the sign-in's logo, and a window manager scales it to what it shows.
    QApplication::setWindowIcon(Icon("program").pixmap(48));

    // The two have the same widths, so a window that fits on one system fits on the other.
    QFont font(QStringList{"Liberation Sans", "Arial"});
    // In pixels, not points, so that the text keeps its proportion to the borders, paddings and
    // row heights, which are in pixels too.
    font.setPixelSize(13);
    QApplication::setFont(font);
}

void SetTextColour(QWidget& widget, const QColor& colour)
{
    // Starts from the palette that the widget has, so a fill set before is kept. The colour is set
    // for all groups, and so also replaces the grey of a disabled control.
    QPalette palette = widget.palette();
    SetTextColours(palette, QPalette::All, widget, colour);
    widget.setPalette(palette);
}

} // namespace ui
