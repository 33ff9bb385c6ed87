// Sends a report to a printer or to a file. Every failure is a base::Error.
#pragma once

#include "printing/Report.h"

class QPrinter;

namespace printing {

enum class FileFormat { Pdf, Spreadsheet, RichText };

// Prints the printer's range of pages, made smaller if its paper requires it.
void Print(const Report& report, QPrinter& printer);

// The file is written whole or not at all.
void Export(const Report& report, FileFormat format, const QString& path);

} // namespace printing
