// libcsv's parser, set as route files are read with it: fields as RFC 4180 writes them (a
// quoted field may hold the separator, line breaks and a quote written twice), blanks kept as
// part of a field, quotes anywhere else refused, and a field's buffer that grows by doubling,
// so that a field of any length takes time linear in it.
#pragma once

#include <csv.h>

#include <cstddef>
#include <exception>
#include <string_view>

namespace rumbalis::cli {

class CsvTokens {
 public:
  // What the fields and rows go to, as they end.
  class Receiver {
   public:
    virtual ~Receiver() = default;
    virtual void Field(std::string_view text) = 0;
    virtual void RowEnd() = 0;
  };

  CsvTokens(char separator, Receiver& receiver);
  CsvTokens(const CsvTokens&) = delete;
  CsvTokens& operator=(const CsvTokens&) = delete;
  ~CsvTokens();

  // Parses the next bytes; returns how many of them come before a malformed one (all of them
  // when none is). Raises what the receiver raised (once libcsv has returned: nothing is
  // thrown through its C code), or std::bad_alloc when a field cannot grow.
  std::size_t Parse(std::string_view bytes);
  // Ends the last row; false when the input ended inside a quoted field. Raises as Parse.
  bool Finish();

 private:
  static void OnField(void* text, std::size_t size, void* tokens);
  static void OnRowEnd(int terminator, void* tokens);
  template <typename Call>
  void Pass(const Call& call);
  void RaiseFailure();

  csv_parser parser_;
  Receiver& receiver_;
  std::exception_ptr failure_;  // what the receiver raised; it gets nothing more
};

}  // namespace rumbalis::cli
