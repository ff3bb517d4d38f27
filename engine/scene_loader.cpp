/*
 * Turns JSON descriptions into game objects. buildObject flattens a node, laying it over the
 * template or file it names, into a Flat of pointers into the parsed documents; buildFlat then
 * creates the object, sets its own keys and builds or defers its components, children and
 * overrides. References are collected on the way and resolved in finish, which has to come after
 * building because a path may name an object built later. Faults are gathered as messages and cost
 * as small a part of the load as possible.
 */
#include "engine/scene_loader.h"

#include <iterator>
#include <string_view>

#include "engine/engine.h"
#include "engine/json_text.h"
#include "engine/quoting.h"

namespace engine {

namespace {
// In the order of SceneLoader::Key.
constexpr std::string_view kObjectKeys[] = {"name",     "tag",      "layer",    "active",     "position",
                                            "rotation", "scale",    "deferred", "components", "children",
                                            "template", "override", "comment",  "file"};
// Counted in bytes; the "..." of a cut line comes on top.
constexpr size_t kLongestMessage = 400;
// Checks the number of names, not their order: two names swapped would still compile and send each
// value to the other's key.
static_assert(std::size(kObjectKeys) == 14);

int objectKeyIndex(const std::string& k) {
  for (size_t i = 0; i < std::size(kObjectKeys); ++i)
    if (k == kObjectKeys[i]) return static_cast<int>(i);
  return -1;
}

LoadWhere objectWhere(const GameObject& go) { return LoadWhere(go); }

// A key of an entry that is not built yet, placed under the object it would be built in.
LoadWhere inside(const LoadWhere& parent, const std::string& key) {
  // Calls nest, so a template pulled in by a file reads as the parent object, then the file, then
  // the template, joined by colons.
  std::string place = parent.str();
  return LoadWhere(place.empty() ? key : place + ": " + key);
}

// A message cut to a bounded length at a character boundary.
std::string bounded(std::string line) {
  if (line.size() <= kLongestMessage) return line;
  // line[cut] is the first byte dropped. If it is a UTF-8 continuation byte, its character began
  // before the cut, so the cut moves back to that character's first byte: for a two-byte character
  // at 399 and 400 it moves from 400 to 399.
  size_t cut = kLongestMessage;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  line.resize(cut);
  return line + "...";
}
}  // namespace

// The path is put together when the message is written, not when the place is noted, which spares
// the work for objects without faults.
std::string LoadWhere::str() const { return object ? "object " + quoteText(object->path()) : text; }

SceneLoader::SceneLoader(World& world, Scene& scene, std::string file, LoadLimits limits)
    : world_(world), scene_(scene), file_(std::move(file)), limits_(limits) {}

void SceneLoader::report(const LoadWhere& where, const std::string& message) { reportIn(file_, where, message); }

void SceneLoader::reportIn(const std::string& file, const LoadWhere& where, const std::string& message) {
  // Escaped as a whole too: a message must stay valid text whatever reached it.
  std::string place = where.str();
  // Cut after escaping, so the length limit holds for the text that is kept and logged.
  std::string line = bounded(escapeText(file + ": " + (place.empty() ? "" : place + ": ") + message));
  // The same mistake met again (a template listing itself twice) is still one message.
  if (!reported_.insert(line).second) return;
  errors_.push_back(line);
  // Quiet silences the log alone; the line is in errors_ either way.
  if (!quiet_) world_.log().error(line);
}

// Makes the callbacks that field loading uses to resolve paths and report faults. The resolver
// captures the scene, the world, the template root and the shared index, but the report callback
// captures this loader, so it must not be called after the loader is gone.
LoadContext SceneLoader::contextFor(GameObject& go, GameObject* templateRoot) {
  LoadContext c;
  c.lists = lists_;
  Scene* scene = &scene_;
  World* world = &world_;
  Ref<GameObject> base(templateRoot);
  std::shared_ptr<IndexHolder> index = index_;
  c.resolve = [scene, world, base, index](const std::string& path) -> GameObject* {
    // "prefab:Coin" asks the world for "Coin"; 7 is the length of the prefix.
    if (path.rfind("prefab:", 0) == 0) return world->prefab(path.substr(7));
    if (path == "." || path.rfind("./", 0) == 0) {
      // "." and "./" leave an empty rest and mean the template root itself, while "./Body/Arm" is
      // searched below it. Without a template root the rest is taken as a path from the scene's
      // roots, where an empty one finds nothing.
      std::string rest = path.size() > 2 ? path.substr(2) : "";
      if (GameObject* root = base.get()) return rest.empty() ? root : root->findChild(rest);
      return scene->find(rest);
    }
    // References resolve after every object is built; an index made then serves them all.
    if (!index->roots || index->roots->objectCount() != scene->objects().size())
      index->roots = std::make_unique<Scene::RootIndex>(*scene);
    if (GameObject* hit = index->roots->find(path)) return hit;
    for (Scene* other : world->loadedScenes())  // as World::find, without this scene again
      if (other != scene)
        if (GameObject* hit = other->find(path)) return hit;
    return nullptr;
  };
  // The object's place is written out only when there is something to report.
  Ref<GameObject> self(&go);
  c.report = [this, self, file = file_](const std::string& m) {
    reportIn(file, self ? objectWhere(*self.get()) : LoadWhere(), m);
  };
  // Shared, not copied, so an object left out after this context was made is still known when a
  // reference to it is resolved.
  std::shared_ptr<const std::set<std::string>> leftOut = leftOut_;
  c.leftOut = [leftOut](const std::string& path) { return leftOut->count(path) > 0; };
  return c;
}

// Entries that can't be built are skipped, so the result may be shorter than nodes and its
// positions need not match. References stay unresolved until finish is called.
std::vector<GameObject*> SceneLoader::buildAll(const nlohmann::json& nodes, Transform* parent) {
  std::vector<GameObject*> out;
  if (!nodes.is_array()) {
    report("", "expected an array of objects, got " + excerpt(nodes));
    return out;
  }
  for (auto& s : nodes)
    if (GameObject* go = buildObject(s, parent, nullptr, 0)) out.push_back(go);
  return out;
}

// dataActive receives what the data asked for before inactive overrides it, so the caller can
// restore it later; it is left untouched when nothing was built. The override comes after
// building, so deferContent has judged the object by its own "active" key.
GameObject* SceneLoader::build(const nlohmann::json& node, Transform* parent, bool inactive, bool* dataActive) {
  GameObject* go = buildObject(node, parent, nullptr, 0);
  if (go && dataActive) *dataActive = go->activeSelf_;
  if (go && inactive) go->activeSelf_ = false;
  return go;
}

// A dry run: it flattens the entry, reading the files and templates it includes, but creates no
// object. Faults inside components or children don't show here, since flattening just collects
// pointers to them.
bool SceneLoader::buildable(const nlohmann::json& node) {
  Flat flat;
  try {
    return flatten(node, flat, "");
  } catch (const std::exception& e) {
    report("", "left out: " + escapeText(e.what()));
    return false;
  }
}

const nlohmann::json* SceneLoader::document(const std::string& path, const LoadWhere& where) {
  auto cached = documents_.find(path);
  if (cached != documents_.end()) return cached->second ? &cached->second->value : nullptr;
  // The empty slot goes in before the read. When a check below fails it stays empty, so later
  // requests for the path return null at once, without a second read or message.
  std::shared_ptr<const JsonParse>& doc = documents_[path];
  std::shared_ptr<const JsonParse> parsed = world_.contentCache().read(world_.assets(), path);
  if (!parsed) {
    report(where, "cannot read " + escapeText(path));
    return nullptr;
  }
  if (!parsed->ok()) {
    report(where, escapeText(path) + " is " + parsed->error);
    return nullptr;
  }
  if (!parsed->value.is_object()) {
    report(where, escapeText(path) + " is not a JSON object");
    return nullptr;
  }
  if (parsed->pruned) report(where, escapeText(path) + ": " + prunedMessage());
  // documents_ shares ownership from here on, which keeps the pointers that a Flat holds into the
  // document valid.
  doc = std::move(parsed);
  return &doc->value;
}

// Pulls a template or file in under the cycle and depth guards; its layers go below the
// including entry's.
bool SceneLoader::include(const std::string& path, const LoadWhere& where, Flat& out) {
  // Starts the chain at the first occurrence: with a, b and c being included, another request for
  // b reports "b -> c -> b".
  for (size_t i = 0; i < including_.size(); ++i)
    if (including_[i] == path) {
      std::string chain;
      for (size_t k = i; k < including_.size(); ++k) chain += including_[k] + " -> ";
      report(where, "includes itself (" + escapeText(chain + path) + "); left out");
      return false;
    }
  // With a limit of 2, two inclusions may be open at once and a third inside them is refused.
  if (static_cast<int>(including_.size()) >= limits_.inclusionDepth) {
    report(where, "templates and files include each other more than " + std::to_string(limits_.inclusionDepth) +
                      " deep; left out");
    return false;
  }
  const nlohmann::json* doc = document(path, where);
  if (!doc) return false;
  // Kept in the Flat as well, because including_ is popped when flattening ends, while the
  // children are built later and need the same cycle guard.
  out.included.push_back(path);
  including_.push_back(path);
  bool ok = flatten(*doc, out, where);
  including_.pop_back();
  return ok;
}

// Lays one layer over what out already holds, so the included layers must have been merged before.
// Plain keys overwrite, and overrides pile up with the outer layers' last, so those are applied
// last and win. Just pointers are stored: node has to outlive out.
void SceneLoader::mergeKeys(const nlohmann::json& node, Flat& out, Lists lists, const char* skip) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    if (key == skip) continue;
    int index = objectKeyIndex(key);
    if (index == kComment) continue;
    if (index < 0) {
      out.notes.push_back("unknown key " + quoteText(key));
      continue;
    }
    if (index == kOverride) {
      out.overrides.push_back(&it.value());
    } else if (index == kComponents || index == kChildren) {
      auto& list = index == kComponents ? out.components : out.children;
      // Over a template with components A and B, an entry listing C ends with A, B and C under
      // Append, but with C alone under Replace. The list is cleared before the type check, so
      // under Replace a value that isn't an array leaves it empty.
      if (lists == Lists::Replace) list.clear();
      if (!it.value().is_array()) {
        out.notes.push_back("\"" + key + "\" must be an array");
        continue;
      }
      for (auto& e : it.value()) list.push_back(&e);
    } else {
      // keys has slots up to kKeptKeys; a known key past that is dropped without a note.
      if (index < kKeptKeys) out.keys[static_cast<size_t>(index)] = &it.value();
    }
  }
}

