#include "engine/field_path.h"

#include <sstream>
#include <stdexcept>

#include "engine/engine.h"

namespace engine {

namespace {

std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> out;
  std::stringstream ss(path);
  std::string seg;
  while (std::getline(ss, seg, '.')) out.push_back(seg);
  return out;
}

bool isPoseField(const std::string& name) {
  return name == "position" || name == "localPosition" || name == "eulerAngles" || name == "localScale";
}

nlohmann::json readPose(const Transform& t, const std::string& name) {
  Vec3 v = name == "position" ? t.position()
           : name == "localPosition" ? t.localPosition
           : name == "eulerAngles" ? t.eulerAngles()
                                   : t.localScale;
  return {v.x, v.y, v.z};
}

Component* firstOfType(World& world, const TypeInfo& type) {
  if (Component* c = world.findObjectOfType(type, false)) return c;
  return world.findObjectOfType(type, true);
}

}  // namespace

std::string checkFieldPath(const World& world, const std::string& path) {
  auto segs = split(path);
  if (segs.size() < 2) return "\"" + path + "\" must be Type.field";
  World& w = const_cast<World&>(world);
  const TypeInfo* type = w.types().find(segs[0]);
  if (!type) return "unknown component type \"" + segs[0] + "\"";
  if (!type->field(segs[1]) && !(segs.size() == 2 && isPoseField(segs[1])))
    return segs[0] + " has no field \"" + segs[1] + "\"";
  return {};
}

FieldPath resolveFieldPath(World& world, const std::string& path) {
  FieldPath out;
  out.error = checkFieldPath(world, path);
  if (!out.ok()) return out;
  auto segs = split(path);
  const TypeInfo* type = world.types().find(segs[0]);
  Component* c = firstOfType(world, *type);
  if (!c) {
    out.empty = true;
    return out;
  }
  size_t i = 1;
  for (;;) {
    const FieldInfo* f = c->typeInfo().field(segs[i]);
    if (!f && i + 1 == segs.size() && isPoseField(segs[i])) {
      out.owner = c;
      out.poseField = segs[i];
      return out;
    }
    if (!f) {
      out.error = c->typeInfo().name + " has no field \"" + segs[i] + "\"";
      return out;
    }
    if (i + 1 == segs.size()) {
      out.owner = c;
      out.field = f;
      return out;
    }
    Object* target = f->target(*c);
    if (!target) {
      out.empty = true;
      return out;
    }
    if (auto* comp = dynamic_cast<Component*>(target)) {
      c = comp;
      ++i;
      continue;
    }
    auto* go = dynamic_cast<GameObject*>(target);
    const TypeInfo* next = go ? world.types().find(segs[i + 1]) : nullptr;
    if (!next) {
      out.error = "unknown component type \"" + segs[i + 1] + "\" after \"" + segs[i] + "\"";
      return out;
    }
    c = go->getComponent(*next);
    if (!c) {
      out.empty = true;
      return out;
    }
    i += 2;
    if (i >= segs.size()) {
      out.error = "\"" + path + "\" ends at a component; name one of its fields";
      return out;
    }
  }
}

namespace {
nlohmann::json valueAt(const FieldPath& p) {
  if (p.empty) return nullptr;
  if (!p.poseField.empty()) return readPose(p.owner->transform(), p.poseField);
  return p.field->get(*p.owner);
}
}  // namespace

nlohmann::json readFieldPath(World& world, const std::string& path) {
  FieldPath p = resolveFieldPath(world, path);
  if (!p.ok()) throw std::invalid_argument(p.error);
  return valueAt(p);
}

nlohmann::json peekFieldPath(World& world, const std::string& path) {
  FieldPath p = resolveFieldPath(world, path);
  return p.ok() ? valueAt(p) : nullptr;
}

void writeFieldPath(World& world, const std::string& path, const nlohmann::json& value) {
  FieldPath p = resolveFieldPath(world, path);
  if (!p.ok()) throw std::invalid_argument(p.error);
  if (p.empty) throw std::invalid_argument("nothing to set at \"" + path + "\" (no such object in the scene)");
  if (!p.poseField.empty()) throw std::invalid_argument("\"" + path + "\" is read-only");
  LoadContext ctx;
  ctx.resolve = [&world](const std::string& at) { return world.find(at); };
  ctx.report = [&world, path](const std::string& m) { world.log().error(path + ": " + m); };
  try {
    p.field->set(*p.owner, value, ctx);
  } catch (const FieldError& e) {
    throw std::invalid_argument(path + ": " + e.what());
  }
  ctx.finish();
}

}  // namespace engine
