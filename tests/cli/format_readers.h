// Real readers of the map formats, for tests that read rumbalis-cli's documents back: libcsv
// for CSV, xmllint with a GPX schema for GPX and with the SVG 1.1 DTD for SVG. A test using
// them defines XMLLINT (the program), GPX_SCHEMA (the schema file) and SVG_DTD (the DTD).
#pragma once

#include <csv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cli/run_program.h"

namespace rumbalis::testing {

// The rows of a CSV text, each a list of its fields; a text that is not strict CSV fails the
// test.
inline std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  struct Table {
    std::vector<std::vector<std::string>> Rows{{}};
  } table;
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  // libcsv grows its field buffer by a fixed step, 128 bytes by default: a field of a
  // megabyte would take thousands of reallocations. A step of the whole text makes it one.
  csv_set_blk_size(&parser, std::max<std::size_t>(text.size(), 128));
  const auto field = [](void* data, size_t size, void* out) {
    static_cast<Table*>(out)->Rows.back().emplace_back(static_cast<char*>(data), size);
  };
  const auto row = [](int, void* out) { static_cast<Table*>(out)->Rows.emplace_back(); };
  const std::size_t read = csv_parse(&parser, text.data(), text.size(), field, row, &table);
  EXPECT_EQ(read, text.size()) << csv_strerror(csv_error(&parser));
  EXPECT_EQ(csv_fini(&parser, field, row, &table), 0);
  csv_free(&parser);
  table.Rows.pop_back();  // the empty row opened after the last line end
  return table.Rows;
}

// xmllint's verdict on a GPX document: exit status 0 when it is well-formed and valid.
inline ProgramResult ValidateGpx(const std::string& document) {
  return RunProgram(XMLLINT, {"--noout", "--schema", GPX_SCHEMA, "-"}, document);
}

// xmllint's verdict on an SVG document: exit status 0 when it is well-formed and valid by the
// DTD of SVG 1.1.
inline ProgramResult ValidateSvg(const std::string& document) {
  return RunProgram(XMLLINT, {"--noout", "--nonet", "--dtdvalid", SVG_DTD, "-"}, document);
}

}  // namespace rumbalis::testing
