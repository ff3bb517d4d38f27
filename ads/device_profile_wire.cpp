/*
 * Reads device profile documents into records and writes them back as JSON. Text passes through
 * parseDocument, then ObjectReader fills wire records that already hold their defaults, and
 * toDeviceSettings turns names into enumerations. Reading does not stop at a bad field: each step
 * appends to one shared problem list and carries on, so a caller must look at the list as well as
 * the result. The writers go straight from the in-memory form to JSON, and problemMessage
 * condenses a list into one line.
 */
#include "ads/device_profile_wire.h"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/json_text.h"
#include "engine/quoting.h"

namespace ads {

namespace {

using nlohmann::json;

// Builds the paths used in messages: the root place is empty and adds no dot, so nesting gives
// "androidSettings[2].deviceHardware.threshold_SystemMemory".
std::string at(const std::string& place, const std::string& key) { return place.empty() ? key : place + "." + key; }
std::string at(const std::string& place, size_t index) { return place + "[" + std::to_string(index) + "]"; }

// Reads the keys of one object into a record; each problem names its place.
struct ObjectReader {
  // The object and the problem list are borrowed and must outlive the reader; the place is its own
  // copy, because nested readers are built from temporary strings.
  const json& obj;
  std::string place;
  WireProblems& problems;

  // Returns null for an absent key, which the readers below pass over in silence. A key holding
  // JSON null is present, so it is reported as the wrong type.
  const json* find(const char* key) const {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }
  void problem(const char* key, const std::string& what) const { problems.push_back({at(place, key), what}); }

  // Leaves out untouched when the key is absent or its value is refused, so the default stays.
  // Both bounds are inclusive.
  void whole(const char* key, int& out, int least, int most) const {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_number()) {
      problem(key, "expected a whole number, got " + engine::excerpt(*v));
      return;
    }
    // Going through double accepts 2048.0 as 2048 and refuses 2.5.
    const double d = v->get<double>();
    // The range has to be tested before the cast below, because converting a double that does not
    // fit an int is undefined behaviour.
    if (!std::isfinite(d) || d != std::trunc(d) || d < least || d > most) {
      problem(key, "expected a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", got " +
                       engine::excerpt(*v));
      return;
    }
    out = static_cast<int>(d);
  }
  // Takes JSON booleans alone: 0, 1 and "true" are reported and leave the default in place.
  void flag(const char* key, bool& out) const {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_boolean()) {
      problem(key, "expected true or false, got " + engine::excerpt(*v));
      return;
    }
    out = v->get<bool>();
  }
  void text(const char* key, std::string& out) const {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_string()) {
      problem(key, "expected a string, got " + engine::excerpt(*v));
      return;
    }
    out = v->get<std::string>();
  }
  // A nested object, read by `read` when present and an object.
  void object(const char* key, const std::function<void(const ObjectReader&)>& read) const {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_object()) {
      problem(key, "expected an object, got " + engine::excerpt(*v));
      return;
    }
    // The nested reader appends to the same problem list, under a place extended by this key.
    read(ObjectReader{*v, at(place, key), problems});
  }
  void array(const char* key, const std::function<void(const json&, const std::string&)>& each) const {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_array()) {
      problem(key, "expected an array, got " + engine::excerpt(*v));
      return;
    }
    // Passes on every element, whatever its type; checking it is up to the callback, which gets
    // the indexed place for its message.
    for (size_t i = 0; i < v->size(); ++i) each((*v)[i], at(at(place, key), i));
  }
};

void readReaction(const ObjectReader& r, DeviceLowMemorySettings& out) {
  r.flag("lowEndDevice", out.lowEndDevice);
  r.flag("limitAds", out.limitAds);
}

// A bad threshold does not stop its reaction from being read, or the other way round; each key
// stands alone.
void readHardware(const ObjectReader& r, DeviceHardwareSettings& out) {
  r.whole("threshold_SystemMemory", out.threshold_SystemMemory, 0, kMostMemoryMB);
  r.object("onLowMemorySettings", [&](const ObjectReader& o) { readReaction(o, out.onLowMemorySettings); });
  r.whole("threshold_GraphicsMemory", out.threshold_GraphicsMemory, 0, kMostMemoryMB);
  r.object("onlowGraphicsMemorySettings",
           [&](const ObjectReader& o) { readReaction(o, out.onlowGraphicsMemorySettings); });
  // For an OS entry this value is checked but then replaced by the entry's own threshold in
  // toDeviceSettings.
  r.whole("threshold_BatteryLevel", out.threshold_BatteryLevel, 0, 100);
  r.object("onLowBatterySettings", [&](const ObjectReader& o) { readReaction(o, out.onLowBatterySettings); });
}