// Recurses through include, so the innermost document is merged first and each including entry
// goes over it. A false result means the entry can't be built, and the reason has been reported;
// mere notes in out don't make it fail.
bool SceneLoader::flatten(const nlohmann::json& node, Flat& out, const LoadWhere& where) {
  if (!node.is_object()) {
    report(where, "expected an object, got " + excerpt(node));
    return false;
  }
  // Looked at before "template", so an entry with both follows its file.
  auto file = node.find("file");
  if (file != node.end()) {
    // An object kept in a file of its own (a level): the file's object, with this entry's other
    // keys ("active", "position", ...) in place of the file's.
    if (!file->is_string()) {
      report("", "\"file\" must be a content path, got " + excerpt(*file));
      return false;
    }
    const std::string& path = file->get_ref<const std::string&>();
    // Set before the include, for two reasons: when a file's object names another file, the
    // outermost path is kept, and when the include fails, buildObject can still tell which file
    // was meant.
    if (out.file.empty()) out.file = path;
    if (!include(path, inside(where, "file " + quoteText(path)), out)) return false;
    mergeKeys(node, out, Lists::Replace, "file");
    return true;
  }
  auto templ = node.find("template");
  if (templ != node.end()) {
    if (!templ->is_string()) {
      report("", "\"template\" must be a name, got " + excerpt(*templ));
      return false;
    }
    const std::string& name = templ->get_ref<const std::string&>();
    // The name "Coin" reads "prefabs/Coin.json".
    if (!include("prefabs/" + name + ".json", inside(where, "template " + quoteText(name)), out)) return false;
    // The instance's own keys replace the template's; extra components and children add to them.
    mergeKeys(node, out, Lists::Append, "template");
    out.templated = true;
    return true;
  }
  mergeKeys(node, out, Lists::Replace, "");
  return true;
}

