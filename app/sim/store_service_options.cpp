#include "app/sim/store_service_options.h"

#include <cmath>

#include "services/ad_platform.h"
#include "services/analytics_consent.h"
#include "services/audio_ad_platform.h"
#include "services/mobile_ads_platform.h"
#include "services/purchase_requests.h"
#include "services/review_flow.h"
#include "services/service_of.h"

namespace sim {

namespace {

using nlohmann::json;
using services::serviceOf;

// Each reader returns an error message, or empty when the value was taken.
std::string seconds(const json& v, const char* key, double& out) {
  // The type test comes first because get<double>() throws on a value that is not a number. The
  // finite test is needed as well, since NaN would pass both range comparisons.
  if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 3600)
    return std::string("\"") + key + "\" must be a number of seconds from 0 to 3600";
  out = v.get<double>();
  return {};
}

// On a wrong type the target keeps its old value. An empty string is accepted and stored.
std::string text(const json& v, const char* key, std::string& out) {
  if (!v.is_string()) return std::string("\"") + key + "\" must be a string";
  out = v.get<std::string>();
  return {};
}

// The given list replaces the old one as a whole, so an empty list clears it.
std::string texts(const json& v, const char* key, std::vector<std::string>& out) {
  if (!v.is_array()) return std::string("\"") + key + "\" must be a list of strings";
  // Collected aside first, so that a bad element late in the list leaves the target untouched.
  std::vector<std::string> read;
  for (auto& e : v) {
    if (!e.is_string()) return std::string("\"") + key + "\" must be a list of strings";
    read.push_back(e.get<std::string>());
  }
  out = read;
  return {};
}

std::string flag(const json& v, const char* key, bool& out) {
  if (!v.is_boolean()) return std::string("\"") + key + "\" must be true or false";
  out = v.get<bool>();
  return {};
}

// null: it works; a string: it fails with that message.
std::string error(const json& v, const char* key, services::Error& out) {
  // An empty string is stored as a message and does not count as null.
  if (v.is_null())
    out = std::nullopt;
  else if (v.is_string())
    out = v.get<std::string>();
  else
    return std::string("\"") + key + "\" must be null (it works) or an error message";
  return {};
}

// Runs the reader of each key of an object; unknown keys are errors.
using Readers = std::vector<std::pair<const char*, std::function<std::string(const json&)>>>;
// Stops at the first problem, and keys handled before it stay applied. With {"answer": "fail",
// "products": 3} under "purchase", the answer is already set when "products" is refused.
std::string readObject(const json& v, const std::string& option, const Readers& readers) {
  if (!v.is_object()) return "\"" + option + "\" must be a word or an object";
  for (auto it = v.begin(); it != v.end(); ++it) {
    bool known = false;
    for (auto& r : readers)
      if (it.key() == r.first) {
        known = true;
        // The reader writes straight into the service through the references its lambda captured,
        // so success needs no further step here.
        std::string why = r.second(it.value());
        if (!why.empty()) return why;
      }
    if (!known) return "unknown key \"" + it.key() + "\" in \"" + option + "\"";
  }
  return {};
}

// Comparing the JSON value itself with a word is false for any other type, so a number or null
// ends in the error message instead of throwing.
std::string purchaseAnswer(const json& v, services::PurchaseAnswer& out) {
  if (v == "success")
    out = services::PurchaseAnswer::Success;
  else if (v == "fail")
    out = services::PurchaseAnswer::Fail;
  else if (v == "cancel")
    out = services::PurchaseAnswer::Cancel;
  else
    return "\"purchase\" must be \"success\", \"fail\" or \"cancel\"";
  return {};
}

// A bare word sets just the answer: "cancel" does the same as {"answer": "cancel"}. Fields that
// are not named keep their values.
std::string purchaseOption(engine::World& w, const json& v) {
  auto& p = serviceOf<services::PurchasePlatform>(w);
  if (v.is_string()) return purchaseAnswer(v, p.answer);
  return readObject(v, "purchase",
                    {{"answer", [&](const json& x) { return purchaseAnswer(x, p.answer); }},
                     {"failReason", [&](const json& x) { return text(x, "failReason", p.failReason); }},
                     {"products", [&](const json& x) { return texts(x, "products", p.catalogue); }},
                     {"unavailable", [&](const json& x) { return texts(x, "unavailable", p.unavailable); }},
                     {"initFailure", [&](const json& x) { return text(x, "initFailure", p.initFailure); }},
                     {"initMessage", [&](const json& x) { return text(x, "initMessage", p.initMessage); }},
                     {"initSeconds", [&](const json& x) { return seconds(x, "initSeconds", p.initSeconds); }},
                     {"answerSeconds", [&](const json& x) { return seconds(x, "answerSeconds", p.answerSeconds); }},
                     {"redeliver", [&](const json& x) { return texts(x, "redeliver", p.redeliver); }},
                     {"platform", [&](const json& x) { return text(x, "platform", p.platformName); }},
                     {"restore", [&](const json& x) { return flag(x, "restore", p.restoreResult); }},
                     {"restorable", [&](const json& x) { return texts(x, "restorable", p.restorable); }},
                     {"deliverTwice", [&](const json& x) { return flag(x, "deliverTwice", p.deliverTwice); }}});
}

// A word is a shortcut for one field, for example "initFail" for {"init": false}. The object form
// can combine several failures and also set the adapters, the status and the form's duration.
std::string consentOption(engine::World& w, const json& v) {
  auto& s = serviceOf<services::MobileAdsPlatform>(w);
  if (v.is_string()) {
    const std::string word = v.get<std::string>();
    // This word changes no field; the service stays as it was set up.
    if (word == "accept") return {};
    if (word == "initFail")
      s.initAnswersWithStatus = false;
    else if (word == "updateError")
      s.updateError = "Consent update failed (test)";
    else if (word == "loadError")
      s.loadError = "Form unavailable (test)";
    else if (word == "dismissError")
      s.dismissError = "Form closed unexpectedly (test)";
    else
      return "\"consent\" must be \"accept\", \"initFail\", \"updateError\", \"loadError\", \"dismissError\" or an "
             "object";
    return {};
  }
  return readObject(v, "consent",
                    {{"init", [&](const json& x) { return flag(x, "init", s.initAnswersWithStatus); }},
                     {"adapters",
                      [&](const json& x) -> std::string {
                        if (!x.is_object()) return "\"adapters\" must map adapter names to states";
                        // Built aside and assigned once every entry has proved to be a string, so
                        // a bad entry does not leave half a list.
                        std::vector<services::AdapterState> read;
                        for (auto it = x.begin(); it != x.end(); ++it) {
                          if (!it.value().is_string()) return "\"adapters\" must map adapter names to states";
                          read.push_back({it.key(), it.value().get<std::string>()});
                        }
                        s.adapters = read;
                        return {};
                      }},
                     {"status", [&](const json& x) { return text(x, "status", s.consentStatus); }},
                     {"updateError", [&](const json& x) { return error(x, "updateError", s.updateError); }},
                     {"loadError", [&](const json& x) { return error(x, "loadError", s.loadError); }},
                     {"dismissError", [&](const json& x) { return error(x, "dismissError", s.dismissError); }},
                     {"formSeconds", [&](const json& x) { return seconds(x, "formSeconds", s.formSeconds); }}});
}

// Works on the same service object as the consent option, but on other fields, so the two can be
// given together in either order. There is no word form: a bare string is refused by readObject.
std::string appOpenOption(engine::World& w, const json& v) {
  auto& s = serviceOf<services::MobileAdsPlatform>(w);
  return readObject(v, "appOpen",
                    {{"tiers",
                      [&](const json& x) -> std::string {
                        // The length must be exactly three because the loop below indexes the
                        // three entries directly. For example, [null, "No fill", null] stores a
                        // failure for the middle tier alone.
                        if (!x.is_array() || x.size() != 3)
                          return "\"tiers\" must list three outcomes (null loads, a message fails)";
                        std::vector<services::Error> read(3);
                        for (size_t i = 0; i < 3; ++i) {
                          std::string why = error(x[i], "tiers", read[i]);
                          if (!why.empty()) return why;
                        }
                        // Reached after all three entries were read, so a bad entry leaves the
                        // earlier outcomes in place.
                        s.tierErrors = read;
                        return {};
                      }},
                     {"presentError", [&](const json& x) { return error(x, "presentError", s.presentError); }},
                     {"adSeconds", [&](const json& x) { return seconds(x, "adSeconds", s.adSeconds); }},
                     {"clockSkew", [&](const json& x) -> std::string {
                        // Unlike the durations, a skew may be negative, so the limit is on its
                        // absolute value and the shared seconds reader does not fit.
                        if (!x.is_number() || !std::isfinite(x.get<double>()) || std::fabs(x.get<double>()) > 1e9)
                          return "\"clockSkew\" must be a number of seconds";
                        s.clockSkew = x.get<double>();
                        return {};
                      }}});
}

// Both words touch the request error alone; the prompt's duration can be set through the object
// form.
std::string reviewOption(engine::World& w, const json& v) {
  auto& r = serviceOf<services::ReviewFlow>(w);
  if (v == "ok") {
    r.requestError.clear();
    return {};
  }
  if (v == "error") {
    r.requestError = "PlayStoreNotFound";
    return {};
  }
  // Catches a misspelled word here, so the message can list the accepted ones.
  if (v.is_string()) return "\"review\" must be \"ok\", \"error\" or an object";
  return readObject(v, "review",
                    {{"requestError", [&](const json& x) { return text(x, "requestError", r.requestError); }},
                     {"promptSeconds", [&](const json& x) { return seconds(x, "promptSeconds", r.promptSeconds); }}});
}

// The words set the fill flag and leave the ad's length alone; the object form can set both.
std::string audioAdOption(engine::World& w, const json& v) {
  auto& a = serviceOf<services::AudioAdPlatform>(w);
  if (v == "play")
    a.fill = true;
  else if (v == "none")
    a.fill = false;
  else if (v.is_string())
    return "\"audioAd\" must be \"play\", \"none\" or an object";
  else
    return readObject(v, "audioAd",
                      {{"fill", [&](const json& x) { return flag(x, "fill", a.fill); }},
                       {"adSeconds", [&](const json& x) { return seconds(x, "adSeconds", a.adSeconds); }}});
  return {};
}

// Reads the services as they stand when it is called, so it belongs after the play it reports on.
void reportStoreServices(engine::World& w, json& out) {
  // Created as an array explicitly, so a run without purchases gives [] and not null.
  json purchases = json::array();
  for (auto& p : serviceOf<services::PurchasePlatform>(w).purchases)
    purchases.push_back(
        {{"product", p.product}, {"result", p.result}, {"reason", p.reason}, {"time", p.time}, {"token", p.token}});
  out["purchases"] = purchases;

  auto& ads = serviceOf<services::MobileAdsPlatform>(w);
  json appOpen = json::array();
  for (auto& a : ads.appOpen) appOpen.push_back({{"event", a.event}, {"tier", a.tier}, {"time", a.time}});
  out["appOpenAds"] = appOpen;
  // Gathers values from three services under one key, so a scenario can compare the consent status
  // with what mediation and analytics were told.
  out["consent"] = {{"status", ads.consentStatus},
                    {"formsShown", ads.formsShown},
                    {"mediationConsent", serviceOf<services::AdPlatform>(w).userConsent},
                    {"mediationDoNotSell", serviceOf<services::AdPlatform>(w).doNotSell},
                    {"analyticsConsentGrants", serviceOf<services::AnalyticsConsent>(w).grants}};
}

}  // namespace

