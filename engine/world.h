#pragma once
// The running game: loaded scenes, clocks, schedulers and the engine systems, advanced one frame
// at a time in a fixed order:
//   input -> fixed steps of 0.02 s (per-step callbacks, physics, contact callbacks) -> per-frame
//   callbacks -> the clock tick, then routines, delayed calls, tweens -> after-frame callbacks ->
//   destruction -> requested scene loads.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/content_cache.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/guard.h"
#include "engine/invoke_scheduler.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/time.h"
#include "engine/type_registry.h"

namespace engine {

class SettingsStore;
class PhysicsWorld;
class TweenManager;
class Input;
class AudioOutput;

struct SceneLoadRecord {
  std::string name;
  int buildIndex;
  double time;
};

struct WorldSetup {
  std::shared_ptr<AssetSource> assets;
  std::shared_ptr<SettingsStore> store;  // a memory store when null
  std::shared_ptr<DeviceInfo> device;
  std::shared_ptr<Reachability> reachability;
  std::shared_ptr<UrlOpener> urlOpener;
  std::shared_ptr<AudioOutput> audio;
  // Parsed content, shared by worlds that read the same files (a tool playing many levels).
  std::shared_ptr<ContentCache> contentCache;
};

class World {
 public:
  explicit World(WorldSetup setup = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  TypeRegistry& types() { return types_; }
  Log& log() { return log_; }
  const Time& time() const { return time_; }
  // Negative and non-finite scales stop the scaled clock.
  void setTimeScale(double s) { time_.timeScale = std::isfinite(s) && s > 0 ? s : 0; }
  SettingsStore& store() { return *store_; }
  void setStore(std::shared_ptr<SettingsStore> s);
  AssetSource& assets() { return *assets_; }
  DeviceInfo& device() { return *device_; }
  Reachability& reachability() { return *reachability_; }
  UrlOpener& urlOpener() { return *urlOpener_; }
  AudioOutput& audio() { return *audio_; }
  PhysicsWorld& physics() { return *physics_; }
  TweenManager& tweens() { return *tweens_; }
  Input& input() { return *input_; }
  ServiceSet& services() { return services_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }
  ContentCache& contentCache() { return *contentCache_; }

  // ---- scenes ----
  // Scene names in build order; scene files are "scenes/<name>.json" in the assets.
  void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  const std::vector<std::string>& buildList() const { return buildList_; }
  int buildIndexOf(const std::string& name) const;
  // Asks for a load; it replaces the active scene at the end of this frame (or, in the
  // background, of a later frame). Unknown scenes are reported and ignored.
  void loadScene(int buildIndex, bool background = false);
  void loadScene(const std::string& name, bool background = false);
  // Replaces the active scene at once (start-up, tests).
  bool loadSceneNow(const std::string& name);
  // Builds a scene from a document instead of a file, e.g. a test fixture.
  // `owner`, the content parse `doc` is part of, keeps it alive after the load; without one,
  // entries marked "deferred" are built at once (nothing else would keep what they point into).
  void loadSceneFromJson(const std::string& name, const nlohmann::json& doc, const std::string& file = "<inline>",
                         std::shared_ptr<const JsonParse> owner = nullptr);
  Scene& activeScene() { return *active_; }
  Scene& keepAliveScene() { return *keepAlive_; }
  const std::vector<SceneLoadRecord>& sceneLoads() const { return sceneLoads_; }
  void onSceneLoaded(std::function<void(Scene&)> f) { sceneLoadedListeners_.push_back(std::move(f)); }

  // ---- objects ----
  GameObject* createObject(const std::string& name, Transform* parent = nullptr);
  GameObject* createObjectIn(Scene& scene, const std::string& name, Transform* parent = nullptr);
  // A copy of a template object (or of any object) with its components and fields; references
  // inside the copied tree point into the copy.
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
  // Handles read empty from the call on; hooks run and memory goes at the end of the frame.
  void destroy(GameObject* go, double delaySeconds = 0);
  void destroy(Component* c);
  void dontDestroyOnLoad(GameObject& go);
  // A template asset ("prefabs/<name>.json"), loaded once; never active itself.
  GameObject* prefab(const std::string& name);

  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  Component* findObjectOfType(const TypeInfo& type, bool includeInactive = false) const;
  // "Root/Child" in the active scene, then in the keep-alive scene, active or not.
  GameObject* find(const std::string& path) const;
  std::vector<Scene*> loadedScenes() const;

  // ---- frames ----
  // While the app is away (see setApplicationPaused) a frame only moves the real clock on.
  void runFrame(double realDeltaSeconds);
  // The app's life cycle, from the front end: tells every active component once per change
  // (Component::onApplicationPause) and pauses or resumes the sound output.
  void setApplicationPaused(bool paused);
  bool applicationPaused() const { return applicationPaused_; }
  // Engine timers not tied to a component's named operation.
  void after(double delaySeconds, std::function<void()> f, const Object* owner = nullptr);

  // ---- used by GameObject and Component ----
  void activateTree(GameObject& go);
  void deactivateTree(GameObject& go);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void scheduleStart(Component& c);
  template <class F>
  void guard(const Component& c, const char* hook, F&& f);
  std::string describe(const Component& c, const char* hook) const;

 private:
  void runStarts();
  enum class Hook { FixedUpdate, Update, LateUpdate };
  template <class F>
  void forEachRunning(Hook hook, F&& f);
  // Any change to which components run, or to their order, rebuilds the lists before the next
  // pass; a frame without such changes reuses them.
  void runningChanged() { runningDirty_ = true; }

 public:
  // Counts every change to which objects and components the loaded scenes hold, so figures read
  // every frame from them (the heap statistic) are made again only after a change.
  std::uint64_t structureVersion() const { return structureVersion_; }
  void structureChanged() { ++structureVersion_; }

 private:
  void rebuildRunning();
  void fixedStep();
  void flushDestroyed();
  void processSceneLoads();
  void replaceActiveScene(const std::string& name, int buildIndex, const nlohmann::json* doc, const std::string& file,
                          std::shared_ptr<const JsonParse> owner = nullptr);
  void destroyNow(GameObject& go);
  void markDestroyed(GameObject& go);
  void moveToScene(GameObject& go, Scene& target);

  TypeRegistry types_;
  Log log_;
  Time time_;
  double fixedAccumulator_ = 0;
  std::shared_ptr<AssetSource> assets_;
  std::shared_ptr<SettingsStore> store_;
  std::shared_ptr<DeviceInfo> device_;
  std::shared_ptr<Reachability> reachability_;
  std::shared_ptr<UrlOpener> urlOpener_;
  std::shared_ptr<AudioOutput> audio_;
  ServiceSet services_;
  Random random_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::shared_ptr<ContentCache> contentCache_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> keepAlive_;
  std::unique_ptr<Scene> assetScene_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Input> input_;
  std::vector<std::string> buildList_;
  std::vector<SceneLoadRecord> sceneLoads_;
  std::vector<std::function<void(Scene&)>> sceneLoadedListeners_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Component*> running_[3];  // by Hook, in scene, object and component order
  bool runningDirty_ = true;
  std::uint64_t structureVersion_ = 0;
  bool applicationPaused_ = false;
  std::vector<Component*> pendingDestroyComponents_;
  std::vector<GameObject*> doomedObjects_;
  struct LoadRequest {
    int buildIndex;
    bool background;
    long long frame;
  };
  std::optional<LoadRequest> pendingLoad_;
};

template <class F>
void World::guard(const Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (...) {
    logException(log_, std::current_exception(), describe(c, hook));
  }
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
  for (Scene* s : loadedScenes())
    for (auto& go : s->objects())
      if (!go->destroyPending() && (includeInactive || go->activeInHierarchy()))
        if (T* c = go->getComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Scene* s : loadedScenes())
    for (auto& go : s->objects())
      if (!go->destroyPending() && (includeInactive || go->activeInHierarchy()))
        for (T* c : go->getComponents<T>()) out.push_back(c);
  return out;
}

template <class T>
T* GameObject::addComponent() {
  return static_cast<T*>(addComponent(world_->types().require<T>()));
}

}  // namespace engine
