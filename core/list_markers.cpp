#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "calculate_segment.h"
#include "float_environment.h"
#include "helper_thread_placement.h"
#include "list_markers_in_order.h"
#include "marker_line_builder.h"

namespace rumbalis {
namespace {

// Keeps the working values on the last marker handed over, however the listing ends.
class LastMarker {
 public:
  explicit LastMarker(SegmentValues& v) : v_(v) {}
  ~LastMarker() { Keep(); }
  LastMarker(const LastMarker&) = delete;
  LastMarker& operator=(const LastMarker&) = delete;

  void HandedOver(double lon, double lat, std::string_view line) {
    v_.MarkerLon = lon;
    v_.MarkerLat = lat;
    line_ = line;
    pending_ = true;
  }
  // Copies the last line, before the storage it lies in is used again.
  void Keep() {
    if (pending_) v_.MarkerLine.assign(line_);
    pending_ = false;
  }

 private:
  SegmentValues& v_;
  std::string_view line_;
  bool pending_ = false;
};

bool ListsMarkers(const SegmentValues& v) {
  return v.WholeKm >= 0 && v.WholeKm <= kLargestListedWholeKm && v.MarkerCount >= 2;
}

// Two threads share a long list: the other thread builds the odd-numbered blocks of lines
// while this one builds the even-numbered ones and hands every line over in index order.
// Each line depends only on its index and the stored values, so the lines are the same.
constexpr std::uint32_t kBlockLines = kSharedBlockLines;

// A cache line of its own: the two threads write neighbouring slots at the same time.
struct alignas(64) LineBlock {
  std::string text;  // the lines, back to back
  std::vector<std::uint32_t> ends;
  std::vector<double> lons, lats;
  bool ready = false;  // built and not yet handed over

  void Fill(MarkerLineBuilder& builder, std::uint32_t first, std::uint32_t end) {
    text.clear();
    ends.clear();
    lons.clear();
    lats.clear();
    for (std::uint32_t h = first; h < end; ++h) {
      const Marker marker = builder.Build(h);
      text.append(marker.line);
      ends.push_back(static_cast<std::uint32_t>(text.size()));
      lons.push_back(marker.lon);
      lats.push_back(marker.lat);
    }
  }
};

class SharedListing {
 public:
  SharedListing(SegmentOutput& output, SegmentValues& v)
      : output_(output), v_(v), end_(static_cast<std::uint32_t>(v.MarkerCount)) {}

  void Run() {
    MarkerLineBuilder builder(v_);
    LastMarker last(v_);  // ends before the builder, and after the helper has stopped
    std::jthread helper = StartHelperThread([this](std::stop_token stop) { BuildOddBlocks(stop); });
    for (std::uint32_t block = 0; BlockStart(block) < end_; ++block) {
      if (block % 2 == 0) {
        for (std::uint32_t h = BlockStart(block); h < BlockEnd(block); ++h) {
          const Marker marker = builder.Build(h);
          last.HandedOver(marker.lon, marker.lat, marker.line);
          output_.AddCodeLine(marker.line);
        }
      } else {
        HandOver(TakeBuilt(block), last);
      }
    }
  }

 private:
  std::uint32_t BlockStart(std::uint32_t block) const {
    const std::uint64_t start = 1 + std::uint64_t{block} * kBlockLines;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(start, end_));
  }
  std::uint32_t BlockEnd(std::uint32_t block) const { return BlockStart(block + 1); }
  LineBlock& SlotOf(std::uint32_t odd_block) { return slots_[(odd_block / 2) % slots_.size()]; }

  void BuildOddBlocks(std::stop_token stop) {
    try {
      PutFloatingPointEnvironmentInForce();  // the settings belong to each thread
      MarkerLineBuilder builder(v_);
      for (std::uint32_t block = 1; BlockStart(block) < end_; block += 2) {
        LineBlock& slot = SlotOf(block);
        {
          std::unique_lock lock(mutex_);
          if (!changed_.wait(lock, stop, [&slot] { return !slot.ready; })) return;
        }
        slot.Fill(builder, BlockStart(block), BlockEnd(block));
        {
          const std::lock_guard lock(mutex_);
          slot.ready = true;
        }
        changed_.notify_all();
      }
    } catch (...) {
      const std::lock_guard lock(mutex_);
      failure_ = std::current_exception();
      changed_.notify_all();
    }
  }

  LineBlock& TakeBuilt(std::uint32_t block) {
    LineBlock& slot = SlotOf(block);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return slot.ready || failure_; });
    if (!slot.ready) std::rethrow_exception(failure_);
    return slot;
  }

  void HandOver(LineBlock& slot, LastMarker& last) {
    std::uint32_t start = 0;
    for (std::size_t i = 0; i < slot.ends.size(); ++i) {
      const std::string_view line(slot.text.data() + start, slot.ends[i] - start);
      last.HandedOver(slot.lons[i], slot.lats[i], line);
      output_.AddCodeLine(line);
      start = slot.ends[i];
    }
    last.Keep();
    {
      const std::lock_guard lock(mutex_);
      slot.ready = false;
    }
    changed_.notify_all();
  }

  SegmentOutput& output_;
  SegmentValues& v_;
  const std::uint32_t end_;  // one past the last index
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::array<LineBlock, 4> slots_;
  std::exception_ptr failure_;
};

}  // namespace

void ListMarkersInOrder(SegmentOutput& output, SegmentValues& v) {
  if (!ListsMarkers(v)) return;
  const auto count = static_cast<std::uint32_t>(v.MarkerCount);
  MarkerLineBuilder builder(v);
  LastMarker last(v);  // ends before the builder
  for (std::uint32_t h = 1; h < count; ++h) {
    const Marker marker = builder.Build(h);
    last.HandedOver(marker.lon, marker.lat, marker.line);
    output.AddCodeLine(marker.line);
  }
}

void ListMarkers(SegmentOutput& output, SegmentValues& v) {
  if (!ListsMarkers(v)) return;
  if (static_cast<std::uint32_t>(v.MarkerCount) - 1 < kLeastLinesToShare ||
      std::thread::hardware_concurrency() < 2) {
    return ListMarkersInOrder(output, v);
  }
  if (const CodeLinePreparer* preparer = output.Preparer()) {
    return ListPreparedBlocksInTurn(output, *preparer, v);
  }
  SharedListing(output, v).Run();
}

}  // namespace rumbalis
