// The stand-in's settings by name, as content/platform.json, --platform and scenarios give them.
#include <cmath>

#include "services/ad_platform.h"

namespace services {

namespace {

using nlohmann::json;

// Matches against adFormatName, so option keys follow those names exactly, including case. On a
// miss, out is left unset.
bool formatByName(const std::string& name, AdFormat& out) {
  for (int i = 0; i < kAdFormatCount; ++i)
    if (name == adFormatName(static_cast<AdFormat>(i))) {
      out = static_cast<AdFormat>(i);
      return true;
    }
  return false;
}

// A value for every format, or an object of values by format name ("banner", "mrec",
// "interstitial", "rewarded"); `take` checks and stores one.
template <class Take>
std::string perFormat(AdPlatform& p, const std::string& key, const json& v, Take take) {
  // A single value meets the same check for each format, so a bad one is refused at the first
  // format and nothing is stored.
  if (!v.is_object()) {
    for (int i = 0; i < kAdFormatCount; ++i)
      if (std::string e = take(p.formats[i], v); !e.empty()) return "\"" + key + "\" " + e;
    return {};
  }
  // Entries are stored as they are read, so those before a bad one stay in force. For "fill",
  // {"banner": 0.5, "rewarded": 2} sets banner to 0.5, then reports "fill.rewarded". An empty
  // object changes nothing and succeeds.
  for (auto it = v.begin(); it != v.end(); ++it) {
    AdFormat f;
    if (!formatByName(it.key(), f))
      return "\"" + key + "\" names an unknown format \"" + it.key() + "\" (banner, mrec, interstitial, rewarded)";
    if (std::string e = take(p.settings(f), it.value()); !e.empty()) return "\"" + key + "." + it.key() + "\" " + e;
  }
  return {};
}

// Prints whole limits without decimals, 3600.0 as 3600, where std::to_string on the double would
// give 3600.000000. Other limits use JSON's short form, such as 0.5.
std::string bound(double d) { return d == std::floor(d) ? std::to_string(static_cast<long long>(d)) : json(d).dump(); }

// Like the two checkers below, returns an empty string on success and otherwise the end of a
// sentence, to which the caller adds the key. The target is written only on success, and both
// limits are allowed values.
std::string number(const json& v, double lo, double hi, double& out) {
  if (!v.is_number()) return "must be a number";
  double d = v.get<double>();
  if (!std::isfinite(d) || d < lo || d > hi)
    return "must be from " + bound(lo) + " to " + bound(hi) + ", got " + v.dump();
  out = d;
  return {};
}

// Any non-empty string passes; it is not compared with a list of known codes.
std::string errorName(const json& v, std::string& out) {
  if (!v.is_string() || v.get<std::string>().empty()) return "must be an error code's name, as \"NO_FILL\"";
  out = v.get<std::string>();
  return {};
}

// Strict about type: 0, 1 and "true" are refused.
std::string boolean(const json& v, bool& out) {
  if (!v.is_boolean()) return "must be true or false";
  out = v.get<bool>();
  return {};
}

}  // namespace

// Must list the same keys that setOption compares against, so a new option needs an entry in both
// places.
const std::vector<std::string>& AdPlatform::optionNames() {
  static const std::vector<std::string> names = {"rewarded",     "interstitial", "banner",       "fill",
                                                 "latency",      "loadError",    "displayError", "revenue",
                                                 "videoSeconds", "interactive",  "tablet",       "overlay"};
  return names;
}

// An empty result means the option was stored. A videoSeconds of 700 leaves the old value and
// returns "videoSeconds" must be from 0 to 600, got 700.
std::string AdPlatform::setOption(const std::string& key, const json& v) {
  if (key == "rewarded") {
    // Comparing JSON with a string is false for any other type, so a number or null ends in the
    // error message below instead of throwing.
    if (v == "watch")
      rewarded = RewardedChoice::Watch;
    else if (v == "close")
      rewarded = RewardedChoice::Close;
    else if (v == "fail")
      rewarded = RewardedChoice::Fail;
    else if (v == "none")
      rewarded = RewardedChoice::None;
    else
      return "\"rewarded\" must be \"watch\", \"close\", \"fail\" or \"none\"";
    return {};
  }
  if (key == "interstitial") {
    if (v == "watch")
      interstitial = InterstitialChoice::Watch;
    else if (v == "fail")
      interstitial = InterstitialChoice::Fail;
    else if (v == "none")
      interstitial = InterstitialChoice::None;
    else
      return "\"interstitial\" must be \"watch\", \"fail\" or \"none\"";
    return {};
  }
  // Decides only whether banner and MREC loads can succeed; it shows or hides nothing itself.
  // Loads already under way keep the result they were given.
  if (key == "banner") {
    if (v == "show")
      bannerFills = true;
    else if (v == "none")
      bannerFills = false;
    else
      return "\"banner\" must be \"show\" or \"none\"";
    return {};
  }
  if (key == "fill")
    return perFormat(*this, key, v, [](AdFormatSettings& s, const json& x) { return number(x, 0, 1, s.fill); });
  if (key == "latency")
    return perFormat(*this, key, v, [](AdFormatSettings& s, const json& x) { return number(x, 0, 3600, s.latency); });
  if (key == "revenue")
    return perFormat(*this, key, v, [](AdFormatSettings& s, const json& x) { return number(x, 0, 1000, s.revenue); });
  if (key == "loadError")
    return perFormat(*this, key, v, [](AdFormatSettings& s, const json& x) { return errorName(x, s.loadError); });
  if (key == "displayError")
    return perFormat(*this, key, v, [](AdFormatSettings& s, const json& x) { return errorName(x, s.displayError); });
  // Read both when an ad displays and when it is closed, so a change during a view moves the point
  // at which closing earns the reward.
  if (key == "videoSeconds") {
    std::string e = number(v, 0, 600, videoSeconds);
    return e.empty() ? e : "\"videoSeconds\" " + e;
  }
  if (key == "interactive") {
    std::string e = boolean(v, interactive);
    return e.empty() ? e : "\"interactive\" " + e;
  }
  if (key == "tablet") {
    std::string e = boolean(v, tablet);
    return e.empty() ? e : "\"tablet\" " + e;
  }
  if (key == "overlay") {
    std::string e = boolean(v, showOverlay);
    return e.empty() ? e : "\"overlay\" " + e;
  }
  return "unknown ad option \"" + key + "\"";
}

std::string AdPlatform::setOptions(const json& options) {
  if (!options.is_object()) return "ad options must be an object";
  // Options stored before the failing one are kept: {"fill": 0.5, "rewarded": "maybe"} changes
  // fill and then returns the error for rewarded.
  for (auto it = options.begin(); it != options.end(); ++it)
    if (std::string e = setOption(it.key(), it.value()); !e.empty()) return e;
  return {};
}

}  // namespace services
