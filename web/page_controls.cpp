#include "web/page_controls.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "page_table.h"  // the operations' numbers, which the script has too

namespace rumbalis::web {
namespace {

// What the script answers: the operation was done, memory ran out (a RangeError), or it
// failed otherwise.
enum ScriptStatus : int { kDone = 0, kOutOfMemory = 1, kFailed = 2 };

// Not a standard exception: the error box says "Error desconocido", and the browser's console
// has the script's own account.
struct PageScriptFailed {};

void Check(int status) {
  if (status == kOutOfMemory) throw std::bad_alloc();
  if (status != kDone) throw PageScriptFailed();
}

}  // namespace
}  // namespace rumbalis::web

// clang-format off
EM_JS(int, rumbalis_page_operation, (int operation, int which, const char* text, size_t length), {
  try {
    Module.rumbalisControls.operate(operation, which, HEAPU8.subarray(text, text + length));
    return 0;
  } catch (error) {
    console.error(error);
    return error instanceof RangeError ? 1 : 2;
  }
});

// The field's text as UTF-8 in memory from malloc, which the caller frees.
EM_JS(int, rumbalis_page_field_text, (int field, char** text, size_t* length), {
  try {
    const bytes = new TextEncoder().encode(Module.rumbalisControls.fieldText(field));
    const place = _malloc(Math.max(bytes.length, 1));
    if (place === 0) return 1;
    HEAPU8.set(bytes, place);
    HEAPU32[text >>> 2] = place;
    HEAPU32[length >>> 2] = bytes.length;
    return 0;
  } catch (error) {
    console.error(error);
    return error instanceof RangeError ? 1 : 2;
  }
});
// clang-format on

namespace rumbalis::web {
namespace {

void Operate(Operation operation, int which = 0, std::string_view text = {}) {
  Check(rumbalis_page_operation(operation, which, text.data(), text.size()));
}

}  // namespace

std::string PageControls::FieldText(window::Field field) {
  char* text = nullptr;
  std::size_t length = 0;
  Check(rumbalis_page_field_text(static_cast<int>(field), &text, &length));
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return std::string(text, length);
}

void PageControls::SetFieldText(window::Field field, std::string_view text) {
  Operate(kSetFieldText, static_cast<int>(field), text);
}

void PageControls::SetLabelText(window::ValueLabel label, std::string_view text) {
  Operate(kSetLabelText, static_cast<int>(label), text);
}

void PageControls::EmptyCodeList() {
  Operate(kEmptyCodeList);
}

void PageControls::AppendCodeLines(std::string_view text, std::size_t lines) {
  Operate(kAppendCodeLines, static_cast<int>(lines), text);
}

void PageControls::SelectWholeCodeList() {
  Operate(kSelectWholeCodeList);
}

void PageControls::CopyCodeListSelection() {
  Operate(kCopyCodeListSelection);
}

void PageControls::FocusCodeList() {
  Operate(kFocusCodeList);
}

void PageControls::ShowError(std::string_view message) {
  Operate(kShowError, 0, message);
}

std::string WarmUpControls::FieldText(window::Field field) {
  switch (field) {
    case window::Field::Edit4:
      return "36";  // 15,999 lines
    case window::Field::Edit6:
      return "P";
    default:
      return "0";
  }
}

void WarmUpControls::AppendCodeLines(std::string_view text, std::size_t lines) {
  Operate(kWarmUpCodeLines, static_cast<int>(lines), text);
}

}  // namespace rumbalis::web
