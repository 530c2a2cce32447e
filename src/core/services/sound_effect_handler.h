/// The short sounds of buttons, popups, rewards and match events.
#pragma once

#include "engine/json/enum_names.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace core {

/// A member's name is the key of its sound.
enum class SoundEffects {
  Button,
  Ok,
  Yes,
  No,
  Toggle,
  Tab,
  Drag,
  Drop,
  Error,
  OpenMenu,
  CloseMenu,
  OpenPopup,
  ClosePopup,
  Coin,
  Gem,
  Xp,
  Ball,
  ShowSideBar,
  HideSideBar,
  Substitution,
  AutoArrange,
  Select,
  SelectLock,
  Purchace,
  OpenPack,
  ShowRewardItem,
  StartGame,
  Win,
  Lose
};
BOOST_DESCRIBE_ENUM(SoundEffects, Button, Ok, Yes, No, Toggle, Tab, Drag, Drop, Error, OpenMenu, CloseMenu,
                    OpenPopup, ClosePopup, Coin, Gem, Xp, Ball, ShowSideBar, HideSideBar, Substitution,
                    AutoArrange, Select, SelectLock, Purchace, OpenPack, ShowRewardItem, StartGame, Win, Lose)

class SoundEffectHandler : public engine::Component {
 public:
  static inline SoundEffectHandler* Instance = nullptr;

  /// `isUi` chooses which of the user's two sound settings applies.
  void PlayOnShot(SoundEffects soundEffect, bool isUi = true, float volume = 1) const;

  engine::AudioSource* AudioSource = nullptr;

 protected:
  void Awake() override;
};

/// `PlayOnShot` on the one handler; silent when there is none.
void PlaySound(SoundEffects sound, bool isUi = true, float volume = 1);

}  // namespace core
