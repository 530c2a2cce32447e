/// The news stories of the remote key "story", as the server configures them.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace screens {

BOOST_DEFINE_ENUM_CLASS(CallToActionType, None, Link, Feedback)

/// A player the story names.
struct StoryTagClass {
  std::string user_id;
  std::string text;
};
BOOST_DESCRIBE_STRUCT(StoryTagClass, (), (user_id, text))

struct StoryCallToActionClass {
  CallToActionType type = CallToActionType::None;
  std::string text;
  std::string url;
};
BOOST_DESCRIBE_STRUCT(StoryCallToActionClass, (), (type, text, url))

/// A button the server got wrong is no button, rather than a story lost.
struct LenientCallToAction {
  static std::optional<StoryCallToActionClass> ReadJson(engine::json::Reader& reader,
                                                        const engine::json::Value& value);
  static void WriteJson(engine::json::Writer& writer, const std::optional<StoryCallToActionClass>& action);
};

struct StoryClass {
  /// A Unix time: the order of the stories, and what the seen mark is compared with.
  std::int64_t id = 0;
  std::string image_url;
  /// 0 never expires.
  std::int64_t expire_time = 0;
  /// Shown as it comes.
  std::string text;
  std::vector<StoryTagClass> tags;
  std::optional<StoryCallToActionClass> call_to_action;
  /// The name of a content template, filled from `content`.
  std::string contentType;
  std::map<std::string, std::string> content;

  bool HasButton() const { return call_to_action && call_to_action->type != CallToActionType::None; }

  using JsonConverters =
      engine::json::Converters<engine::json::Convert<&StoryClass::call_to_action, LenientCallToAction>>;
};
BOOST_DESCRIBE_STRUCT(StoryClass, (),
                      (id, image_url, expire_time, text, tags, call_to_action, contentType, content))

/// Nothing when the list, or any story in it, cannot be read.
std::optional<std::vector<StoryClass>> ReadStories(const std::string& json_text);

}  // namespace screens
