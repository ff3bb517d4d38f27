#pragma once
// Generators that lay copies of an object out in a shape when they first run: a ring in the x-y
// plane that does not follow its spinning spawner, a spiral, and a ring of rings in the x-z plane.
// Positions are world positions around the world's origin, as the shapes were designed; an object
// that should stand elsewhere moves its generator (and the copies under it) afterwards.
#include "engine/engine.h"

namespace scenery {

class SparrowShapeSpawn : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SparrowShapeSpawn";

  engine::Ref<engine::GameObject> objectPrefab;
  int spawnCount = 10;
  float radius = 5;
  float rotationSpeed = 10;

  void start() override;
  void update() override;
  static void reflect(engine::TypeBuilder<SparrowShapeSpawn>& b) {
    b.field("objectPrefab", &SparrowShapeSpawn::objectPrefab)
        .field("spawnCount", &SparrowShapeSpawn::spawnCount)
        .field("radius", &SparrowShapeSpawn::radius)
        .field("rotationSpeed", &SparrowShapeSpawn::rotationSpeed);
  }
};

class SpiralGenerator : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SpiralGenerator";
  static constexpr float kStartAngleRadians = 360;

  engine::Ref<engine::GameObject> objectToClone;
  int numCopies = 50;
  float radiusIncrement = 0.1f;
  float rotationSpeed = 5;

  void start() override;
  static void reflect(engine::TypeBuilder<SpiralGenerator>& b) {
    b.field("objectToClone", &SpiralGenerator::objectToClone)
        .field("numCopies", &SpiralGenerator::numCopies)
        .field("radiusIncrement", &SpiralGenerator::radiusIncrement)
        .field("rotationSpeed", &SpiralGenerator::rotationSpeed);
  }
};

class NumberCircleGenerator : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NumberCircleGenerator";

  engine::Ref<engine::GameObject> objectToCopy;
  int numberOfArms = 5;
  int copiesPerArm = 10;
  float armLength = 2;

  void start() override;
  static void reflect(engine::TypeBuilder<NumberCircleGenerator>& b) {
    b.field("objectToCopy", &NumberCircleGenerator::objectToCopy)
        .field("numberOfArms", &NumberCircleGenerator::numberOfArms)
        .field("copiesPerArm", &NumberCircleGenerator::copiesPerArm)
        .field("armLength", &NumberCircleGenerator::armLength);
  }
};

}  // namespace scenery
