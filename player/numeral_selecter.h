#pragma once
// The numeral-style panel: three cards (modern, Arabic, Hindi), the chosen one highlighted and
// ticked; a tap on a card stores the style and applies it at once.
#include <vector>

#include "engine/engine.h"

namespace player {

class ModernNumberSelecter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ModernNumberSelecter";

  struct ModernNumberData {
    engine::Ref<engine::GameObject> CardImage;         // the highlighted card
    engine::Ref<engine::GameObject> SelectButtonTick;  // the tick
  };

  std::vector<ModernNumberData> modernNumberData;  // in style order: modern, Arabic, Hindi

  // Marks the stored style's entry.
  void start() override;
  void OnClickSelectNumBtns(int index);

  static void reflect(engine::TypeBuilder<ModernNumberSelecter>& b);

 private:
  void mark(int index);
};

}  // namespace player

namespace engine {
// {"CardImage": "Path", "SelectButtonTick": "Path"}
template <>
struct Codec<player::ModernNumberSelecter::ModernNumberData> {
  using Entry = player::ModernNumberSelecter::ModernNumberData;
  static nlohmann::json save(const Entry& e);
  static void load(Entry& e, const nlohmann::json& j, LoadContext& ctx);
  static void copy(Entry& d, const Entry& s, const CloneMap& m);
  static Object* target(const Entry&) { return nullptr; }
};
}  // namespace engine
