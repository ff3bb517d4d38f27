// "sample": {"every": 0.1, "from": 0, "to": 20, "paths": [...]} or {"at": [1, 2.5], "paths": [...]}.
#include <algorithm>
#include <cmath>

#include "app/sim/scenario.h"
#include "engine/field_path.h"

namespace sim {

namespace {

constexpr size_t kMaxSamples = 100000;  // a typo in "every" should not fill the memory

// is_number() must come first, because get<double>() throws on a string. NaN fails the comparison
// with 0.
bool isTime(const nlohmann::json& v) { return v.is_number() && v.get<double>() >= 0 && std::isfinite(v.get<double>()); }

}  // namespace

// Fills sampleTimes in ascending order and samplePaths in file order. Without a "sample" key both
// stay empty and the run takes no samples.
void parseSample(const nlohmann::json& doc, Scenario& sc, GameHost& host) {
  if (!doc.contains("sample")) return;
  const nlohmann::json& s = doc["sample"];
  // Throws, so the code after each check can rely on the value's kind.
  auto fail = [&](const std::string& place, const std::string& msg) {
    throw ScenarioError(sc.file + ": " + place + ": " + msg);
  };
  const char* form = "must be {\"every\": seconds, \"paths\": [...]} or {\"at\": [times], \"paths\": [...]}";
  if (!s.is_object()) fail("sample", form);
  for (auto it = s.begin(); it != s.end(); ++it)
    if (it.key() != "every" && it.key() != "from" && it.key() != "to" && it.key() != "at" && it.key() != "paths" &&
        it.key() != "comment")
      fail("sample", "unknown key \"" + it.key() + "\"");
  // Equal means both keys are present or neither is, and both cases are refused.
  if (s.contains("every") == s.contains("at"))
    fail("sample", std::string("needs one of \"every\" and \"at\": ").append(form));
  if ((s.contains("from") || s.contains("to")) && !s.contains("every"))
    fail("sample", "\"from\" and \"to\" go with \"every\"");

  if (s.contains("at")) {
    if (!s["at"].is_array()) fail("sample.at", "must be an array of game times");
    for (size_t i = 0; i < s["at"].size(); ++i) {
      if (!isTime(s["at"][i])) fail("sample.at[" + std::to_string(i) + "]", "must be a game time of 0 or more");
      sc.sampleTimes.push_back(s["at"][i].get<double>());
    }
    // The player reads the times with a cursor that only moves forward, so [2.5, 1] has to become
    // [1, 2.5]. Duplicates stay and give one sample each.
    std::sort(sc.sampleTimes.begin(), sc.sampleTimes.end());
  } else {
    // Written as !(x > 0) so that NaN is refused along with zero and negative steps; the value is
    // a divisor below.
    if (!s["every"].is_number() || !(s["every"].get<double>() > 0))
      fail("sample.every", "must be a number of seconds above 0");
    double every = s["every"].get<double>();
    double from = 0, to = sc.untilSeconds;
    if (s.contains("from")) {
      if (!isTime(s["from"])) fail("sample.from", "must be a game time of 0 or more");
      from = s["from"].get<double>();
    }
    if (s.contains("to")) {
      if (!isTime(s["to"])) fail("sample.to", "must be a game time of 0 or more");
      to = s["to"].get<double>();
    }
    // A series cannot run past the end of the scenario: "to" 20 with "until" 10 stops at 10.
    to = std::min(to, sc.untilSeconds);
    // Both ends count, hence the + 1, and "to" before "from" gives none. The 1e-9 keeps the last
    // sample: 0.3 / 0.1 is 2.9999999999999996, which would floor to 2, but with the margin it
    // gives 3, so 4 samples from 0 to 0.3.
    double count = to < from ? 0 : std::floor((to - from) / every + 1e-9) + 1;
    // Tested before anything is stored. Over 60 seconds, a step of 0.001 gives 60001 samples and
    // passes; 0.0001 gives 600001 and is refused.
    if (count > kMaxSamples)
      fail("sample.every", "would take " + std::to_string(static_cast<long long>(count)) + " samples; at most " +
                               std::to_string(kMaxSamples));
    // Times from the index, so a long series does not drift by adding up rounding.
    // Times from the index, so a long series does not drift by adding up rounding; rounded to
    // the nanosecond so 0.1 steps read 0.3 and not 0.30000000000000004.
    for (size_t i = 0; i < static_cast<size_t>(count); ++i)
      sc.sampleTimes.push_back(std::round((from + static_cast<double>(i) * every) * 1e9) / 1e9);
  }

  if (!s.contains("paths") || !s["paths"].is_array() || s["paths"].empty())
    fail("sample.paths", "must be a non-empty array of field paths");
  for (size_t i = 0; i < s["paths"].size(); ++i) {
    const auto& p = s["paths"][i];
    std::string place = "sample.paths[" + std::to_string(i) + "]";
    if (!p.is_string()) fail(place, "must be a field path like \"Type.field\"");
    std::string err = engine::checkFieldPath(host.world(), p.get<std::string>());
    if (!err.empty()) fail(place, "unknown field \"" + p.get<std::string>() + "\" (" + err + ")");
    sc.samplePaths.push_back(p.get<std::string>());
  }
}

}  // namespace sim
