// A route file written for one test, removed when the test ends. Files of the same test need
// names of their own: `suffix` ends the name. The name holds the process's number, for the
// same test run at the same time by another build's tests on the machine.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace rumbalis::testing {

class RouteFile {
 public:
  explicit RouteFile(const std::string& text, const std::string& suffix = ".txt")
      : path_(::testing::TempDir() + "route-" + std::to_string(::getpid()) + "-" + TestName() +
              suffix) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  RouteFile(const RouteFile&) = delete;
  RouteFile& operator=(const RouteFile&) = delete;
  ~RouteFile() { std::remove(path_.c_str()); }

  const std::string& Path() const { return path_; }

 private:
  // The running test's name, made fit for a file name ("Suite/Case/0" has slashes).
  static std::string TestName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
  }

  std::string path_;
};

}  // namespace rumbalis::testing
