// A report in Rich Text Format, on the same paper and with its tables as tables.
#pragma once

#include "printing/Report.h"

namespace printing {

QByteArray RichText(const Report& report);

} // namespace printing
