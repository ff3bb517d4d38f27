/*
 * Steers the number by planning over a snapshot of the track and playing the result as finger
 * drags. beforeFrame reads the number each frame and the track layout once, finds the row ahead
 * and asks planAim for a lane. planAim tries each candidate lane through step, which simulates one
 * row and calls walk for the rows after it, so the two recurse until the lookahead ends. The
 * chosen aim is kept until the row or the number's value changes, and steerTo turns it into a
 * drag. Aims are the x of the contact box centre, not of the root.
 */
#include "app/bot/level_bot.h"

#include <algorithm>
#include <cmath>

#include "app/bot/number_rules.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "player/jump_animation.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/trigger_controller.h"

namespace bot {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kJumpRiseSeconds = 1;  // the rise of a jump, before it falls back
constexpr float kLongJumpHeight = 20;
constexpr float kNumberHeight = 1.4f;
constexpr float kSameAim = 0.1f;        // aims closer than this are one
constexpr float kEdgeRoom = 0.3f;       // room left beside an object passed by
constexpr float kRoomy = 0.25f;         // less than this beside an object passed by is a close shave
constexpr int kDragOverheadFrames = 2;  // the press and the release of a drag move nothing
constexpr float kGroundStep = 1.0f;     // how finely the ground under a path is probed

// How far a jump carries the number: the rise is a tween of kJumpRiseSeconds while gravity keeps
// pulling the body, which then falls back already that fast (h = g t^2 / 2 + g R t). A tenth is
// kept back, so a landing the bot counts on is one it makes.
float airborneDistance(float height, float speed) {
  const float v0 = kGravity * kJumpRiseSeconds;
  // Time to fall back, from the positive root of the fall equation. Height 1 gives about 0.10 s,
  // so at speed 10 the result is 0.9 * 10 * 1.10, about 9.9 units; height 20 gives about 1.25 s
  // and 20.3 units.
  const float fall = (-v0 + std::sqrt(v0 * v0 + 2 * kGravity * std::max(height, 0.f))) / kGravity;
  return 0.9f * speed * (kJumpRiseSeconds + fall);
}

}  // namespace

// Empty only when the scene has no mover; a missing number, box, value or jump component leaves
// the defaults of NumberView in place.
std::optional<NumberView> readNumber(engine::World& world) {
  auto* mover = world.findObjectOfType<player::ObjectMover>(true);
  if (!mover) return std::nullopt;
  engine::GameObject& go = mover->gameObject();
  NumberView n;
  engine::Vec3 p = go.transform().position();
  n.x = p.x;
  n.y = p.y;
  n.z = p.z;
  if (auto* number = go.getComponent<player::Number>())
    if (engine::BoxCollider* box = number->AllNumberCollider.get()) {
      engine::Bounds b = box->bounds();
      n.boxOffset = b.center.x - p.x;
      n.halfWidth = b.size.x * 0.5f;
      n.halfDepth = b.size.z * 0.5f;
    }
  if (auto* v = go.getComponent<player::NumberValue>()) n.value = v->Value;
  n.scale = std::fabs(go.transform().lossyScale().x);
  n.forwardSpeed = mover->moveSpeed;
  n.sensitivity = mover->speed;
  n.left = mover->SwapLeftLimit;
  n.right = mover->SwapRightLimit;
  const auto* rules = go.getComponent<track::TriggerController>();
  n.steering = mover->isActiveAndEnabled() && !(rules && (rules->Iscomplete || rules->IsFail));
  if (auto* jump = go.getComponent<player::JumpAnimation>()) n.jumpHeight = jump->jumpHeight;
  return n;
}

// Survival comes first, then value, then clearance, then the least sideways movement. Equal scores
// are not better, so the candidate tried first wins a tie.
bool LevelBot::Score::better(const Score& o) const {
  if (alive != o.alive) return alive;
  if (value != o.value) return value > o.value;
  if (roomy != o.roomy) return roomy;
  return moves < o.moves;
}

void LevelBot::readLayout(engine::World& world) {
  track_ = readTrack(world);
  rows_ = trackRows(track_);
  choices_ = choiceRows(track_, rows_);
  choiceOfRow_.assign(rows_.size(), -1);
  // The inverse of ChoiceRow::row, so that candidates can find a row's entry in the options' line.
  for (size_t c = 0; c < choices_.size(); ++c) choiceOfRow_[static_cast<size_t>(choices_[c].row)] = static_cast<int>(c);
  ending_ = endingZ(track_);
  read_ = true;
}

