// Lets a test read the report that a window prints.
#pragma once

#include "support/WindowTest.h"

namespace test {

// Expects the report viewer with this caption, hands over the text of its pages and closes it. The text has a line
// for each paragraph or row, " | " between the cells that hold something, and a form feed between pages:
//
//     ExpectReport(*this, "Patient Ledger", [](const QString& text) { EXPECT_THAT(text, HasText("Total | 80.00")); });
//
// With KIDNEY_TEST_PDFS naming a folder, the report is also saved there.
void ExpectReport(WindowTest& test, const QString& caption, std::function<void(const QString& text)> check = {});

// The cells after the first of the printed row that begins with this cell; nothing when no row does.
QStringList PrintedRow(const QString& report, const QString& firstCell);

// An amount as printed ("1,234.50"), in cents.
qint64 Cents(QString amount);

} // namespace test
