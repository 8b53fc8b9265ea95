// The application title, which the error box bears: derived from the name of the program file.
#pragma once

#include <QString>

namespace rumbalis {

// The file name after the last '/' or '\', cut before its first '.', every character after the
// first in lower case, at most 255 characters: "C:\\Prog\\TRAMOS.EXE" gives "Tramos".
QString ApplicationTitle(const QString& programPath);

}  // namespace rumbalis
