/*
 * Fills and edits a DeviceFacts from presets and single keys. A text argument enters at
 * applyDeviceArgument, which hands a bare name to applyDeviceBlock and a KEY=VALUE pair to
 * setDeviceFact; a JSON block enters at applyDeviceBlock, which calls setDeviceFact for each key
 * other than the preset. Ranges are therefore checked in one place, whichever way a value came in.
 * Errors travel back as text, and a refused value leaves the caller's facts as they were.
 */
#include "platform/device/device_presets.h"

#include <cmath>

#include "engine/quoting.h"

namespace platform {

namespace {

constexpr int kMostMemoryMB = 1 << 20;

engine::DeviceFacts phone(const char* os, int memory, int graphics, float battery, const char* model) {
  engine::DeviceFacts f;
  f.operatingSystem = os;
  f.systemMemoryMB = memory;
  f.graphicsMemoryMB = graphics;
  f.batteryLevel = battery;
  f.model = model;
  return f;
}

std::string presetList() {
  std::string out;
  for (const auto& n : devicePresetNames()) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// Compares as double, so 2048.0 passes as 2048 while 1536.5, -1 and 1048577 are refused. Writing
// out only after the range check also ensures the value fits an int.
std::string memory(const nlohmann::json& v, const std::string& key, int& out) {
  if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() != std::trunc(v.get<double>()) ||
      v.get<double>() < 0 || v.get<double>() > kMostMemoryMB)
    return "\"" + key + "\" must be a whole number of MB from 0 to " + std::to_string(kMostMemoryMB) + ", got " +
           engine::excerpt(v);
  out = static_cast<int>(v.get<double>());
  return {};
}

}  // namespace

const std::vector<std::string>& devicePresetNames() {
  static const std::vector<std::string> names{"low-end", "recent", "tablet"};
  return names;
}

// A name added here also has to go into devicePresetNames, or the messages that list the choices
// will omit it.
std::optional<engine::DeviceFacts> devicePreset(const std::string& name) {
  if (name == "low-end") return phone("Android OS 10 / API-29 (QP1A.190711.020)", 1536, 256, 0.8f, "Vivo 2007");
  if (name == "recent") return phone("Android OS 12 / API-31 (SP1A.210812.016)", 8192, 2048, 0.9f, "Pixel 6");
  if (name == "tablet") return phone("Android OS 11 / API-30 (RP1A.200720.012)", 4096, 1024, 0.6f, "Galaxy Tab S7");
  return std::nullopt;
}

std::string setDeviceFact(engine::DeviceFacts& facts, const std::string& key, const nlohmann::json& value) {
  if (key == "os" || key == "model") {
    if (!value.is_string()) return "\"" + key + "\" must be a string, got " + engine::excerpt(value);
    (key == "os" ? facts.operatingSystem : facts.model) = value.get<std::string>();
    return {};
  }
  if (key == "systemMemory") return memory(value, key, facts.systemMemoryMB);
  if (key == "graphicsMemory") return memory(value, key, facts.graphicsMemoryMB);
  if (key == "battery") {
    // Negative levels are kept as given down to -1, so -0.5 passes and -1.5 is refused.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() > 1 ||
        value.get<double>() < -1)
      return "\"battery\" must be a level from 0 to 1 (negative: unknown), got " + engine::excerpt(value);
    facts.batteryLevel = value.get<float>();
    return {};
  }
  return "unknown device key " + engine::quoteText(key) + " (os, systemMemory, graphicsMemory, battery, model)";
}

std::string applyDeviceArgument(engine::DeviceFacts& facts, const std::string& arg) {
  const size_t eq = arg.find('=');
  // The bare text turns into a JSON string here, which applyDeviceBlock reads as a preset name.
  if (eq == std::string::npos) return applyDeviceBlock(facts, arg);
  const std::string key = arg.substr(0, eq), text = arg.substr(eq + 1);
  // Text keys skip the number parsing below, so model=2007 stays the string "2007".
  if (key == "os" || key == "model") return setDeviceFact(facts, key, text);
  // With exceptions switched off, malformed text gives a discarded value instead of throwing.
  // battery=true parses but is still refused, as it is no number.
  nlohmann::json number = nlohmann::json::parse(text, nullptr, false);
  if (number.is_discarded() || !number.is_number())
    return "\"" + key + "\" must be a number, got " + engine::quoteText(text);
  return setDeviceFact(facts, key, number);
}

std::string applyDeviceBlock(engine::DeviceFacts& facts, const nlohmann::json& block) {
  auto preset = [](engine::DeviceFacts& into, const nlohmann::json& name) -> std::string {
    if (!name.is_string()) return "a device preset is a name (" + presetList() + "), got " + engine::excerpt(name);
    auto p = devicePreset(name.get<std::string>());
    if (!p) return "unknown device preset " + engine::quoteText(name.get<std::string>()) + " (" + presetList() + ")";
    // The preset replaces the whole struct, so the current screen size has to be carried over
    // first.
    p->screenWidth = into.screenWidth;
    p->screenHeight = into.screenHeight;
    into = *p;
    return {};
  };
  if (!block.is_object()) return preset(facts, block);
  engine::DeviceFacts changed = facts;  // all or nothing
  if (block.contains("preset"))
    if (std::string why = preset(changed, block["preset"]); !why.empty()) return why;
  // The preset is applied ahead of this loop because keys iterate in sorted order: "battery" comes
  // before "preset" and would be overwritten. A block with preset "low-end" and battery 0.5 ends
  // at 0.5, not 0.8.
  for (auto it = block.begin(); it != block.end(); ++it) {
    if (it.key() == "preset") continue;
    if (std::string why = setDeviceFact(changed, it.key(), it.value()); !why.empty()) return why;
  }
  facts = changed;
  return {};
}

nlohmann::json deviceFactsJson(const engine::DeviceFacts& f) {
  return {{"os", f.operatingSystem},
          {"systemMemory", f.systemMemoryMB},
          {"graphicsMemory", f.graphicsMemoryMB},
          // The level as set (0.8, not the float's 0.800000011920929).
          {"battery", std::round(static_cast<double>(f.batteryLevel) * 1e6) / 1e6},
          {"model", f.model}};
}

}  // namespace platform
