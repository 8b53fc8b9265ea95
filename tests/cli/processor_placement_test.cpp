// The helper thread of a long list is kept off one processor: its starter's.
#include "cli/platform/processor_placement.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <thread>

#include "core/segment/helper_thread_placement.h"

namespace {

TEST(ProcessorPlacement, MovesTheHelperOffTheStartingThreadsProcessor) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor: nowhere else to go";

  rumbalis::cli::platform::PlaceHelperThreadsOnOtherProcessors();
  std::atomic<bool> looked = false;  // the helper lives until its placement is read
  std::jthread helper = rumbalis::StartHelperThread([&looked] {
    while (!looked.load()) std::this_thread::yield();
  });
  cpu_set_t placed;
  const int read = pthread_getaffinity_np(helper.native_handle(), sizeof placed, &placed);
  looked = true;
  rumbalis::SetHelperThreadPlacement(nullptr);
  ASSERT_EQ(read, 0);
  // Left alone the helper would take every allowed processor. Which one it leaves out is the
  // one the starter ran on at that moment, which the test cannot catch: the starter itself
  // may be moved while the helper starts.
  cpu_set_t outside;
  CPU_XOR(&outside, &placed, &allowed);
  EXPECT_EQ(CPU_COUNT(&outside), 1) << "off exactly one processor";
  CPU_AND(&outside, &outside, &placed);
  EXPECT_EQ(CPU_COUNT(&outside), 0) << "only on allowed processors";
}

}  // namespace
