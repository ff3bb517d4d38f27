/*
 * Turns a dotted path into a place in the running world, then reads or writes the value there. The
 * text is split into segments, the leading names are checked against the type table, and only then
 * are live objects walked, so a misspelled first type or field is an error even while nothing is
 * loaded. The walk moves between objects and components until it ends at a whole field, a named
 * property or JSON inside a field. A missing object or reference is no error: it resolves as
 * empty, which reads as null and refuses a write.
 */
#include "engine/field_path.h"

#include <stdexcept>
#include <typeindex>

#include "engine/anim/animator.h"
#include "engine/engine.h"

namespace engine {

namespace {

struct Segment {
  std::string name;
  std::vector<size_t> indices;  // "[2]" after the name
};

struct ParsedPath {
  bool hasObject = false;
  std::string object;  // the scene path before ':'
  std::vector<Segment> segs;
};

// The names accepted here must match the branches of readPose, which treats any name it does not
// test for as localScale.
bool isPoseField(const std::string& name) {
  return name == "position" || name == "localPosition" || name == "eulerAngles" || name == "localScale";
}

bool isObjectValue(const std::string& name) {
  return name == "active" || name == "activeInHierarchy" || name == "name" || name == "tag" || name == "layer" ||
         isPoseField(name);
}

// "state" is accepted for exactly the Animator type, which is what lets valueAt cast the owner
// without a check.
bool isComponentValue(const TypeInfo& type, const std::string& name) {
  if (type.field(name)) return false;  // a reflected field of the same name comes first
  return name == "enabled" || isPoseField(name) || (name == "state" && type.type == typeid(Animator));
}

// "name[1][2]" -> the name and its indices; returns an error or empty.
std::string parseSegment(const std::string& text, Segment& seg) {
  // Without a bracket, open is npos, so the whole text becomes the name and the loop is skipped.
  size_t open = text.find('[');
  seg.name = text.substr(0, open);
  if (seg.name.empty()) return "empty name in \"" + text + "\"";
  while (open != std::string::npos) {
    size_t close = text.find(']', open);
    std::string digits = close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
    // Nine digits at most keep the number below 2^32, so std::stoul cannot overflow whatever the
    // width of unsigned long. A missing ']' arrives here as empty digits and gets the same
    // message.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
      return "\"" + text + "\": an index is a whole number in brackets, like [2]";
    seg.indices.push_back(std::stoul(digits));
    if (close + 1 < text.size() && text[close + 1] != '[')
      return "\"" + text + "\": nothing may follow an index but another";
    // For "allNumbers[2][0]" open goes from 10 to 13 and then to npos, leaving the indices 2 and
    // 0.
    open = close + 1 < text.size() ? close + 1 : std::string::npos;
  }
  return {};
}

std::string parsePath(const std::string& path, ParsedPath& out) {
  std::string rest = path;
  // The object path is cut off before dots are looked for, so object names may contain dots. They
  // cannot contain a colon, since the first one splits the path.
  size_t colon = path.find(':');
  if (colon != std::string::npos) {
    out.hasObject = true;
    out.object = path.substr(0, colon);
    rest = path.substr(colon + 1);
    if (out.object.empty()) return "\"" + path + "\": no object path before ':'";
  }
  size_t start = 0;
  for (;;) {
    size_t dot = rest.find('.', start);
    Segment seg;
    // An empty piece, as in "A..b", "A." or an empty path, fails in parseSegment, so a successful
    // parse has at least one segment and checkParsed may read segs[0].
    std::string err = parseSegment(rest.substr(start, dot == std::string::npos ? std::string::npos : dot - start), seg);
    if (!err.empty()) return err;
    out.segs.push_back(std::move(seg));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return {};
}

// The names checkable from the type table: the first type and what follows it.
std::string checkParsed(World& world, const std::string& path, const ParsedPath& p) {
  const auto& segs = p.segs;
  size_t typeAt = 0;
  if (p.hasObject) {
    if (isObjectValue(segs[0].name)) {
      if (segs.size() > 1 || !segs[0].indices.empty()) return "\"" + segs[0].name + "\" of an object ends the path";
      return {};
    }
  } else if (segs.size() < 2) {
    return "\"" + path + "\" must be Type.field";
  }
  const TypeInfo* type = world.types().find(segs[typeAt].name);
  if (!type) return "unknown component type \"" + segs[typeAt].name + "\"";
  if (!segs[typeAt].indices.empty()) return "\"" + segs[typeAt].name + "\": a component type takes no index";
  if (segs.size() == typeAt + 1) return "\"" + path + "\" ends at a component; name one of its fields";
  const Segment& f = segs[typeAt + 1];
  // Names after this field depend on what a reference points to at run time, so resolveFieldPath
  // checks them during its walk.
  if (type->field(f.name)) return {};
  if (isComponentValue(*type, f.name)) {
    if (segs.size() > typeAt + 2 || !f.indices.empty()) return "\"" + f.name + "\" of a component ends the path";
    return {};
  }
  return segs[typeAt].name + " has no field \"" + f.name + "\"";
}

Component* firstOfType(World& world, const TypeInfo& type) {
  if (Component* c = world.findObjectOfType(type, false)) return c;
  return world.findObjectOfType(type, true);
}

nlohmann::json readPose(const Transform& t, const std::string& name) {
  Vec3 v = name == "position"        ? t.position()
           : name == "localPosition" ? t.localPosition
           : name == "eulerAngles"   ? t.eulerAngles()
                                     : t.localScale;
  return {v.x, v.y, v.z};
}

// Goes on inside a field's value: indices into lists, segments as keys of entries.
void readInside(nlohmann::json v, const std::vector<Segment>& segs, size_t from, const std::vector<size_t>& indices,
                FieldPath& out) {
  // Steps v itself down one list per index. A null stops the descent without an error, so an index
  // below a missing entry still reads as empty.
  auto index = [&](const std::string& where, const std::vector<size_t>& idx) {
    for (size_t i : idx) {
      if (v.is_null()) return;
      if (!v.is_array()) {
        out.error = "\"" + where + "\" is not a list";
        return;
      }
      v = i < v.size() ? v[i] : nlohmann::json();  // past the end reads as nothing there
    }
  };
  // segs[from - 1] is the field that v was read from, so from must be at least 1.
  index(segs[from - 1].name, indices);
  for (size_t i = from; out.ok() && i < segs.size(); ++i) {
    if (v.is_null()) break;
    if (!v.is_object() || !v.contains(segs[i].name)) {
      out.error = "\"" + segs[i - 1].name + "\" has no \"" + segs[i].name + "\"";
      return;
    }
    // The json assignment takes its argument by value, so the child is copied out before the
    // parent holding it is replaced.
    v = v[segs[i].name];
    index(segs[i].name, segs[i].indices);
  }
  if (!out.ok()) return;
  out.empty = v.is_null();
  out.value = std::move(v);
  out.inside = true;
}

}  // namespace

std::string checkFieldPath(const World& world, const std::string& path) {
  ParsedPath p;
  std::string err = parsePath(path, p);
  if (!err.empty()) return err;
  return checkParsed(const_cast<World&>(world), path, p);
}

FieldPath resolveFieldPath(World& world, const std::string& path) {
  FieldPath out;
  ParsedPath p;
  out.error = parsePath(path, p);
  // Success here means the first type exists when the path has no object part, so the lookup below
  // can be dereferenced.
  if (out.ok()) out.error = checkParsed(world, path, p);
  if (!out.ok()) return out;
  const auto& segs = p.segs;
  Component* c = nullptr;
  GameObject* go = nullptr;
  size_t i = 0;
  if (p.hasObject) {
    go = world.find(p.object);
  } else {
    c = firstOfType(world, *world.types().find(segs[0].name));
    i = 1;
  }
  if (!go && !c) {
    out.empty = true;
    return out;
  }
  // Exactly one of go and c is set at the start of each pass: after go comes an object value or a
  // component type, after c a field or a component value.
  for (; i < segs.size(); ++i) {
    const Segment& s = segs[i];
    bool last = i + 1 == segs.size();
    if (go) {
      if (isObjectValue(s.name) && last && s.indices.empty()) {
        out.object = go;
        out.property = s.name;
        return out;
      }
      // Looked up again because an object reached through a reference lies beyond what checkParsed
      // covers.
      const TypeInfo* type = world.types().find(s.name);
      if (!type || !s.indices.empty() || last) {
        out.error =
            !type  ? "unknown component type \"" + s.name + "\" after \"" + (i ? segs[i - 1].name : p.object) + "\""
            : last ? "\"" + path + "\" ends at a component; name one of its fields"
                   : "\"" + s.name + "\": a component type takes no index";
        return out;
      }
      c = go->getComponent(*type);
      go = nullptr;
      if (!c) {
        out.empty = true;
        return out;
      }
      continue;
    }
    const FieldInfo* f = c->typeInfo().field(s.name);
    if (!f) {
      if (isComponentValue(c->typeInfo(), s.name) && last && s.indices.empty()) {
        out.owner = c;
        out.property = s.name;
        return out;
      }
      out.error = c->typeInfo().name + " has no field \"" + s.name + "\"";
      return out;
    }
    if (last && s.indices.empty()) {
      out.owner = c;
      out.field = f;
      return out;
    }
    // A reference is followed only when more path comes after it and it has at most one index. So
    // "LevelManager.allNumbers[2].Value" tries the entry's target, while a final "allNumbers[2]"
    // or a double index is read from the field's JSON.
    Object* target = nullptr;
    if (!last && s.indices.empty()) target = f->target(*c);
    if (!last && s.indices.size() == 1) target = f->elementTarget(*c, s.indices[0]);
    if (!target) {
      readInside(f->get(*c), segs, i + 1, s.indices, out);
      return out;
    }
    if (auto* comp = dynamic_cast<Component*>(target)) {
      c = comp;
    } else if (auto* obj = dynamic_cast<GameObject*>(target)) {
      go = obj;
      c = nullptr;
    } else {
      out.empty = true;
      return out;
    }
  }
  return out;  // not reached: every path ends at a field or a value
}

namespace {

nlohmann::json valueAt(const FieldPath& p) {
  // Tested first because an empty result may have no owner, object or field to read from.
  if (p.empty) return nullptr;
  if (p.inside) return p.value;
  if (p.field) return p.field->get(*p.owner);
  if (p.object) {
    const GameObject& go = *p.object;
    if (p.property == "active") return go.activeSelf();
    if (p.property == "activeInHierarchy") return go.activeInHierarchy();
    if (p.property == "name") return go.name;
    if (p.property == "tag") return go.tag;
    if (p.property == "layer") return go.layer;
    return readPose(go.transform(), p.property);
  }
  if (p.property == "enabled") return p.owner->enabled();
  if (p.property == "state") return static_cast<const Animator*>(p.owner)->currentState();
  return readPose(p.owner->transform(), p.property);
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
  if (p.property == "active" || p.property == "enabled") {
    if (!value.is_boolean()) throw std::invalid_argument(path + ": expected true or false, got " + value.dump());
    // The resolver sets object for "active" and owner for "enabled", so the pointer alone tells
    // which switch is meant.
    if (p.object)
      p.object->setActive(value.get<bool>());
    else
      p.owner->setEnabled(value.get<bool>());
    return;
  }
  // This also stops values found inside a field: field stays null for them, so a list entry cannot
  // be written on its own.
  if (!p.field) throw std::invalid_argument("\"" + path + "\" is read-only");
  LoadContext ctx;
  ctx.resolve = [&world](const std::string& at) { return world.find(at); };
  ctx.report = [&world, path](const std::string& m) { world.log().error(path + ": " + m); };
  // A value the field rejects reaches the caller as the same exception type as a bad path, and
  // finish is then skipped.
  try {
    p.field->set(*p.owner, value, ctx);
  } catch (const FieldError& e) {
    throw std::invalid_argument(path + ": " + e.what());
  }
  ctx.finish();
}

}  // namespace engine
