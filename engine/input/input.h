#pragma once
// Placeholder until touch input lands.
namespace engine {
class Input {
 public:
  void beginFrame() {}
};
}  // namespace engine
