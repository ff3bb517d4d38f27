#pragma once
// A component that writes every hook it receives to a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace test {

struct Journal {
  std::vector<std::string> lines;
  void add(const std::string& who, const char* hook) { lines.push_back(who + "." + hook); }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
};

class Recorder : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Recorder";
  Journal* journal = nullptr;
  std::string label;
  int calls = 0;

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void Ping() {
    ++calls;
    note("Ping");
  }

  static void reflect(engine::TypeBuilder<Recorder>& b) {
    b.field("label", &Recorder::label).op("Ping", &Recorder::Ping);
  }

 private:
  void note(const char* hook) {
    if (journal) journal->add(label.empty() ? name() : label, hook);
  }
};

// Builds an object with a Recorder attached while the object is switched off, so the journal
// sees the created and enabled hooks when the object is switched on.
inline Recorder* addRecorder(engine::World& w, Journal& j, const std::string& name, engine::Transform* parent = nullptr,
                             bool active = true) {
  engine::GameObject* go = w.createObject(name, parent);
  go->setActive(false);
  auto* r = go->addComponent<Recorder>();
  r->journal = &j;
  r->label = name;
  if (active) go->setActive(true);
  return r;
}

}  // namespace test
