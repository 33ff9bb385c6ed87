// A report as an Excel 97-2003 workbook. Amounts are numbers; all else is text, so codes keep their zeros and nothing
// is taken for a formula. A report longer than a sheet goes on in further sheets.
#pragma once

#include "printing/Report.h"

namespace printing {

QByteArray Spreadsheet(const Report& report);

} // namespace printing
