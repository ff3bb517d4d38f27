#pragma once
// The rig of the straight-path levels: eases between side views during the run, and either pins
// itself to the target with a fixed offset (straight path) or eases along z after it.
#include "engine/engine.h"

namespace cameras {

class CameraFollowForward : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CameraFollowForward";
  // From this level index on the path is straight.
  static constexpr int kFirstStraightLevel = 10;
  static constexpr float kOrignalHeight = 8.3f;

  static constexpr engine::InstanceSlot<CameraFollowForward> Instance{};

  engine::Ref<engine::GameObject> target, targetnew, TargetNew;
  float sideposleft = 0, sideposright = 0;
  bool IsLeft = false, IsRight = false, IsOrignal = false;
  engine::Quat OrignalRot;
  engine::Vec3 offsetnew;
  engine::Vec3 OffsetNew;
  bool IsStraightPath = false;
  float Left = -7.6f, Right = 7.6f;
  float smoothSpeed = 0.125f;
  engine::Vec3 CamOrigPos, TargetlastPos;

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

  static void reflect(engine::TypeBuilder<CameraFollowForward>& b);

 private:
  bool playing() const;
  void easeToOrignal(float f);
};

// The data of a camera-limit zone.
class CameraLimitValues : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CameraLimitValues";
  float left = 0, right = 0, ValOffset = 0;
  static void reflect(engine::TypeBuilder<CameraLimitValues>& b) {
    b.field("left", &CameraLimitValues::left)
        .field("right", &CameraLimitValues::right)
        .field("ValOffset", &CameraLimitValues::ValOffset);
  }
};

}  // namespace cameras
