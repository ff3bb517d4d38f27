#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks in a fixed
// order; see World for the frame order and GameObject for activation.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
struct TypeInfo;

class Component : public Object {
 public:
  ~Component() override = default;

  // Lifecycle hooks, in the order they first run.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Contact hooks, delivered after each physics step.
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerStay(Collider& other) {}
  virtual void onTriggerExit(Collider& other) {}
  virtual void onCollisionEnter(const Collision& c) {}
  virtual void onCollisionStay(const Collision& c) {}
  virtual void onCollisionExit(const Collision& c) {}
  // The app went to the background (true: focus lost, minimised, page hidden) or came back.
  // While it is away no frame runs: game time, physics, routines and tweens wait, sound pauses.
  virtual void onApplicationPause(bool paused) {}
  // After a copy of a template object is made: the copy's fields are already set from the source.
  virtual void onCloned(const Component& source) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(const std::string& t) const { return tag() == t; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Reflection: the table registered for this component's type.
  const TypeInfo& typeInfo() const { return *type_; }
  // Whether the type overrides a contact or trigger hook (physics skips the others).
  bool hasContactHooks() const;
  bool hasOperation(const std::string& op) const;
  // Calls a registered operation; args is null, one value or an array. Throws on unknown names.
  nlohmann::json callOperation(const std::string& op, const nlohmann::json& args = nullptr);

  // Routines owned by this component: they end when it is destroyed or its object is deactivated.
  RoutineId startRoutine(Routine r);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Delayed calls of registered operations by name.
  void invoke(const std::string& op, double delaySeconds);
  void invokeRepeating(const std::string& op, double delaySeconds, double repeatSeconds);
  void cancelInvoke(const std::string& op);
  void cancelInvoke();
  bool isInvoking(const std::string& op) const;

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class GameObject;
  friend class World;
  friend class SceneLoader;
  friend class Lifecycle;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // onEnable ran and onDisable has not
  bool started_ = false;
  bool destroyPending_ = false;
};

}  // namespace engine
