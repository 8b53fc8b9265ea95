#include "cli/formats/deferred_text.h"

namespace rumbalis::cli {

void DeferredText::WriteTo(OutputBuffer& out) {
  for (std::string_view chunk = text_.Next(); !chunk.empty(); chunk = text_.Next()) {
    out.Append(chunk);
  }
}

}  // namespace rumbalis::cli
