/*
 * Slides the home side bar in and out, lights its gift badge and sends its buttons on to other
 * menus and popups. A toggle tap goes by isHide, which HideSideBar and ShowSideBar keep in step
 * with the slide and the arrow. Both reckon their target from the panel's present position, so
 * they rely on being called in turn, with the bar at rest.
 */
#include "shell/home/left_sidebar_ui.h"

#include <map>
#include <optional>

#include "core/http/new_folder.h"
#include "core/services/sound_effect_handler.h"
#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "model/items/shop_item.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_links.h"
#include "shell/settings/gift_code_popup.h"
#include "shell/settings/setting_menu.h"
#include "shell/widgets/switches.h"

namespace screens {
using core::PlaySound;
using core::SoundEffects;
using core::Use;

namespace {

constexpr float kSlideSeconds = 0.2f;
/// The remote record of the channels' prizes, by channel name.
using SocialMediaPrizes = std::map<std::string, std::optional<model::EarnShopClass>>;

}  // namespace

void LeftSidebarUI::Init() {
  const auto prizes =
      core::NewFolder::Instance->RemoteConfig.TryGetKey<SocialMediaPrizes>("socialMediaPrize");
  if (!prizes) return Alarm->Deactive();
  std::ptrdiff_t offered = 0;
  // Each channel adds 0 or 1; a null prize or one of type None adds nothing. With three channels,
  // one of them null, offered is 2 and the badge stays lit until two rewards are taken. Only the
  // counts are compared, not the channel names.
  for (const auto& [channel, prize] : *prizes) offered += prize && prize->Type() != model::ShopItemType::None;
  const auto taken = std::ssize(model::UserProfile().temporaryData.Data.social_rewards);
  if (taken < offered) return Alarm->Active(AlarmType::Gift);
  Alarm->Deactive();
}

void LeftSidebarUI::Click() {
  if (isHide) return ShowSideBar();
  HideSideBar();
}

void LeftSidebarUI::HideSideBar() {
  PlaySound(SoundEffects::HideSideBar);
  // Moves the bar left by the distance from its origin to the panel. In layout units the origin
  // rests at -92 and the panel at 58, so the target is 2 * -92 - 58 = -242 and the panel ends at
  // -92.
  SlideTo(2 * node().Position().x - ButtonPanel->Position().x);
  isHide = true;
  PointToggle(true);
}

void LeftSidebarUI::ShowSideBar() {
  PlaySound(SoundEffects::ShowSideBar);
  // The hidden panel stands just where the origin belongs, so moving there undoes the hiding.
  SlideTo(ButtonPanel->Position().x);
  isHide = false;
  PointToggle(false);
}

void LeftSidebarUI::SlideTo(float x) {
  engine::Vec3 target = node().Position();
  target.x = x;
  engine::tween::Move(node(), target, kSlideSeconds).Unscaled();
}

void LeftSidebarUI::PointToggle(bool hidden) {
  engine::Node* arrow = Toggle ? Toggle->FindDescendant("Icon") : nullptr;
  auto* image = arrow ? arrow->Get<ui::Image>() : nullptr;
  if (image)
    image->SetSprite(world().assets().Sprite(hidden ? "icon/caret-right-bold" : "icon/caret-left-bold"));
}

void LeftSidebarUI::GoToSettingMenu() {
  UiHandler::Instance->ShowMenu(MenuNameEnum::Setting);
  PlaySound(SoundEffects::Button);
}

void LeftSidebarUI::ShowSocialMediaPopup() {
  PlaySound(SoundEffects::Button);
  Use<HomeDestinations>().ShowSocialMedia();
}

void LeftSidebarUI::GoToSupport() {
  PlaySound(SoundEffects::Button);
  UiHandler::Instance->SettingMenu->Support();
}

void LeftSidebarUI::GoToGiftCodePopup() {
  PlaySound(SoundEffects::Button);
  PopupHandler::Instance->GiftCodePopup->ShowPopup();
}

}  // namespace screens
