/// The hall with its court and net.
#pragma once

#include "engine/animation/animator.h"
#include "match/view/arena_view.h"

namespace screens {

class ArenaHandler final : public engine::Component, public match::SceneryView {
 public:
  ArenaHandler(engine::Node& court, engine::Animator& net) : Court(&court), net_(&net) {}

  void PlayNetAnimation(std::string_view state) override { net_->Play(state); }

  engine::Node* Court;

 private:
  engine::Animator* net_;
};

}  // namespace screens
