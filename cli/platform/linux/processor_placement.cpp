#include "cli/platform/processor_placement.h"

#include <pthread.h>
#include <sched.h>

#include "core/segment/helper_thread_placement.h"

namespace rumbalis::cli::platform {
namespace {

// Left alone, Linux often starts the helper on the starting thread's processor and keeps it
// there for the few milliseconds a list takes, so the two threads take turns instead of
// working side by side.
void MoveOffCallersProcessor(std::thread::native_handle_type helper) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  const int current = sched_getcpu();
  if (current < 0 || current >= CPU_SETSIZE) return;
  CPU_CLR(current, &allowed);
  if (CPU_COUNT(&allowed) == 0) return;
  pthread_setaffinity_np(helper, sizeof allowed, &allowed);  // a refusal leaves it as it was
}

}  // namespace

void PlaceHelperThreadsOnOtherProcessors() {
  SetHelperThreadPlacement(&MoveOffCallersProcessor);
}

}  // namespace rumbalis::cli::platform
