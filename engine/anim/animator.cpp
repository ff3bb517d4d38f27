/*
 * Moves a clock through the current state, calls the events it passes and then looks for a
 * transition. prepare runs before play, advance and onEnable use the states: it merges a newly
 * named controller file and enters a start state when there is none. The current state is held by
 * name, so adding to the states vector does not invalidate it. Events run operations that may
 * switch state or destroy the animator, so a life token and entries_, which counts state entries,
 * are checked before the work goes on.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

nlohmann::json Codec<AnimatorUpdateMode>::save(AnimatorUpdateMode m) {
  return m == AnimatorUpdateMode::UnscaledTime ? "UnscaledTime" : "Normal";
}

void Codec<AnimatorUpdateMode>::load(AnimatorUpdateMode& m, const nlohmann::json& j, LoadContext& ctx) {
  // The numbers 0 and 1 are accepted as well, but save writes the name.
  if (j == "Normal" || j == 0)
    m = AnimatorUpdateMode::Normal;
  else if (j == "UnscaledTime" || j == 1)
    m = AnimatorUpdateMode::UnscaledTime;
  else
    throw FieldError("expected \"Normal\" or \"UnscaledTime\", got " + j.dump());
}

void Animator::reflect(TypeBuilder<Animator>& b) {
  b.field("states", &Animator::states)
      .field("defaultState", &Animator::defaultState)
      .field("anyState", &Animator::anyState)
      .field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("updateMode", &Animator::updateMode)
      .field("keepStateOnDisable", &Animator::keepStateOnDisable)
      .op("Play", &Animator::play)
      .op("SetTrigger", &Animator::setTrigger)
      .op("ResetTrigger", &Animator::resetTrigger)
      .op("SetBool", &Animator::setBool)
      .op("SetFloat", &Animator::setFloat)
      .op("SetInteger", &Animator::setInteger);
}

namespace {
template <class M, class V>
V valueOr(const M& map, const std::string& name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
// Lets an exit time hold despite rounding: with exitTime 1, a normalized time of 0.9999995 is
// enough.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool Animator::getBool(const std::string& name) const { return valueOr(bools_, name, false); }
float Animator::getFloat(const std::string& name) const { return valueOr(floats_, name, 0.f); }
int Animator::getInteger(const std::string& name) const { return valueOr(ints_, name, 0); }

const AnimatorState* Animator::findState(const std::string& name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

float Animator::normalizedTime() const {
  const AnimatorState* s = findState(current_);
  if (!s) return 0;
  // A clip of no length counts as played through at once, which also avoids dividing by zero.
  return s->length > 0 ? static_cast<float>(stateTime_ / s->length) : 1.f;
}

void Animator::reportOnce(const std::string& message) {
  // The set is keyed by the whole text, so a fault met again every frame is logged once, while a
  // different message still gets through.
  if (reported_.insert(message).second) world().log().error(message);
}

void Animator::loadController() {
  std::string file = "anim/" + controller + ".json";
  std::string where = "Animator on \"" + gameObject().path() + "\": ";
  auto text = world().assets().readText(file);
  if (!text) {
    world().log().error(where + "cannot read " + file);
    return;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    world().log().error(where + file + " is not a JSON object");
    return;
  }
  try {
    LoadContext ctx;
    // The file is decoded into locals first, so a FieldError halfway through leaves the animator's
    // own states and transitions as they were.
    std::vector<AnimatorState> fileStates;
    std::vector<AnimatorTransition> fileAny;
    std::string fileDefault;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (it.key() == "states")
        Codec<std::vector<AnimatorState>>::load(fileStates, it.value(), ctx);
      else if (it.key() == "defaultState")
        Codec<std::string>::load(fileDefault, it.value(), ctx);
      else if (it.key() == "anyState")
        Codec<std::vector<AnimatorTransition>>::load(fileAny, it.value(), ctx);
      else if (it.key() != "comment")
        throw FieldError("unknown key \"" + it.key() + "\"");
    }
    // A state already present wins over one of the same name in the file. The file's anyState
    // entries go after the existing ones and are therefore tried later.
    for (auto& s : fileStates)
      if (!findState(s.name)) states.push_back(std::move(s));
    anyState.insert(anyState.end(), fileAny.begin(), fileAny.end());
    if (defaultState.empty()) defaultState = fileDefault;
  } catch (const FieldError& e) {
    world().log().error(where + file + ": " + e.what());
  }
}

void Animator::prepare() {
  if (controller != loadedController_) {
    // Noted before loading, so a file that fails is not read again on each frame.
    loadedController_ = controller;
    if (!controller.empty()) loadController();
  }
  if (!current_.empty() || states.empty()) return;
  enter(*startState(), 0);
}

const AnimatorState* Animator::startState() {
  if (states.empty()) return nullptr;
  const AnimatorState* first = defaultState.empty() ? &states.front() : findState(defaultState);
  if (!first) {
    reportOnce("Animator on \"" + gameObject().path() + "\": no default state \"" + defaultState + "\"");
    first = &states.front();
  }
  return first;
}

void Animator::enter(const AnimatorState& state, float normalizedTime) {
  current_ = state.name;
  // Converts clip lengths to seconds: 0.5 in a clip of length 2 starts at 1 second. A negative
  // start counts as 0.
  stateTime_ = std::max(0.f, normalizedTime) * state.length;
  fresh_ = true;
  // Counts re-entering the same state too, so an event that replays its own state also ends the
  // events still due.
  ++entries_;
}

void Animator::play(const std::string& state, float normalizedTime) {
  // Merges the controller's states first, so play can find them even before the animator was
  // enabled.
  prepare();
  const AnimatorState* s = state.empty() ? startState() : findState(state);
  if (!s) {
    world().log().warning("Animator on \"" + gameObject().path() + "\": no state \"" + state + "\" to play");
    return;
  }
  enter(*s, normalizedTime);
}

void Animator::callEvent(const AnimationEvent& e) {
  // Receivers are collected before the first call because an operation may add or remove
  // components; each one's token then tells whether it is still alive when its turn comes.
  std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> receivers;
  for (auto& c : gameObject().components())
    if (!c->destroyPending() && c->hasOperation(e.op)) receivers.emplace_back(c.get(), c->lifeToken());
  if (receivers.empty()) {
    world().log().error("AnimationEvent '" + e.op + "' on \"" + gameObject().path() + "\" has no receiver");
    return;
  }
  // Fetched before the calls, since a receiver may destroy this animator.
  World& w = world();
  for (auto& receiver : receivers) {
    Component* c = receiver.first;
    if (receiver.second->alive) w.guard(*c, e.op.c_str(), [&] { c->callOperation(e.op, e.arg); });
  }
}

void Animator::fireEvents(const AnimatorState& state, double from, double to, bool includeFrom) {
  if (state.events.empty()) return;
  double len = state.length;
  std::vector<std::pair<double, size_t>> due;
  auto consider = [&](double at, size_t i) {
    // The window leaves out from and includes to, so an event on the border of two frames fires
    // once. includeFrom adds the start for a state just entered, whose events at 0 would otherwise
    // be missed.
    if ((at > from || (includeFrom && at >= from)) && at <= to) due.emplace_back(at, i);
  };
  if (!state.loop || len <= 0) {
    for (size_t i = 0; i < state.events.size(); ++i)
      consider(std::clamp(static_cast<double>(state.events[i].time), 0.0, std::max(len, 0.0)), i);
  } else {
    // Each loop shifts the event times by k * len. With length 1, from 0.9 and to 2.2, loops 0 to
    // 2 put an event at 0.5 on 0.5, 1.5 and 2.5, and only 1.5 is due.
    auto firstLoop = static_cast<long long>(std::floor(from / len));
    auto lastLoop = std::min(static_cast<long long>(std::floor(to / len)), firstLoop + kMaxLoopsPerFrame);
    for (long long k = firstLoop; k <= lastLoop; ++k)
      for (size_t i = 0; i < state.events.size(); ++i)
        consider(static_cast<double>(k) * len + std::clamp(static_cast<double>(state.events[i].time), 0.0, len), i);
  }
  // Events are called in order of time; those due at the same moment keep the order they were
  // collected in.
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });

  std::shared_ptr<LifeToken> life = lifeToken();
  unsigned long long entry = entries_;
  for (auto& [at, i] : due) {
    // An event that switches state, or removes the animator, ends this clip's events.
    if (!life->alive || entries_ != entry || !isActiveAndEnabled()) return;
    callEvent(state.events[i]);
  }
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  if (!t.trigger.empty() && !triggerSet(t.trigger)) return false;
  if (!t.boolParam.empty() && getBool(t.boolParam) != t.boolValue) return false;
  if (!t.floatParam.empty()) {
    float v = getFloat(t.floatParam);
    // Both bounds are strict, and with both given the value must lie between them.
    if (t.greater && !(v > *t.greater)) return false;
    if (t.less && !(v < *t.less)) return false;
  }
  if (!t.intParam.empty() && getInteger(t.intParam) != t.intEquals) return false;
  if (t.exitTime && normalizedTime() + kTimeSlack < *t.exitTime) return false;
  return true;
}

bool Animator::take(const AnimatorTransition& t) {
  const AnimatorState* target = findState(t.to);
  if (!target) {
    reportOnce("Animator on \"" + gameObject().path() + "\": a transition from \"" + current_ + "\" goes to \"" + t.to +
               "\", which is not a state");
    return false;
  }
  // The trigger is used up only when its transition is taken. A missing target returns false
  // above, leaves the trigger set and lets the next transition be tried.
  if (!t.trigger.empty()) triggers_.erase(t.trigger);
  enter(*target, 0);
  return true;
}

void Animator::runTransitions() {
  // Skipping the current state keeps a lasting condition, such as a bool, from restarting it on
  // every frame. At most one transition is taken per call.
  for (const AnimatorTransition& t : anyState)
    if (t.to != current_ && conditionsHold(t) && take(t)) return;
  const AnimatorState* s = findState(current_);
  if (!s) return;
  for (const AnimatorTransition& t : s->transitions)
    if (conditionsHold(t) && take(t)) return;
}

void Animator::advance(double seconds) {
  prepare();
  const AnimatorState* s = findState(current_);
  if (!s) return;
  // A copy: an event's operation may change the states.
  AnimatorState state = *s;
  double from = stateTime_;
  // A negative speed holds the clock still instead of running it back.
  stateTime_ += std::max(0.0, seconds * speed * state.speed);
  bool includeFrom = fresh_;
  fresh_ = false;

  std::shared_ptr<LifeToken> life = lifeToken();
  unsigned long long entry = entries_;
  fireEvents(state, from, stateTime_, includeFrom);
  // The token is tested first because entries_ belongs to an object that may be gone. After a
  // switch made by an event, the new state's transitions wait for the next advance.
  if (!life->alive || entries_ != entry) return;
  runTransitions();
}

void Animator::onEnable() { prepare(); }

void Animator::update() {
  const Time& t = world().time();
  advance(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::onDisable() {
  if (keepStateOnDisable) return;
  // With no current state, prepare enters the start state when the animator is enabled again.
  current_.clear();
  triggers_.clear();
}

}  // namespace engine