GameObject* SceneLoader::buildObject(const nlohmann::json& node, Transform* parent, GameObject* templateRoot,
                                     int depth) {
  // Until the object exists, faults are placed under its parent.
  LoadWhere where = parent ? objectWhere(parent->gameObject()) : LoadWhere();
  // Both limits are tested before flattening, so an entry past them causes no file to be read. The
  // flags keep this to one message per limit, however many entries are refused.
  if (objectCount_ >= limits_.objects) {
    if (!reportedTooMany_)
      report(where, "the load makes more than " + std::to_string(limits_.objects) + " objects; the rest are left out");
    reportedTooMany_ = true;
    return nullptr;
  }
  // Top-level objects have depth 0, so a limit of 3 allows depths 0, 1 and 2.
  if (depth >= limits_.objectDepth) {
    if (!reportedTooDeep_)
      report(where, "objects nest deeper than " + std::to_string(limits_.objectDepth) +
                        " levels; the deeper ones are left out");
    reportedTooDeep_ = true;
    return nullptr;
  }
  try {
    Flat flat;
    if (!flatten(node, flat, where)) {
      // An object kept in its own file is by custom named as the file: references to it would
      // only repeat that the file could not be loaded.
      if (!flat.file.empty()) {
        // "levels/Cave.json" gives "Cave", or "World/Cave" under a parent World. Without a slash,
        // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole path.
        std::string stem = flat.file.substr(flat.file.rfind('/') + 1);
        stem = stem.substr(0, stem.rfind(".json"));
        leftOut_->insert(parent ? parent->gameObject().path() + "/" + stem : stem);
      }
      return nullptr;
    }
    return buildFlat(flat, parent, templateRoot, depth);
  } catch (const std::exception& e) {
    // nlohmann's exceptions derive from std::exception; whatever slipped past the field checks
    // costs this object only.
    report(where, "an object is left out: " + escapeText(e.what()));
    return nullptr;
  }
}

