#pragma once
// What a player can see of the level ahead: every track object that meets the number, with its
// box on the track and the values the rules read from it, and the rows in which the track lays
// objects side by side. The bot steers by it and the solver takes its choice points from it.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace bot {

// An axis-aligned box in world units.
struct Box {
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  float centreX() const { return (x0 + x1) * 0.5f; }
  bool coversX(float lo, float hi) const { return x0 < hi && lo < x1; }
  bool coversZ(float lo, float hi) const { return z0 < hi && lo < z1; }
};

// How an object changes the run, by the rule its tag selects.
enum class Kind {
  Gate,           // adds or subtracts `value`
  Multiply,       // times `factor`, cut toward zero
  Loose,          // a loose number: taken when not above the number, else a crash
  Magnet,         // a rewarded video, then the magnet
  BonusAdd,       // a rewarded video, then + `value`
  BonusMultiply,  // a rewarded video, then times `factor`
  Booster,        // faster for a while
  Slide,
  Cutter,        // wears the number down while touching
  Wall,          // a reducible wall: takes `value`
  Jump,          // a jump; `longJump` for the high one
  FallOff,       // a fall-off zone
  HoleEdge,      // forward motion stops over a hole
  Limit,         // steering limits `left`..`right` inside
  Ground,        // what the number runs on
  Ride,          // a moving track piece the number rides on
  Ending,        // a finish run-in, stair start, clash or hole track: steering ends here
  FinishBlock,   // a finish block of `value`
  FinishNumber,  // a finish number of `value`
  Other
};

struct TrackItem {
  Kind kind = Kind::Other;
  std::string tag;
  std::string path;  // scene path, for messages
  Box box;           // the volume the number can touch; a moving blade's whole travel
  int value = 0;
  float factor = 1;
  bool adds = false;
  bool longJump = false;
  float left = 0, right = 0;
};

// The objects of the level that is switched on, read from the scene as it stands.
std::vector<TrackItem> readTrack(engine::World& world);
// The level object that is switched on, if any.
engine::GameObject* activeLevel(engine::World& world);
// Every tag the objects of that level carry (inactive ones too), in the game's tag order.
std::vector<std::string> levelTags(engine::World& world);

// True for the objects the number meets in its lane (gates, numbers, pads, blades, walls, ...);
// a slide, ten long, runs beside the rows rather than in one.
bool isLaneObject(Kind kind);

// Objects whose z ranges overlap, laid side by side: a row of the track.
struct Row {
  float z0 = 0, z1 = 0;
  std::vector<int> items;  // indexes into the track
};
// Lane objects grouped into rows, nearest first. Rows end at the first ending.
std::vector<Row> trackRows(const std::vector<TrackItem>& track);

// A row where the player picks one of several lanes: lanes are the distinct x centres of its
// objects (to 0.25), lanes carrying the same objects counted once.
struct ChoiceRow {
  int row = 0;  // index into trackRows
  float z0 = 0, z1 = 0;
  std::vector<float> lanes;                 // x centre of each lane
  std::vector<std::vector<int>> laneItems;  // the track items of each lane
};
std::vector<ChoiceRow> choiceRows(const std::vector<TrackItem>& track, const std::vector<Row>& rows);

// The z where steering ends (the first ending), if the level has one.
std::optional<float> endingZ(const std::vector<TrackItem>& track);

}  // namespace bot