void readAdsControl(const ObjectReader& r, AdsControl& out) {
  r.whole("AdDelay", out.AdDelay, 0, kMostAdDelaySeconds);
  // The upper bound is there only to keep the number within an int.
  r.whole("firstAppOpenAdSession", out.firstAppOpenAdSession, 0, std::numeric_limits<int>::max());
  r.flag("showAppOpenAfterEveryAd", out.showAppOpenAfterEveryAd);
  r.flag("banner", out.banner);
  r.flag("adaptiveBanner", out.adaptiveBanner);
  r.flag("native", out.native);
  r.flag("staticAd", out.staticAd);
  r.flag("interstitialAd", out.interstitialAd);
  r.flag("RewardedAd", out.RewardedAd);
  r.flag("RewardedInterstitialAd", out.RewardedInterstitialAd);
  r.flag("ApplovinAppOpenAd", out.ApplovinAppOpenAd);
  r.flag("AdmobAppOpenAd", out.AdmobAppOpenAd);
}

// One OS entry, or nothing when it is not an object.
std::optional<DeviceJson> readDeviceJson(const json& v, const std::string& place, WireProblems& problems) {
  if (!v.is_object()) {
    problems.push_back({place, "expected an OS entry object, got " + engine::excerpt(v)});
    return std::nullopt;
  }
  // From here on the entry is returned even if some of its fields are bad; those keep their
  // defaults and are reported. A missing "os" leaves an empty name, which toDeviceSettings
  // refuses.
  ObjectReader r{v, place, problems};
  DeviceJson d;
  r.text("os", d.os);
  r.object("deviceHardware", [&](const ObjectReader& o) { readHardware(o, d.deviceHardware); });
  r.whole("threshold_BatteryLevel", d.threshold_BatteryLevel, 0, 100);
  return d;
}

json reactionWire(const DeviceLowMemorySettings& s) {
  return {{"lowEndDevice", s.lowEndDevice}, {"limitAds", s.limitAds}};
}

// Parses a document's text: one object, nested within the limit.
std::optional<json> parseDocument(const std::string& text, WireProblems& problems) {
  // Text that does not parse is reported with an empty place, meaning the document as a whole.
  engine::JsonParse parsed = engine::parseJsonText(text, kMaxProfileDepth);
  if (!parsed.ok()) {
    problems.push_back({"", parsed.error});
    return std::nullopt;
  }
  if (!parsed.value.is_object()) {
    problems.push_back({"", "expected one JSON object, got " + engine::excerpt(parsed.value)});
    return std::nullopt;
  }
  // The move is spelled out because a member of a local is not moved implicitly on return; without
  // it the whole tree would be copied.
  return std::move(parsed.value);
}

}  // namespace

// Always returns a record: for a document that is not an object it is all defaults, with the
// problem listed.
DeviceSettingsJson readDeviceSettingsValue(const json& doc, WireProblems& problems) {
  DeviceSettingsJson out;
  if (!doc.is_object()) {
    problems.push_back({"", "expected a device profile object, got " + engine::excerpt(doc)});
    return out;
  }
  ObjectReader r{doc, "", problems};
  r.text("platform", out.platform);
  // Builds the element callback for either list, so Android and iOS entries are read by the same
  // rules. An element that is not an object is dropped, and later ones move up in the vector.
  auto entries = [&](std::vector<DeviceJson>& into) {
    return [&](const json& v, const std::string& place) {
      if (auto d = readDeviceJson(v, place, problems)) into.push_back(*d);
    };
  };
  r.array("androidSettings", entries(out.androidSettings));
  r.array("iosSettings", entries(out.iosSettings));
  r.object("allDevicesSettings", [&](const ObjectReader& o) { readAdsControl(o, out.allDevicesSettings); });
  r.object("lowEndDeviceSettings", [&](const ObjectReader& o) { readAdsControl(o, out.lowEndDeviceSettings); });
  r.object("limitadsettings", [&](const ObjectReader& o) { readAdsControl(o, out.limitadsettings); });
  r.object("lowMemorySettings", [&](const ObjectReader& o) { readAdsControl(o, out.lowMemorySettings); });
  return out;
}

