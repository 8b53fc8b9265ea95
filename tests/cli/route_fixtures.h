// The route files checked in beside the tests (tests/cli/routes), and a file's bytes.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace rumbalis::testing {

inline std::string Fixture(const std::string& name) {
  return std::string(ROUTE_FIXTURES) + "/" + name;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace rumbalis::testing
