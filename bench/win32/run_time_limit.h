// A time limit for one measured step: a control that takes minutes over a step is reported as
// taking more than the limit, and the process ends there instead of blocking the benchmark.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace rumbalis::bench {

class RunTimeLimit {
 public:
  // `report` prints what was measured before the step that took too long; it runs on another
  // thread, while that step runs, and may read what the steps before it left.
  RunTimeLimit(std::chrono::seconds limit, std::function<void()> report);
  ~RunTimeLimit();

  // From now until Stop, `step` may take at most the limit; past it, the process prints
  // the report and "STEP: more than N s", and ends with status 3.
  void Start(std::string step);
  void Stop();

 private:
  void Watch();

  const std::chrono::seconds limit_;
  const std::function<void()> report_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string step_;  // empty while no step runs
  std::chrono::steady_clock::time_point deadline_;
  bool ending_ = false;
  std::thread watcher_;
};

}  // namespace rumbalis::bench
