#include "tools/drive/tour/tour.h"

#include <algorithm>
#include <iostream>

#include "shell/theme/parts.h"
#include "tools/drive/tour/routes.h"

namespace drive {

#define DECLARE_ROUTE(name) void Tour##name(Tour& tour);
VELMORA_TOUR_ROUTES(DECLARE_ROUTE)

namespace {

struct Route {
  std::string_view name;
  void (*walk)(Tour&);
};

#define LIST_ROUTE(name) {#name, Tour##name},
constexpr Route kRoutes[] = {VELMORA_TOUR_ROUTES(LIST_ROUTE)};

// A key that its table lacks is shown as it is: one Latin word.
bool LooksLikeKey(const std::string& text) {
  constexpr std::size_t kShortestKey = 4;
  const auto in_key = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return text.size() >= kShortestKey && std::isalpha(static_cast<unsigned char>(text[0])) &&
         std::ranges::all_of(text, in_key);
}

const char* FaultOf(const engine::Node& node, bool technical) {
  const auto* image = node.Get<ui::Image>();
  if (image && image->Enabled() && image->color.a > 0 && !image->Sprite()) return "has no picture";
  const auto* text = node.Get<ui::Text>();
  if (!text || !text->Enabled() || text->color.a <= 0) return nullptr;
  if (text->HasMissingGlyphs()) return "has a character or inline picture that cannot be drawn";
  if (text->IsLiteral()) return nullptr;
  if (text->Overflows()) return "overflows its box";
  if (text->GetText().find("{0}") != std::string::npos) return "shows a placeholder";
  return !technical && LooksLikeKey(text->GetText()) ? "shows a raw key" : nullptr;
}

void Inspect(const engine::Node& node, bool technical, const std::function<void(std::string)>& report) {
  if (!node.ActiveSelf()) return;
  technical = technical || node.Tag() == screens::kTechnicalTag;
  if (const char* fault = FaultOf(node, technical)) {
    const auto* text = node.Get<ui::Text>();
    report(fmt::format("{} {} {}", node.Path(), fault, text ? text->GetText() : ""));
  }
  for (const engine::Node* child : node.Children()) Inspect(*child, technical, report);
}

}  // namespace

void Tour::Snap(const std::string& name, float settle_seconds) {
  Run(settle_seconds);
  Screenshot(folder_ / (name + ".png"));
  for (const ui::Canvas* canvas : game().canvases().Shown()) {
    Inspect(canvas->node(), false, [&](const std::string& fault) { errors.push_back(name + ": " + fault); });
  }
}

bool RunTour(const Driver::Options& options, const std::filesystem::path& folder, const std::string& only) {
  std::filesystem::create_directories(folder);
  int walked = 0, failed = 0;
  for (const Route& route : kRoutes) {
    if (route.name.find(only) == std::string_view::npos) continue;
    Tour tour(options, folder);
    engine::Protect([&] { route.walk(tour); });
    std::cout << route.name << (tour.errors.empty() ? ": ok" : ": FAILED") << std::endl;
    for (const std::string& error : tour.errors) std::cout << "  " << error << '\n';
    ++walked;
    failed += !tour.errors.empty();
  }
  if (walked == 0) std::cout << "No route is named " << only << '\n';
  return walked > 0 && failed == 0;
}

}  // namespace drive
