// The helper thread of a long list must end up on a processor other than its starter's.
#include "processor_placement.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <thread>

#include "core/helper_thread_placement.h"

namespace {

TEST(ProcessorPlacement, MovesTheHelperOffTheStartingThreadsProcessor) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor: nowhere else to go";

  rumbalis::PlaceHelperThreadsOnOtherProcessors();
  // The starter may itself move while the helper starts; then try again.
  bool checked = false;
  for (int attempt = 0; attempt < 10 && !checked; ++attempt) {
    const int before = sched_getcpu();
    std::jthread helper = rumbalis::StartHelperThread([] {});
    if (sched_getcpu() != before) continue;
    cpu_set_t placed;
    ASSERT_EQ(pthread_getaffinity_np(helper.native_handle(), sizeof placed, &placed), 0);
    EXPECT_FALSE(CPU_ISSET(before, &placed));
    EXPECT_EQ(CPU_COUNT(&placed), CPU_COUNT(&allowed) - 1);
    checked = true;
  }
  rumbalis::SetHelperThreadPlacement(nullptr);
  if (!checked) GTEST_SKIP() << "the starting thread moved every time";
}

}  // namespace
