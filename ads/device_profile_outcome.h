#pragma once
// What the launch's device profile did, for the headless tools' report and the window's drawing
// choice: kept by the world, so a new launch starts with none.
#include <string>
#include <vector>

#include "engine/world.h"

namespace ads {

struct DeviceProfileOutcome {
  bool ran = false;                    // the profile step ran this launch
  bool applied = false;                // a profile was read and the device check ran
  std::string source;                  // "deviceSettingsJson" (a stored or fetched text) or "holder"
  std::vector<std::string> matched;    // OS entries that named the device ("Any" for the fallback pass)
  std::vector<std::string> reactions;  // "Android OS 10: low memory", ...
  bool allDevicesApplied = false;
  std::vector<std::string> summary;   // the published summary, line by line
  std::vector<std::string> problems;  // messages about the documents or the set-up

  static DeviceProfileOutcome& of(engine::World& world) { return world.services().obtain<DeviceProfileOutcome>(); }
};

}  // namespace ads