// Nothing is returned only when the text is not one JSON object; problems inside the object still
// come with a record.
std::optional<DeviceSettingsJson> readDeviceSettingsJson(const std::string& text, WireProblems& problems) {
  auto doc = parseDocument(text, problems);
  if (!doc) return std::nullopt;
  return readDeviceSettingsValue(*doc, problems);
}

// Assumes the fields were already range-checked by the reader; only the names are judged here. An
// unknown platform leaves the default, Android, in place.
DeviceSettings toDeviceSettings(const DeviceSettingsJson& wire, WireProblems& problems) {
  DeviceSettings out;
  if (auto t = deviceTypeNamed(wire.platform))
    out.platform = *t;
  else
    problems.push_back({"platform", "unknown platform " + engine::quoteText(wire.platform) +
                                        " (\"Android\" or \"Ios\"); read as \"Android\""});
  // Entries keep their document index in messages, so count them in the wire's order.
  for (size_t i = 0; i < wire.androidSettings.size(); ++i) {
    const DeviceJson& d = wire.androidSettings[i];
    // Any is a known name and passes; an empty or misspelt one drops the entry, while the rest are
    // still converted.
    auto os = androidOSNamed(d.os);
    if (!os) {
      problems.push_back({at(at("androidSettings", i), "os"),
                          "unknown Android OS " + engine::quoteText(d.os) + "; the entry is left out"});
      continue;
    }
    AndroidDevice a{*os, d.deviceHardware};
    // The entry's threshold replaces the hardware's even when the document left it out: a hardware
    // value of 50 with no entry value ends as the default 20.
    a.deviceHardware.threshold_BatteryLevel = d.threshold_BatteryLevel;
    out.androidSettings.push_back(a);
  }
  for (size_t i = 0; i < wire.iosSettings.size(); ++i) {
    const DeviceJson& d = wire.iosSettings[i];
    auto os = iosOSNamed(d.os);
    if (!os) {
      problems.push_back({at(at("iosSettings", i), "os"),
                          "unknown iOS version " + engine::quoteText(d.os) + "; the entry is left out"});
      continue;
    }
    IOSDevice a{*os, d.deviceHardware};
    a.deviceHardware.threshold_BatteryLevel = d.threshold_BatteryLevel;
    out.iosSettings.push_back(a);
  }
  out.allDevicesSettings = wire.allDevicesSettings;
  out.lowEndDeviceSettings = wire.lowEndDeviceSettings;
  out.limitadsettings = wire.limitadsettings;
  out.lowMemorySettings = wire.lowMemorySettings;
  return out;
}

// Wraps the single entry in an otherwise default record so that toDeviceSettings applies the same
// name check and battery rule. The default platform is a known name and adds no problem. An
// unknown OS is therefore reported at "androidSettings[0].os", though the document is just the
// entry.
AndroidDevice readAndroidDevice(const json& doc, WireProblems& problems) {
  DeviceSettingsJson wire;
  if (auto d = readDeviceJson(doc, "", problems)) wire.androidSettings.push_back(*d);
  DeviceSettings s = toDeviceSettings(wire, problems);
  // The list is empty when the entry was not an object or its OS was unknown; the default device
  // returned then comes with a listed problem.
  return s.androidSettings.empty() ? AndroidDevice{} : s.androidSettings.front();
}

// The iOS twin of readAndroidDevice: the entry goes through the iosSettings list, so its place in
// an unknown-version message starts there.
IOSDevice readIOSDevice(const json& doc, WireProblems& problems) {
  DeviceSettingsJson wire;
  if (auto d = readDeviceJson(doc, "", problems)) wire.iosSettings.push_back(*d);
  DeviceSettings s = toDeviceSettings(wire, problems);
  return s.iosSettings.empty() ? IOSDevice{} : s.iosSettings.front();
}

// The keys must match those in readAdsControl; a key spelt differently would be ignored on reading
// and its field would fall back to the default.
json adsControlWire(const AdsControl& c) {
  // Keys in the document's order.
  json o = json::object();
  o["AdDelay"] = c.AdDelay;
  o["firstAppOpenAdSession"] = c.firstAppOpenAdSession;
  o["showAppOpenAfterEveryAd"] = c.showAppOpenAfterEveryAd;
  o["banner"] = c.banner;
  o["adaptiveBanner"] = c.adaptiveBanner;
  o["native"] = c.native;
  o["staticAd"] = c.staticAd;
  o["interstitialAd"] = c.interstitialAd;
  o["RewardedAd"] = c.RewardedAd;
  o["RewardedInterstitialAd"] = c.RewardedInterstitialAd;
  o["ApplovinAppOpenAd"] = c.ApplovinAppOpenAd;
  o["AdmobAppOpenAd"] = c.AdmobAppOpenAd;
  return o;
}

