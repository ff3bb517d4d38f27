/*
 * Produces a device profile's wire text, logs it with a line of forty equals signs beneath and
 * returns the same text; the component's SaveJson goes through the free function, so both log
 * alike.
 */
#include "ads/ads_settings.h"

#include "ads/device_profile_codec.h"

namespace ads {

std::string logProfileJson(engine::Log& log, const DeviceSettings& settings) {
  std::string text = deviceSettingsText(settings);
  log.info("Json String: " + text + "\n" + std::string(40, '='));
  return text;
}

std::string AdsSettings::SaveJson(DeviceSettings settings) { return logProfileJson(world().log(), settings); }

void AdsSettings::reflect(engine::TypeBuilder<AdsSettings>& b) {
  b.field("deviceSettings", &AdsSettings::deviceSettings)
      .field("lowEndDevices", &AdsSettings::lowEndDevices)
      .op("SaveJson", &AdsSettings::SaveJson);
}

}  // namespace ads
