#pragma once

#include <string>
#include <string_view>

namespace rumbalis::cli {

// `text` as a JSON string, quotes included, escaped by the JSON library; bytes that are not
// UTF-8 become U+FFFD, so that the document stays valid whatever the name holds.
std::string JsonString(std::string_view text);

}  // namespace rumbalis::cli
