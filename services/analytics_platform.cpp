/*
 * Events arrive from three senders, and each sender appends to its own list and then to the one
 * AnalyticsJournal that serviceOf finds for the world. The journal stamps the entry with the time,
 * level, session and coin balance of that moment. The kind tells the senders apart in the journal:
 * logEvent passes on its caller's, the other two use a fixed word.
 */
#include "services/analytics_platform.h"

#include "engine/world.h"
#include "services/service_of.h"

namespace services {

void AnalyticsJournal::add(engine::World& world, std::string kind, std::string name, AnalyticsParameters parameters) {
  // Until a balance function is installed, entries carry 0 coins.
  entries.push_back({std::move(kind), std::move(name), std::move(parameters), world.time().time, level, session,
                     balance ? balance() : 0});
}

nlohmann::json AnalyticsJournal::asObject(const AnalyticsParameters& parameters) {
  nlohmann::json out = nlohmann::json::object();
  // Assigning by key means a repeated name keeps its last value: a=1 then a=2 gives {"a":2}, where
  // asPairs keeps both.
  for (auto& p : parameters) out[p.name] = p.value;
  return out;
}

nlohmann::json AnalyticsJournal::asPairs(const AnalyticsParameters& parameters) {
  nlohmann::json out = nlohmann::json::array();
  for (auto& p : parameters) out.push_back({p.name, p.value});
  return out;
}

void AnalyticsPlatform::logEvent(engine::World& world, const std::string& kind, const std::string& name,
                                 AnalyticsParameters parameters) {
  // The object is built from parameters before the next line moves them away, so this order
  // matters.
  events.push_back({name, AnalyticsJournal::asObject(parameters), world.time().time});
  serviceOf<AnalyticsJournal>(world).add(world, kind, name, std::move(parameters));
}

std::string AnalyticsPlatform::setOption(const nlohmann::json& value) {
  if (value.is_string()) {
    dependencyStatus = value.get<std::string>();
    return {};
  }
  if (!value.is_object()) return "analytics: a status word or an object {\"dependencies\", \"answerSeconds\"}";
  // Keys take effect one at a time, so an error at a later key leaves the earlier ones set.
  for (auto& [key, v] : value.items()) {
    if (key == "dependencies" && v.is_string()) {
      dependencyStatus = v.get<std::string>();
    } else if (key == "answerSeconds" && v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 86400) {
      dependencySeconds = v.get<double>();
    } else {
      return "analytics." + key +
             (key == "dependencies" || key == "answerSeconds" ? ": a status word / seconds from 0 to 86400"
                                                              : ": unknown key");
    }
  }
  return {};
}

void EngineAnalytics::customEvent(engine::World& world, const std::string& name, AnalyticsParameters parameters) {
  events.push_back({name, AnalyticsJournal::asObject(parameters), world.time().time});
  serviceOf<AnalyticsJournal>(world).add(world, "custom", name, std::move(parameters));
}

void AttributionPlatform::trackEvent(engine::World& world, const std::string& name) {
  events.push_back({name, world.time().time});
  serviceOf<AnalyticsJournal>(world).add(world, "attribution", name);
}

}  // namespace services
