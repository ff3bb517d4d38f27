#pragma once
// The wheel's sectors by needle angle and the bar's zones by arrow position. Each reading takes
// the first entry that holds the value (bounds inclusive); outside all of them nothing is read.
#include <optional>

namespace economy {

struct WheelSector {
  float from, to;  // degrees, 0..360
  int multiplier;
  const char* logLine;  // null: the sector writes none
};

struct BarZone {
  float from, to;  // the arrow's local x
  int multiplier;
  int label;  // which of the bar's seven labels, left to right
};

std::optional<WheelSector> wheelSectorAt(float degrees);
std::optional<BarZone> barZoneAt(float x);
// An angle in degrees brought into 0..360.
float wrapDegrees(float degrees);

}  // namespace economy
