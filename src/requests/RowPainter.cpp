/*
 * Paints list rows from three caches: the places of a row's parts, laid-out texts and ready-drawn
 * check boxes. Paint gets the places from PartsOf, relative to the row's corner, moves them to the
 * row and draws background, check box, text and focus frame in that order. The caches fill during
 * painting, although the painting methods are const. No cache key names the style, so after a
 * change of style only RowPainter::Clear drops what the old one measured and drew.
 */
#include "requests/RowPainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace requests {

QRect TextRoom(const QStyleOptionViewItem& row)
{
    const QWidget* list = row.widget;
    // Without a list the application's style has to do.
    const QStyle* style = list ? list->style() : QApplication::style();
    // A blank in the same font lays the row out as its text does.
    QStyleOptionViewItem laidOut = row;
    laidOut.text = QStringLiteral(" ");
    // The margin is taken off both sides: with a metric of 2 it is 3, so a place 100 wide leaves
    // 94 for the text, starting 3 further in.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &laidOut, list).adjusted(margin, 0, -margin, 0);
}

QPen TextPen(const QStyleOptionViewItem& row)
{
    // Disabled is tested first, so a disabled row keeps its disabled colour even in the active
    // window.
    const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : row.state & QStyle::State_Active   ? QPalette::Normal
                                                                            : QPalette::Inactive;
    return row.palette.color(group, row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

void LaidOutTexts::Draw(QPainter* painter, const QRect& room, Qt::Alignment alignment, const QString& text,
                        bool wraps) const
{
    // The width belongs to the key only for wrapped text. Unwrapped text always has -1, so a list
    // that is made wider or narrower finds the same entry again.
    const Key key{text, wraps ? room.width() : -1, painter->font()};
    auto laidOut = m_texts.constFind(key);
    if (laidOut == m_texts.cend())
        laidOut = m_texts.insert(key, LayOut(key));
    const QSizeF size = laidOut->Size;
    // QRect's right() is the last pixel inside, hence the 1: a room from 10 with a width of 100
    // has right() 109, and a text 30 wide starts at 80.
    const double left = alignment & Qt::AlignRight ? room.right() + 1 - size.width() : room.left();
    // A text 14 high in a room of 20 starts 3 below the top. One higher than the room starts above
    // it and sticks out equally at both ends, so cutting it off is left to the caller's clip.
    const QPointF topLeft(left, room.top() + (room.height() - size.height()) / 2);
    // A glyph run is placed by its baseline and a static text by its top left corner, so only the
    // run is moved down by the ascent.
    if (laidOut->Glyphs)
        painter->drawGlyphRun(topLeft + QPointF(0, laidOut->Glyphs->rawFont().ascent()), *laidOut->Glyphs);
    else
        painter->drawStaticText(topLeft, laidOut->Text);
}

// Takes one of two ways: unwrapped text whose characters all have glyphs in the font is set
// directly, and anything else goes through QStaticText.
LaidOutTexts::Text LaidOutTexts::LayOut(const Key& key) const
{
    const QFont& font = key.Font;
    const QString& text = key.Text;
    if (key.Width < 0) {
        // The raw font of the last font asked for is kept, since texts that follow each other
        // mostly share one.
        if (!m_font || m_font->first != font)
            m_font.emplace(font, QRawFont::fromFont(font));
        const QRawFont& raw = m_font->second;
        const QList<quint32> glyphs = raw.glyphIndexesForString(text);
        // Glyph 0 stands for a character that the font lacks. Such a text goes to QStaticText
        // below, which can borrow the glyph from another font.
        if (raw.isValid() && !glyphs.contains(0)) {
            // A blank leaves its room and nothing else, and a picker's line is half blanks.
            const QList<quint32> blank = raw.glyphIndexesForString(QStringLiteral(" "));
            const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
            QList<quint32> drawn;
            QList<QPointF> positions;
            double x = 0;
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                // Where the font does not give exactly one glyph for a blank, everything is drawn.
                if (blank.size() != 1 || glyphs[i] != blank[0]) {
                    drawn.append(glyphs[i]);
                    positions.append({x, 0});
                }
                // Blanks advance the position too. With advances of 7, "A  B" draws A at 0 and B
                // at 21, and is 28 wide.
                x += advances[i].x();
            }
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(drawn);
            run.setPositions(positions);
            return {QSizeF(x, raw.ascent() + raw.descent()), run, {}};
        }
    }
    QStaticText laidOut(text);
    // Otherwise QStaticText would guess the format, and a text that looks like markup would be
    // shown as such.
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    if (key.Width >= 0) {
        // As the style wraps a row's text.
        QTextOption wrapping(Qt::AlignLeft);
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        laidOut.setTextOption(wrapping);
        laidOut.setTextWidth(key.Width);
    }
    // Must follow the settings above, since changing them discards the layout. It also fixes the
    // font by which size() measures on the next line.
    laidOut.prepare(QTransform(), font);
    return {laidOut.size(), std::nullopt, laidOut};
}

void RowPainter::Paint(QPainter* painter, const QStyleOptionViewItem& row) const
{
    const QWidget* list = row.widget;
    // The option must name its list, as there is no fallback here.
    QStyle* style = list->style();
    // The reference points into m_parts and holds only until PartsOf is called again, which
    // nothing below does.
    const Parts& parts = PartsOf(row, *style);
    const QPoint at = row.rect.topLeft();
    painter->save();
    painter->setClipRect(row.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, list);
    if (row.features & QStyleOptionViewItem::HasCheckIndicator) {
        QStyleOptionViewItem box = row;
        box.rect = parts.Check.translated(at);
        // Focus is shown by the frame alone. Taking it out of the state also lets focused and
        // unfocused rows share one cached check box.
        box.state &= ~QStyle::State_HasFocus;
        box.state |= row.checkState == Qt::Checked            ? QStyle::State_On
                     : row.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                              : QStyle::State_Off;
        PaintCheck(painter, box, *style);
    }
    painter->save();
    // Replaces the row's clip, so that long text cannot run out of its room. The inner save and
    // restore bring the row's clip back for the focus frame.
    painter->setClipRect(parts.Text.translated(at));
    painter->setFont(row.font);
    painter->setPen(TextPen(row));
    m_texts.Draw(painter, parts.Text.translated(at), Qt::AlignLeft, row.text,
                 row.features & QStyleOptionViewItem::WrapText);
    painter->restore();
    if (row.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies the fields common to all options, the rectangle and state among them, so the
        // frame's own values have to be set after it.
        focus.QStyleOption::operator=(row);
        focus.rect = parts.Focus.translated(at);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor =
            row.palette.color(group, row.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, list);
    }
    painter->restore();
}

void RowPainter::Clear()
{
    m_texts.Clear();
    m_parts.clear();
    m_checks.clear();
}

const RowPainter::Parts& RowPainter::PartsOf(const QStyleOptionViewItem& row, const QStyle& style) const
{
    for (const Parts& parts : m_parts) {
        // The row's position is not compared, because the places are kept relative to its corner;
        // rows of equal size, features and font share one entry.
        if (parts.Size == row.rect.size() && parts.Features == row.features && parts.Font == row.font)
            return parts;
    }
    // Tested before adding, so up to 17 entries are kept and the next new one starts over. This
    // ends the life of references returned earlier.
    if (m_parts.size() > 16)
        m_parts.clear();
    QStyleOptionViewItem laidOut = row;
    laidOut.text = QStringLiteral(" ");
    laidOut.rect.moveTo(0, 0);
    const QWidget* list = row.widget;
    return m_parts.emplace_back(
        Parts{.Size = row.rect.size(),
              .Features = row.features,
              .Font = row.font,
              .Check = style.subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &laidOut, list),
              .Text = TextRoom(laidOut),
              .Focus = style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &laidOut, list)});
}

