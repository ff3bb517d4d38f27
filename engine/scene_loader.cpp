#include "engine/scene_loader.h"

#include "engine/engine.h"

namespace engine {

namespace {
constexpr int kMaxTemplateDepth = 16;
const char* const kObjectKeys[] = {"name",     "tag",   "layer",      "active",   "position", "rotation",
                                   "scale",    "components", "children", "template", "override", "comment"};

bool knownObjectKey(const std::string& k) {
  for (const char* key : kObjectKeys)
    if (k == key) return true;
  return false;
}
}  // namespace

SceneLoader::SceneLoader(World& world, Scene& scene, std::string file)
    : world_(world), scene_(scene), file_(std::move(file)) {}

void SceneLoader::report(const std::string& where, const std::string& message) {
  std::string line = file_ + ": " + (where.empty() ? "" : where + ": ") + message;
  errors_.push_back(line);
  world_.log().error(line);
}

LoadContext SceneLoader::contextFor(GameObject& go, GameObject* templateRoot) {
  LoadContext c;
  Scene* scene = &scene_;
  World* world = &world_;
  Ref<GameObject> base(templateRoot);
  c.resolve = [scene, world, base](const std::string& path) -> GameObject* {
    if (path.rfind("prefab:", 0) == 0) return world->prefab(path.substr(7));
    if (path == "." || path.rfind("./", 0) == 0) {
      std::string rest = path.size() > 2 ? path.substr(2) : "";
      if (GameObject* root = base.get()) return rest.empty() ? root : root->findChild(rest);
      return scene->find(rest);
    }
    if (GameObject* hit = scene->find(path)) return hit;
    return world->find(path);
  };
  std::string where = "object \"" + go.path() + "\"";
  c.report = [this, where](const std::string& m) { report(where, m); };
  return c;
}

std::vector<GameObject*> SceneLoader::buildAll(const nlohmann::json& nodes, Transform* parent) {
  std::vector<GameObject*> out;
  if (!nodes.is_array()) {
    report("", "expected an array of objects");
    return out;
  }
  for (auto& s : nodes)
    if (GameObject* go = buildObject(s, parent, nullptr, 0, false)) out.push_back(go);
  return out;
}

const nlohmann::json* SceneLoader::document(const std::string& path, const std::string& where) {
  auto cached = documents_.find(path);
  if (cached != documents_.end()) return cached->second.is_null() ? nullptr : &cached->second;
  nlohmann::json& doc = documents_[path];
  auto text = world_.assets().readText(path);
  if (!text) {
    report(where, "cannot read " + path);
    return nullptr;
  }
  try {
    doc = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    report(where, path + " is not valid JSON: " + e.what());
    doc = nullptr;
    return nullptr;
  }
  if (!doc.is_object()) {
    report(where, path + " is not a JSON object");
    doc = nullptr;
    return nullptr;
  }
  return &doc;
}

GameObject* SceneLoader::build(const nlohmann::json& node, Transform* parent) { return buildObject(node, parent, nullptr, 0, false); }

GameObject* SceneLoader::buildObject(const nlohmann::json& nodeIn, Transform* parent, GameObject* templateRoot, int depth,
                                     bool isTemplateRoot) {
  if (!nodeIn.is_object()) {
    report(parent ? "object \"" + parent->gameObject().path() + "\"" : "", "expected an object, got " + nodeIn.dump());
    return nullptr;
  }
  nlohmann::json node = nodeIn;
  if (node.contains("file")) {
    // An object kept in a file of its own (a level): the file's object, with this entry's other
    // keys ("active", "position", ...) in place of the file's.
    const auto& f = node["file"];
    if (!f.is_string()) {
      report("", "\"file\" must be a content path, got " + f.dump());
      return nullptr;
    }
    const nlohmann::json* found = document(f.get<std::string>(), "file \"" + f.get<std::string>() + "\"");
    if (!found) return nullptr;
    nlohmann::json merged = *found;
    for (auto it = node.begin(); it != node.end(); ++it)
      if (it.key() != "file") merged[it.key()] = it.value();
    node = std::move(merged);
  }
  bool isTemplate = node.contains("template");
  if (isTemplate) {
    const auto& t = node["template"];
    if (!t.is_string()) {
      report("", "\"template\" must be a name, got " + t.dump());
      return nullptr;
    }
    if (depth > kMaxTemplateDepth) {
      report("template \"" + t.get<std::string>() + "\"", "templates nest too deep (a template that uses itself?)");
      return nullptr;
    }
    const std::string name = t.get<std::string>();
    const nlohmann::json* found = document("prefabs/" + name + ".json", "template \"" + name + "\"");
    if (!found) return nullptr;
    nlohmann::json base = *found;
    // The instance's own keys replace the template's; extra components and children add to them.
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == "template" || it.key() == "override") continue;
      if (it.key() == "components" || it.key() == "children") {
        if (!base.contains(it.key())) base[it.key()] = nlohmann::json::array();
        if (it.value().is_array())
          for (auto& e : it.value()) base[it.key()].push_back(e);
        continue;
      }
      base[it.key()] = it.value();
    }
    if (base.contains("template")) {
      GameObject* go = buildObject(base, parent, templateRoot, depth + 1, false);
      if (go && node.contains("override")) applyOverrides(*go, node["override"]);
      return go;
    }
    GameObject* go = buildObject(base, parent, nullptr, depth + 1, true);
    if (go && node.contains("override")) applyOverrides(*go, node["override"]);
    return go;
  }

  std::string name = node.value("name", std::string("GameObject"));
  if (node.contains("name") && !node["name"].is_string()) report("", "object name must be a string");
  GameObject* go = world_.createObjectIn(scene_, name, parent);
  // "./" paths inside a template copy start at the copy's root.
  GameObject* root = isTemplateRoot ? go : templateRoot;
  std::string where = "object \"" + go->path() + "\"";
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!knownObjectKey(it.key())) report(where, "unknown key \"" + it.key() + "\"");
  try {
    LoadContext plain;
    if (node.contains("tag")) Codec<std::string>::load(go->tag, node["tag"], plain);
    if (node.contains("layer")) Codec<int>::load(go->layer, node["layer"], plain);
    if (node.contains("position")) Codec<Vec3>::load(go->transform().localPosition, node["position"], plain);
    if (node.contains("rotation")) Codec<Quat>::load(go->transform().localRotation, node["rotation"], plain);
    if (node.contains("scale")) Codec<Vec3>::load(go->transform().localScale, node["scale"], plain);
    if (node.contains("active")) {
      bool a = true;
      Codec<bool>::load(a, node["active"], plain);
      go->activeSelf_ = a;
    }
  } catch (const FieldError& e) {
    report(where, e.what());
  }
  if (node.contains("components")) applyComponents(*go, node["components"], root);
  if (node.contains("children")) {
    if (!node["children"].is_array()) report(where, "\"children\" must be an array");
    else
      for (auto& c : node["children"]) buildObject(c, &go->transform(), root, depth, false);
  }
  return go;
}