std::pair<float, float> LevelBot::limitsAt(float z, const NumberView& n) const {
  bool inZoneNow = false;
  for (const TrackItem& t : track_) {
    if (t.kind != Kind::Limit) continue;
    if (t.box.z0 <= z && z <= t.box.z1) return {t.left, t.right};
    // The number stands in a zone that does not reach z, so the mover's present limits will not
    // hold there and the defaults are used instead.
    if (t.box.z0 <= n.z && n.z <= t.box.z1) inZoneNow = true;
  }
  if (inZoneNow) return {-player::ObjectMover::kDefaultLimit, player::ObjectMover::kDefaultLimit};
  return {n.left, n.right};
}

bool LevelBot::supported(float x0, float x1, float zFrom, float zTo) const {
  for (float z = zFrom;; z += kGroundStep) {
    // Clamping makes the far end itself a probe: from 0 to 2.5 the probes are at 0, 1, 2 and 2.5.
    // Each needs ground under the left, middle and right x, with its top between -1 and 0.6.
    z = std::min(z, zTo);
    for (float x : {x0, (x0 + x1) * 0.5f, x1}) {
      bool under = false;
      for (const TrackItem& t : track_)
        if ((t.kind == Kind::Ground || t.kind == Kind::Ride) && t.box.y1 > -1.0f && t.box.y1 < 0.6f && t.box.x0 <= x &&
            x <= t.box.x1 && t.box.z0 <= z && z <= t.box.z1) {
          under = true;
          break;
        }
      if (!under) return false;
    }
    if (z >= zTo) return true;
  }
}

bool LevelBot::hazard(float x0, float x1, float zFrom, float zTo, float y) const {
  for (const TrackItem& t : track_)
    if ((t.kind == Kind::FallOff || t.kind == Kind::HoleEdge) && t.box.coversX(x0, x1) && t.box.coversZ(zFrom, zTo) &&
        t.box.y0 < y + kNumberHeight && y < t.box.y1)
      return true;
  return false;
}

std::vector<float> LevelBot::candidates(size_t row, float halfWidth, float offset, float prevAim,
                                        const NumberView& n) const {
  std::vector<float> raw;
  const Row& r = rows_[row];
  int choice = choiceOfRow_[row];
  // A lane given by the line is the only candidate here, so the search cannot trade it for a
  // better one. An index past the last lane is cut to the last.
  if (choice >= 0 && static_cast<size_t>(choice) < options_.line.size() &&
      options_.line[static_cast<size_t>(choice)] >= 0) {
    const ChoiceRow& c = choices_[static_cast<size_t>(choice)];
    raw.push_back(
        c.lanes[std::min(static_cast<size_t>(options_.line[static_cast<size_t>(choice)]), c.lanes.size() - 1)]);
  } else {
    // Going straight on is tried first and so wins ties; then come the middle of each object and a
    // lane just clear of it on either side.
    raw.push_back(prevAim);
    for (int i : r.items) {
      const Box& b = track_[static_cast<size_t>(i)].box;
      raw.push_back(b.centreX());
      raw.push_back(b.x0 - halfWidth - kEdgeRoom);
      raw.push_back(b.x1 + halfWidth + kEdgeRoom);
    }
  }
  auto [left, right] = limitsAt((r.z0 + r.z1) * 0.5f, n);
  std::vector<float> out;
  for (float a : raw) {
    // The limits hold for the root while aims are box centres, hence the offset taken off and put
    // back. With offset 0.5 and a right limit of 7.6, an aim of 9 becomes 8.1.
    float clamped = std::clamp(a - offset, std::min(left, right), std::max(left, right)) + offset;
    if (std::none_of(out.begin(), out.end(), [&](float o) { return std::fabs(o - clamped) < kSameAim; }))
      out.push_back(clamped);
  }
  return out;
}

LevelBot::Score LevelBot::walk(const NumberView& n, size_t row, size_t end, int value, ContactSize size, float prevAim,
                               float prevZ, float airborneUntil, float moves, bool roomy) const {
  const float hw = size.halfWidth();
  if (row >= end) {
    // After the last row weighed: the way on to the ending must hold the number.
    Score s{true, value, roomy, moves};
    // Checked only when the plan reaches the end of the track and the number is on the ground; a
    // lookahead that stops earlier says nothing about the ending.
    if (row >= rows_.size() && ending_ && prevZ < *ending_ && prevZ >= airborneUntil &&
        (!supported(prevAim - hw * 0.5f, prevAim + hw * 0.5f, prevZ, *ending_) ||
         hazard(prevAim - hw, prevAim + hw, prevZ, *ending_, 0)))
      s.alive = false;
    return s;
  }
  // Lower than any failed score from step, so even a row where every lane fails returns one of its
  // real results.
  Score best{false, -2000000, false, 0};
  for (float aim : candidates(row, hw, n.boxOffset, prevAim, n)) {
    Score s = step(n, row, end, aim, value, size, prevAim, prevZ, airborneUntil, moves, roomy);
    if (s.better(best)) best = s;
  }
  return best;
}

