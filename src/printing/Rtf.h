// Reads the rich text (RTF) in which result readings and interpretations are stored, for the reading boxes, the
// printed reports and the clinical summary. A text without rich-text markup is read as plain text.
#pragma once

#include <QString>

class QTextDocument;

namespace printing {

// True when the text is rich text ("{\rtf" after any blanks).
bool IsRtf(const QString& text);

// The reading as HTML for a document or a report: paragraphs, line breaks, bold, italic, underline, font sizes,
// colours, alignment and the bullets or numbers of lists. Plain text is escaped, its line breaks kept.
QString RtfToHtml(const QString& text);

// The reading's words alone, paragraphs as line breaks.
QString RtfToPlainText(const QString& text);

// Fills a reading box's document with the reading.
void ReadRtf(const QString& text, QTextDocument& document);

} // namespace printing
