/*
 * Runs the routes and reports on each. The list in routes.h is expanded twice, to declare the
 * functions and to fill the table, so a new route needs a line there and a definition. Snap adds
 * the faults it finds on the shown canvases to the tour's errors, and a route with no errors
 * passes.
 */
#include "tools/drive/tour/tour.h"

#include <algorithm>
#include <iostream>

#include "tools/drive/tour/inspect.h"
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

}  // namespace

void Tour::Snap(const std::string& name, float settle_seconds) {
  Run(settle_seconds);
  Screenshot(folder_ / (name + ".png"));
  for (const ui::Canvas* canvas : game().canvases().Shown()) {
    Inspect(canvas->node(), [&](const std::string& fault) { errors.push_back(name + ": " + fault); });
  }
}

bool RunTour(const Driver::Options& options, const std::filesystem::path& folder, const std::string& only) {
  std::filesystem::create_directories(folder);
  int walked = 0, failed = 0;
  for (const Route& route : kRoutes) {
    // Part of a name is enough, and case counts: "Quests" walks both Quests and MatchEndQuests,
    // and an empty string walks every route.
    if (route.name.find(only) == std::string_view::npos) continue;
    // A new Tour for each route, so errors are counted for that route alone.
    Tour tour(options, folder);
    engine::Protect([&] { route.walk(tour); });
    std::cout << route.name << (tour.errors.empty() ? ": ok" : ": FAILED") << std::endl;
    for (const std::string& error : tour.errors) std::cout << "  " << error << '\n';
    ++walked;
    failed += !tour.errors.empty();
  }
  if (walked == 0) std::cout << "No route is named " << only << '\n';
  // Walking nothing is a failure too, so a mistyped name cannot pass.
  return walked > 0 && failed == 0;
}

}  // namespace drive
