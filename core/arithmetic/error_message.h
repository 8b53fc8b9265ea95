#pragma once

#include <string>
#include <string_view>

namespace rumbalis {

// An error message as the program shows it: a full stop is added when the message is not empty
// and its last character sorts after '.' (a letter or digit does; '.', a blank, ')', '!' or ','
// do not).
std::string WithFullStop(std::string_view message);

}  // namespace rumbalis
