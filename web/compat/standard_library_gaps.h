// What the calculation uses of the C++20 standard library and the library of Debian's
// emscripten (3.1.6) lacks: std::bit_cast and std::jthread. The web build includes this ahead of
// every source; with a library that has them it adds nothing.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {

// The compiler's own bit cast checks that both types are trivially copyable and of one size.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif

#if !defined(__cpp_lib_jthread)
#include <thread>
#include <utility>

namespace std {

// A thread joined when it ends, as far as the calculation uses one: no stop token. The page
// never starts one (its list is made on one thread), but the shared listing is compiled in.
class jthread {
 public:
  using native_handle_type = thread::native_handle_type;

  jthread() noexcept = default;
  template <class Work>
  explicit jthread(Work&& work) : thread_(std::forward<Work>(work)) {}
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&& other) noexcept {
    if (thread_.joinable()) thread_.join();
    thread_ = std::move(other.thread_);
    return *this;
  }
  ~jthread() {
    if (thread_.joinable()) thread_.join();
  }

  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }
  native_handle_type native_handle() { return thread_.native_handle(); }

 private:
  thread thread_;
};

}  // namespace std
#endif
