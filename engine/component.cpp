/*
 * Passes a component's requests on to its owner object and, through that, to the world, which
 * holds the routines and delayed calls. Operations are found by name in the type's registered
 * table, and delayed calls take the same path when they run. Whatever goes through owner_ needs it
 * set first, as it starts out null.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

// With no type table the answer is yes, so physics does not skip the component.
bool Component::hasContactHooks() const { return !type_ || type_->hasContactHooks; }

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name; }
const std::string& Component::tag() const { return owner_->tag; }

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on)
    world().enableComponent(*this);
  else
    world().disableComponent(*this);
}

// enabledState_ tells whether onEnable has run without a later onDisable; enabled_ is just the
// switch set by setEnabled.
bool Component::isActiveAndEnabled() const { return enabledState_ && !destroyPending_; }

bool Component::hasOperation(const std::string& op) const { return type_ && type_->operation(op); }

nlohmann::json Component::callOperation(const std::string& op, const nlohmann::json& args) {
  const OperationInfo* info = type_ ? type_->operation(op) : nullptr;
  if (!info) throw std::invalid_argument((type_ ? type_->name : std::string("component")) + " has no operation " + op);
  return info->call(*this, args);
}

RoutineId Component::startRoutine(Routine r) {
  // An inactive owner gets an error in the log and id 0, and the routine is dropped.
  if (!owner_->activeInHierarchy()) {
    world().log().error("Routine couldn't be started because the object " + owner_->name + " is inactive");
    return 0;
  }
  return world().routines().start(*this, std::move(r), world().time());
}

void Component::stopRoutine(RoutineId id) { world().routines().stop(id); }
void Component::stopAllRoutines() { world().routines().stopOwnedBy(this); }

void Component::invoke(const std::string& op, double delaySeconds) { invokeRepeating(op, delaySeconds, 0); }

void Component::invokeRepeating(const std::string& op, double delaySeconds, double repeatSeconds) {
  // Checked when scheduling, because callOperation would throw on an unknown name later.
  if (!hasOperation(op)) {
    world().log().error("Trying to Invoke method: " + typeInfo().name + "." + op + " couldn't be called.");
    return;
  }
  // Due times are absolute: a delay of 2 asked for at time 10 is due at 12.
  world().invokes().add(this, lifeToken(), op, world().time().time + delaySeconds, repeatSeconds,
                        [this, op] { callOperation(op); });
}

void Component::cancelInvoke(const std::string& op) { world().invokes().cancel(this, op); }
void Component::cancelInvoke() { world().invokes().cancelAll(this); }
bool Component::isInvoking(const std::string& op) const { return world().invokes().pending(this, op); }

}  // namespace engine
