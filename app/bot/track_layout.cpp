/*
 * Turns the active level's scene objects into a flat list of items, then finds the rows in which
 * the player has lanes to pick from. readTrack walks the hierarchy and keeps objects with a known
 * tag and an enabled box collider; trackRows groups the lane objects among them by depth, and
 * choiceRows splits those rows by x. Rows and lanes refer to items by index, so the same unchanged
 * list must be passed to each step. The row functions work on that list alone and never touch the
 * scene.
 */
#include "app/bot/track_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "game/level/level_manager.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "player/tags.h"
#include "track/cutter_anim.h"
#include "track/gate_controller.h"
#include "track/greater_number_finish.h"
#include "track/reduce_able_object.h"
#include "track/value_holders.h"

namespace bot {

namespace {

namespace tg = track::tags;

// Built once, on the first call. An object whose tag is not in the table gets no item from walk,
// and several tags share Kind::Ending because each of them ends the steering.
const std::map<std::string, Kind>& kindsByTag() {
  static const std::map<std::string, Kind> kinds = {{tg::kGate, Kind::Gate},
                                                    {tg::k2X, Kind::Multiply},
                                                    {tg::kCollectable, Kind::Loose},
                                                    {tg::kMagnet, Kind::Magnet},
                                                    {tg::kRewardedAddityion, Kind::BonusAdd},
                                                    {tg::kRewardMultiplier, Kind::BonusMultiply},
                                                    {tg::kSpeedBooster, Kind::Booster},
                                                    {tg::kSpeedIncrease, Kind::Slide},
                                                    {tg::kCutter, Kind::Cutter},
                                                    {tg::kReduceAble, Kind::Wall},
                                                    {tg::kJump, Kind::Jump},
                                                    {tg::kFail, Kind::FallOff},
                                                    {tg::kHoleDrop, Kind::HoleEdge},
                                                    {tg::kLimt, Kind::Limit},
                                                    {tg::kGround, Kind::Ground},
                                                    {tg::kParentTrack, Kind::Ride},
                                                    {tg::kGreaterNumber, Kind::Ending},
                                                    {tg::kComplete, Kind::Ending},
                                                    {tg::kFinishLineStair, Kind::Ending},
                                                    {tg::kClash, Kind::Ending},
                                                    {tg::kHoleTrack, Kind::Ending},
                                                    {tg::kCompleteObstacle, Kind::FinishBlock},
                                                    {tg::kNumberFinish, Kind::FinishNumber}};
  return kinds;
}

// The world box around the object's own box colliders (a magnet's pick-up sphere is left out).
std::optional<Box> boxOf(const engine::GameObject& go) {
  // Starts empty rather than as a zero box, which would stretch the result to the world's origin.
  std::optional<engine::Bounds> all;
  for (auto* c : go.getComponents<engine::BoxCollider>()) {
    if (!c->enabled()) continue;
    engine::Bounds b = c->bounds();
    if (all)
      all->encapsulate(b);
    else
      all = b;
  }
  if (!all) return std::nullopt;
  engine::Vec3 lo = all->min(), hi = all->max();
  return Box{lo.x, hi.x, lo.y, hi.y, lo.z, hi.z};
}

// A blade sweeps from where it stands to its travel's end and back.
void addTravel(const engine::GameObject& go, Box& box) {
  const auto* anim = go.getComponent<track::CutterAnim>();
  if (!anim) return;
  const engine::Transform& t = go.transform();
  engine::Vec3 end = anim->IsLongCutter ? anim->max_posLong : anim->max_pos;
  // The travel's end is given in the parent's space, while the box is in world units.
  engine::Vec3 endWorld = t.parent() ? t.parent()->transformPoint(end) : end;
  engine::Vec3 shift = endWorld - t.position();
  // Each edge can only move outward, so the place where the blade stands remains covered: x from
  // -1 to 0 with a shift of 3 becomes -1 to 3.
  box.x0 = std::min(box.x0, box.x0 + shift.x);
  box.x1 = std::max(box.x1, box.x1 + shift.x);
  box.z0 = std::min(box.z0, box.z0 + shift.z);
  box.z1 = std::max(box.z1, box.z1 + shift.z);
}

// Needs item.kind set beforehand, since the multiplier component is read differently for each
// kind. Where an object carries more than one component that sets the value, the last one read
// below wins.
void fillValues(const engine::GameObject& go, TrackItem& item) {
  if (auto* g = go.getComponent<track::GateController>()) {
    item.value = g->Value;
    item.adds = g->IsGreen;
  }
  if (auto* m = go.getComponent<track::MuliplicationValue>()) {
    if (item.kind == Kind::Multiply) item.factor = m->valuemultiplierfloat;
    if (item.kind == Kind::BonusAdd) {
      if (m->IsMultiply)
        item.factor = static_cast<float>(m->mulplicationValue);
      else
        item.value = m->MultiplierNumber;
      item.adds = !m->IsMultiply;
    }
  }
  if (item.kind == Kind::BonusMultiply) item.factor = 5;
  if (auto* n = go.getComponent<player::NumberValue>()) item.value = n->Value;
  if (auto* r = go.getComponent<track::ReduceAbleObject>()) item.value = r->Value;
  if (auto* c = go.getComponent<track::CompleteObstacleValue>()) item.value = c->value;
  if (auto* l = go.getComponent<player::PlayerLimitValue>()) {
    item.left = l->Left;
    item.right = l->Right;
  }
  if (go.getComponent<track::JumpValue>()) item.longJump = true;
}

void walk(const engine::GameObject& go, std::vector<TrackItem>& out) {
  // An inactive object hides its whole subtree, so the walk stops here. An active object without a
  // known tag or a box gives no item, but its children are still visited.
  if (!go.activeInHierarchy()) return;
  auto kind = kindsByTag().find(go.tag);
  if (kind != kindsByTag().end()) {
    if (std::optional<Box> box = boxOf(go)) {
      TrackItem item;
      item.kind = kind->second;
      item.tag = go.tag;
      item.path = go.path();
      item.box = *box;
      fillValues(go, item);
      if (item.kind == Kind::Cutter) addTravel(go, item.box);
      out.push_back(std::move(item));
    }
  }
  for (engine::Transform* child : go.transform().children()) walk(child->gameObject(), out);
}

void collectTags(const engine::GameObject& go, std::set<std::string>& tags) {
  tags.insert(go.tag);
  for (engine::Transform* child : go.transform().children()) collectTags(child->gameObject(), tags);
}

// Lanes closer than this are one lane.
constexpr float kLaneGrain = 0.25f;
// Rounds to the nearest multiple: 1.2 and 1.3 both give 1.25. Quarters are exact in a float, so
// objects of one lane get equal map keys in choiceRows.
float laneOf(float x) { return std::round(x / kLaneGrain) * kLaneGrain; }

// What a lane carries, to tell lanes that offer the same apart from real choices.
std::string laneSignature(const std::vector<TrackItem>& track, const std::vector<int>& items) {
  std::vector<std::string> parts;
  for (int i : items) {
    const TrackItem& t = track[static_cast<size_t>(i)];
    parts.push_back(t.tag + ":" + std::to_string(t.value) + ":" + std::to_string(t.factor) + ":" +
                    std::to_string(t.adds) + ":" + std::to_string(t.longJump));
  }
  // Sorting makes the text independent of the order of the items, while repeats still count: two
  // equal gates differ from one.
  std::sort(parts.begin(), parts.end());
  std::string s;
  for (auto& p : parts) s += p + ";";
  return s;
}

}  // namespace

engine::GameObject* activeLevel(engine::World& world) {
  auto* manager = world.findObjectOfType<game::LevelManager>();
  return manager ? &manager->gameObject() : nullptr;
}

std::vector<TrackItem> readTrack(engine::World& world) {
  std::vector<TrackItem> out;
  if (engine::GameObject* level = activeLevel(world)) walk(*level, out);
  return out;
}

std::vector<std::string> levelTags(engine::World& world) {
  std::set<std::string> found;
  if (engine::GameObject* level = activeLevel(world)) collectTags(*level, found);
  std::vector<std::string> out;
  // Going through kAll gives the game's order instead of the set's alphabetical one, and drops
  // tags that kAll does not hold.
  for (const char* t : tg::kAll)
    if (found.count(t)) out.push_back(t);
  return out;
}

bool isLaneObject(Kind kind) {
  switch (kind) {
    case Kind::Gate:
    case Kind::Multiply:
    case Kind::Loose:
    case Kind::Magnet:
    case Kind::BonusAdd:
    case Kind::BonusMultiply:
    case Kind::Booster:
    case Kind::Cutter:
    case Kind::Wall:
    case Kind::Jump:
      return true;
    default:
      return false;
  }
}

std::optional<float> endingZ(const std::vector<TrackItem>& track) {
  std::optional<float> z;
  for (const TrackItem& t : track)
    if (t.kind == Kind::Ending && (!z || t.box.z0 < *z)) z = t.box.z0;
  return z;
}

std::vector<Row> trackRows(const std::vector<TrackItem>& track) {
  std::optional<float> end = endingZ(track);
  std::vector<int> lane;
  // An object that starts before the ending is kept whole even if it reaches past it; with no
  // ending, every lane object is kept.
  for (size_t i = 0; i < track.size(); ++i)
    if (isLaneObject(track[i].kind) && (!end || track[i].box.z0 < *end)) lane.push_back(static_cast<int>(i));
  // With the objects sorted by their near edge, the next one can only join the last row, so a
  // single pass is enough.
  std::sort(lane.begin(), lane.end(),
            [&](int a, int b) { return track[static_cast<size_t>(a)].box.z0 < track[static_cast<size_t>(b)].box.z0; });
  std::vector<Row> rows;
  for (int i : lane) {
    const Box& b = track[static_cast<size_t>(i)].box;
    // Overlap is measured against the whole row so far, so it can chain: 0 to 2, 1.5 to 3 and 2.5
    // to 4 form one row from 0 to 4. Boxes that only touch, such as 0 to 2 and 2 to 3, stay in
    // separate rows.
    if (!rows.empty() && b.z0 < rows.back().z1) {
      rows.back().z1 = std::max(rows.back().z1, b.z1);
      rows.back().items.push_back(i);
    } else {
      rows.push_back({b.z0, b.z1, {i}});
    }
  }
  return rows;
}

std::vector<ChoiceRow> choiceRows(const std::vector<TrackItem>& track, const std::vector<Row>& rows) {
  std::vector<ChoiceRow> out;
  for (size_t r = 0; r < rows.size(); ++r) {
    // The map orders lanes by rising x, so of several lanes that carry the same, the one with the
    // lowest x is kept.
    std::map<float, std::vector<int>> byLane;
    // For a blade this is the centre of its whole travel, not of the place where it stands.
    for (int i : rows[r].items) byLane[laneOf(track[static_cast<size_t>(i)].box.centreX())].push_back(i);
    ChoiceRow c;
    c.row = static_cast<int>(r);
    c.z0 = rows[r].z0;
    c.z1 = rows[r].z1;
    std::set<std::string> seen;
    for (auto& [x, items] : byLane)
      if (seen.insert(laneSignature(track, items)).second) {
        c.lanes.push_back(x);
        c.laneItems.push_back(items);
      }
    // Two gates that both add 5, at x -1 and 1, share a signature and count as one lane, so a row
    // of just those offers no choice and is dropped.
    if (c.lanes.size() >= 2) out.push_back(std::move(c));
  }
  return out;
}

}  // namespace bot