GameObject* SceneLoader::buildFlat(const Flat& flat, Transform* parent, GameObject* templateRoot, int depth) {
  // What an object kept in a file of its own holds is reported under that file.
  std::string outer = file_;
  if (!flat.file.empty()) file_ = flat.file;
  // A destructor puts the old file name back, so it is also restored when an exception leaves for
  // buildObject's handler, which then reports under the outer file.
  struct Restore {
    std::string& file;
    std::string saved;
    ~Restore() { file = std::move(saved); }
  } restore{file_, std::move(outer)};
  std::string name = "GameObject";
  const nlohmann::json* named = flat.keys[kName];
  bool badName = named && !named->is_string();
  if (named && !badName) name = named->get_ref<const std::string&>();
  GameObject* go = world_.createObjectIn(scene_, name, parent);
  ++objectCount_;
  // "./" paths inside a template copy start at the copy's root.
  GameObject* root = flat.templated ? go : templateRoot;
  LoadWhere where = objectWhere(*go);
  if (badName) report(where, "object name must be a string");
  for (const std::string& note : flat.notes) report(where, note);
  // Has to come before deferContent, which decides by the active flag set here.
  applyObjectKeys(*go, flat);
  if (!deferContent(*go, flat, root, depth)) buildContent(*go, flat, root, depth);
  return go;
}

// The order matters: overrides find children by path and components by type, so both must exist by
// then. It runs either straight from buildFlat or later from the closure that deferContent leaves
// on the object.
void SceneLoader::buildContent(GameObject& go, const Flat& flat, GameObject* root, int depth) {
  if (!flat.components.empty()) {
    LoadContext local = contextFor(go, root);
    for (const nlohmann::json* c : flat.components) applyComponent(go, *c, local);
  }
  // The children are built inside the files this object came from, so one that pulls any of
  // them in again is a cycle.
  including_.insert(including_.end(), flat.included.begin(), flat.included.end());
  for (const nlohmann::json* c : flat.children) buildObject(*c, &go.transform(), root, depth + 1);
  including_.resize(including_.size() - flat.included.size());
  for (const nlohmann::json* o : flat.overrides) applyOverrides(go, *o);
}

