#include <algorithm>
#include <stdexcept>
#include <string>

#include "ads/device_profile_wire.h"
#include "engine/world.h"
#include "services/remote_config.h"
#include "services/remote_config_stand_in.h"
#include "tests/fuzz/fuzz_entries.h"

namespace fuzz {

// The text as content/remote_config.json: read, installed as the fetcher of a bare world, fetched,
// and every delivered value read as the document its key names. Each value must arrive once.
int remote(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  auto values = services::readRemoteConfig(text, "remote_config.json", problem);
  if (!values) {
    if (problem.empty()) throw std::logic_error("a refused file without a message");
    return 0;
  }
  values->delaySeconds = std::min(values->delaySeconds, 0.1);  // the answer within the frames below
  const size_t expected = values->values.size();
  engine::World world;
  services::RemoteConfig& remote = services::remoteConfig(world);
  size_t received = 0;
  for (const char* key : {"Device_Settings", "LowEndDevices"})
    remote.onFetched(key, [&received, key](const std::string& value) {
      ads::WireProblems problems;
      if (std::string(key) == "Device_Settings") {
        if (auto wire = ads::readDeviceSettingsJson(value, problems)) ads::toDeviceSettings(*wire, problems);
      } else {
        ads::readLowEndDevicesJson(value, problems);
      }
      ++received;
    });
  services::installRemoteConfigStandIn(world, *values);
  remote.fetch();
  for (int i = 0; i < 10; ++i) world.runFrame(1.0 / 30.0);
  if (remote.deliveries().size() != expected) throw std::logic_error("a fetched value was not delivered once");
  (void)received;
  return 0;
}

}  // namespace fuzz
