/// The options in force: the menus write them, and every layer reads them.
#pragma once

#include "core/config/ui_data.h"
#include "engine/scene/component.h"

namespace core {

class LiveOptions : public engine::Component {
 public:
  static inline LiveOptions* Instance = nullptr;
  static constexpr int kLowQuality = 1;
  static constexpr int kHighQuality = 2;

  /// From the remote configuration, at start-up.
  UIDataClass UIData;
  AdsOptionClass AdsOption;
  /// The game-speed factor; the world's own time scale is 0 while a match end is shown.
  float TimeScale = 1;

  /// From the settings screen.
  bool MenuSound = true;
  bool GamePlaySound = true;
  int Quality = kHighQuality;

  /// The user's graphics quality, for a match, the lowest, for a device too slow for the match, and the
  /// highest, for the menus. None of them saves or changes `Quality`.
  void SetQuality() const;
  void LowQuality() const;
  void HighQuality() const;

 protected:
  void Awake() override { Publish(Instance); }
};

}  // namespace core
