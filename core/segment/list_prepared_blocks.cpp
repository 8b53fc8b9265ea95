#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <span>

#include "core/arithmetic/float_environment.h"
#include "core/segment/helper_thread_placement.h"
#include "core/segment/internal/list_markers.h"
#include "core/segment/internal/marker_line_builder.h"

namespace rumbalis {
namespace {

// Each thread takes the next block nobody has taken, prepares it, waits until the turn is
// the block's number, hands the block over and passes the turn on, so the receiver gets the
// blocks in index order, one call at a time. Taking blocks as they come, not every other one,
// lets a thread that started late or runs on a busier processor simply take fewer.
class PreparedBlocksInTurn {
 public:
  PreparedBlocksInTurn(SegmentOutput& output, const CodeLinePreparer& preparer, SegmentValues& v)
      : output_(output),
        preparer_(preparer),
        v_(v),
        end_(static_cast<std::uint32_t>(v.MarkerCount)) {}

  // Everything the helper uses is allocated here, before it starts: a first allocation on a
  // new thread sets up a memory arena of its own, dearer than a block of lines.
  void Run() {
    Worker mine(v_), helpers(v_);
    const std::size_t block_size = EstimatedBlockSize(mine.builder);
    // Lines of kilobytes (a name that long) would make blocks of gigabytes: such a list goes
    // line by line, in the memory of one line.
    if (block_size > kLargestBlockSize) return ListMarkersInOrder(output_, v_);
    mine.block.text.reserve(block_size);
    helpers.block.text.reserve(block_size);
    v_.MarkerLine.reserve(mine.builder.LongestLine());
    {
      const std::jthread helper = StartHelperThread([this, &helpers] {
        PutFloatingPointEnvironmentInForce();  // the settings belong to each thread
        Work(helpers);
      });
      Work(mine);
    }
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  static constexpr std::uint32_t kGivenUp = 0xFFFFFFFF;      // a turn no block has
  static constexpr int kYieldsBeforeSleep = 1000;            // about a millisecond
  static constexpr std::size_t kLargestBlockSize = 8 << 20;  // lines of up to about 8 KiB

  struct Worker {
    explicit Worker(const SegmentValues& v) : builder(v) {}
    MarkerLineBuilder builder;
    PreparedCodeLines block;
    std::array<MarkerPosition, kSharedBlockLines> positions;
  };

  // The receiver's form of a block of lines like the first one, with room to spare.
  std::size_t EstimatedBlockSize(MarkerLineBuilder& builder) const {
    PreparedCodeLines first;
    preparer_.Prepare(builder.Build(1).line, first);
    return (first.text.size() + 16) * kSharedBlockLines;
  }

  std::uint32_t BlockStart(std::uint32_t block) const {
    const std::uint64_t start = 1 + std::uint64_t{block} * kSharedBlockLines;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(start, end_));
  }

  void Work(Worker& worker) noexcept {
    try {
      MarkerLineBuilder& builder = worker.builder;
      PreparedCodeLines& block = worker.block;
      for (std::uint32_t b = untaken_++; BlockStart(b) < end_; b = untaken_++) {
        block.text.clear();
        block.left_out = 0;
        const std::uint32_t first = BlockStart(b);
        const std::span<MarkerPosition> positions(worker.positions.data(),
                                                  BlockStart(b + 1) - first);
        builder.PositionsFrom(first, positions);
        Marker marker{};
        for (std::uint32_t i = 0; i < positions.size(); ++i) {
          marker = builder.Build(first + i, positions[i]);
          preparer_.Prepare(marker.line, block);
        }
        if (!AwaitTurn(b)) return;
        // The working values hold the block's last marker, also when the receiver refuses it.
        v_.MarkerLon = marker.lon;
        v_.MarkerLat = marker.lat;
        v_.MarkerLine.assign(marker.line.text);
        output_.AddPreparedCodeLines(block);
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
        turn_.wait(turn, std::memory_order_acquire);  // a slow receiver, a full pipe, say
      }
    }
  }

  // Leaves the turn alone when the other thread has given up meanwhile.
  void PassTurn(std::uint32_t next) {
    std::uint32_t current = next - 1;
    turn_.compare_exchange_strong(current, next, std::memory_order_release);
    turn_.notify_all();
  }

  void GiveUp(std::exception_ptr failure) {
    {
      const std::lock_guard lock(failure_mutex_);
      if (!failure_) failure_ = std::move(failure);
    }
    turn_.store(kGivenUp, std::memory_order_release);
    turn_.notify_all();
  }

  SegmentOutput& output_;
  const CodeLinePreparer& preparer_;
  SegmentValues& v_;
  const std::uint32_t end_;                // one past the last index
  std::atomic<std::uint32_t> untaken_{0};  // the first block no thread has taken
  std::atomic<std::uint32_t> turn_{0};
  std::mutex failure_mutex_;
  std::exception_ptr failure_;
};

}  // namespace

void ListPreparedBlocksInTurn(SegmentOutput& output, const CodeLinePreparer& preparer,
                              SegmentValues& v) {
  PreparedBlocksInTurn(output, preparer, v).Run();
}

}  // namespace rumbalis
