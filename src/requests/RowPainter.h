// How the exam lists paint their rows: as the style paints an item, from places measured once for each size of row,
// texts laid out once and check boxes drawn once for each look, where the style would work each out anew at every
// paint of every row.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPixmap>
#include <QRawFont>
#include <QStaticText>
#include <QStyleOptionViewItem>

#include <optional>
#include <vector>

namespace requests {

// Where a row's text is drawn, within the row: the style's place for it, less the margin that the style leaves on
// each side. The row's option must name its list.
QRect TextRoom(const QStyleOptionViewItem& row);

// The pen of a row's text, as the style takes it from the row's state.
QPen TextPen(const QStyleOptionViewItem& row);

// Texts laid out once, when first painted, and drawn from there afterwards: a list is painted whole as it is shown,
// again as it takes the focus, and where a dialog over it closes, and the style would lay every text out anew each
// time, twice over. A line of one font's own glyphs is set glyph by glyph, as a row of a picker's fixed-pitch lines is:
// nothing in it needs shaping.
class LaidOutTexts
{
public:
    // In the painter's font, within the room, centred on its height; a wrapped text on as many lines as the room's
    // width needs.
    void Draw(QPainter* painter, const QRect& room, Qt::Alignment alignment, const QString& text, bool wraps) const;

    void Clear() { m_texts.clear(); }

private:
    struct Key
    {
        QString Text;
        int Width; // that the text is wrapped in, or -1
        QFont Font;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.Text, key.Width, key.Font); }
    };

    struct Text
    {
        QSizeF Size;
        std::optional<QGlyphRun> Glyphs;
        QStaticText Text;
    };

    Text LayOut(const Key& key) const;

    mutable QHash<Key, Text> m_texts;
    mutable std::optional<std::pair<QFont, QRawFont>> m_font;
};

// A row as the style paints an item, its background, check box and focus frame each where the style puts them, with
// its text from those laid out. The style would find each of those places by laying the row's text out anew, and
// then lay it out once more to draw it: here they are found once for each size of row, and the text is not drawn
// twice.
class RowPainter
{
public:
    void Paint(QPainter* painter, const QStyleOptionViewItem& row) const;

    const LaidOutTexts& Texts() const { return m_texts; }

    void Clear();

private:
    // Within a row whose top left corner is at the origin.
    struct Parts
    {
        QSize Size;
        QStyleOptionViewItem::ViewItemFeatures Features;
        QFont Font;
        QRect Check;
        QRect Text;
        QRect Focus;
    };

    struct Check
    {
        QSize Size;
        QStyle::State State;
        qreal Ratio;
        qint64 Palette;
        QPixmap Drawn;
    };

    const Parts& PartsOf(const QStyleOptionViewItem& row, const QStyle& style) const;
    void PaintCheck(QPainter* painter, const QStyleOptionViewItem& box, const QStyle& style) const;

    LaidOutTexts m_texts;
    mutable std::vector<Parts> m_parts;
    mutable std::vector<Check> m_checks;
};

} // namespace requests