LevelBot::Score LevelBot::step(const NumberView& n, size_t row, size_t end, float aim, int value, ContactSize size,
                               float prevAim, float prevZ, float airborneUntil, float moves, bool roomy) const {
  const Row& r = rows_[row];
  const float speed = std::max(n.forwardSpeed, 1.f);
  const float shift = std::fabs(aim - prevAim);
  // Time left for the sideways move once the drag's idle frames are taken off. A row 10 units
  // ahead at speed 10 and 60 frames a second leaves about 0.97 s, enough for 19 units at a lateral
  // speed of 20.
  const float seconds = (r.z0 - prevZ) / speed - static_cast<float>(frameTime_) * kDragOverheadFrames;
  // The row index makes a later failure score higher: failing at row 4 gives -999996, at row 2
  // -999998. When every path fails, the bot still takes the one that lasts longest.
  const Score failed{false, static_cast<int>(row) - 1000000, false, moves + shift};
  if (shift >= kSameAim && shift > options_.lateralSpeed * std::max(seconds, 0.f)) return failed;
  // The way to the row: ground under the lane, nothing to fall through.
  float hw = size.halfWidth();
  // Where the sideways move ends: a shift of 4 at lateral speed 20 and forward speed 10 takes 2
  // units of track.
  const float moveZ = std::min(prevZ + shift / options_.lateralSpeed * speed, r.z0);
  if (prevZ >= airborneUntil) {
    // During the move the whole span between both lanes must be free of hazards, after it only the
    // new lane up to the row's far end. A number still in the air skips these checks.
    const float sweep0 = std::min(aim, prevAim) - hw, sweep1 = std::max(aim, prevAim) + hw;
    if (hazard(sweep0, sweep1, prevZ, moveZ, 0) || hazard(aim - hw, aim + hw, moveZ, r.z1, 0)) return failed;
    if (!supported(aim - hw * 0.5f, aim + hw * 0.5f, moveZ, r.z1)) return failed;
  }
  // Objects met in z order; a number that grows on one may reach its neighbours at the same z.
  std::vector<int> items = r.items;
  // Each meeting changes the value the next one starts from, so the order along the track decides
  // the result.
  std::sort(items.begin(), items.end(), [&](int a, int b) {
    return track_[static_cast<size_t>(a)].box.z0 < track_[static_cast<size_t>(b)].box.z0;
  });
  std::vector<bool> met(items.size(), false);
  int v = value;
  float airborne = airborneUntil;
  // Another pass runs whenever the number has grown wider, since it may now touch objects passed
  // over before. The met flags count each object once, which also ends the loop.
  for (bool again = true; again;) {
    again = false;
    for (size_t k = 0; k < items.size(); ++k) {
      const TrackItem& t = track_[static_cast<size_t>(items[k])];
      // The box is narrowed by 0.02 on each side, so objects that merely share an edge with it are
      // not met.
      if (met[k] || !t.box.coversX(aim - hw + 0.02f, aim + hw - 0.02f)) continue;
      met[k] = true;
      // Tests the airborne range the row was entered with, so a jump met in this row only affects
      // the rows after it.
      if (t.box.z0 < airborneUntil && n.jumpHeight >= kLongJumpHeight) continue;  // flown over
      if (t.kind == Kind::Jump)
        airborne = std::max(airborne, t.box.z1 + airborneDistance(t.longJump ? kLongJumpHeight : n.jumpHeight, speed));
      std::optional<int> next = meet(v, t, speed);
      if (!next) return failed;
      ContactSize grown = contactAfter(t, v, *next, size);
      v = *next;
      if (grown.halfWidth() > hw + 0.01f) again = true;
      size = grown;
      hw = size.halfWidth();
    }
  }
  for (size_t k = 0; k < items.size(); ++k)
    if (!met[k] && track_[static_cast<size_t>(items[k])].box.coversX(aim - hw - kRoomy, aim + hw + kRoomy))
      roomy = false;
  return walk(n, row + 1, end, v, size, aim, r.z1, airborne, moves + shift, roomy);
}

