// The long check: Extended against the x87 unit on as many random operands as wanted, from a
// seed, for every operation (the randomized tests run the same checks briefly).
//
//   extended_long_check COUNT SEED [CHECK...]
//
// runs COUNT cases of each check named (all of them by default: add subtract multiply divide
// divisor_divide sqrt to_double from_double from_int64 round_to_int64 compare marker_loop),
// prints a line per check with its mismatches and the first few of them, and exits with 1 if
// any result differed. Meant for a quiet machine: nice -n 19 extended_long_check 100000000 1

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/core/arithmetic/x87_checks.h"
#include "tests/core/arithmetic/x87_oracle.h"

namespace {

using rumbalis::testing_support::Check;

int Usage() {
  std::fprintf(stderr, "usage: extended_long_check COUNT SEED [CHECK...]\nchecks:");
  for (const Check check : rumbalis::testing_support::kAllChecks) {
    std::fprintf(stderr, " %s", std::string(rumbalis::testing_support::CheckName(check)).c_str());
  }
  std::fprintf(stderr, "\n");
  return 2;
}

bool ParseCount(const char* text, std::uint64_t& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 0);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
#if !RUMBALIS_HAVE_X87_ORACLE
  (void)argc;
  (void)argv;
  std::fprintf(stderr, "the x87 unit is the reference and this processor has none\n");
  return 2;
#else
  std::uint64_t count = 0;
  std::uint64_t seed = 0;
  if (argc < 3 || !ParseCount(argv[1], count) || !ParseCount(argv[2], seed)) return Usage();
  std::vector<Check> checks;
  for (int i = 3; i < argc; ++i) {
    bool known = false;
    for (const Check check : rumbalis::testing_support::kAllChecks) {
      if (rumbalis::testing_support::CheckName(check) == std::string_view(argv[i])) {
        checks.push_back(check);
        known = true;
      }
    }
    if (!known) return Usage();
  }
  if (checks.empty())
    checks.assign(rumbalis::testing_support::kAllChecks.begin(),
                  rumbalis::testing_support::kAllChecks.end());

  rumbalis::testing_support::SetX87ControlWord();
  if (rumbalis::testing_support::ReadX87ControlWord() !=
      rumbalis::testing_support::kX87ControlWord) {
    std::fprintf(stderr, "could not set the x87 control word\n");
    return 2;
  }
  std::printf("count %" PRIu64 " per check, seed %" PRIu64 ", x87 control word 0x%04X\n", count,
              seed, static_cast<unsigned>(rumbalis::testing_support::ReadX87ControlWord()));
  std::uint64_t total_mismatches = 0;
  for (const Check check : checks) {
    const auto start = std::chrono::steady_clock::now();
    // Each check draws from its own stream, so that a check can be rerun alone.
    const auto outcome = rumbalis::testing_support::RunX87Check(
        check, count, seed * 0x9E3779B97F4A7C15 + static_cast<std::uint64_t>(check));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-15s %12" PRIu64 " cases %10" PRIu64 " mismatches %8.1f s\n",
                std::string(rumbalis::testing_support::CheckName(check)).c_str(), outcome.Count,
                outcome.Mismatches, seconds);
    for (const std::string& example : outcome.Examples) std::printf("    %s\n", example.c_str());
    std::fflush(stdout);
    total_mismatches += outcome.Mismatches;
  }
  std::printf("total mismatches: %" PRIu64 "\n", total_mismatches);
  return total_mismatches == 0 ? 0 : 1;
#endif
}
