#pragma once
// Level objects from their own JSON documents (content/levels/): one object in the scene format,
// usually a "Level" template copy with a ground strip, track objects and a finish. A level built
// this way can take the place of the level object the game manager chose.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
class Scene;
class GameObject;
class Transform;
}  // namespace engine

namespace track {

struct LevelBuild {
  engine::GameObject* level = nullptr;  // null when the document could not be used at all
  std::vector<std::string> errors;      // each names the file, the object path and the field
  bool startsActive = false;            // what the data says (the level is built switched off)
};

// Why a level document makes no level at all (not one object; a template or file it is built
// on that cannot be read or is not an object), as one line naming the file; empty when it
// makes one. Nothing is built or logged.
std::string levelRootProblem(engine::World& world, const nlohmann::json& doc, const std::string& file);

// Builds the level object (inactive, references resolved) under `parent`, or as a root. A
// document that is not one JSON object is reported once and nothing is built. The level's
// LevelManager gets its collectables and gates listed when the document leaves them out.
LevelBuild buildLevel(engine::World& world, engine::Scene& scene, const nlohmann::json& doc, const std::string& file,
                      engine::Transform* parent = nullptr);

// Puts a level built from `doc` where the scene's game manager activated its level object: the
// chosen object is switched off and destroyed and the new one plays in its place (same parent,
// same index in GameManager.Levels), its scene paths ("Levels/Level04/Gate1") naming its own
// objects. Without a game manager the level is added as a root. A document that makes no level
// is reported and the chosen level plays on.
LevelBuild buildLevelInstead(engine::World& world, const nlohmann::json& doc, const std::string& file);
// The same, returning the built level or null.
engine::GameObject* playLevelInstead(engine::World& world, const nlohmann::json& doc, const std::string& file);

// The same from a level file's text (for the game and for fuzzing): text that is not JSON is
// reported once and the chosen level plays on.
engine::GameObject* playLevelText(engine::World& world, const std::string& text, const std::string& file);

// "Level01" -> "levels/Level01.json"; a path that already ends in ".json" is kept.
std::string levelAssetPath(const std::string& nameOrPath);

}  // namespace track
