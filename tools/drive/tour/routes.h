/// The routes of the tour, each a function `void Tour<Name>(Tour&)` in one of the *_stops.cpp files.
#pragma once

// clang-format off
#define VELMORA_TOUR_ROUTES(ROUTE) \
  ROUTE(Overlays) \
  ROUTE(Startup) \
  ROUTE(StandIns) \
  ROUTE(Account) \
  ROUTE(Settings) \
  ROUTE(Hud) \
  ROUTE(HudOverlays) \
  ROUTE(MatchEnd) \
  ROUTE(Lessons) \
  ROUTE(Home) \
  ROUTE(Squad) \
  ROUTE(Club) \
  ROUTE(Lineup) \
  ROUTE(Widgets) \
  ROUTE(Shop) \
  ROUTE(Packs) \
  ROUTE(PackInfo) \
  ROUTE(Stories) \
  ROUTE(LiveOps) \
  ROUTE(Career) \
  ROUTE(League) \
  ROUTE(DevTools) \
  ROUTE(Quests) \
  ROUTE(MatchEndQuests) \
  ROUTE(Coach) \
  /* One route a line. */
// clang-format on
