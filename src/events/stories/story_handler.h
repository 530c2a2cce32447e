/// Holds the stories of the remote key "story" and the mark of the newest one the user has seen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "events/stories/image_downloader.h"
#include "events/stories/story_records.h"

namespace screens {

class StoryHandler : public engine::Component {
 public:
  static inline StoryHandler* instance = nullptr;

  /// Once a run, after the quest and live-operations handlers.
  void Init();
  /// Read from the preference while it is 0.
  std::int64_t GetLastSeenStoryUnix();
  /// The mark only grows.
  void SetLastSeenStoryUnix(std::int64_t value);
  void RemoveExpired();
  /// Stands in for an empty list, and counts as seen.
  void AddEmptyStory();
  /// Whether every story is at or below the saved mark.
  static bool AllSeen(const std::vector<StoryClass>& stories);

  std::vector<StoryClass> StoryCollection;
  std::int64_t LastSeenStoryUnix = 0;
  ImageDownloader ImageDownloader{*this};

 private:
  void Awake() override { Publish(instance); }
};

}  // namespace screens
