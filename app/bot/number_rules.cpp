/*
 * Predicts, without running the physics, what one track object does to the number. meet gives the
 * resulting value, or nothing where the run fails; contactAfter then takes the values before and
 * after and gives the box the number carries onward. No state is kept, so a chain of objects is
 * worked out by passing each result into the next call.
 */
#include "app/bot/number_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time.h"
#include "player/number.h"
#include "track/pop_scales.h"

namespace bot {

namespace {

// A blade takes one from the number every tenth physics step of contact.
constexpr int kStepsPerCut = 10;
// The number's contact box is this deep along the track.
constexpr float kNumberDepth = 0.5f;

int clampedInt(double v) {
  if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Cuts a blade makes while the number runs through its volume.
int cutsWhilePassing(const TrackItem& blade, float forwardSpeed) {
  // The cap of 2 matters because a blade's box may span its whole travel. A box 3 deep counts as 2
  // + 0.5 = 2.5; at 0.1 per step that is 25 steps, and 2.5 rounds up to 3 cuts.
  float depth = std::min(blade.box.z1 - blade.box.z0, 2.0f) + kNumberDepth;
  // The floor of 0.01 keeps a standing number from dividing by zero.
  float steps = depth / std::max(forwardSpeed * static_cast<float>(engine::Time::kFixedDeltaTime), 0.01f);
  return std::max(1, static_cast<int>(std::ceil(steps / kStepsPerCut)));
}

}  // namespace

std::optional<int> meet(int number, const TrackItem& item, float forwardSpeed) {
  switch (item.kind) {
    case Kind::Gate:
      if (item.adds) return clampedInt(static_cast<double>(number) + item.value);
      // Equality fails too: 5 at a gate that takes 5 has nothing left.
      if (item.value >= number) return std::nullopt;
      return number - item.value;
    case Kind::Multiply: {
      int v = track::multiplyTruncated(number, item.factor);
      if (v <= 0) return std::nullopt;
      return v;
    }
    case Kind::Loose:
      if (item.value > number) return std::nullopt;  // solid: a crash
      return clampedInt(static_cast<double>(number) + item.value);
    case Kind::BonusAdd:
      // Here the flag picks between a sum and a product, not between adding and subtracting as at
      // a gate.
      if (item.adds) return clampedInt(static_cast<double>(number) + item.value);
      return clampedInt(static_cast<double>(number) * item.factor);
    case Kind::BonusMultiply:
      return clampedInt(static_cast<double>(number) * item.factor);
    case Kind::Cutter: {
      int left = number - cutsWhilePassing(item, forwardSpeed);
      if (left <= 0) return std::nullopt;
      return left;
    }
    case Kind::Wall:
      if (item.value >= number) return std::nullopt;
      return number - item.value;
    case Kind::FallOff:
    case Kind::HoleEdge:
      return std::nullopt;
    default:
      return number;
  }
}

ContactSize contactAfter(const TrackItem& item, int before, int after, ContactSize now) {
  ContactSize next = now;
  next.baseHalfWidth = std::max(now.baseHalfWidth, player::Number::contactWidthFor(after).width * 0.5f);
  switch (item.kind) {
    case Kind::Gate:
      if (item.adds) next.scale = track::additionPopScale(after);
      break;
    case Kind::Loose:
      next.scale = track::additionPopScale(after);
      break;
    case Kind::Multiply:
    case Kind::BonusAdd:
    case Kind::BonusMultiply:
      // Sized from the number before the product, where the additions above use the number after.
      next.scale = track::multiplicationPopScale(before);
      break;
    default:
      break;
  }
  return next;
}

}  // namespace bot
