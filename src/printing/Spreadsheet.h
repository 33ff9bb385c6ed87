// A report as an XML Spreadsheet. Amounts are numbers; all else is text, so codes keep their zeros and nothing is
// taken for a formula.
#pragma once

#include "printing/Report.h"

namespace printing {

QByteArray Spreadsheet(const Report& report);

} // namespace printing
