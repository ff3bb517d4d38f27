#pragma once
// A diagnostic frame-rate display on a text object.
#include "engine/engine.h"

namespace TestingEnviroment {

class FPSTest : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FPSTest";

  float updateInterval = 0.5f;

  void start() override;
  void update() override;
  static void reflect(engine::TypeBuilder<FPSTest>& b);

 private:
  double accum_ = 0;
  int frames_ = 0;
  double timeLeft_ = 0;
};

}  // namespace TestingEnviroment
