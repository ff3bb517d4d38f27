#pragma once
// How a field's value travels between JSON and C++: loading scene data, dumping state and
// copying template objects.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class GameObject;

// A value that does not fit its field; the loader adds the file and place to the message.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LoadContext {
  // Resolves a reference path to an object; empty means references cannot be resolved here.
  std::function<GameObject*(const std::string& path)> resolve;
  // Reports a reference that names nothing (the field stays empty and loading goes on).
  std::function<void(const std::string& message)> report;
  std::vector<std::function<void()>> deferred;

  void defer(std::function<void()> f) { deferred.push_back(std::move(f)); }
  void finish() {
    for (size_t i = 0; i < deferred.size(); ++i) deferred[i]();
    deferred.clear();
  }
};

// Source object -> its copy, so references inside a copied tree point into the copy.
using CloneMap = std::unordered_map<const GameObject*, GameObject*>;

template <class T, class = void>
struct Codec;

template <class T>
struct CodecBase {
  static void copy(T& d, const T& s, const CloneMap&) { d = s; }
  static Object* target(const T&) { return nullptr; }
};

inline float jsonNumber(const nlohmann::json& j) {
  if (j.is_number()) return j.get<float>();
  if (j.is_boolean()) return j.get<bool>() ? 1.f : 0.f;
  throw FieldError("expected a number, got " + j.dump());
}

template <>
struct Codec<int> : CodecBase<int> {
  static nlohmann::json save(int v) { return v; }
  static void load(int& v, const nlohmann::json& j, LoadContext&) {
    if (j.is_number_integer()) v = j.get<int>();
    else if (j.is_number() || j.is_boolean()) v = static_cast<int>(jsonNumber(j));
    else throw FieldError("expected an integer, got " + j.dump());
  }
};

template <>
struct Codec<float> : CodecBase<float> {
  static nlohmann::json save(float v) { return v; }
  static void load(float& v, const nlohmann::json& j, LoadContext&) { v = jsonNumber(j); }
};

template <>
struct Codec<double> : CodecBase<double> {
  static nlohmann::json save(double v) { return v; }
  static void load(double& v, const nlohmann::json& j, LoadContext&) {
    if (!j.is_number()) throw FieldError("expected a number, got " + j.dump());
    v = j.get<double>();
  }
};

template <>
struct Codec<bool> : CodecBase<bool> {
  static nlohmann::json save(bool v) { return v; }
  static void load(bool& v, const nlohmann::json& j, LoadContext&) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number()) v = j.get<double>() != 0;
    else throw FieldError("expected true or false, got " + j.dump());
  }
};

template <>
struct Codec<std::string> : CodecBase<std::string> {
  static nlohmann::json save(const std::string& v) { return v; }
  static void load(std::string& v, const nlohmann::json& j, LoadContext&) {
    if (j.is_string()) v = j.get<std::string>();
    else if (j.is_number()) v = j.dump();
    else throw FieldError("expected a string, got " + j.dump());
  }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> : CodecBase<E> {
  static nlohmann::json save(E v) { return static_cast<int>(v); }
  static void load(E& v, const nlohmann::json& j, LoadContext& ctx) {
    int i = 0;
    Codec<int>::load(i, j, ctx);
    v = static_cast<E>(i);
  }
};

// Vectors and colours read as arrays or as objects with named parts.
void loadFloats(const nlohmann::json& j, float* out, int n, const char* names, int minCount);

template <>
struct Codec<Vec2> : CodecBase<Vec2> {
  static nlohmann::json save(Vec2 v) { return {v.x, v.y}; }
  static void load(Vec2& v, const nlohmann::json& j, LoadContext&) { loadFloats(j, &v.x, 2, "xy", 2); }
};

template <>
struct Codec<Vec3> : CodecBase<Vec3> {
  static nlohmann::json save(Vec3 v) { return {v.x, v.y, v.z}; }
  static void load(Vec3& v, const nlohmann::json& j, LoadContext&) { loadFloats(j, &v.x, 3, "xyz", 3); }
};

template <>
struct Codec<Color> : CodecBase<Color> {
  static nlohmann::json save(Color c) { return {c.r, c.g, c.b, c.a}; }
  static void load(Color& c, const nlohmann::json& j, LoadContext&);
};

// Rotations are written as Euler angles in degrees.
template <>
struct Codec<Quat> : CodecBase<Quat> {
  static nlohmann::json save(Quat q) { return Codec<Vec3>::save(q.eulerAngles()); }
  static void load(Quat& q, const nlohmann::json& j, LoadContext& ctx) {
    Vec3 e;
    Codec<Vec3>::load(e, j, ctx);
    q = Quat::euler(e);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static nlohmann::json save(const std::vector<T>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (auto& e : v) a.push_back(Codec<T>::save(e));
    return a;
  }
  static void load(std::vector<T>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) throw FieldError("expected an array, got " + j.dump());
    v.clear();
    v.resize(j.size());  // sized once so deferred reference loads keep stable addresses
    for (size_t i = 0; i < j.size(); ++i) Codec<T>::load(v[i], j[i], ctx);
  }
  static void copy(std::vector<T>& d, const std::vector<T>& s, const CloneMap& m) {
    d.clear();
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) Codec<T>::copy(d[i], s[i], m);
  }
  static Object* target(const std::vector<T>&) { return nullptr; }
};

}  // namespace engine