// Returns true when the components, children and overrides were put off; on false the caller must
// build them now. A "deferred" value of the wrong type is reported and the content is built at
// once.
bool SceneLoader::deferContent(GameObject& go, const Flat& flat, GameObject* root, int depth) {
  const nlohmann::json* marked = flat.keys[kDeferred];
  if (!marked) return false;
  if (!marked->is_boolean()) {
    report(objectWhere(go), "\"deferred\" must be true or false");
    return false;
  }
  // The closure keeps pointers into the parsed document. Without owner_ nothing here could keep
  // that document alive, so the content is built at once, as it is for an object that starts
  // active.
  if (!marked->get<bool>() || go.activeSelf_ || !owner_) return false;
  // What the description points into: the document being loaded and the files it came from.
  struct Waiting {
    Flat flat;
    std::shared_ptr<const JsonParse> owner;
    std::vector<std::shared_ptr<const JsonParse>> files;
    std::vector<std::string> including;
    Ref<GameObject> root;
    int depth = 0;
  };
  auto waiting = std::make_shared<Waiting>();
  waiting->flat = flat;
  waiting->owner = owner_;
  // flat also points into the included files, so each of them is held along with the main
  // document.
  for (const std::string& path : flat.included) waiting->files.push_back(documents_[path]);
  // Carried along so that a cycle running through the deferred content is still caught.
  waiting->including = including_;
  waiting->root = Ref<GameObject>(root);
  waiting->depth = depth;
  World* world = &world_;
  std::string file = file_;
  LoadLimits limits = limits_;
  Ref<GameObject> self(&go);
  // Captures nothing of this loader, which may be gone when the closure runs.
  go.pendingContent_ = [world, file, limits, waiting, self] {
    GameObject* target = self.get();
    // The object may have been destroyed while its content was waiting.
    if (!target || !target->scene_ || target->destroyPending_) return;
    SceneLoader later(*world, *target->scene_, file, limits);
    later.owner_ = waiting->owner;
    later.including_ = waiting->including;
    later.buildContent(*target, waiting->flat, waiting->root.get(), waiting->depth);
    // The later loader has collected references and components of its own, which no other finish
    // would handle.
    later.finish();
  };
  return true;
}

void SceneLoader::applyObjectKeys(GameObject& go, const Flat& flat) {
  LoadWhere where = objectWhere(go);
  LoadContext plain;
  // A missing key and one nested too deep both come back as null, so the callers skip them alike.
  auto get = [&](int key) -> const nlohmann::json* {
    const nlohmann::json* j = flat.keys[static_cast<size_t>(key)];
    if (!j || tooDeep(where, kObjectKeys[key], *j)) return nullptr;
    return j;
  };
  // Each key on its own, so a bad one costs only itself and its message names it.
  auto load = [&](int key, auto&& apply) {
    const nlohmann::json* j = get(key);
    if (!j) return;
    try {
      apply(*j);
    } catch (const std::exception& e) {
      report(where, std::string(kObjectKeys[key]) + ": " + e.what());
    }
  };
  load(kTag, [&](const nlohmann::json& j) {
    Codec<std::string>::load(go.tag, j, plain);
    // An unknown tag is reported but stays on the object.
    if (!world_.types().tags().known(go.tag)) report(where, "unknown tag " + quoteText(go.tag));
  });
  load(kLayer, [&](const nlohmann::json& j) { Codec<int>::load(go.layer, j, plain); });
  load(kActive, [&](const nlohmann::json& j) {
    // Loaded into a local first, so a value that makes the codec throw leaves the object's flag as
    // it was.
    bool a = true;
    Codec<bool>::load(a, j, plain);
    go.activeSelf_ = a;
  });
  for (int key : {kPosition, kRotation, kScale})
    if (auto* j = get(key)) applyPose(go, kObjectKeys[key], *j, where);
}

