/*
 * Reads the story list from JSON, all or nothing, except that a malformed button does not cost its
 * story.
 */
#include "events/stories/story_records.h"

#include "engine/base/log.h"
#include "engine/json/json.h"

namespace screens {

std::optional<StoryCallToActionClass> LenientCallToAction::ReadJson(engine::json::Reader& /*reader*/,
                                                                    const engine::json::Value& value) {
  if (value.IsNull()) return std::nullopt;
  // An unreadable button becomes a default one of type None, so HasButton is false for it, just as
  // it is for null.
  return engine::json::TryRead<StoryCallToActionClass>(value).value_or(StoryCallToActionClass{});
}

void LenientCallToAction::WriteJson(engine::json::Writer& writer,
                                    const std::optional<StoryCallToActionClass>& action) {
  engine::json::WriteValue(writer, action);
}

std::optional<std::vector<StoryClass>> ReadStories(const std::string& json_text) {
  return engine::json::TryRead<std::vector<StoryClass>>(json_text);
}

}  // namespace screens