void SceneLoader::applyComponents(GameObject& go, const nlohmann::json& list, GameObject* templateRoot) {
  std::string where = "object \"" + go.path() + "\"";
  if (!list.is_array()) {
    report(where, "\"components\" must be an array");
    return;
  }
  for (auto& node : list) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
      report(where, "a component needs a \"type\" name");
      continue;
    }
    std::string type = node["type"].get<std::string>();
    const TypeInfo* info = world_.types().find(type);
    if (!info || !info->create) {
      report(where, "unknown component type \"" + type + "\"");
      continue;
    }
    Component* c = go.attach(info->create(), *info);
    applyFields(*c, node, templateRoot, true);
  }
}

void SceneLoader::applyFields(Component& c, const nlohmann::json& fields, GameObject* templateRoot, bool skipType) {
  std::string where = "object \"" + c.gameObject().path() + "\"";
  if (!fields.is_object()) {
    report(where, c.typeInfo().name + ": expected an object of fields");
    return;
  }
  LoadContext local = contextFor(c.gameObject(), templateRoot);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    if (skipType && key == "type") continue;
    if (key == "enabled") {
      bool on = true;
      try {
        Codec<bool>::load(on, it.value(), local);
        c.enabled_ = on;
      } catch (const FieldError& e) {
        report(where, c.typeInfo().name + ".enabled: " + e.what());
      }
      continue;
    }
    const FieldInfo* f = c.typeInfo().field(key);
    if (!f) {
      report(where, c.typeInfo().name + " has no field \"" + key + "\"");
      continue;
    }
    try {
      f->set(c, it.value(), local);
    } catch (const FieldError& e) {
      report(where, c.typeInfo().name + "." + key + ": " + e.what());
    }
  }
  for (auto& d : local.deferred) ctx_.defer(std::move(d));
}

void SceneLoader::applyOverrides(GameObject& root, const nlohmann::json& overrides) {
  std::string where = "object \"" + root.path() + "\"";
  if (!overrides.is_object()) {
    report(where, "\"override\" must be an object");
    return;
  }
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    std::string key = it.key();
    size_t slash = key.rfind('/');
    std::string childPath = slash == std::string::npos ? "" : key.substr(0, slash);
    std::string type = slash == std::string::npos ? key : key.substr(slash + 1);
    GameObject* target = childPath.empty() ? &root : root.findChild(childPath);
    if (!target) {
      report(where, "override \"" + key + "\": no child \"" + childPath + "\"");
      continue;
    }
    const TypeInfo* info = world_.types().find(type);
    Component* c = info ? target->getComponent(*info) : nullptr;
    if (!c) {
      report(where, "override \"" + key + "\": no component \"" + type + "\"");
      continue;
    }
    applyFields(*c, it.value(), &root, false);
  }
}

void SceneLoader::finish() { ctx_.finish(); }

}  // namespace engine
