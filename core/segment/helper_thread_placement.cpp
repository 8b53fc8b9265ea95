/*
 * Keeps one process-wide pointer, atomic so that installing a placement on one thread cannot race
 * with another thread starting helpers.
 */
#include "core/segment/helper_thread_placement.h"

#include <atomic>

namespace rumbalis {
namespace {

std::atomic<HelperThreadPlacement> installed_placement{nullptr};

}  // namespace

void SetHelperThreadPlacement(HelperThreadPlacement placement) {
  installed_placement.store(placement);
}

HelperThreadPlacement CurrentHelperThreadPlacement() {
  return installed_placement.load();
}

}  // namespace rumbalis
