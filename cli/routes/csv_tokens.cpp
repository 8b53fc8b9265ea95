#include "cli/routes/csv_tokens.h"

#include <algorithm>
#include <new>

namespace rumbalis::cli {
namespace {

constexpr std::size_t kLeastBlock = 128;  // libcsv's own

int NoBlanks(unsigned char) {
  return 0;
}

}  // namespace

CsvTokens::CsvTokens(char separator, Receiver& receiver) : receiver_(receiver) {
  if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  csv_set_delim(&parser_, static_cast<unsigned char>(separator));
  csv_set_space_func(&parser_, NoBlanks);
}

CsvTokens::~CsvTokens() {
  csv_free(&parser_);
}

std::size_t CsvTokens::Parse(std::string_view bytes) {
  // libcsv grows a field's buffer by this step: as large as what it may take in at once, it
  // grows once at most per call, and the buffer at least doubles when it does.
  csv_set_blk_size(&parser_, std::max({kLeastBlock, bytes.size(), csv_get_buffer_size(&parser_)}));
  const std::size_t parsed =
      csv_parse(&parser_, bytes.data(), bytes.size(), OnField, OnRowEnd, this);
  RaiseFailure();
  return parsed;
}

bool CsvTokens::Finish() {
  const bool finished = csv_fini(&parser_, OnField, OnRowEnd, this) == 0;
  RaiseFailure();
  return finished;
}

void CsvTokens::RaiseFailure() {
  if (failure_) std::rethrow_exception(failure_);
  if (csv_error(&parser_) == CSV_ENOMEM || csv_error(&parser_) == CSV_ETOOBIG) {
    throw std::bad_alloc();
  }
}

template <typename Call>
void CsvTokens::Pass(const Call& call) {
  if (failure_) return;
  try {
    call();
  } catch (...) {
    failure_ = std::current_exception();
  }
}

void CsvTokens::OnField(void* text, std::size_t size, void* data) {
  auto& tokens = *static_cast<CsvTokens*>(data);
  tokens.Pass([&] { tokens.receiver_.Field({static_cast<const char*>(text), size}); });
}

void CsvTokens::OnRowEnd(int, void* data) {
  auto& tokens = *static_cast<CsvTokens*>(data);
  tokens.Pass([&] { tokens.receiver_.RowEnd(); });
}

}  // namespace rumbalis::cli
