// Where the helper thread of a shared marker list runs. The standard library can start a
// thread but not say where it runs, and some systems start it on the processor that is busy
// with the list and leave it there until the list is done, which then takes twice as long as
// with one thread. A program can install a placement that moves the helper elsewhere.
#pragma once

#include <thread>
#include <utility>

namespace rumbalis {

// Applied to each helper thread just after it starts, on the thread that started it.
using HelperThreadPlacement = void (*)(std::thread::native_handle_type helper);

// Installs `placement` (nullptr: none, the default) for the lists made from now on.
void SetHelperThreadPlacement(HelperThreadPlacement placement);
HelperThreadPlacement CurrentHelperThreadPlacement();

// Starts a helper thread running `work` and places it as installed.
template <class Work>
std::jthread StartHelperThread(Work&& work) {
  std::jthread helper(std::forward<Work>(work));
  if (const HelperThreadPlacement place = CurrentHelperThreadPlacement()) {
    place(helper.native_handle());
  }
  return helper;
}

}  // namespace rumbalis