float LevelBot::planAim(const NumberView& n, size_t row) {
  const float box = n.x + n.boxOffset;
  const size_t end = std::min(rows_.size(), row + static_cast<size_t>(std::max(options_.lookahead, 1)));
  // A height above 0.3 counts as being in the air; otherwise the limit lies far behind the number,
  // so the ground checks apply.
  const float airborne = n.y > 0.3f ? n.z + airborneDistance(n.jumpHeight, std::max(n.forwardSpeed, 1.f)) : -1e9f;
  // Dividing by the scale gives the unscaled half width: 1 at scale 2 becomes 0.5. The floor of
  // 0.01 prevents a division by zero.
  const ContactSize size{n.halfWidth / std::max(n.scale, 0.01f), n.scale};
  float bestAim = box;
  Score best{false, -3000000, false, 0};
  for (float aim : candidates(row, n.halfWidth, n.boxOffset, box, n)) {
    Score s = step(n, row, end, aim, n.value, size, box, n.z + n.halfDepth, airborne, 0, true);
    if (s.better(best)) {
      best = s;
      bestAim = aim;
    }
  }
  return bestAim;
}

void LevelBot::steerIntoFinish(engine::World& world, const NumberView& n) {
  // Past the last row: into the finish, which may stand in one place (a finish number).
  const TrackItem* finish = nullptr;
  for (const TrackItem& t : track_)
    if ((t.kind == Kind::FinishNumber || t.kind == Kind::Ending || t.kind == Kind::FinishBlock) && t.box.z0 > n.z &&
        (!finish || t.box.z0 < finish->box.z0))
      finish = &t;
  const float box = n.x + n.boxOffset;
  // No drag is needed when the whole box already fits within the finish's width.
  if (!finish || (finish->box.x0 <= box - n.halfWidth && box + n.halfWidth <= finish->box.x1)) return;
  auto [left, right] = limitsAt(finish->box.z0, n);
  steerTo(world, n,
          std::clamp(finish->box.centreX() - n.boxOffset, std::min(left, right), std::max(left, right)) + n.boxOffset,
          finish->box.z0);
}

void LevelBot::steerTo(engine::World& world, const NumberView& n, float aim, float z) {
  const float dxWorld = aim - (n.x + n.boxOffset);
  // Leaves tiny errors alone, so the bot does not keep dragging around its aim, and keeps a zero
  // sensitivity out of the division below.
  if (std::fabs(dxWorld) < kSameAim * 0.5f || n.sensitivity <= 0) return;
  // Spreads the drag so the number stays within the lateral speed. Moving 3.1 units at 20 per
  // second and 60 frames a second takes 10 frames, and at 0.01 units per pixel it is 310 pixels.
  const int frames =
      std::max(1, static_cast<int>(std::ceil(std::fabs(dxWorld) / (options_.lateralSpeed * frameTime_))));
  const float pixels = dxWorld / n.sensitivity;
  world.input().scriptDrag(pixels, 0, frames);
  path_.push_back({world.time().time, aim, z, pixels, frames});
}

void LevelBot::beforeFrame(engine::World& world) {
  // A frame without elapsed time keeps the last known length, since steerTo divides by it.
  if (world.time().unscaledDeltaTime > 0) frameTime_ = world.time().unscaledDeltaTime;
  std::optional<NumberView> n = readNumber(world);
  if (!n || !n->steering) return;
  // Read once, on the first frame that can be steered, and never refreshed; a different track
  // needs a new bot.
  if (!read_) readLayout(world);
  if (world.input().scripting()) return;  // the last drag is still under way
  // The first row the number has not yet left behind.
  size_t row = 0;
  while (row < rows_.size() && rows_[row].z1 <= n->z - n->halfDepth) ++row;
  if (row >= rows_.size()) {
    steerIntoFinish(world, *n);
    return;
  }
  // The distance covered while a drag's press and release move nothing. Closer to the row than
  // this, no new plan is made, as a drag could no longer take effect in time.
  const float commit = n->forwardSpeed * static_cast<float>(frameTime_) * kDragOverheadFrames;
  const bool arriving = rows_[row].z0 - (n->z + n->halfDepth) <= commit;
  // A plan depends on the row and the value, so it is redone only when one of them changes, not on
  // every frame.
  if (!arriving && (aimRow_ != row || aimValue_ != n->value)) {
    aim_ = planAim(*n, row);
    aimRow_ = row;
    aimValue_ = n->value;
  }
  // The stored aim was made for another row and must not be used for this one.
  if (aimRow_ != row) return;
  // Reached on every frame without a running drag, so any remaining error is corrected by a
  // further drag.
  steerTo(world, *n, aim_, rows_[row].z0);
}

}  // namespace bot
