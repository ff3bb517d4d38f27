#pragma once
// A greedy steering bot: it looks at the next rows of the track, works out by the rules it can
// see which lane leaves the number largest a few rows on, and drags a finger, as a player would,
// to put the number there before it arrives. A line (from the solver) holds it to given lanes at
// the choice rows; everywhere else it picks for itself.
#include <optional>
#include <vector>

#include "app/bot/number_rules.h"
#include "app/bot/track_layout.h"

namespace engine {
class World;
}

namespace bot {

// The player's number as the bot reads it from the scene.
struct NumberView {
  float x = 0, y = 0, z = 0;  // the root
  float boxOffset = 0;        // contact box centre x minus root x
  float halfWidth = 0.5f, halfDepth = 0.25f;
  float scale = 1;  // the number's uniform scale: its contact box is its own box times this
  int value = 0;
  float forwardSpeed = 0;
  float sensitivity = 0.01f;  // world units per pixel of finger movement, read from the mover
  float left = -7.6f, right = 7.6f;
  bool steering = false;  // the run is on and the finish phase has not begun
  float jumpHeight = 1;
};
std::optional<NumberView> readNumber(engine::World& world);

// One drag of the finger: when it began, the x the number's box was sent to, the row it was
// meant for, and the drag itself.
struct LaneChange {
  double at = 0;
  float x = 0;
  float z = 0;
  float dx = 0;  // pixels
  int frames = 0;
};

struct BotOptions {
  // Lane to take at each choice row, by index into the choice rows; -1 or missing: the bot's pick.
  std::vector<int> line;
  float lateralSpeed = 20;  // world units per second the finger moves the number at most
  int lookahead = 3;        // rows weighed together
};

class LevelBot {
 public:
  explicit LevelBot(BotOptions options = {}) : options_(std::move(options)) {}

  // Steering for the coming frame; call before every frame of the run.
  void beforeFrame(engine::World& world);

  const std::vector<LaneChange>& path() const { return path_; }
  const std::vector<TrackItem>& track() const { return track_; }
  const std::vector<ChoiceRow>& choices() const { return choices_; }
  bool sawTrack() const { return read_; }

 private:
  struct Score {
    bool alive = false;
    int value = 0;      // the number, or the depth reached on a failing path
    bool roomy = true;  // every lane keeps clear of the objects it passes by
    float moves = 0;
    bool better(const Score& o) const;
  };

  void readLayout(engine::World& world);
  // One drag that sends the number's box to `aim`, meant for the row at `z`.
  void steerTo(engine::World& world, const NumberView& n, float aim, float z);
  void steerIntoFinish(engine::World& world, const NumberView& n);
  float planAim(const NumberView& n, size_t row);
  std::vector<float> candidates(size_t row, float halfWidth, float offset, float prevAim, const NumberView& n) const;
  std::pair<float, float> limitsAt(float z, const NumberView& n) const;
  bool supported(float x0, float x1, float zFrom, float zTo) const;
  bool hazard(float x0, float x1, float zFrom, float zTo, float y) const;
  // The best score over the lanes of rows [row, end), from a number at prevAim leaving prevZ.
  Score walk(const NumberView& n, size_t row, size_t end, int value, ContactSize size, float prevAim, float prevZ,
             float airborneUntil, float moves, bool roomy) const;
  // The score of taking `aim` at this row and the best lanes after it.
  Score step(const NumberView& n, size_t row, size_t end, float aim, int value, ContactSize size, float prevAim,
             float prevZ, float airborneUntil, float moves, bool roomy) const;

  BotOptions options_;
  bool read_ = false;
  std::vector<TrackItem> track_;
  std::vector<Row> rows_;
  std::vector<ChoiceRow> choices_;
  std::vector<int> choiceOfRow_;  // per row: its choice index or -1
  std::optional<float> ending_;
  std::vector<LaneChange> path_;
  // The aim chosen for the row ahead and the number it was chosen with.
  std::optional<size_t> aimRow_;
  float aim_ = 0;
  int aimValue_ = 0;
  double frameTime_ = 1.0 / 60.0;
};

}  // namespace bot
