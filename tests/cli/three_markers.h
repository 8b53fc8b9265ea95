// A segment of 0.009 degrees due north from 0, 0: three marker lines, easy to write out.
#pragma once

#include <string>
#include <vector>

namespace rumbalis::testing {

inline std::vector<std::string> ThreeMarkers(const std::string& name) {
  return {"0", "0", "0", "0.009", name};
}

inline std::string ThreeLines(const std::string& name, const std::string& line_end = "\n") {
  return "Marker ( 0.00000 0.00225 " + name + "1 2 )" + line_end + "Marker ( 0.00000 0.00450 " +
         name + "2 2 )" + line_end + "Marker ( 0.00000 0.00675 " + name + "3 2 )" + line_end;
}

}  // namespace rumbalis::testing
