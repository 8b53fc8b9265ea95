#include "window/application_title.h"

#include "unicode/characters.h"

namespace rumbalis::window {

// Characters, not bytes, are counted: a name in any script keeps as many as an English one, and
// a cut never leaves half a character.
std::string ApplicationTitle(std::string_view program_path) {
  const std::size_t folder_end = program_path.find_last_of("/\\");
  std::string_view name =
      folder_end == std::string_view::npos ? program_path : program_path.substr(folder_end + 1);
  name = name.substr(0, name.find('.'));
  name = name.substr(0, unicode::BytesOfCharacters(name, kMaxTitleCharacters));
  const std::size_t first = unicode::BytesOfCharacters(name, 1);
  return std::string(name.substr(0, first)) + unicode::LowerCase(name.substr(first));
}

}  // namespace rumbalis::window
