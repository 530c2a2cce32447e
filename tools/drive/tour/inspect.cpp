#include "tools/drive/tour/inspect.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "shell/theme/parts.h"

namespace drive {
namespace {

// A key that its table lacks is shown as it is: one Latin word.
bool LooksLikeKey(const std::string& text) {
  constexpr std::size_t kShortestKey = 4;
  const auto in_key = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return text.size() >= kShortestKey && std::isalpha(static_cast<unsigned char>(text[0])) &&
         std::ranges::all_of(text, in_key);
}

// What sums of scales in floating point lose.
constexpr float kSizeSlack = 0.01f;

struct Place {
  /// The node's axes in canvas units, as the painter finds them.
  engine::Vec2 x_axis{1, 0};
  engine::Vec2 y_axis{0, 1};
  bool technical = false;

  // A node that a tween scales is taken at its size at rest, not at a step of its way there or of its pulse.
  void Enter(const engine::Node& node) {
    const engine::Vec3 scale = engine::tween::IsTweening(node) ? engine::Vec3(1) : node.LocalScale();
    const engine::Vec2 x = node.LocalRotation() * engine::kRight * scale.x;
    const engine::Vec2 y = node.LocalRotation() * engine::kUp * scale.y;
    const engine::Vec2 outer_x = x_axis, outer_y = y_axis;
    x_axis = outer_x * x.x + outer_y * x.y;
    y_axis = outer_x * y.x + outer_y * y.y;
  }
};

std::string FaultOf(const engine::Node& node, const Place& place) {
  const auto* image = node.Get<ui::Image>();
  if (image && image->Enabled() && image->color.a > 0 && !image->Sprite()) return "has no picture";
  const auto* text = node.Get<ui::Text>();
  if (!text || !text->Enabled() || text->color.a <= 0) return {};
  if (text->HasMissingGlyphs()) return "has a character or inline picture that cannot be drawn";
  // The letters' least extent on the canvas, along either axis, so that a squeezed text counts as small.
  const float scale = std::min(glm::length(place.x_axis), glm::length(place.y_axis));
  const float drawn = text->DrawnSize() * scale;
  if (drawn > 0 && drawn < kSmallestLetter - kSizeSlack)
    return fmt::format("is set in {:.1f} units, under {:.0f}", drawn, kSmallestLetter);
  if (text->IsLiteral()) return {};
  if (text->Overflows()) return "overflows its box";
  if (text->GetText().find("{0}") != std::string::npos) return "shows a placeholder";
  return !place.technical && LooksLikeKey(text->GetText()) ? "shows a raw key" : "";
}

void Visit(const engine::Node& node, Place place, const std::function<void(const std::string&)>& report) {
  if (!node.ActiveSelf()) return;
  place.Enter(node);
  place.technical = place.technical || node.Tag() == screens::kTechnicalTag;
  if (const std::string fault = FaultOf(node, place); !fault.empty()) {
    const auto* text = node.Get<ui::Text>();
    report(fmt::format("{} {} {}", node.Path(), fault, text ? text->GetText() : ""));
  }
  for (const engine::Node* child : node.Children()) Visit(*child, place, report);
}

}  // namespace

void Inspect(const engine::Node& canvas, const std::function<void(const std::string&)>& report) {
  Visit(canvas, {}, report);
}

}  // namespace drive
