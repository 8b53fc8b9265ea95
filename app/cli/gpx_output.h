// GPX 1.1: one waypoint (wpt) per marker, with the marker line's coordinate texts as its lat
// and lon attributes and the marker's name as its name element. Written with libxml2's
// streaming writer, which does the escaping.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "map_output.h"
#include "output_buffer.h"

using xmlTextWriterPtr = struct _xmlTextWriter*;

namespace rumbalis::cli {

class GpxOutput : public MapOutput {
 public:
  explicit GpxOutput(OutputBuffer& out);
  GpxOutput(const GpxOutput&) = delete;
  GpxOutput& operator=(const GpxOutput&) = delete;
  ~GpxOutput() override;

  void BeginDocument() override;
  void EndSegment() override;
  void EndSegment(std::string_view error) override;
  void EndDocument() override;

 private:
  void SetMarkerName(std::string_view marker_name) override;
  // GPX allows latitudes from -90 to 90 and longitudes from -180 up to 180, excluded.
  bool Accepts(const MarkerFields& marker) const override;
  void WriteMarker(const MarkerFields& marker) override;
  // Raises OutputError when a libxml2 call reports a failure.
  void Check(int result);
  static int Write(void* context, const char* data, int length);

  OutputBuffer& out_;
  xmlTextWriterPtr writer_ = nullptr;
  std::exception_ptr write_error_;
  std::string base_name_;
  std::string name_, lat_, lon_;  // NUL-terminated copies for libxml2, reused
};

}  // namespace rumbalis::cli
