#pragma once
// Handles to scene objects and components that read empty once the target is destroyed.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class NullReference : public std::runtime_error {
 public:
  explicit NullReference(const std::string& what = "Object reference not set to an instance of an object")
      : std::runtime_error(what) {}
};

struct LifeToken {
  bool alive = true;
};

// Base of everything a Ref can point at: it owns the token that handles watch.
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }
  bool alive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 protected:
  void markDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.raw()), life_(o.token()) {}

  bool valid() const { return ptr_ && life_ && life_->alive; }
  explicit operator bool() const { return valid(); }
  T* get() const { return valid() ? ptr_ : nullptr; }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  T& deref() const {
    if (!valid()) throw NullReference();
    return *ptr_;
  }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Two handles are equal when they name the same live target; empty handles equal each other.
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(std::nullptr_t) const { return !valid(); }

  T* raw() const { return ptr_; }
  const std::shared_ptr<LifeToken>& token() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
