/*
 * Owns the scenes and takes their components from creation through frames to destruction. Enabling
 * a component queues its start, runFrame drains that queue around the fixed steps, and only
 * started components enter the cached lists that the per-frame hooks walk. Code that changes what
 * runs must call runningChanged, or those lists go stale. Destroying only marks and queues;
 * flushDestroyed later runs the last hooks and frees memory, which keeps raw pointers usable
 * during the hook passes.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/store/settings_store.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
// Answers every read with "nothing there", so a world set up without an asset source still has one
// to ask.
class NoAssets : public AssetSource {
 public:
  std::optional<std::string> readText(const std::string&) const override { return std::nullopt; }
};
// Slack for rounding in the fixed-step accumulator, whose repeated additions and subtractions can
// end a hair below a full step.
constexpr double kEpsilon = 1e-9;
}  // namespace

// Each service left null in the setup gets a default, so the accessors can dereference without a
// test. The two schedulers take log_, which must stay declared before them in the class.
World::World(WorldSetup setup)
    : assets_(setup.assets ? setup.assets : std::make_shared<NoAssets>()),
      store_(setup.store ? setup.store : std::make_shared<MemoryStore>()),
      device_(setup.device ? setup.device : std::make_shared<FakeDevice>()),
      reachability_(setup.reachability ? setup.reachability : std::make_shared<FakeReachability>()),
      urlOpener_(setup.urlOpener ? setup.urlOpener : std::make_shared<RecordingUrlOpener>()),
      audio_(setup.audio ? setup.audio : std::make_shared<RecordingAudioOutput>()),
      routines_(log_),
      invokes_(log_),
      contentCache_(setup.contentCache ? setup.contentCache : std::make_shared<ContentCache>()) {
  active_ = std::make_unique<Scene>(*this, "Untitled", -1);
  keepAlive_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  // Not among loadedScenes, so objects held here get no frame hooks and are not found by searches.
  assetScene_ = std::make_unique<Scene>(*this, "Assets", -1);
  assetScene_->assets_ = true;
  physics_ = std::make_unique<PhysicsWorld>(*this);
  tweens_ = std::make_unique<TweenManager>(*this);
  input_ = std::make_unique<Input>();
}

// Members are destroyed in reverse order of declaration, which would take input, tweens and
// physics before the scenes; hence the explicit resets.
World::~World() {
  // Scenes go before the systems their components unregister from.
  active_.reset();
  keepAlive_.reset();
  assetScene_.reset();
}

void World::setStore(std::shared_ptr<SettingsStore> s) { store_ = s ? std::move(s) : std::make_shared<MemoryStore>(); }

// The active scene comes first, so it wins in searches that stop at the first match and its
// components run first.
std::vector<Scene*> World::loadedScenes() const { return {active_.get(), keepAlive_.get()}; }

std::string World::describe(const Component& c, const char* hook) const {
  return (c.type_ ? c.type_->name : std::string("component")) + "." + hook + " on \"" + c.gameObject().path() + "\"";
}

// ---------------------------------------------------------------- lifecycle

void World::activateTree(GameObject& go) {
  if (go.destroyPending_) return;
  // Walked by index with the size read again each time, because awake or onEnable may add
  // components; those are then reached by this same loop.
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    if (c->destroyPending_) continue;
    if (!c->awoken_) {
      // Set before the hook, so a nested activation from inside awake does not run it a second
      // time.
      c->awoken_ = true;
      guard(*c, "awake", [c] { c->awake(); });
    }
    if (!go.activeInHierarchy()) return;  // a created hook may switch its own object off
    if (c->enabled_ && !c->enabledState_) enableComponent(*c);
    if (!go.activeInHierarchy()) return;
  }
  // A copy, since hooks may reparent children while the loop runs. The parent test below skips a
  // child that a sibling's hook moved elsewhere.
  std::vector<Transform*> kids = go.transform_.children();
  for (Transform* t : kids) {
    GameObject& child = t->gameObject();
    if (!go.activeInHierarchy()) return;
    if (child.activeSelf_ && child.transform_.parent() == &go.transform_) activateTree(child);
  }
}

// Children go first and the object's own components after them, the reverse of activateTree.
void World::deactivateTree(GameObject& go) {
  std::vector<Transform*> kids = go.transform_.children();
  for (Transform* t : kids)
    if (t->gameObject().activeSelf_) deactivateTree(t->gameObject());
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    disableComponent(*c);
    // Routines stop even for a component that was already disabled. Delayed calls are not
    // cancelled here, unlike on destruction.
    routines_.stopOwnedBy(c);
  }
}

void World::enableComponent(Component& c) {
  // Makes the call safe to repeat: it acts only on an awoken, enabled component of an active
  // object that has not yet been switched on.
  if (c.enabledState_ || !c.awoken_ || c.destroyPending_ || !c.enabled_ || !c.owner_->activeInHierarchy()) return;
  // Set before the hook, so a component that disables itself inside onEnable gets its matching
  // onDisable.
  c.enabledState_ = true;
  runningChanged();
  guard(c, "onEnable", [&c] { c.onEnable(); });
  scheduleStart(c);
}

void World::disableComponent(Component& c) {
  if (!c.enabledState_) return;
  c.enabledState_ = false;
  runningChanged();
  guard(c, "onDisable", [&c] { c.onDisable(); });
}

void World::scheduleStart(Component& c) {
  // Enabling twice before the first start queues the component twice; runStarts skips the second
  // entry by its started_ flag.
  if (!c.started_) pendingStarts_.emplace_back(&c);
}

void World::runStarts() {
  // Each pass takes the whole queue, so a start that enables further components fills a new one
  // for the next pass. After 8 passes the rest wait for the next runStarts, which keeps an endless
  // chain of starts from hanging the frame.
  for (int pass = 0; pass < 8 && !pendingStarts_.empty(); ++pass) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStarts_);
    for (auto& r : batch) {
      Component* c = r.get();
      // An inactive component is dropped, not kept; enableComponent queues it again when it comes
      // back.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      runningChanged();
      guard(*c, "start", [c] { c->start(); });
    }
  }
}

void World::rebuildRunning() {
  for (auto& list : running_) list.clear();
  for (Scene* s : loadedScenes())
    for (auto& go : s->objects_) {
      if (go->destroyPending_) continue;
      for (auto& c : go->components_) {
        // Requiring started_ ensures that no frame hook runs before start.
        if (!c->started_ || !c->enabledState_ || c->destroyPending_) continue;
        const TypeInfo* t = c->type_;
        // Without type information there is no telling which hooks exist, so the component goes
        // into all three lists.
        if (!t || t->hasFixedUpdate) running_[0].push_back(c.get());
        if (!t || t->hasUpdate) running_[1].push_back(c.get());
        if (!t || t->hasLateUpdate) running_[2].push_back(c.get());
      }
    }
  runningDirty_ = false;
}

template <class F>
void World::forEachRunning(Hook hook, F&& f) {
  // Rebuilding only here means that a started component switched on during an update pass misses
  // that pass but gets lateUpdate in the same frame.
  if (runningDirty_) rebuildRunning();
  // Changes made by the hooks only mark the lists, and nothing is freed before flushDestroyed,
  // so the list walked here stays valid through the pass.
  for (Component* c : running_[static_cast<int>(hook)])
    if (c->enabledState_ && !c->destroyPending_) f(c);
}

// ---------------------------------------------------------------- frames

void World::fixedStep() {
  // Hooks and physics code read deltaTime, so it holds the fixed step for the duration and is put
  // back for the frame's own update.
  double saved = time_.deltaTime;
  time_.inFixedStep = true;
  time_.deltaTime = Time::kFixedDeltaTime;
  // Runs before physics, so what a component sets here takes part in this very step. fixedTime
  // moves only afterwards, so these hooks see the time at which the step begins.
  forEachRunning(Hook::FixedUpdate, [this](Component* c) { guard(*c, "fixedUpdate", [c] { c->fixedUpdate(); }); });
  physics_->step(static_cast<float>(Time::kFixedDeltaTime));
  time_.fixedTime += Time::kFixedDeltaTime;
  time_.inFixedStep = false;
  time_.deltaTime = saved;
}

void World::runFrame(double realDeltaSeconds) {
  // A broken clock reading (NaN, infinite, negative) counts as a frame in which no time passed.
  double real = std::isfinite(realDeltaSeconds) ? std::max(0.0, realDeltaSeconds) : 0.0;
  if (applicationPaused_) {
    // Away from the app: the real clock goes on (time spent away counts), nothing else runs.
    time_.unscaledDeltaTime = real;
    // Nothing scaled advances. Starts, destructions and scene loads already requested stay queued
    // until a frame runs unpaused.
    time_.deltaTime = 0;
    time_.unscaledTime += real;
    return;
  }
  time_.unscaledDeltaTime = real;
  // The cap comes before the scale, so a long hitch cannot cause a flood of fixed steps, though a
  // timeScale of 2 still allows twice the cap.
  time_.deltaTime = std::min(real, Time::kMaxDeltaTime) * time_.timeScale;

  input_->beginFrame();
  // Before the steps, so components enabled since the last frame are started in time for their
  // first fixedUpdate.
  runStarts();

  // The remainder carries over. With an empty accumulator and a delta of 0.05, two steps of 0.02
  // run and 0.01 waits for the next frame; a timeScale of 0 adds nothing, so no step runs.
  fixedAccumulator_ += time_.deltaTime;
  while (fixedAccumulator_ + kEpsilon >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    fixedStep();
    // Objects spawned during a step are started before the next step or the update pass.
    runStarts();
  }

  forEachRunning(Hook::Update, [this](Component* c) { guard(*c, "update", [c] { c->update(); }); });

  // The frame's one tick: both clocks move to the end of the frame, then routines, delayed calls
  // and tweens all run up to that same value, so a wait, a delayed call and a tween of the same
  // length started together end on the same frame.
  time_.time += time_.deltaTime;
  time_.unscaledTime += real;
  routines_.resumeDue(time_);
  invokes_.runDue(time_);
  tweens_->advance(time_.deltaTime, time_.unscaledDeltaTime);
  forEachRunning(Hook::LateUpdate, [this](Component* c) { guard(*c, "lateUpdate", [c] { c->lateUpdate(); }); });

  // Must follow the last hook pass, since the walks above hold raw pointers that freeing would
  // break.
  flushDestroyed();
  processSceneLoads();
  ++time_.frameCount;
}

void World::setApplicationPaused(bool paused) {
  // A repeated report of the same state is ignored, so components hear only real changes.
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  audio_->setPaused(paused);
  // Collected first: a component's answer may activate, create or destroy objects.
  std::vector<Ref<Component>> told;
  for (Scene* scene : loadedScenes())
    for (auto& go : scene->objects())
      for (auto& c : go->components())
        if (c->isActiveAndEnabled() && c->awoken()) told.emplace_back(c.get());
  // A component destroyed by an earlier answer reads as null and is skipped; one merely disabled
  // meanwhile is still told.
  for (auto& c : told)
    if (Component* live = c.get())
      guard(*live, "onApplicationPause", [live, paused] { live->onApplicationPause(paused); });
}

// Due on the scaled clock: asked for at time 3 with a delay of 2, it is due at 5, and a timeScale
// of 0 holds it back. The owner's life token goes along with the entry.
void World::after(double delaySeconds, std::function<void()> f, const Object* owner) {
  invokes_.add(owner, owner ? owner->lifeToken() : nullptr, "", time_.time + delaySeconds, 0, std::move(f));
}

// ---------------------------------------------------------------- destruction

void World::markDestroyed(GameObject& go) {
  // Marks the whole tree at once, so code running later in the frame already sees each descendant
  // as destroyed, while hooks and freeing wait for flushDestroyed.
  if (go.destroyPending_) return;
  go.destroyPending_ = true;
  go.markDead();
  for (auto& c : go.components_) {
    c->destroyPending_ = true;
    c->markDead();
  }
  for (Transform* t : go.transform_.children()) markDestroyed(t->gameObject());
}

void World::destroy(GameObject* go, double delaySeconds) {
  if (!go || go->destroyPending_) return;
  if (delaySeconds > 0) {
    // A handle, not a pointer: if the object is destroyed before the delay ends, the timer finds
    // it empty and does nothing.
    Ref<GameObject> target(go);
    after(delaySeconds, [this, target] {
      if (target) destroy(target.get());
    });
    return;
  }
  markDestroyed(*go);
  // Only the top object is queued; its descendants are marked and are collected from it when the
  // queue is flushed.
  doomedObjects_.push_back(go);
}

void World::destroy(Component* c) {
  if (!c || c->destroyPending_) return;
  c->destroyPending_ = true;
  c->markDead();
  pendingDestroyComponents_.push_back(c);
}

// Runs the last hooks and cancels timers but frees nothing. Children go before their parent, so a
// parent's onDestroy runs after those of its descendants.
void World::destroyNow(GameObject& go) {
  std::vector<Transform*> kids = go.transform_.children();
  for (Transform* t : kids) destroyNow(t->gameObject());
  for (auto& c : go.components_) {
    Component* comp = c.get();
    if (comp->enabledState_) {
      comp->enabledState_ = false;
      guard(*comp, "onDisable", [comp] { comp->onDisable(); });
    }
    // A component that never awoke gets no onDestroy. Clearing the flag first keeps the hook from
    // running twice.
    if (comp->awoken_) {
      comp->awoken_ = false;
      guard(*comp, "onDestroy", [comp] { comp->onDestroy(); });
    }
    routines_.stopOwnedBy(comp);
    // With routines and delayed calls both gone, neither scheduler is left holding work for memory
    // about to be freed.
    invokes_.cancelAll(comp);
  }
}

void World::flushDestroyed() {
  if (!doomedObjects_.empty() || !pendingDestroyComponents_.empty()) {
    runningChanged();
    structureChanged();
  }
  // Hooks may destroy more, which lands in the emptied queues for the next pass. After 16 passes
  // the rest wait for a later flush, so objects that keep destroying new ones cannot hang the
  // frame.
  for (int pass = 0; pass < 16 && (!doomedObjects_.empty() || !pendingDestroyComponents_.empty()); ++pass) {
    std::vector<Component*> comps;
    comps.swap(pendingDestroyComponents_);
    for (Component* c : comps) {
      GameObject& owner = *c->owner_;
      if (owner.destroyPending_) continue;  // goes with its object below
      if (c->enabledState_) {
        c->enabledState_ = false;
        guard(*c, "onDisable", [c] { c->onDisable(); });
      }
      if (c->awoken_) guard(*c, "onDestroy", [c] { c->onDestroy(); });
      routines_.stopOwnedBy(c);
      invokes_.cancelAll(c);
      auto& list = owner.components_;
      auto held = [c](const std::unique_ptr<Component>& p) { return p.get() == c; };
      // The owner's count of components with contact hooks must match its list, so it drops only
      // when the component is really still there.
      if (c->hasContactHooks() && std::find_if(list.begin(), list.end(), held) != list.end())
        --owner.contactComponents_;
      list.erase(std::remove_if(list.begin(), list.end(), held), list.end());
    }

    std::vector<GameObject*> objs;
    objs.swap(doomedObjects_);
    // Roots of destroyed trees only; a child of a destroyed parent goes with it.
    std::vector<GameObject*> roots;
    for (GameObject* go : objs) {
      bool underDoomed = false;
      // If a child and then its parent were destroyed, both are queued; only the parent stays as a
      // root, so the child's hooks do not run twice.
      for (GameObject* other : objs)
        if (other != go && go->transform_.isChildOf(&other->transform_)) underDoomed = true;
      if (!underDoomed && std::find(roots.begin(), roots.end(), go) == roots.end()) roots.push_back(go);
    }
    // All trees get their last hooks before any is freed, so an onDestroy can still reach objects
    // in another doomed tree.
    for (GameObject* go : roots) destroyNow(*go);
    // Every tree is listed before any of it is freed: erasing frees objects as it goes, so the
    // test for each entry must not walk parent links that may already be gone. One pass over
    // each scene's objects serves all its trees (a scene change destroys every root).
    std::vector<std::pair<Scene*, std::vector<GameObject*>>> dead;
    for (GameObject* go : roots) {
      // Takes the root out of a surviving parent's child list, which would otherwise keep a
      // pointer to freed memory.
      go->transform_.detachFromParent();
      auto scene = std::find_if(dead.begin(), dead.end(), [go](const auto& d) { return d.first == go->scene_; });
      if (scene == dead.end()) scene = dead.insert(dead.end(), {go->scene_, {}});
      std::vector<GameObject*>& tree = scene->second;
      // Trees of one scene share this list. If it already holds 5 objects, the walk begins at
      // index 5 and appends children as it goes, without going over the earlier trees again.
      size_t first = tree.size();
      tree.push_back(go);
      for (size_t i = first; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform_.children()) tree.push_back(&child->gameObject());
    }
    for (auto& d : dead) {
      std::vector<GameObject*>& tree = d.second;
      // Sorted by address for the binary search below, which keeps the single pass cheap when many
      // objects die at once.
      std::sort(tree.begin(), tree.end());
      auto& v = d.first->objects_;
      v.erase(std::remove_if(v.begin(), v.end(),
                             [&tree](const std::unique_ptr<GameObject>& p) {
                               return std::binary_search(tree.begin(), tree.end(), p.get());
                             }),
              v.end());
    }
  }
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(const std::string& name, Transform* parent) {
  // A child is made in its parent's scene, so a tree does not span two scenes.
  return createObjectIn(parent ? *parent->gameObject().scene_ : *active_, name, parent);
}

GameObject* World::createObjectIn(Scene& s, const std::string& name, Transform* parent) {
  structureChanged();
  s.objects_.push_back(std::make_unique<GameObject>(*this, name));
  GameObject* go = s.objects_.back().get();
  go->scene_ = &s;
  if (parent) go->transform_.setParent(parent, false);
  return go;
}

namespace {
// Copies the structure only, noting which copy stands for which source. Fields come later, because
// a reference may point to an object that has not been cloned yet.
GameObject* cloneTree(World& w, const GameObject& src, Transform* parent, CloneMap& map,
                      std::vector<std::pair<Component*, const Component*>>& comps) {
  GameObject* dst = w.createObject(src.name, parent);
  dst->tag = src.tag;
  dst->layer = src.layer;
  // Built inactive so no hook runs before every field is copied.
  dst->setActive(false);
  dst->transform().localPosition = src.transform().localPosition;
  dst->transform().localRotation = src.transform().localRotation;
  dst->transform().localScale = src.transform().localScale;
  map[&src] = dst;
  for (auto& c : src.components()) {
    if (c->destroyPending()) continue;
    Component* copy = dst->addComponent(c->typeInfo());
    copy->setEnabled(c->enabled());
    comps.emplace_back(copy, c.get());
  }
  for (Transform* t : src.transform().children()) {
    GameObject* child = cloneTree(w, t->gameObject(), &dst->transform(), map, comps);
    // No hook runs yet, because the copied root is still inactive. The root itself is left for
    // instantiate to switch on.
    if (t->gameObject().activeSelf()) child->setActive(true);
  }
  return dst;
}
}  // namespace

GameObject* World::instantiate(const GameObject& original, Transform* parent) {
  CloneMap map;
  std::vector<std::pair<Component*, const Component*>> comps;
  GameObject* root = cloneTree(*this, original, nullptr, map, comps);
  // The whole tree exists by now, so a field that refers to a later sibling finds its copy in the
  // map.
  for (auto& [dst, src] : comps)
    for (auto& f : dst->typeInfo().fields) f.copy(*dst, *src, map);
  // Called once every component has its fields, and before activation can run awake.
  for (auto& [dst, src] : comps) dst->onCloned(*src);
  if (parent) {
    root->transform_.setParent(parent, false);
    // The copy was built without a parent and so in the active scene; it has to follow its new
    // parent's scene.
    moveToScene(*root, *parent->gameObject().scene_);
  }
  // Last, so awake and onEnable see the final fields and parent.
  if (original.activeSelf()) root->setActive(true);
  return root;
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  CloneMap map;
  std::vector<std::pair<Component*, const Component*>> comps;
  GameObject* root = cloneTree(*this, original, nullptr, map, comps);
  for (auto& [dst, src] : comps)
    for (auto& f : dst->typeInfo().fields) f.copy(*dst, *src, map);
  for (auto& [dst, src] : comps) dst->onCloned(*src);
  if (parent) {
    root->transform_.setParent(parent, false);
    moveToScene(*root, *parent->gameObject().scene_);
  }
  // Set after parenting, so the parent's transform cannot shift the requested placement, and
  // before activation, so awake already sees it.
  root->transform_.setPosition(position);
  root->transform_.setRotation(rotation);
  if (original.activeSelf()) root->setActive(true);
  return root;
}

void World::moveToScene(GameObject& go, Scene& target) {
  Scene* from = go.scene_;
  if (from == &target) return;
  // The running lists follow scene order, so moving objects makes them stale even though the same
  // components run.
  runningChanged();
  structureChanged();
  std::vector<std::unique_ptr<GameObject>> moving;
  auto& v = from->objects_;
  // The test must hold for go itself as well as its descendants. Moving the owners out leaves null
  // entries, hence the null check here and the clean-up after the loop.
  for (auto& p : v)
    if (p && p->transform_.isChildOf(&go.transform_)) moving.push_back(std::move(p));
  v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
  for (auto& p : moving) {
    p->scene_ = &target;
    target.objects_.push_back(std::move(p));
  }
}

// Takes the whole tree along. A child is first detached, since staying under its parent would tie
// it to a tree in another scene.
void World::dontDestroyOnLoad(GameObject& go) {
  if (go.transform_.parent()) {
    log_.warning("DontDestroyOnLoad only works for root objects; \"" + go.path() + "\" was detached from its parent");
    go.transform_.setParent(nullptr, true);
  }
  moveToScene(go, *keepAlive_);
}

// Returns the first match in scene and object order. Only the object's active state is tested, so
// a disabled component on an active object can be returned.
Component* World::findObjectOfType(const TypeInfo& type, bool includeInactive) const {
  for (Scene* s : loadedScenes())
    for (auto& go : s->objects())
      if (!go->destroyPending() && (includeInactive || go->activeInHierarchy()))
        if (Component* c = go->getComponent(type)) return c;
  return nullptr;
}

// When both scenes have an object at this path, the one in the active scene is returned.
GameObject* World::find(const std::string& path) const {
  for (Scene* s : loadedScenes())
    if (GameObject* go = s->find(path)) return go;
  return nullptr;
}

}  // namespace engine
