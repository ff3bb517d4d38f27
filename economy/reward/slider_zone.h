#pragma once
// Which of `zones` equal parts of a 0..1 slider a value lies in: a value on a boundary belongs to
// the lower zone, so 0 reads -1 (the reader raises it to zone 0). Values within float rounding
// of a boundary count as on it, so 2/7 of seven zones is the end of zone 1, not the start of 2.
namespace economy {
int sliderZone(float value, int zones);
}
