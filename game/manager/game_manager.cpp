#include "game/manager/game_manager.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/saturating_int.h"
#include "engine/tween/tween_manager.h"
#include "game/keys/persistent_keys.h"
#include "game/keys/stored_value_checks.h"
#include "game/manager/level_choice.h"
#include "game/manager/level_override.h"
#include "game/manager/reward_flags.h"
#include "services/ad_requests.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace game {

namespace {
void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->setText(s);
}
constexpr float kFocusZ = -13.67f;
constexpr float kFocusRate = 3.f;
}  // namespace

void GameManager::awake() {
  engine::claimInstance(Instance(world()), this);
  stopAllRoutines();
  world().tweens().pauseAll();
}

void GameManager::onEnable() { StartLevels(); }

void GameManager::StartLevels() {
  auto& store = world().store();
  keys::repairStoredValues(store, world().log());
  if (keys::read(store, keys::PannelValuesOrder) == 0) keys::write(store, keys::PannelValuesOrder, 2);
  keys::write(store, keys::Skin0, 1);
  for (auto& l : Levels) engine::setActiveIfSet(l, false);

  int c = keys::read(store, keys::CurrentLevel);
  if (auto* forced = world().services().find<LevelOverride>()) c = forced->index;
  if (c < 0) {
    // A damaged store: play the first level rather than a label like "LEVEL 0-4".
    world().log().error("GameManager: \"CurrentLevel\" is " + std::to_string(c) + "; playing the first level");
    c = 0;
  }
  setText(LevelNoText, levelLabel(c));

  int index;
  if (IsTest) {
    setText(LevelNoText, testLevelLabel(LevelNo));
    world().log().info("TestLevelBool");
    index = LevelNo;
  } else {
    LevelNo = c;
    index = levelObjectIndex(LevelNo);
  }
  // Every event from now on is filed under this level, with the coin balance at the time.
  auto& journal = services::serviceOf<services::AnalyticsJournal>(world());
  journal.level = engine::saturatingAdd(LevelNo, 1);
  journal.balance = [&w = world()] { return keys::read(w.store(), keys::TotalCash); };
  // A level whose file did not load (reported by the loader) gives way to the next one that did.
  std::vector<bool> loaded;
  for (auto& l : Levels) loaded.push_back(static_cast<bool>(l));
  if (int playable = loadedLevelIndex(loaded, index); playable != index && playable >= 0) {
    world().log().warning("GameManager: level object " + std::to_string(index + 1) + " did not load; level object " +
                          std::to_string(playable + 1) + " plays in its place");
    index = playable;
  }
  // A scene with fewer level objects than the level asks for plays nothing rather than failing.
  if (index < 0 || index >= static_cast<int>(Levels.size()) || !Levels[static_cast<size_t>(index)]) {
    world().log().error("GameManager: no level object at index " + std::to_string(index) + " (the scene has " +
                        std::to_string(Levels.size()) + ")");
  } else {
    Levels[static_cast<size_t>(index)]->setActive(true);
  }
  if (world().time().timeScale != 1.0) world().setTimeScale(1.0);
}

void GameManager::start() {
  auto& store = world().store();
  setText(TotalCash, std::to_string(keys::read(store, keys::TotalCash)));
  int base = keys::read(store, keys::PlayerNumValue);
  setText(CurrentNoText, std::to_string(base));
  setText(GreaterNoText, std::to_string(engine::saturatingAdd(base, 1)));
  showUpgradeFaces();
  setAllAudio(keys::read(store, keys::gamesounds) == 0);
  SettingBtnsSetting();
  if (services::adRequests(world()))
    services::adRequests(world())->ShowBannerAd(services::BannerAdTypes::ADAPTIVE, false);
  invoke("FireBaseStartEvent", 5);
  // Unloading unused assets and a full collection have no counterpart here: content stays
  // loaded by the world and memory goes with the objects.
  if (services::AdRequests* ads = services::adRequests(world()); ads && ads->IsAudioAdActive()) setAllAudio(false);
}

void GameManager::update() {
  if (!IsOnClick || !MainCamera || !CameraAnglesFocus) return;
  float dt = world().time().dt();
  engine::Transform& cam = MainCamera->transform();
  // A 0.016 s frame gives t = 0.048. A 0.5 s frame would give 1.5 and overshoot the target, so it
  // is capped at 1.
  float t = std::clamp(kFocusRate * dt, 0.f, 1.f);
  cam.setRotation(engine::slerp(cam.rotation(), CameraAnglesFocus->transform().rotation(), t));
  engine::Vec3 p = cam.position();
  // The target repeats the current x and y, so only z moves, each frame covering a fraction t of
  // what remains.
  cam.setPosition(engine::lerp(p, engine::Vec3{p.x, p.y, kFocusZ}, t));
}

void GameManager::setAllAudio(bool enabled) {
  for (auto& s : audioSources)
    if (s) s->setEnabled(enabled);
}

void GameManager::DisAbleAllAudios(bool active) { setAllAudio(active); }

void GameManager::FireBaseStartEvent() {
  engine::setActiveIfSet(LoadingImage, false);
  FireBaseEvents("Start_level_" + std::to_string(levelNumber(LevelNo)));
}

void GameManager::FalseAllBool(engine::World& world) {
  GameManagerSession& s = session(world);
  for (const RewardFlag& f : kRewardFlags) s.*f.field = false;
}

}  // namespace game