json hardwareWire(const DeviceHardwareSettings& h) {
  return {{"threshold_SystemMemory", h.threshold_SystemMemory},
          {"onLowMemorySettings", reactionWire(h.onLowMemorySettings)},
          {"threshold_GraphicsMemory", h.threshold_GraphicsMemory},
          {"onlowGraphicsMemorySettings", reactionWire(h.onlowGraphicsMemorySettings)},
          {"threshold_BatteryLevel", h.threshold_BatteryLevel},
          {"onLowBatterySettings", reactionWire(h.onLowBatterySettings)}};
}

// The entry's own battery threshold is the one that counts, so it is written beside the hardware.
json androidDeviceWire(const AndroidDevice& d) {
  // The same threshold is written twice, inside the hardware and beside it. Without the outer key
  // a value of 35 would read back as 20, the wire default.
  return {{"os", androidOSName(d.os)},
          {"deviceHardware", hardwareWire(d.deviceHardware)},
          {"threshold_BatteryLevel", d.deviceHardware.threshold_BatteryLevel}};
}
json iosDeviceWire(const IOSDevice& d) {
  return {{"os", iosOSName(d.os)},
          {"deviceHardware", hardwareWire(d.deviceHardware)},
          {"threshold_BatteryLevel", d.deviceHardware.threshold_BatteryLevel}};
}

json deviceSettingsWire(const DeviceSettings& s) {
  // Starting from explicit arrays makes an empty list come out as [] and not null, which the
  // reader would report as not an array.
  json android = json::array(), ios = json::array();
  for (auto& d : s.androidSettings) android.push_back(androidDeviceWire(d));
  for (auto& d : s.iosSettings) ios.push_back(iosDeviceWire(d));
  return {{"platform", deviceTypeName(s.platform)},
          {"androidSettings", android},
          {"iosSettings", ios},
          {"allDevicesSettings", adsControlWire(s.allDevicesSettings)},
          {"lowEndDeviceSettings", adsControlWire(s.lowEndDeviceSettings)},
          {"limitadsettings", adsControlWire(s.limitadsettings)},
          {"lowMemorySettings", adsControlWire(s.lowMemorySettings)}};
}

std::string deviceSettingsText(const DeviceSettings& s) { return engine::writeJson(deviceSettingsWire(s)); }

// An object without "Devices" gives an empty list and no problem. Elements that are not strings
// are reported and skipped, and the names around them are kept in order.
std::vector<std::string> readDeviceList(const json& doc, WireProblems& problems) {
  std::vector<std::string> out;
  if (!doc.is_object()) {
    problems.push_back({"", "expected a device list object, got " + engine::excerpt(doc)});
    return out;
  }
  ObjectReader r{doc, "", problems};
  r.array("Devices", [&](const json& v, const std::string& place) {
    if (v.is_string())
      out.push_back(v.get<std::string>());
    else
      problems.push_back({place, "expected a device model name, got " + engine::excerpt(v)});
  });
  return out;
}

std::optional<LowEndDevicesRoot> readLowEndDevicesJson(const std::string& text, WireProblems& problems) {
  auto doc = parseDocument(text, problems);
  if (!doc) return std::nullopt;
  return LowEndDevicesRoot{readDeviceList(*doc, problems)};
}

// The double braces make a one-key object: the inner pair is a key and its value, not a
// two-element array.
json lowEndDevicesWire(const std::vector<std::string>& devices) { return {{"Devices", devices}}; }

// Shows the first problem in full and counts the rest: two problems end in "(and 1 more problem)",
// three in "(and 2 more problems)". An empty list gives an empty string, without even the
// document's name.
std::string problemMessage(const std::string& document, const WireProblems& problems) {
  if (problems.empty()) return {};
  const WireProblem& first = problems.front();
  std::string line = document + ": " + (first.place.empty() ? "" : first.place + ": ") + first.what;
  if (problems.size() > 1)
    line += " (and " + std::to_string(problems.size() - 1) + " more problem" + (problems.size() > 2 ? "s" : "") + ")";
  return line;
}

}  // namespace ads
