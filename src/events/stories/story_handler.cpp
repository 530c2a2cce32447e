/*
 * Loads the remote stories, drops the expired ones and keeps the seen mark in memory and in the
 * preferences. Init must run before the list is used; it puts a placeholder in an empty list, but
 * leaves the list bare when the stories cannot be read.
 */
#include "events/stories/story_handler.h"

#include <algorithm>

#include "core/http/new_folder.h"
#include "core/services/unix_time_ctrl.h"
#include "engine/base/log.h"
#include "platform/device.h"

namespace screens {

namespace {

constexpr const char* kSeenKey = "LastSeenStoryUnix";
constexpr const char* kEmptyStoryText = "استوری برای نمایش وجود ندارد";

// Without a clock the time is 0, at which no story with a later expiry is dropped.
std::int64_t ServerNow() { return core::UnixTimeCtrl::ins ? core::UnixTimeCtrl::ins->Now_unix : 0; }

}  // namespace

void StoryHandler::Init() {
  std::optional<std::vector<StoryClass>> stories =
      ReadStories(core::NewFolder::Instance->RemoteConfig.GetKeyString("story"));
  if (!stories) {
    StoryCollection.clear();
    return engine::LogError("Story Serializer Error");
  }
  StoryCollection = std::move(*stories);
  GetLastSeenStoryUnix();
  RemoveExpired();
  if (StoryCollection.empty()) AddEmptyStory();
}

std::int64_t StoryHandler::GetLastSeenStoryUnix() {
  if (LastSeenStoryUnix == 0) LastSeenStoryUnix = platform::Prefs().GetInt(kSeenKey, 0);
  return LastSeenStoryUnix;
}

void StoryHandler::SetLastSeenStoryUnix(std::int64_t value) {
  if (value <= GetLastSeenStoryUnix()) return;
  LastSeenStoryUnix = value;
  // The preference holds 32 bits, which Unix seconds fill until 2038.
  platform::Prefs().SetInt(kSeenKey, static_cast<int>(value));
}

// An expire_time of 0 never expires; one of 1000 keeps its story at 999 and drops it at 1000.
void StoryHandler::RemoveExpired() {
  const std::int64_t now = ServerNow();
  std::erase_if(StoryCollection, [now](const StoryClass& story) {
    return story.expire_time != 0 && now >= story.expire_time;
  });
}

void StoryHandler::AddEmptyStory() {
  StoryClass placeholder;
  placeholder.id = ServerNow();
  placeholder.text = kEmptyStoryText;
  StoryCollection.push_back(placeholder);
  // The placeholder's id is the current time, so raising the mark to it makes AllSeen true for it.
  SetLastSeenStoryUnix(placeholder.id);
}

// Static, so it reads the saved preference rather than LastSeenStoryUnix. An empty list counts as
// all seen.
bool StoryHandler::AllSeen(const std::vector<StoryClass>& stories) {
  const std::int64_t mark = platform::Prefs().GetInt(kSeenKey, 0);
  return std::ranges::all_of(stories, [mark](const StoryClass& story) { return story.id <= mark; });
}

}  // namespace screens
