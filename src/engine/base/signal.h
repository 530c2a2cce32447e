/// An event with any number of listeners, each of which stops listening when its owner ends.
#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  void Subscribe(const Tracked& owner, std::function<void(Args...)> callback) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({&owner, std::move(callback)});
  }

  void Unsubscribe(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.get() == &owner; });
  }

  void Clear() { listeners_.clear(); }

  /// Calls those who were listening when it began, in the order they subscribed.
  void Raise(Args... args) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
      if (listener.owner) listener.callback(args...);
    }
  }

 private:
  struct Listener {
    Ref<const Tracked> owner;
    std::function<void(Args...)> callback;
  };
  std::vector<Listener> listeners_;
};

}  // namespace engine
