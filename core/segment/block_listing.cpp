#include "core/segment/internal/block_listing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <thread>

#include "core/arithmetic/float_environment.h"
#include "core/segment/helper_thread_placement.h"
#include "core/segment/internal/marker_line_builder.h"

namespace rumbalis {
namespace {

// Each thread takes the next block nobody has taken, prepares it, waits until the turn is
// the block's number, hands the block over and passes the turn on, so the receiver gets the
// blocks in index order, one call at a time. Taking blocks as they come, not every other one,
// lets a thread that started late, runs on a busier processor or never started simply take
// fewer.
class BlocksInTurn {
 public:
  BlocksInTurn(SegmentOutput& output, CodeLineBlocks& receiver, SegmentValues& v)
      : output_(output),
        receiver_(receiver),
        v_(v),
        end_(static_cast<std::uint32_t>(v.MarkerCount)) {}

  void Run() {
    Worker mine(v_);
    const std::size_t line_size = AnnounceLines(mine);
    // Lines of kilobytes (a name that long) would make blocks of gigabytes: their blocks
    // hold fewer lines, down to one.
    block_lines_ = static_cast<std::uint32_t>(
        std::clamp<std::size_t>(kLargestBlockBytes / line_size, 1, kSharedBlockLines));
    const std::size_t block_size = line_size * std::min(block_lines_, end_ - 1);
    mine.Block.Text.reserve(block_size);
    v_.MarkerLine.reserve(mine.Builder.LongestLine());
    if (end_ - 1 < kLeastLinesToShare || std::thread::hardware_concurrency() < 2) {
      Work(mine);
    } else {
      // Everything the helper uses is allocated here, before it starts: a first allocation on
      // a new thread sets up a memory arena of its own, dearer than a block of lines.
      Worker helpers(v_);
      helpers.Block.Text.reserve(block_size);
      const std::optional<std::jthread> helper = StartHelper(helpers);
      Work(mine);
    }
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  static constexpr std::uint32_t kGivenUp = 0xFFFFFFFF;  // a turn no block has
  static constexpr int kYieldsBeforeSleep = 1000;        // about a millisecond

  struct Worker {
    explicit Worker(const SegmentValues& v) : Builder(v) {}
    MarkerLineBuilder Builder;
    PreparedCodeLines Block;
    std::array<MarkerPosition, kSharedBlockLines> Positions;
  };

  // A helper that cannot start (too little memory for its stack, say) leaves the whole list
  // to this thread.
  std::optional<std::jthread> StartHelper(Worker& helpers) {
    try {
      return StartHelperThread([this, &helpers] {
        PutFloatingPointEnvironmentInForce();  // the settings belong to each thread
        Work(helpers);
      });
    } catch (const std::system_error&) {
      return std::nullopt;
    }
  }

  // Tells the output how many lines follow and how long the first is. Returns the size of the
  // receiver's form of a line like the first one, with room to spare.
  std::size_t AnnounceLines(Worker& worker) {
    const CodeLine first = worker.Builder.Build(1);
    output_.ExpectCodeLines(end_ - 1, first.Text.size());
    receiver_.PrepareCodeLine(first, worker.Block);
    const std::size_t size = worker.Block.Text.size() + 16;
    worker.Block.Text.clear();
    worker.Block.LeftOut = 0;
    return size;
  }

  std::uint32_t BlockStart(std::uint32_t block) const {
    const std::uint64_t start = 1 + std::uint64_t{block} * block_lines_;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(start, end_));
  }

  void Work(Worker& worker) noexcept {
    try {
      MarkerLineBuilder& builder = worker.Builder;
      PreparedCodeLines& block = worker.Block;
      for (std::uint32_t b = untaken_++; BlockStart(b) < end_; b = untaken_++) {
        block.Text.clear();
        block.LeftOut = 0;
        const std::uint32_t first = BlockStart(b);
        const std::span<MarkerPosition> positions(worker.Positions.data(),
                                                  BlockStart(b + 1) - first);
        builder.PositionsFrom(first, positions);
        CodeLine line{};
        for (std::uint32_t i = 0; i < positions.size(); ++i) {
          line = builder.Build(first + i, positions[i]);
          receiver_.PrepareCodeLine(line, block);
        }
        if (!AwaitTurn(b)) return;
        // The working values hold the block's last marker, also when the receiver refuses it.
        v_.MarkerLon = line.MarkerLon;
        v_.MarkerLat = line.MarkerLat;
        v_.MarkerLine.assign(line.Text);
        receiver_.AddCodeLines(block);
        PassTurn(b + 1);
      }
    } catch (...) {
      GiveUp(std::current_exception());
    }
  }

  // False when the other thread has given up. A turn usually comes within microseconds, so
  // the thread first yields its processor a while instead of going to sleep: a thread woken
  // from sleep by the other is often moved onto the other's processor, and the two then take
  // turns on one processor for the rest of the list.
  bool AwaitTurn(std::uint32_t block) {
    for (int round = 0;; ++round) {
      const std::uint32_t turn = turn_.load(std::memory_order_acquire);
      if (turn == block) return true;
      if (turn == kGivenUp) return false;
      if (round < kYieldsBeforeSleep) {
        std::this_thread::yield();
      } else {
        SleepWhileTurnIs(turn);  // a slow receiver, a full pipe, say
      }
    }
  }

  // Leaves the turn alone when the other thread has given up meanwhile.
  void PassTurn(std::uint32_t next) {
    std::uint32_t current = next - 1;
    turn_.compare_exchange_strong(current, next, std::memory_order_release);
    WakeSleepers();
  }

  void GiveUp(std::exception_ptr failure) {
    {
      const std::lock_guard lock(failure_mutex_);
      if (!failure_) failure_ = std::move(failure);
    }
    turn_.store(kGivenUp, std::memory_order_release);
    WakeSleepers();
  }

  // A mutex and a condition variable rather than atomic wait and notify, whose emulation in
  // the MinGW-w64 standard library (no futex there) can miss a notification: both threads then
  // slept for good. Taking the mutex between the change of turn_ and the notification means a
  // sleeper either sees the change before it sleeps or is woken by it.
  void SleepWhileTurnIs(std::uint32_t turn) {
    std::unique_lock lock(sleep_mutex_);
    turn_changed_.wait(lock, [&] { return turn_.load(std::memory_order_acquire) != turn; });
  }

  void WakeSleepers() {
    { const std::lock_guard lock(sleep_mutex_); }
    turn_changed_.notify_all();
  }

  SegmentOutput& output_;
  CodeLineBlocks& receiver_;
  SegmentValues& v_;
  const std::uint32_t end_;  // one past the last index
  std::uint32_t block_lines_ = kSharedBlockLines;
  std::atomic<std::uint32_t> untaken_{0};  // the first block no thread has taken
  std::atomic<std::uint32_t> turn_{0};
  std::mutex sleep_mutex_;
  std::condition_variable turn_changed_;
  std::mutex failure_mutex_;
  std::exception_ptr failure_;
};

}  // namespace

void ListInBlocks(SegmentOutput& output, CodeLineBlocks& blocks, SegmentValues& v) {
  BlocksInTurn(output, blocks, v).Run();
}

}  // namespace rumbalis
