// The coordinate texts of KML: a <coordinates> element's tuples, "lon,lat[,alt]" separated by
// blanks, and a gx:coord's "lon lat [alt]". Blanks beside a comma belong to its tuple, as
// Google Earth and GDAL read "-58.5, -34.6, 0". Every part is a number (see
// DecimalCoordinate); the altitude is checked and not used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/routes/route_file_error.h"

namespace rumbalis::cli {

struct KmlPosition {
  std::string_view Lon;
  std::string_view Lat;
  std::uint64_t Line;  // where it starts
};

// The tuples of one <coordinates> element, read as its text comes, piece by piece.
class KmlTuples {
 public:
  class Receiver {
   public:
    virtual ~Receiver() = default;
    virtual void Tuple(const KmlPosition& position) = 0;
  };

  explicit KmlTuples(Receiver& receiver) : receiver_(receiver) {}

  // A piece of the element's text, which starts at `line`.
  void Add(std::string_view text, std::uint64_t line);
  // The element ends: so does its last tuple.
  void End();

 private:
  void EndTuple();

  Receiver& receiver_;
  std::string tuple_;  // the tuple being read, without its blanks
  std::uint64_t tuple_line_ = 0;
  bool after_blank_ = false;  // a blank follows the tuple so far: a comma may yet continue it
};

// The position that a gx:coord's whole `text` gives, its parts within `text`; raises
// RouteFileError at `at` when it is not two or three numbers separated by blanks.
KmlPosition GxCoordPosition(std::string_view text, FilePosition at);

}  // namespace rumbalis::cli