// The style's check box, drawn once for each look that it takes and copied from there: a list shows dozens alike, and
// the style draws each with gradients and a rounded frame.
void RowPainter::PaintCheck(QPainter* painter, const QStyleOptionViewItem& box, const QStyle& style) const
{
    const qreal ratio = painter->device()->devicePixelRatio();
    const auto same = [&](const Check& check) {
        // Everything that changes the picture must be compared here, or a box would be copied with
        // another's look.
        return check.Size == box.rect.size() && check.State == box.state && check.Ratio == ratio &&
               check.Palette == box.palette.cacheKey();
    };
    auto check = std::ranges::find_if(m_checks, same);
    if (check == m_checks.end()) {
        if (m_checks.size() > 16)
            m_checks.clear();
        // Sized in device pixels: a box of 13 by 13 at a ratio of 2 needs 26 by 26. With the ratio
        // set, the style still draws in 13 by 13.
        QPixmap drawn(box.rect.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined, and the row's background has to show through around
        // the box.
        drawn.fill(Qt::transparent);
        QStyleOptionViewItem atOrigin = box;
        atOrigin.rect.moveTo(0, 0);
        QPainter onPixmap(&drawn);
        style.drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &atOrigin, &onPixmap, box.widget);
        // The painter must let go of the pixmap before it is moved into the cache.
        onPixmap.end();
        check = m_checks.insert(m_checks.end(),
                                {box.rect.size(), box.state, ratio, box.palette.cacheKey(), std::move(drawn)});
    }
    painter->drawPixmap(box.rect.topLeft(), check->Drawn);
}

} // namespace requests
