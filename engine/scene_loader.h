#pragma once
// Builds scene objects from JSON:
//   {"name": "Bar", "tag": "Untagged", "layer": 0, "active": true,
//    "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//    "components": [{"type": "Image", "fillAmount": 0}], "children": [...]}
// or a copy of a template file "prefabs/<name>.json":
//   {"template": "Gate", "name": "Gate1", "position": [0,0,20],
//    "override": {"GateController": {"value": 5}, "Label/Text": {"text": "+5"},
//                 "Ground/Transform": {"scale": [16, 1, 400]}}}
// or an object kept in a content file of its own (a level), the entry's other keys winning:
//   {"file": "levels/Level01.json", "active": false}
// An entry marked "deferred": true that starts switched off is made as the bare object (name,
// tag, layer, pose); its components, children and overrides are built the first time it is
// switched on, so a scene of 24 levels builds only the one played. Until then nothing inside it
// can be found, and problems inside it are reported when it is built.
// Problems are reported with the file and the object's path and the rest still loads: an
// unknown tag, a bound operation nothing has, a reference that names nothing, a value of the
// wrong kind. Hostile files are bounded: nesting, objects per load and files that include
// themselves each stop with one message.
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec.h"
#include "engine/json_text.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace engine {

class World;

class GameObject;
class Transform;
class Component;

// Where in the file a problem is: an object, written out only when something is reported.
struct LoadWhere {
  const GameObject* object = nullptr;
  std::string text;  // when there is no object
  LoadWhere() = default;
  LoadWhere(const char* t) : text(t) {}
  LoadWhere(std::string t) : text(std::move(t)) {}
  explicit LoadWhere(const GameObject& go) : object(&go) {}
  std::string str() const;
};

struct LoadLimits {
  int objectDepth = 64;     // objects inside objects
  int inclusionDepth = 32;  // templates and files pulling in templates and files
  size_t objects = 100000;  // objects one load may create, template copies included
};

class SceneLoader {
 public:
  SceneLoader(World& world, Scene& scene, std::string file, LoadLimits limits = {});
  // Builds each object description of the array under parent (or as roots); nothing runs yet.
  std::vector<GameObject*> buildAll(const nlohmann::json& nodes, Transform* parent = nullptr);
  // One object; `inactive` builds its root switched off whatever the data says (`dataActive`,
  // when given, tells what the data said).
  GameObject* build(const nlohmann::json& node, Transform* parent = nullptr, bool inactive = false,
                    bool* dataActive = nullptr);
  // Whether the description makes an object at all (its templates and files read, parsed and
  // objects), without building anything; the reasons it does not are in errors().
  bool buildable(const nlohmann::json& node);
  // Problems go to errors() only, not to the world's log (a check before the real load).
  void collectOnly() { quiet_ = true; }
  // Resolves the references of everything built, then checks what needs them (bound
  // operations); call once before activating.
  void finish();
  const std::vector<std::string>& errors() const { return errors_; }
  // The content parse (parseContent) the document being built belongs to, kept alive for
  // entries marked "deferred", which wait only when there is one. Its values, like those of every
  // file pulled in, nest within kMaxValueDepth, so they are not measured again.
  void keepAlive(std::shared_ptr<const JsonParse> owner) { owner_ = std::move(owner); }

 private:
  // An object description with its template and file layers merged, pointing into the parsed
  // documents instead of copying them.
  // The object keys; those up to kKeptKeys are kept by value in a Flat.
  enum Key {
    kName,
    kTag,
    kLayer,
    kActive,
    kPosition,
    kRotation,
    kScale,
    kDeferred,
    kKeptKeys,
    kComponents = kKeptKeys,
    kChildren,
    kTemplate,
    kOverride,
    kComment,
    kFile
  };
  struct Flat {
    std::array<const nlohmann::json*, kKeptKeys> keys{};
    std::vector<const nlohmann::json*> components;
    std::vector<const nlohmann::json*> children;
    std::vector<const nlohmann::json*> overrides;  // innermost template's first
    std::vector<std::string> notes;                // reported once the object exists
    std::vector<std::string> included;             // content paths it came from, outermost first
    std::string file;                              // the content file of a "file" entry: what its problems name
    bool templated = false;
  };
  enum class Lists { Replace, Append };

  GameObject* buildObject(const nlohmann::json& node, Transform* parent, GameObject* templateRoot, int depth);
  GameObject* buildFlat(const Flat& flat, Transform* parent, GameObject* templateRoot, int depth);
  // The object's components, children and overrides.
  void buildContent(GameObject& go, const Flat& flat, GameObject* root, int depth);
  bool deferContent(GameObject& go, const Flat& flat, GameObject* root, int depth);
  bool flatten(const nlohmann::json& node, Flat& out, const LoadWhere& where);
  bool include(const std::string& path, const LoadWhere& where, Flat& out);
  void mergeKeys(const nlohmann::json& node, Flat& out, Lists lists, const char* skip);
  void applyObjectKeys(GameObject& go, const Flat& flat);
  // `local` resolves the references of the object's fields (see contextFor).
  void applyComponent(GameObject& go, const nlohmann::json& node, LoadContext& local);
  void applyFields(Component& c, const nlohmann::json& fields, LoadContext& local, bool skipType);
  void applyOverrides(GameObject& root, const nlohmann::json& overrides);
  void applyPose(GameObject& go, std::string_view key, const nlohmann::json& value, const LoadWhere& where);
  bool tooDeep(const LoadWhere& where, std::string_view label, const nlohmann::json& value,
               std::string_view field = {});
  void checkBuilt();
  void report(const LoadWhere& where, const std::string& message);
  void reportIn(const std::string& file, const LoadWhere& where, const std::string& message);
  // A content file's object (a template, an object kept in its own file), read and parsed once
  // per load; null, reported once under `where`, when unusable.
  const nlohmann::json* document(const std::string& path, const LoadWhere& where);
  LoadContext contextFor(GameObject& go, GameObject* templateRoot);

  World& world_;
  Scene& scene_;
  std::string file_;
  LoadLimits limits_;
  LoadContext ctx_;
  std::vector<std::string> errors_;
  std::shared_ptr<const JsonParse> owner_;
  std::set<std::string> reported_;
  // By content path; null for one that failed. The parses are shared with the world's cache.
  std::map<std::string, std::shared_ptr<const JsonParse>> documents_;
  struct IndexHolder {
    std::unique_ptr<Scene::RootIndex> roots;
  };
  std::shared_ptr<IndexHolder> index_ = std::make_shared<IndexHolder>();
  std::vector<std::string> including_;  // content paths being expanded, outermost first
  struct Built {
    Ref<Component> component;
    std::string file;  // the content file it was described in
  };
  std::vector<Built> built_;
  // Shared by the contexts of this load, so a list loaded again is known whichever object's
  // context loads it.
  std::shared_ptr<LoadContext::ListLoads> lists_ = std::make_shared<LoadContext::ListLoads>();
  // Paths of objects kept in files that could not be loaded (reported already).
  std::shared_ptr<std::set<std::string>> leftOut_ = std::make_shared<std::set<std::string>>();
  bool quiet_ = false;
  size_t objectCount_ = 0;
  bool reportedTooMany_ = false;
  bool reportedTooDeep_ = false;
};

// The scene in content file `file` (read and parsed once per world's cache) replaces the active
// one. Returns false, with one message, when it cannot be read or is not a scene document; the
// current scene then stays.
bool loadSceneFile(World& world, const std::string& name, const std::string& file);

}  // namespace engine
