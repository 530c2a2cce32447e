/*
 * Runs the popup that invites the user to the social channels. ShowPopup reads the remote prize
 * record and points TakenPrize at the profile's own list, and UpdateButtons draws the channel
 * buttons from those two. A tap goes through Visit, which opens the link first and then claims the
 * prize; a successful answer pays it, extends the list and redraws that one channel. claiming_
 * bars a second claim while the answer is awaited, and the list bars it afterwards. The spiker and
 * his ball are stood up on show and put away when the component is disabled.
 */
#include "events/social/social_media_popup_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/sound_effect_handler.h"
#include "core/util/local_time.h"
#include "engine/assets/model_instance.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/prizes/prizes_ui.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/home/left_sidebar_ui.h"
#include "shell/startup/splash_menu.h"
#include "shell/widgets/switches.h"
#include "squad/shop/market_connector.h"

namespace screens {

namespace {

/// Where the icon stands in its button while a prize is beside it.
constexpr float kIconBesidePrize = -20;

}  // namespace

// Flooring to the day leaves a remainder below 24 hours, which hh_mm_ss splits: 07:05:09 ends the
// name as "070509". Two shares within one second get the same name.
std::string ShareFileName(std::chrono::local_seconds now) {
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(now - day);
  return fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}.png", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

// An unknown name falls through to Rubika, just as in SocialMediaPrize::Get, so the widgets and
// the bundle always belong to the same channel.
SocialMediaPopupUI::Channel SocialMediaPopupUI::ChannelNamed(std::string_view name) const {
  if (name == "telegram") return {TelegramPrizes, TelegramIco, TelegramAlarm};
  if (name == "instagram") return {InstagramPrizes, InstagramIco, InstagramAlarm};
  if (name == "discord") return {DiscordPrizes, DiscordIco, DiscordAlarm};
  return {RubikaPrizes, RubikaIco, RubikaAlarm};
}

// Without a list, before the first ShowPopup, nothing counts as taken.
bool SocialMediaPopupUI::Taken(std::string_view name) const {
  return TakenPrize && std::ranges::find(*TakenPrize, name) != TakenPrize->end();
}

void SocialMediaPopupUI::ShowPopup() {
  socialMediaPrize = core::NewFolder::Instance->RemoteConfig.TryGetKey<SocialMediaPrize>("socialMediaPrize");
  // A pointer, not a copy: what Visit adds to the list lands in the profile itself.
  TakenPrize = &model::UserProfile().temporaryData.Data.social_rewards;
  if (socialMediaPrize) {
    UpdateButtons("");
  } else {
    // UpdateButtons needs the record, so without one the prize widgets are hidden here and the
    // buttons stay plain links.
    for (std::string_view name : kSocialChannels) ChannelNamed(name).prizes->SetActive(false);
  }
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
  StandFigure();
  core::GameAnalyticsHandler::SendEvent("SocialMedia:Show");
}

void SocialMediaPopupUI::StandFigure() {
  StandSpiker(*Spiker);
  // PutAwayFigure hides only the view and leaves the model in it, so later shows find a child and
  // build no second ball.
  if (Ball->ChildCount() == 0) engine::InstantiateModel(*Ball, "Ball");
  BallView->SetActive(true);
}

// OnDisable calls this, and the pointers are null until Layout binds them, hence the checks.
void SocialMediaPopupUI::PutAwayFigure() {
  if (Spiker) {
    Spiker->Deactive();
    Spiker->SetActive(false);
  }
  if (BallView) BallView->SetActive(false);
}

// Dereferences socialMediaPrize, so callers must check that it is set.
void SocialMediaPopupUI::UpdateButtons(const std::string& name) {
  for (std::string_view channel : kSocialChannels) {
    if (!name.empty() && name != channel) continue;
    const Channel view = ChannelNamed(channel);
    // Cleared before anything else, so a channel whose prize was just taken loses its gift mark;
    // only a prize still on offer sets it again below.
    view.alarm->Deactive();
    const std::optional<model::EarnShopClass>& bundle = socialMediaPrize->Get(channel);
    const bool shows = socialMediaPrize->HasPrize(channel) && !Taken(channel);
    view.prizes->SetActive(shows);
    // The icon's parent is the whole channel button. A channel without a bundle disappears, while
    // one whose bundle is of type None stays as a link without a prize.
    if (view.icon->Parent()) view.icon->Parent()->SetActive(bundle.has_value());
    view.icon->SetLocalX(shows ? kIconBesidePrize : 0);
    if (!shows) continue;
    view.alarm->Active(AlarmType::Gift);
    // The bundle can be dereferenced here because HasPrize has found it present.
    view.prizes->Init(*bundle, true);
  }
}

bool SocialMediaPopupUI::AutoShow() {
  const int prizes =
      core::NewFolder::Instance->RemoteConfig.GetKey<SocialMediaPrize>("socialMediaPrize").PrizeCount();
  const std::vector<int>& counts = core::LiveOptions::Instance->UIData.socialMediaAutoShow;
  if (counts.empty() || autoShow) return false;
  const model::ProfileClass& profile = model::UserProfile();
  // Compares numbers, not names: with 4 prizes on offer, 4 taken entries stop the popup and 3 let
  // it go on.
  if (static_cast<int>(profile.temporaryData.Data.social_rewards.size()) >= prizes) return false;
  if (std::ranges::find(counts, profile.userMetaData.loginCount) == counts.end()) return false;
  ShowPopup();
  // Set only after a show, so a call that failed one of the tests above leaves later calls free to
  // try again.
  autoShow = true;
  return true;
}

void SocialMediaPopupUI::GoToInstagram() {
  Visit(model::Meta().InstagramUrl, "SocialMedia:Click:Instagram", "instagram");
}

void SocialMediaPopupUI::GoToTelegram() {
  Visit(model::Meta().TelegramUrl, "SocialMedia:Click:Telegram", "telegram");
}

void SocialMediaPopupUI::GoToDiscord() {
  Visit(model::Meta().DiscordUrl, "SocialMedia:Click:Discord", "discord");
}

void SocialMediaPopupUI::GoToRubika() {
  Visit(model::Meta().RubikaUrl, "SocialMedia:Click:Rubika", "rubika");
}

void SocialMediaPopupUI::Visit(const std::string& link, const std::string& event, const std::string& name) {
  core::PlaySound(core::SoundEffects::Button);
  platform::CurrentDevice().urls->Open(link);
  core::GameAnalyticsHandler::SendEvent(event);
  // The link opens on each tap; only the claim is held back once the prize is taken or asked for.
  if (Taken(name) || claiming_.contains(name)) return;
  claiming_.insert(name);
  model::ProfileHandler::Instance->TakeSocialMediaPrize(
      name, Guard([this, name](const core::HttpResponse<model::ItemList>& answer) {
        // Erased on failure too, so that the next tap can claim again.
        claiming_.erase(name);
        // The list is asked again because it may have gained the name while the request was under
        // way.
        if (answer.StatusCode != core::kOk || Taken(name)) return;
        model::ProfileHandler::Instance->ApplyItem(answer.SerializedBody, true);
        // Must come before UpdateButtons, which asks Taken whether to hide the prize.
        if (TakenPrize) TakenPrize->push_back(name);
        if (socialMediaPrize) UpdateButtons(name);
        if (UiHandler::Instance->HomeMenu && UiHandler::Instance->HomeMenu->LeftSidebar)
          UiHandler::Instance->HomeMenu->LeftSidebar->Init();
      }));
}

void SocialMediaPopupUI::GoToShare() {
  core::PlaySound(core::SoundEffects::Button);
  const engine::ImagePtr& banner = BannerBazzar->Sprite();
  const std::string file = ShareFileName(core::LocalNow());
  platform::Device& device = platform::CurrentDevice();
  // With no sprite nothing is encoded or written, and after a failed write the file name is left
  // empty; the text and store link are shared either way.
  const bool written = banner && device.files->Write(file, banner->EncodeJpeg());
  device.share->Open({.subject = "",
                      .text = std::string(kShareText) + "\n" + "دانلود رایگان:" + MarketConnector::appLink,
                      .file = written ? file : ""});
}

void SocialMediaPopupUI::Close() { UiHandler::Instance->HidePopup(node(), AnimationMode::Simple); }

}  // namespace screens