// Position, rotation or scale of an object, from its own keys or a template copy's override.
void SceneLoader::applyPose(GameObject& go, std::string_view key, const nlohmann::json& value, const LoadWhere& where) {
  LoadContext plain;
  if (tooDeep(where, key, value)) return;
  try {
    if (key == "position")
      Codec<Vec3>::load(go.transform().localPosition.edit(), value, plain);
    else if (key == "rotation")
      Codec<Quat>::load(go.transform().localRotation.edit(), value, plain);
    else if (key == "scale")
      Codec<Vec3>::load(go.transform().localScale.edit(), value, plain);
    else
      report(where, "Transform has no field " + quoteText(std::string(key)) + " (position, rotation, scale)");
  } catch (const std::exception& e) {
    report(where, std::string(key) + ": " + e.what());
  }
}

// Documents handed in whole (not parsed here) may nest without bound; such a value is left out
// before anything prints or copies it.
// The label ("Type" and "field" joined by a dot) is written out only when there is something to say.
bool SceneLoader::tooDeep(const LoadWhere& where, std::string_view label, const nlohmann::json& value,
                          std::string_view field) {
  // The cheap tests come first, so the walk through the value is made just for arrays and objects
  // of a document without an owner.
  if (owner_ || !value.is_structured() || !nestsDeeperThan(value, kMaxValueDepth)) return false;
  std::string name(label);
  if (!field.empty()) name += "." + std::string(field);
  report(where, name + ": nested deeper than " + std::to_string(kMaxValueDepth) + " levels; left out");
  return true;
}

void SceneLoader::applyComponent(GameObject& go, const nlohmann::json& node, LoadContext& local) {
  LoadWhere where = objectWhere(go);
  auto type = node.is_object() ? node.find("type") : node.end();
  if (!node.is_object() || type == node.end() || !type->is_string()) {
    report(where, "a component needs a \"type\" name");
    return;
  }
  const std::string& name = type->get_ref<const std::string&>();
  const TypeInfo* info = world_.types().find(name);
  if (!info || !info->create) {
    report(where, "unknown component type " + quoteText(name));
    return;
  }
  // Attached before its fields are loaded, because applyFields asks the component for its object
  // and its type.
  Component* c = go.attach(info->create(), *info);
  // The file is noted with the component because file_ may have changed back by the time
  // checkBuilt reports.
  built_.push_back({Ref<Component>(c), file_});
  applyFields(*c, node, local, true);
}

// skipType is true for a component's own entry, whose "type" key names the type, and false for an
// override, where "type" is treated as a field like the others.
void SceneLoader::applyFields(Component& c, const nlohmann::json& fields, LoadContext& local, bool skipType) {
  LoadWhere where = objectWhere(c.gameObject());
  const std::string& type = c.typeInfo().name;
  if (!fields.is_object()) {
    report(where, type + ": expected an object of fields, got " + excerpt(fields));
    return;
  }
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    if (skipType && key == "type") continue;
    // "enabled" belongs to the component itself and is handled below, so it is not looked up among
    // the type's fields.
    const FieldInfo* f = key == "enabled" ? nullptr : c.typeInfo().field(key);
    if (key != "enabled" && !f) {
      report(where, type + " has no field " + quoteText(key));
      continue;
    }
    if (tooDeep(where, type, it.value(), key)) continue;
    try {
      if (f) {
        // A reference that names nothing is found later; its message names the field too.
        auto plain = local.report;
        local.report = [plain, field = type + "." + key + ": "](const std::string& m) {
          if (plain) plain(field + m);
        };
        // Restores the callback even when set throws. Otherwise the next field's wrapper would
        // wrap this one, and its messages would carry both field names.
        struct Restore {
          LoadContext& ctx;
          std::function<void(const std::string&)> saved;
          ~Restore() { ctx.report = std::move(saved); }
        } restore{local, std::move(plain)};
        f->set(c, it.value(), local);
      } else {
        bool on = true;
        Codec<bool>::load(on, it.value(), local);
        c.enabled_ = on;
      }
    } catch (const std::exception& e) {
      report(where, type + "." + key + ": " + e.what());
    }
  }
  // Moved to the loader's own list, which finish runs after all building. local is shared by the
  // components of one object, so it is emptied to keep the next call from handing the same entries
  // over again.
  for (auto& d : local.deferred) ctx_.defer(std::move(d));
  local.deferred.clear();
}

