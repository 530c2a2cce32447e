/// The stories' and social channels' answers to what the start-up and the home hub ask of them.
#pragma once

#include "engine/scene/component.h"
#include "shell/home/home_links.h"
#include "shell/startup/startup_links.h"

namespace screens {

class StoryLinks : public engine::Component, public EventLinks, public HomeEvents, public HomeDestinations {
 public:
  void InitStories() override;
  bool AutoShowSocialMedia() override;
  void InitStoryButton(engine::Node& button) override;
  void ShowSocialMedia() override;

 private:
  void Awake() override;
};

}  // namespace screens
