// Writes a value into a report's HTML: escaped, and in the format that the template asks for.
#pragma once

#include <QVariant>

namespace printing {

// What a piece of text is travels through the layout as its tool tip, for the exports and the group tree.
inline constexpr char NumberMark[] = "number";
inline constexpr char GroupMark[] = "group "; // followed by the group's depth, from 1

// False for a null, a blank text, a zero and the texts "0" and "False".
bool IsSet(const QVariant& value);

enum class Format { Plain, Money, Number, Date, Time, DateTime, Check, Note, Rtf, Group };

// The name is empty or one of those in docs/reports.md; any other throws base::Error.
Format FormatNamed(const QString& name);

// Adds the value to the HTML; a long report prints thousands of values, each into the same text.
void AddValueHtml(QString& html, const QVariant& value, Format format, int groupDepth);

QString ValueHtml(const QVariant& value, const QString& format, int groupDepth);

} // namespace printing
