#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

class Scene;
class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Activation runs created/enabled hooks down the tree; deactivation runs disabled hooks.
  void setActive(bool on);
  bool destroyPending() const { return destroyPending_; }
  // True while the object's components and children wait to be built at its first activation
  // (a scene entry marked "deferred").
  bool contentPending() const { return static_cast<bool>(pendingContent_); }
  // Builds that content now, if it still waits.
  void buildPendingContent();

  template <class T>
  T* addComponent();
  Component* addComponent(const TypeInfo& type);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  Component* getComponent(const TypeInfo& type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // How many of them have a type with a contact or trigger hook: physics passes the others by.
  uint32_t contactComponents() const { return contactComponents_; }

  // Finds a descendant by a path of names separated by '/'.
  GameObject* findChild(const std::string& path) const;
  // The path of names from the scene root, for messages and dumps.
  std::string path() const;

 private:
  friend class World;
  friend class SceneLoader;
  friend class Scene;
  friend class Lifecycle;
  Component* attach(std::unique_ptr<Component> c, const TypeInfo& type);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* world_;
  Scene* scene_ = nullptr;
  Transform transform_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t contactComponents_ = 0;
  std::function<void()> pendingContent_;
};

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (auto& c : components_)
    if (!c->destroyPending_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        out.push_back(t);
        if (firstOnly) return;
      }
  for (Transform* ch : transform_.children()) {
    ch->gameObject().collectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (auto* c = t->gameObject().template getComponent<T>()) return c;
  return nullptr;
}

// Switches the object on or off when the handle names one; an empty handle is left alone.
inline void setActiveIfSet(const Ref<GameObject>& go, bool on) {
  if (go) go->setActive(on);
}

}  // namespace engine
