/*
 * Turns a JSON document into a delay and a list of key and text pairs, and plays them back as the
 * answer to a fetch. File text is parsed first and then goes through the same checks as a document
 * parsed elsewhere; the first problem ends the reading. Installed values sit behind the fetcher,
 * which schedules one round of deliveries on the world's timer for each fetch.
 */
#include "services/remote_config_stand_in.h"

#include <cmath>
#include <memory>

#include "engine/json_text.h"
#include "engine/quoting.h"
#include "engine/world.h"
#include "services/remote_config.h"

namespace services {

namespace {
// A real file nests a device profile inside "values": a handful of levels.
constexpr int kMostDepth = 32;
}  // namespace

std::optional<RemoteConfigValues> readRemoteConfigValue(const nlohmann::json& doc, const std::string& where,
                                                        std::string& problem) {
  // Fills `problem` and gives back the empty result in one step. With where "a.json" and place
  // "delaySeconds" the line starts "a.json: delaySeconds: "; an empty place drops the middle part.
  auto fail = [&](const std::string& place, const std::string& what) {
    problem = where + ": " + (place.empty() ? "" : place + ": ") + what;
    return std::nullopt;
  };
  if (!doc.is_object()) return fail("", "expected an object with \"values\", got " + engine::excerpt(doc));
  RemoteConfigValues out;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& k = it.key();
    const nlohmann::json& v = it.value();
    if (k == "comment") continue;
    if (k == "delaySeconds") {
      // The type test must come first, because get<double> throws on a value such as a string.
      // Both ends of the range, 0 and 3600, are accepted.
      if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
          v.get<double>() > kMostFetchDelaySeconds)
        return fail(k, "expected seconds from 0 to 3600, got " + engine::excerpt(v));
      out.delaySeconds = v.get<double>();
    } else if (k == "values") {
      if (!v.is_object()) return fail(k, "expected an object of keys and values, got " + engine::excerpt(v));
      for (auto e = v.begin(); e != v.end(); ++e)
        out.values.emplace_back(e.key(),
                                e.value().is_string() ? e.value().get<std::string>() : engine::writeJson(e.value()));
    } else {
      return fail("", "unknown key " + engine::quoteText(k) + " (\"delaySeconds\", \"values\", \"comment\")");
    }
  }
  return out;
}

std::optional<RemoteConfigValues> readRemoteConfig(const std::string& text, const std::string& file,
                                                   std::string& problem) {
  engine::JsonParse parsed = engine::parseJsonText(text, kMostDepth);
  if (!parsed.ok()) {
    problem = file + ": " + parsed.error;
    return std::nullopt;
  }
  return readRemoteConfigValue(parsed.value, file, problem);
}

void installRemoteConfigStandIn(engine::World& world, RemoteConfigValues values) {
  // Shared with each scheduled callback, so the values outlive a fetcher that is replaced or
  // removed while a delivery is still waiting.
  auto shared = std::make_shared<const RemoteConfigValues>(std::move(values));
  remoteConfig(world).setFetcher([&world, shared] {
    world.after(shared->delaySeconds, [&world, shared] {
      for (const auto& [key, text] : shared->values) remoteConfig(world).deliver(key, text, world.time().time);
    });
  });
}

void removeRemoteConfigStandIn(engine::World& world) { remoteConfig(world).setFetcher(nullptr); }

}  // namespace services
