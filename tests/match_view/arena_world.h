/// A match without a HUD, inside the arena.
#pragma once

#include "match/game/game_event_system.h"
#include "match_view/arena/arena.h"
#include "tools/drive/headless_match.h"

namespace test {

// The scene pointer is null until the match has been built, so Find may be called only after a
// successful Start.
struct ArenaWorld : drive::HeadlessMatch {
  explicit ArenaWorld(const drive::MatchSetup& setup = {}) : HeadlessMatch(setup) {
    // The callback keeps the address of this object, which must therefore stay where it was
    // constructed.
    on_built = [this](match::GameHandler& game) {
      scene = game.node().Parent();
      screens::BuildArena(*scene);
    };
  }

  template <class T>
  T& Find() const {
    return *scene->GetInChildren<T>();
  }
  static match::GameEventSystem& events() { return *match::GameEventSystem::instance; }

  engine::Node* scene = nullptr;
};

}  // namespace test
