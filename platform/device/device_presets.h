#pragma once
// The pretend phones the window, the browser page and numberrun-sim can be run as: a preset by
// name, then single facts by key. The screen size is the window's own and is never changed here.
//
//   low-end   Android 10, 1.5 GB of memory, 256 MB of graphics memory
//   recent    Android 12, 8 GB, 2 GB
//   tablet    Android 11, 4 GB, 1 GB, a tablet's model
//
// Keys: os (the OS description text), systemMemory and graphicsMemory (whole MB, 0 to 1048576),
// battery (0 to 1; a negative level means the device cannot tell), model.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/device.h"

namespace platform {

std::optional<engine::DeviceFacts> devicePreset(const std::string& name);
const std::vector<std::string>& devicePresetNames();

// Each returns empty when the value was taken, else why not (naming the key or preset).
std::string setDeviceFact(engine::DeviceFacts& facts, const std::string& key, const nlohmann::json& value);
// "low-end" or "KEY=VALUE" (a number's text for the numbers).
std::string applyDeviceArgument(engine::DeviceFacts& facts, const std::string& arg);
// A preset name, or an object of keys with an optional "preset" applied first.
std::string applyDeviceBlock(engine::DeviceFacts& facts, const nlohmann::json& block);

nlohmann::json deviceFactsJson(const engine::DeviceFacts& facts);

}  // namespace platform
