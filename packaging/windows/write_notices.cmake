# Writes the notices that the Windows package carries beside the programs (cmake -P): the
# licence of the programs (LICENSE.txt) and the notices of what is built into them
# (THIRD-PARTY-NOTICES.txt), each licence's own text as its sources hold it.
#   cmake -D LICENSE=... -D SCINTILLA=... -D EXPAT=... -D PUGIXML=... -D UTF8PROC=... -D ZLIB=...
#         -D MINIZIP=... -D RAPIDJSON=... -D LIBCSV=... -D LIBCSV_LICENCE=... -D MINGW=...
#         -D OUTPUT_DIR=... -P write_notices.cmake
# Lines end in CR LF, as Windows' text files do.

function(read_text variable path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "No licence text at ${path}")
  endif()
  file(READ "${path}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

function(write_crlf path text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${path}" "${text}")
endfunction()

read_text(licence "${LICENSE}")
write_crlf("${OUTPUT_DIR}/LICENSE.txt" "${licence}")

set(notices "Rumbalis is free software under the GNU General Public License, version 3 or later
(LICENSE.txt). Its programs are built with the following software, each under the licence
that follows its name.\n")
foreach(part
    "Scintilla, the code list's editor (Rumbalis.exe)|${SCINTILLA}"
    "Expat, the XML reader of route files (rumbalis-cli.exe)|${EXPAT}"
    "pugixml, for the XML map formats (rumbalis-cli.exe)|${PUGIXML}"
    "utf8proc, Unicode's tables for the texts' conversions (both programs)|${UTF8PROC}"
    "zlib, which inflates KMZ archives (rumbalis-cli.exe), as Debian lists it|${ZLIB}"
    "minizip, the reader of KMZ archives (rumbalis-cli.exe), as Debian lists it|${MINIZIP}"
    "RapidJSON, the JSON reader of route files (rumbalis-cli.exe), as Debian lists it|${RAPIDJSON}"
    "libcsv, the CSV reader of route files (rumbalis-cli.exe), as Debian lists it|${LIBCSV}"
    "The GNU Lesser General Public License, version 2.1, libcsv's licence|${LIBCSV_LICENCE}"
    "The MinGW-w64 runtime and its thread library (both programs), as Debian lists them|${MINGW}")
  string(FIND "${part}" "|" bar REVERSE)
  string(SUBSTRING "${part}" 0 ${bar} title)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${part}" ${after} -1 path)
  read_text(text "${path}")
  string(APPEND notices "\n\n==== ${title} ====\n\n${text}")
endforeach()
write_crlf("${OUTPUT_DIR}/THIRD-PARTY-NOTICES.txt" "${notices}")