// Call once for each extension table: a second call would overwrite the options with the same
// functions but add the reporter again, and the reporter would then run twice.
void addStoreServiceOptions(SimExtensions& ext) {
  ext.platformOptions["purchase"] = purchaseOption;
  ext.platformOptions["consent"] = consentOption;
  ext.platformOptions["appOpen"] = appOpenOption;
  ext.platformOptions["review"] = reviewOption;
  ext.platformOptions["audioAd"] = audioAdOption;
  ext.reporters.push_back(reportStoreServices);
}

void applyPlatformDocument(engine::World& world, SimExtensions& ext, const nlohmann::json& doc,
                           const std::string& where, const std::function<void(const std::string&)>& report) {
  if (!doc.is_object()) {
    report(where + ": expected an object of platform settings, like {\"purchase\": \"fail\"}");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // Lets a document carry a note for its readers without being reported as an unknown setting.
    if (it.key() == "comment") continue;
    auto option = ext.platformOptions.find(it.key());
    if (option == ext.platformOptions.end()) {
      report(where + ": unknown platform setting \"" + it.key() + "\"");
      continue;
    }
    // A failing option does not end the loop. The message is built from place, setting and reason,
    // as in: platform.json: review: "promptSeconds" must be a number of seconds from 0 to 3600.
    std::string why = option->second(world, it.value());
    if (!why.empty()) report(where + ": " + it.key() + ": " + why);
  }
}

void applyPlatformFile(engine::World& world, SimExtensions& ext,
                       const std::function<void(const std::string&)>& report) {
  auto text = world.assets().readText("platform.json");
  // A content folder without the file is normal and is not reported.
  if (!text) return;
  // The last argument turns parse exceptions off; bad text comes back as a discarded value, which
  // the next test catches.
  json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    report("platform.json: not valid JSON; the stand-ins keep their defaults");
    return;
  }
  // The mediation stand-in reads its own blocks of the file.
  if (doc.is_object()) {
    // Erasing a key that is absent does nothing, but erasing by key on a non-object throws, hence
    // the test around it. A non-object goes on unchanged and is reported by applyPlatformDocument.
    doc.erase("ads");
    doc.erase("windowAds");
  }
  applyPlatformDocument(world, ext, doc, "platform.json", report);
}

}  // namespace sim
