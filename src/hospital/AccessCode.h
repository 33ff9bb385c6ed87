// The scrambling of access codes. The stored codes of the whole hospital depend on every detail of it.
#pragma once

#include <QString>

namespace hospital {

// Mode "E" scrambles and "D" unscrambles; any other gives the empty text. It works on Windows-1252 codes.
QString CryptText(const QString& mode, const QString& key, const QString& text);

// A typed access code in the form in which it is stored and sent.
QString ScrambleAccessCode(const QString& typed);

} // namespace hospital
