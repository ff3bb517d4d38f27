#pragma once
// The remote-configuration fetcher stand-in: the values of a local file ("remote_config.json" in
// the content folder, or a file named on the command line), each delivered to its key's handlers a
// settable number of seconds of game time after a fetch was asked for.
//
//   {"delaySeconds": 1.5, "values": {"Device_Settings": {...}, "LowEndDevices": {"Devices": [...]}}}
//
// A value that is a string is delivered as it is (so a broken document can be sent on purpose);
// any other value as its JSON text.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace services {

struct RemoteConfigValues {
  double delaySeconds = 1.0;
  std::vector<std::pair<std::string, std::string>> values;  // key and text, in the file's order
};

constexpr double kMostFetchDelaySeconds = 3600;

// The file's text read; on a problem, empty and `problem` is one line naming the file and place.
std::optional<RemoteConfigValues> readRemoteConfig(const std::string& text, const std::string& file,
                                                   std::string& problem);
// Same from a parsed document (a scenario's block); `where` names it in the problem.
std::optional<RemoteConfigValues> readRemoteConfigValue(const nlohmann::json& doc, const std::string& where,
                                                        std::string& problem);

// Makes these values the answer to the world's fetches (replacing an earlier stand-in's).
void installRemoteConfigStandIn(engine::World& world, RemoteConfigValues values);
// No fetcher: fetches never answer.
void removeRemoteConfigStandIn(engine::World& world);

}  // namespace services
