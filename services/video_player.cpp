/*
 * Plays clips made of coloured frames: the clip list is read from the assets once per world, and
 * each update turns the elapsed time into a frame index whose colour goes on the screen image. The
 * list lives among the world's services, so the players of one world share it, along with the
 * record of names already reported as missing.
 */
#include "services/video_player.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace services {

namespace {

constexpr const char* kClipFile = "videos/clips.json";
constexpr double kMostFramesPerSecond = 240;

struct ClipList {
  bool loaded = false;
  std::map<std::string, VideoClip> clips;
  std::vector<std::string> reported;
};

ClipList& clipList(engine::World& world) {
  ClipList* list = world.services().find<ClipList>();
  if (!list) list = &world.services().set(std::make_shared<ClipList>());
  if (list->loaded) return *list;
  // Set before the file is read, so a missing or broken file is reported once and not read again
  // on every update.
  list->loaded = true;
  auto text = world.assets().readText(kClipFile);
  // The last argument turns exceptions off: malformed text gives a discarded value, which fails
  // the object test below just as a missing file does.
  nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
    world.log().error(std::string(kClipFile) +
                      ": missing or not a clip list ({\"clips\": {...}}); videos show nothing");
    return *list;
  }
  for (auto it = doc["clips"].begin(); it != doc["clips"].end(); ++it) {
    const nlohmann::json& c = it.value();
    VideoClip clip;
    clip.name = it.key();
    if (c.is_object()) {
      clip.caption = c.value("caption", std::string());
      // A missing or non-numeric rate quietly becomes 2, which passes the range test. The error
      // branch can therefore index "fps" knowing it exists, which a const JSON object requires.
      const double fps = c.contains("fps") && c["fps"].is_number() ? c["fps"].get<double>() : 2.0;
      if (std::isfinite(fps) && fps > 0 && fps <= kMostFramesPerSecond) {
        clip.framesPerSecond = static_cast<float>(fps);
      } else {
        world.log().error(std::string(kClipFile) + ": clip \"" + clip.name + "\": fps " + c["fps"].dump() +
                          " is outside 0 to " + std::to_string(static_cast<int>(kMostFramesPerSecond)) +
                          "; plays at 2");
        clip.framesPerSecond = 2.f;
      }
      if (c.contains("frames") && c["frames"].is_array())
        for (auto& f : c["frames"]) {
          engine::Color color;
          engine::LoadContext ctx;
          // A frame that cannot be read is logged and left out, so the clip keeps its other frames
          // and gets shorter.
          try {
            engine::Codec<engine::Color>::load(color, f, ctx);
            clip.frames.push_back(color);
          } catch (const std::exception& e) {
            world.log().error(std::string(kClipFile) + ": clip \"" + clip.name +
                              "\": a frame is not a colour: " + e.what());
          }
        }
    }
    // An entry that is not an object is still stored, without frames, so a lookup finds it and
    // does not report it as missing.
    list->clips[clip.name] = clip;
  }
  return *list;
}

}  // namespace

// The pointer stays valid after the call because the list is filled only once per world and map
// elements do not move.
const VideoClip* findClip(engine::World& world, const std::string& name) {
  ClipList& list = clipList(world);
  auto it = list.clips.find(name);
  if (it != list.clips.end()) return &it->second;
  if (std::find(list.reported.begin(), list.reported.end(), name) == list.reported.end()) {
    list.reported.push_back(name);
    world.log().error(std::string(kClipFile) + ": no clip \"" + name + "\"");
  }
  return nullptr;
}

void VideoPlayer::update() {
  if (!playing_ || clip.empty()) return;
  const VideoClip* c = findClip(world(), clip);
  if (!c) return;
  playTime += static_cast<float>(world().time().unscaledDeltaTime);
  if (caption) caption->setText(c->caption);
  if (c->frames.empty() || !screen) return;
  auto count = static_cast<long long>(c->frames.size());
  // Counted in doubles and wrapped before the cast: no play time or rate the fields can hold
  // reaches past the frame list.
  const double at = std::max(0.0, static_cast<double>(playTime) * c->framesPerSecond);
  auto frame = static_cast<long long>(std::isfinite(at) ? std::fmod(at, static_cast<double>(count)) : 0.0);
  // Take 4 frames at 2 per second and a play time of 2.6: `at` is 5.2. A looping clip wraps to 1.2
  // and shows frame 1; one that does not loop is past its end, so it stops and rests on frame 3.
  if (!isLooping && at >= static_cast<double>(count)) frame = count;
  if (!isLooping && frame >= count) {
    playing_ = false;
    frame = count - 1;
  }
  screen->color = c->frames[static_cast<size_t>(frame % count)];
}

void VideoPlayer::reflect(engine::TypeBuilder<VideoPlayer>& b) {
  b.field("clip", &VideoPlayer::clip)
      .field("screen", &VideoPlayer::screen)
      .field("caption", &VideoPlayer::caption)
      .field("isLooping", &VideoPlayer::isLooping)
      .field("playOnAwake", &VideoPlayer::playOnAwake)
      .field("playTime", &VideoPlayer::playTime)
      .op("Play", &VideoPlayer::Play)
      .op("Stop", &VideoPlayer::Stop);
}

}  // namespace services
