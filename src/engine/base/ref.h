/// Pointers and callbacks that go quiet when the object behind them is gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

using Action = std::function<void()>;

/// Calls a copy of a stored callback, if there is one, so that the callback may replace itself.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// An object whose end others can observe.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  bool Alive() const { return *alive_; }
  std::shared_ptr<const bool> Lifeline() const { return alive_; }

  /// Wraps a callback so that it does nothing once this object is gone.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [ alive = Lifeline(), callback = std::move(callback) ]<class... Args>(Args && ... args)
      requires std::is_invocable_v<const Callback&, Args...>
    {
      if (*alive) callback(std::forward<Args>(args)...);
    };
  }

 protected:
  ~Tracked() { EndLife(); }
  void EndLife() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer that reads as null once its object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), alive_(object ? object->Lifeline() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
