// A name that comes from a route file reaches the marker lines and the formats with every
// control character in it (line breaks, tabs, the C0 controls and DEL, and the C1 controls
// U+0080 to U+009F, as UTF-8 writes them) turned into a blank, however the file wrote it (as
// it stands or as a character reference): no name can start a line of its own in the output.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::cli {

// `name` itself when it holds no control character; otherwise a copy in `buffer` with each
// control character a blank (a C1 control's two bytes one blank).
std::string_view WithoutControls(std::string_view name, std::string& buffer);

}  // namespace rumbalis::cli
