/// The GL twins of objects in main memory, made on first use and dropped once unused.
#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

template <class Source, class Twin>
class GpuCache {
 public:
  template <class Make>
  Twin& Get(const std::shared_ptr<const Source>& source, Make make) {
    auto found = entries_.find(source.get());
    // A new object may have taken the address of one that has ended.
    if (found == entries_.end() || found->second.source.expired()) {
      found = entries_.insert_or_assign(source.get(), Entry{source, make(*source)}).first;
    }
    found->second.last_used = now_;
    return found->second.twin;
  }

  /// Call it before each picture with the clock's seconds. Twins are dropped in time rather than after so
  /// many pictures, so that how long they stay does not depend on the frame rate.
  void Age(double now) {
    now_ = now;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      const bool stale = entry->second.source.expired() || now - entry->second.last_used > kLongestIdle;
      entry = stale ? entries_.erase(entry) : std::next(entry);
    }
  }

 private:
  /// Seconds unused before a twin is dropped: what the last screens showed comes back without a hitch.
  static constexpr double kLongestIdle = 120;

  struct Entry {
    std::weak_ptr<const Source> source;
    Twin twin;
    double last_used = 0;
  };

  std::unordered_map<const Source*, Entry> entries_;
  double now_ = 0;
};

}  // namespace engine
