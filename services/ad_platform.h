#pragma once
// The ad-mediation stand-in: it loads, shows and pays for test ads the way a mediation SDK does,
// answering later on the main thread, deterministically for its seed. Load latency, fill rate,
// error codes, what the user does with a full-screen ad and the tablet flag are settable
// (content/platform.json, --platform KEY=VALUE, a scenario's "platform"). It also keeps a record
// of every request, banner change, impression and granted reward for scenarios and tests.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/latest_records.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/ref.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace services {

// What the user does with a rewarded video.
enum class RewardedChoice {
  Watch,  // watched to the end: the reward is granted
  Close,  // closed early: nothing is granted
  Fail,   // the video fails to display
  None,   // no video available: nothing is shown
};
// What happens to an interstitial that is shown.
enum class InterstitialChoice { Watch, Fail, None };

enum class AdFormat { Banner = 0, MRec = 1, Interstitial = 2, Rewarded = 3 };
inline constexpr int kAdFormatCount = 4;
const char* adFormatName(AdFormat f);  // "banner", "mrec", "interstitial", "rewarded"

struct AdError {
  std::string code;  // the code's name, as "NO_FILL"
};

// One paid impression, handed on unchanged to the revenue analytics.
struct AdRevenue {
  std::string format;  // "BANNER", "MREC", "INTER", "REWARDED"
  std::string adUnitId;
  std::string network = "TestNetwork";
  std::string placement;
  std::string currency = "USD";
  double revenue = 0;
  double time = 0;
};

// The callbacks one format reports through; an empty one is not subscribed.
struct AdCallbacks {
  std::function<void()> loaded;
  std::function<void(const AdError&)> loadFailed;
  std::function<void(const AdError&)> displayFailed;
  std::function<void()> displayed;
  std::function<void()> clicked;
  std::function<void()> hidden;
  std::function<void()> rewardReceived;
  std::function<void(const AdRevenue&)> revenuePaid;
};

struct AdFormatSettings {
  double latency = 0;  // seconds from a load request to its answer
  double fill = 1;     // share of loads that fill, 0..1
  std::string loadError = "NO_FILL";
  std::string displayError = "AD_DISPLAY_FAILED";
  double revenue = 0.002;  // paid per impression
};

struct AdRequestRecord {
  std::string request;  // "ShowAd", "ShowBannerAd" or "HideBannerAd"
  std::string kind;     // "INTERSTITIAL", "ADAPTIVE", ...
  double time;
};

struct BannerChange {
  std::string placement;  // "banner" (bottom banner) or "mrec"
  bool shown;
  double time;
};

// A call the controller made into the stand-in ("load", "show", ...), for scenarios.
struct AdSdkCall {
  std::string call;
  std::string format;
  double time;
};

struct RewardRecord {
  std::string flag;  // the pending-reward flag served
  double time;
};

class AdPlatform {
 public:
  // ---- behaviour ----
  RewardedChoice rewarded = RewardedChoice::Watch;
  InterstitialChoice interstitial = InterstitialChoice::Watch;
  bool bannerFills = true;  // false: banner and MREC loads fail with the load error
  AdFormatSettings formats[kAdFormatCount];
  double videoSeconds = 0;   // length of a full-screen test ad; 0 answers at once
  bool interactive = false;  // full-screen ads wait for their close button (the window)
  bool tablet = false;
  bool showOverlay = false;  // full-screen ads and the banner are drawn as canvases in the world

  AdFormatSettings& settings(AdFormat f) { return formats[static_cast<int>(f)]; }
  void reseed(std::uint64_t seed) { random_.reseed(seed); }
  // One option by its platform key ("rewarded", "fill", "latency", ...); returns an error or empty.
  std::string setOption(const std::string& key, const nlohmann::json& value);
  // Every key of a JSON object; the first error ends it.
  std::string setOptions(const nlohmann::json& options);
  // Every key setOption takes.
  static const std::vector<std::string>& optionNames();

  // ---- the SDK as the ad controller uses it ----
  bool userConsent = false;
  bool doNotSell = true;
  std::string sdkKey;
  bool initialized() const { return initialized_; }
  void initialize(engine::World& world, std::function<void()> done);
  AdCallbacks& callbacks(AdFormat f) { return callbacks_[static_cast<int>(f)]; }

  void createBanner(AdFormat f, const std::string& adUnitId, const std::string& position);
  void setBannerWidth(int width) { bannerWidth = width; }
  void setBannerExtraParameter(const std::string& key, const std::string& value) { bannerExtras[key] = value; }
  void setBannerBackgroundColor(engine::Color c) { bannerBackground = c; }
  void load(engine::World& world, AdFormat f, const std::string& adUnitId);
  bool isReady(AdFormat f, const std::string& adUnitId) const;
  // Banner and MREC: visible from now on, or once loaded.
  void showBanner(engine::World& world, AdFormat f);
  void hideBanner(engine::World& world, AdFormat f);
  // Interstitial and rewarded: shows the loaded ad; the outcome arrives through the callbacks.
  void showFullScreen(engine::World& world, AdFormat f);
  bool isTablet() const { return tablet; }
  // The overlay's close button, or the end of a scripted view: ends the full-screen ad on screen.
  void closeFullScreen(engine::World& world);
  bool fullScreenOnScreen() const { return onScreen_.has_value(); }

  // ---- records ----
  // The latest of each, as the console keeps its lines: a long session holds a flat amount.
  engine::LatestRecords<AdRequestRecord> requests;
  engine::LatestRecords<BannerChange> bannerChanges;
  engine::LatestRecords<AdSdkCall> sdkCalls;
  engine::LatestRecords<AdRevenue> revenuePaid;
  engine::LatestRecords<RewardRecord> rewardsGranted;
  bool bannerShown = false;
  bool mrecShown = false;
  int interstitialsShown = 0;
  int rewardedShown = 0;
  int rewardedWatched = 0;  // rewarded videos watched to the end (the reward callback came)
  int bannerWidth = 0;
  std::map<std::string, std::string> bannerExtras;
  engine::Color bannerBackground{0, 0, 0, 0};
  std::string bannerPosition, mrecPosition;

  // Records a change only when the placement actually switches.
  void setBanner(const std::string& placement, bool shown, double time);

 private:
  struct Slot {
    bool created = false;
    bool loaded = false;
    bool wanted = false;  // banner and MREC: shown once loaded
    std::string adUnitId;
    unsigned long long loadTicket = 0;
  };
  struct OnScreen {
    AdFormat format;
    double shownAt;
    bool rewardEarned = false;
    unsigned long long ticket;
  };
  void call(engine::World& world, const char* what, AdFormat f);
  void updateBannerView(engine::World& world, AdFormat f);
  void finishView(engine::World& world, bool rewardEarned);
  void pay(engine::World& world, AdFormat f);
  void openOverlay(engine::World& world, AdFormat f);
  void tickOverlay(engine::World& world, unsigned long long ticket);

  Slot slots_[kAdFormatCount];
  AdCallbacks callbacks_[kAdFormatCount];
  bool initialized_ = false;
  std::optional<OnScreen> onScreen_;
  unsigned long long nextTicket_ = 1;
  engine::Random random_{1};
  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<engine::GameObject> bannerStrip_;
  engine::Ref<engine::GameObject> mrecStrip_;
};

}  // namespace services