void SceneLoader::applyOverrides(GameObject& root, const nlohmann::json& overrides) {
  LoadWhere where = objectWhere(root);
  if (!overrides.is_object()) {
    report(where, "\"override\" must be an object");
    return;
  }
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const std::string& key = it.key();
    // Splits at the last slash: "Body/Arm/Light" means the Light component of the child
    // "Body/Arm", while "Light" alone means the one on root itself.
    size_t slash = key.rfind('/');
    std::string childPath = slash == std::string::npos ? "" : key.substr(0, slash);
    std::string type = slash == std::string::npos ? key : key.substr(slash + 1);
    GameObject* target = childPath.empty() ? &root : root.findChild(childPath);
    if (!target) {
      report(where, "override " + quoteText(key) + ": no child " + quoteText(childPath));
      continue;
    }
    // The transform is not looked up in the type registry; its fields go to applyPose one at a
    // time, so a bad one doesn't stop the others.
    if (type == "Transform") {
      if (it.value().is_object())
        for (auto f = it.value().begin(); f != it.value().end(); ++f)
          applyPose(*target, f.key(), f.value(), objectWhere(*target));
      else
        report(where, "override " + quoteText(key) + ": expected an object of fields, got " + excerpt(it.value()));
      continue;
    }
    const TypeInfo* info = world_.types().find(type);
    Component* c = info ? target->getComponent(*info) : nullptr;
    if (!c) {
      report(where, "override " + quoteText(key) + ": no component " + quoteText(type));
      continue;
    }
    // The base is root, not target, so "./" in an override starts at the top of the copy even when
    // a child is being changed.
    LoadContext local = contextFor(*target, &root);
    applyFields(*c, it.value(), local, false);
  }
}

// Runs after the references are resolved, so a check sees the values they set. Components
// destroyed in the meantime are skipped, and the list is emptied so that a second finish doesn't
// check them again.
void SceneLoader::checkBuilt() {
  for (auto& built : built_) {
    Component* c = built.component.get();
    if (!c) continue;
    for (const FieldInfo& f : c->typeInfo().fields) {
      if (!f.check) continue;
      LoadWhere where = objectWhere(c->gameObject());
      std::string prefix = c->typeInfo().name + "." + f.name + ": ";
      f.check(*c, [&](const std::string& m) { reportIn(built.file, where, prefix + m); });
    }
  }
  built_.clear();
}

// Call it once the objects are built. The size is read again in each round, so a resolution added
// during the loop is run too.
void SceneLoader::finish() {
  // Each resolution on its own, so one that throws costs only its field.
  for (size_t i = 0; i < ctx_.deferred.size(); ++i) {
    try {
      ctx_.deferred[i]();
    } catch (const std::exception& e) {
      report("", escapeText(e.what()));
    }
  }
  ctx_.deferred.clear();
  checkBuilt();
}

// False means that the file couldn't be read or holds no JSON object, and no scene was loaded.
// True means that the document was handed to the world, not that each object in it could be built.
bool loadSceneFile(World& world, const std::string& name, const std::string& file) {
  std::shared_ptr<const JsonParse> kept = world.contentCache().read(world.assets(), file);
  if (!kept) {
    world.log().error("Scene '" + escapeText(name) + "' couldn't be loaded: cannot read " + escapeText(file));
    return false;
  }
  const JsonParse& parsed = *kept;
  if (!parsed.ok() || !parsed.value.is_object()) {
    world.log().error("Scene '" + escapeText(name) + "' couldn't be loaded: " + escapeText(file) +
                      " is not a JSON object");
    return false;
  }
  if (parsed.pruned) world.log().error(escapeText(file) + ": " + prunedMessage());
  // kept goes along so that the parsed document can be held beyond this call, which deferred
  // content relies on.
  world.loadSceneFromJson(name, parsed.value, file, kept);
  return true;
}

}  // namespace engine
