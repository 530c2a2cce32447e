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
    found->second.idle_draws = 0;
    return found->second.twin;
  }

  /// Call it once for each picture drawn.
  void Age() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      const bool stale = entry->second.source.expired() || ++entry->second.idle_draws > kLongestIdle;
      entry = stale ? entries_.erase(entry) : std::next(entry);
    }
  }

 private:
  static constexpr int kLongestIdle = 3600;

  struct Entry {
    std::weak_ptr<const Source> source;
    Twin twin;
    int idle_draws = 0;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace engine
