#pragma once
// Placeholder until the tween system lands.
namespace engine {
class World;
class TweenManager {
 public:
  explicit TweenManager(World& world) : world_(world) {}
  void advance(float scaledDt, float unscaledDt) {}
 private:
  World& world_;
};
}  // namespace engine
