#pragma once
// The pretend device and the remote-configuration stand-in, in scenarios and on the command
// line: a scenario's "device" block and "--device", the platform option "remoteConfig", the
// content folder's remote_config.json and "--remote-config FILE", and the "device" output key.
#include <functional>
#include <string>

#include "app/sim/game_host.h"

namespace sim {

void addDeviceReports(SimExtensions& ext);

// A preset name, or an object of device keys (with an optional "preset"); empty when taken.
std::string applyDeviceBlock(SimExtensions& ext, engine::World& world, const nlohmann::json& block);
// "--device NAME" or "--device KEY=VALUE"; the message names the flag.
std::string applyDeviceFlag(SimExtensions& ext, engine::World& world, const std::string& arg);

// The fetcher answers from the content folder's remote_config.json when there is one (none: no
// fetch ever answers); a file that cannot be read is reported and fetches do not answer.
void installContentRemoteConfig(engine::World& world, const std::function<void(const std::string&)>& report);
// "--remote-config FILE" in its place; empty when taken, else the message.
std::string installRemoteConfigFile(engine::World& world, const std::string& file);

}  // namespace sim
