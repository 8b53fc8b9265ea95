// The working values of the segment calculation. One set lives for the whole run of the
// program and each calculation overwrites what it reaches; a calculation that stops at an error
// leaves the values it did not reach as they were.
#pragma once

#include <cstdint>
#include <string>

namespace rumbalis {

struct SegmentValues {
  double StartLon = 0;           // start point longitude, degrees
  double ArrivalLon = 0;         // arrival point longitude, degrees
  double StartLat = 0;           // start point latitude, degrees
  double ArrivalLat = 0;         // arrival point latitude, degrees
  double DeltaLon = 0;           // ArrivalLon - StartLon, degrees
  double DeltaLat = 0;           // ArrivalLat - StartLat, degrees
  double EastKm = 0;             // east-west component, km, east positive
  double NorthKm = 0;            // north-south component, km, north positive
  double MarkerLat = 0;          // latitude of the marker being listed, degrees
  double MarkerLon = 0;          // longitude of the marker being listed, degrees
  double DistanceKm = 0;         // straight distance, km
  double AngleDeg = 0;           // angle above the east-west axis, degrees (-90 to 90)
  double Slope = 0;              // DeltaLat / DeltaLon
  double BearingDeg = 0;         // compass direction, degrees clockwise from north (0 to 360)
  std::int32_t MarkerCount = 0;  // four markers per whole kilometre
  std::int32_t WholeKm = 0;      // whole kilometres read back from the distance text
  std::string MarkerLine;        // the marker line being built
  std::string MarkerName;        // the marker base name, exactly as typed
};

// The program's one set of working values.
SegmentValues& WorkingValues();

}  // namespace rumbalis
