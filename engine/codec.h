#pragma once
// How a field's value travels between JSON and C++: loading scene data, dumping state and
// copying template objects.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/quoting.h"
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
  // Whether a path names an object that was left out of the load with a message of its own (a
  // level file that could not be read): a reference to it is not reported a second time.
  std::function<bool(const std::string& path)> leftOut;
  std::vector<std::function<void()>> deferred;
  // A list field loaded again in the same load (a template copy's override giving a template's
  // list more entries) gets new storage, so the references waiting to be written into its old
  // entries must not be: each load of a list holds a token, cleared when the list is loaded again,
  // and the writes waiting inside it check the tokens of every list they sit in.
  struct ListLoads {
    std::unordered_map<const void*, std::shared_ptr<bool>> live;
  };
  std::shared_ptr<ListLoads> lists;
  std::vector<std::shared_ptr<bool>> within;  // tokens of the lists being loaded, outermost first

  void defer(std::function<void()> f) {
    if (within.empty()) {
      deferred.push_back(std::move(f));
      return;
    }
    deferred.push_back([f = std::move(f), tokens = within] {
      for (const auto& t : tokens)
        if (!*t) return;
      f();
    });
  }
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

// The value as a finite float; refuses anything else, and numbers beyond the float range.
float jsonNumber(const nlohmann::json& j);
// The value as a finite double.
double jsonDouble(const nlohmann::json& j);

namespace detail {
[[noreturn]] void throwOutOfRange(const nlohmann::json& j, const std::string& lo, const std::string& hi);
[[noreturn]] void throwNotInteger(const nlohmann::json& j);
}  // namespace detail

// The value as an integer of type I: whole numbers within I's range, numbers with a fraction
// cut toward zero (level data writes 5.0 for 5), true and false as 1 and 0.
template <class I>
I jsonInteger(const nlohmann::json& j) {
  using Lim = std::numeric_limits<I>;
  if (j.is_boolean()) return j.get<bool>() ? I(1) : I(0);
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(Lim::max()))
      detail::throwOutOfRange(j, std::to_string(Lim::min()), std::to_string(Lim::max()));
    return static_cast<I>(u);
  }
  if (j.is_number_integer()) {
    const auto s = j.get<std::int64_t>();
    if ((s < 0 && (!Lim::is_signed || s < static_cast<std::int64_t>(Lim::min()))) ||
        (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(Lim::max())))
      detail::throwOutOfRange(j, std::to_string(Lim::min()), std::to_string(Lim::max()));
    return static_cast<I>(s);
  }
  if (j.is_number_float()) {
    const double d = std::trunc(j.get<double>());
    // max + 1 is a power of two, so the bound is exact where max itself is not.
    if (!std::isfinite(d) || d < static_cast<double>(Lim::min()) || d >= static_cast<double>(Lim::max()) + 1.0)
      detail::throwOutOfRange(j, std::to_string(Lim::min()), std::to_string(Lim::max()));
    return static_cast<I>(d);
  }
  detail::throwNotInteger(j);
}

template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> : CodecBase<I> {
  static nlohmann::json save(I v) { return v; }
  static void load(I& v, const nlohmann::json& j, LoadContext&) { v = jsonInteger<I>(j); }
};

template <>
struct Codec<float> : CodecBase<float> {
  static nlohmann::json save(float v) { return v; }
  static void load(float& v, const nlohmann::json& j, LoadContext&) { v = jsonNumber(j); }
};

template <>
struct Codec<double> : CodecBase<double> {
  static nlohmann::json save(double v) { return v; }
  static void load(double& v, const nlohmann::json& j, LoadContext&) { v = jsonDouble(j); }
};

template <>
struct Codec<bool> : CodecBase<bool> {
  static nlohmann::json save(bool v) { return v; }
  static void load(bool& v, const nlohmann::json& j, LoadContext&) {
    if (j.is_boolean())
      v = j.get<bool>();
    else if (j.is_number())
      v = j.get<double>() != 0;
    else
      throw FieldError("expected true or false, got " + excerpt(j));
  }
};

template <>
struct Codec<std::string> : CodecBase<std::string> {
  static nlohmann::json save(const std::string& v) { return v; }
  static void load(std::string& v, const nlohmann::json& j, LoadContext&) {
    if (j.is_string())
      v = j.get<std::string>();
    else if (j.is_number())
      v = j.dump();
    else
      throw FieldError("expected a string, got " + excerpt(j));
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
    if (!j.is_array()) throw FieldError("expected an array, got " + excerpt(j));
    if (!ctx.lists) ctx.lists = std::make_shared<LoadContext::ListLoads>();
    std::shared_ptr<bool>& token = ctx.lists->live[&v];
    if (token) *token = false;
    token = std::make_shared<bool>(true);
    ctx.within.push_back(token);
    struct Leave {
      LoadContext& ctx;
      ~Leave() { ctx.within.pop_back(); }
    } leave{ctx};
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
