#include "economy/spin/spin_tables.h"

#include <cmath>

namespace economy {

namespace {

// The x2 sector from 74 degrees ends at 110: its gaps to the x3 before it (67) and the x4 after
// it (120) are about as wide as the other gaps of the dial.
constexpr WheelSector kSectors[] = {
    {0, 20, 5, "MultyFive1"}, {26, 67, 3, "MultyFive2"}, {74, 110, 2, "MultyFive3"}, {120, 155, 4, nullptr},
    {165, 200, 2, nullptr},   {205, 245, 3, nullptr},    {255, 286, 2, nullptr},     {300, 330, 4, nullptr},
};

// In reading order: a boundary belongs to the zone listed first.
constexpr BarZone kZones[] = {
    {-287, -205, 2, 0}, {-205, -122, 3, 1}, {-41, 41, 5, 3}, {-122, -41, 4, 2},
    {205, 287, 2, 6},   {122, 205, 3, 5},   {41, 122, 4, 4},
};

}  // namespace

float wrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.f);
  return d < 0 ? d + 360.f : d;
}

std::optional<WheelSector> wheelSectorAt(float degrees) {
  // An angle read back from a rotation carries rounding: 74 may come back as 73.99999.
  constexpr float kSlack = 1e-3f;
  for (const WheelSector& s : kSectors)
    if (degrees >= s.from - kSlack && degrees <= s.to + kSlack) return s;
  return std::nullopt;
}

std::optional<BarZone> barZoneAt(float x) {
  for (const BarZone& z : kZones)
    if (x >= z.from && x <= z.to) return z;
  return std::nullopt;
}

}  // namespace economy
