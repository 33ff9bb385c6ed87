// Builds a clinical summary in a rich-text box, piece by piece, each in its own format.
#pragma once

#include <QColor>

class QTextEdit;

namespace core {

struct ClinicalFormat
{
    int FontSize;
    QString FontName;
    QColor Colour;
    bool Italic = false;
};

// The text lands after what is selected, or before it; the selection takes the format too.
void AppendClinicalText(QTextEdit& box, const QString& text, const ClinicalFormat& format, bool before = false);

} // namespace core
