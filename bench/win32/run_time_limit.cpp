/*
 * Ends the process when a step outlasts its limit. A watcher thread sleeps on a condition
 * variable; Start hands it a step name and deadline, Stop clears the name, and the destructor
 * raises the ending flag and joins it. All three change that state under the mutex, then notify.
 */
#include "bench/win32/run_time_limit.h"

#include <windows.h>

#include <cstdio>
#include <utility>

namespace rumbalis::bench {

RunTimeLimit::RunTimeLimit(std::chrono::seconds limit, std::function<void()> report)
    : limit_(limit), report_(std::move(report)), watcher_([this] { Watch(); }) {}

RunTimeLimit::~RunTimeLimit() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_one();
  watcher_.join();
}

void RunTimeLimit::Start(std::string step) {
  {
    std::lock_guard lock(mutex_);
    step_ = std::move(step);
    deadline_ = std::chrono::steady_clock::now() + limit_;
  }
  changed_.notify_one();
}

void RunTimeLimit::Stop() {
  {
    std::lock_guard lock(mutex_);
    step_.clear();
  }
  changed_.notify_one();
}

void RunTimeLimit::Watch() {
  std::unique_lock lock(mutex_);
  while (!ending_) {
    if (step_.empty()) {
      changed_.wait(lock);
    } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && !step_.empty() &&
               std::chrono::steady_clock::now() >= deadline_) {
      // The step's thread is inside the control, out of reach: the whole process ends.
      report_();
      std::printf("%s: more than %lld s\n", step_.c_str(), static_cast<long long>(limit_.count()));
      std::fflush(stdout);
      TerminateProcess(GetCurrentProcess(), 3);
    }
  }
}

}  // namespace rumbalis::bench
