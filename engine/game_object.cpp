/*
 * Holds an object's own switch, its components and any content still waiting to be built, and
 * tells the world when a change affects what should run. Being active is worked out from the
 * switches up the tree rather than stored, so setActive compares the answer before and after and
 * starts or stops the tree only when it differs.
 */
#include "engine/game_object.h"

#include "engine/scene.h"
#include "engine/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world), transform_(this) {}

GameObject::~GameObject() {
  markDead();
  // Components go first: their destructors may still look at the object.
  components_.clear();
  contactComponents_ = 0;
}

bool GameObject::activeInHierarchy() const {
  // An object without a scene, or in an asset scene, is never active.
  if (!activeSelf_ || !scene_ || scene_->isAssetScene()) return false;
  for (const Transform* t = transform_.parent(); t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::buildPendingContent() {
  if (!pendingContent_) return;
  // Taken out and cleared before the call, so a build that comes back here finds nothing pending.
  std::function<void()> build = std::move(pendingContent_);
  pendingContent_ = nullptr;
  build();
}

void GameObject::setActive(bool on) {
  if (on == activeSelf_) return;
  // Built while still switched off, so nothing in it runs before its references are resolved.
  if (on && pendingContent_) {
    buildPendingContent();
    // The build may itself have switched the object on or marked it for destruction.
    if (on == activeSelf_ || destroyPending_) return;
  }
  // Under an inactive parent both answers are false: the switch is stored and no hooks run.
  bool was = activeInHierarchy();
  activeSelf_ = on;
  bool now = activeInHierarchy();
  if (was && !now)
    world_->deactivateTree(*this);
  else if (!was && now)
    world_->activateTree(*this);
}

Component* GameObject::attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  c->owner_ = this;
  c->type_ = &type;
  if (c->hasContactHooks()) ++contactComponents_;
  components_.push_back(std::move(c));
  world_->structureChanged();
  return components_.back().get();
}

Component* GameObject::addComponent(const TypeInfo& type) {
  if (!type.create) throw std::invalid_argument("component type " + type.name + " cannot be created");
  Component* c = attach(type.create(), type);
  if (activeInHierarchy() && !destroyPending_) {
    c->awoken_ = true;
    world_->guard(*c, "awake", [c] { c->awake(); });
    // Checked afresh because awake may have disabled the component or switched the object off.
    if (c->enabled_ && activeInHierarchy()) world_->enableComponent(*c);
  }
  return c;
}

Component* GameObject::getComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (!c->destroyPending_ && c->type_ == &type) return c.get();
  // A derived type whose table inherits from the asked one still answers to it.
  for (auto& c : components_)
    if (!c->destroyPending_ && c->type_->name == type.name) return c.get();
  return nullptr;
}

// Empty segments and "." stay in place, so "a//b" equals "a/b" and an empty path returns the
// object itself. Among children of one name the first not awaiting destruction is taken, and later
// ones are not tried if the rest of the path fails.
GameObject* GameObject::findChild(const std::string& path) const {
  const GameObject* cur = this;
  size_t pos = 0;
  while (pos <= path.size() && cur) {
    size_t slash = path.find('/', pos);
    std::string seg = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    const GameObject* next = nullptr;
    if (seg.empty() || seg == ".")
      next = cur;
    else
      for (Transform* ch : cur->transform_.children())
        if (ch->gameObject().name == seg && !ch->gameObject().destroyPending_) {
          next = &ch->gameObject();
          break;
        }
    cur = next;
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

// Siblings of the same name share a path, so it need not lead back to this object.
std::string GameObject::path() const {
  std::string p = name;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
  return p;
}

}  // namespace engine
