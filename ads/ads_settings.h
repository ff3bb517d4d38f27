#pragma once
// The device profile's holder: a component on a template object whose authored values are the
// defaults of both remote documents, the profile ("Device_Settings") and the low-end model list
// ("LowEndDevices").
#include <string>

#include "ads/device_profile.h"
#include "engine/engine.h"

namespace ads {

class AdsSettings : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AdsSettings";

  DeviceSettings deviceSettings;
  LowEndDevicesRoot lowEndDevices;

  // Authoring aid: the wire form of a profile, logged after "Json String: ".
  std::string SaveJson(DeviceSettings settings);

  static void reflect(engine::TypeBuilder<AdsSettings>& b);
};

// The wire text of a profile, logged as the authoring aids do.
std::string logProfileJson(engine::Log& log, const DeviceSettings& settings);

}  // namespace ads
