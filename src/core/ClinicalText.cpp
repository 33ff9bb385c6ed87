/*
 * Replaces the box's selection with the same text joined to the new piece, all in one format; with
 * nothing selected, it inserts at the cursor.
 */
#include "core/ClinicalText.h"

#include <QTextEdit>

namespace core {

void AppendClinicalText(QTextEdit& box, const QString& text, const ClinicalFormat& format, bool before)
{
    QTextCharFormat characters;
    characters.setFontFamilies({format.FontName});
    characters.setForeground(format.Colour);
    characters.setFontPointSize(format.FontSize);
    characters.setFontItalic(format.Italic);

    QTextCursor cursor = box.textCursor();
    cursor.insertText(before ? text + cursor.selectedText() : cursor.selectedText() + text, characters);
    // textCursor gave a copy; setting it back moves the box's own cursor behind the insertion,
    // ready for the next piece.
    box.setTextCursor(cursor);
}

} // namespace core
