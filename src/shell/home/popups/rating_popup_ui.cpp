/*
 * Counts wins in the saved preferences and asks for a rating as the count reaches growing
 * thresholds. CheckForLike tests the counters and, when a prompt is due, opens the popup, which
 * then starts the star's looping fill. The counters load on first use, so calls made before init
 * work too. Rating sets a separate saved flag that ends the prompts from CheckForLike.
 */
#include "shell/home/popups/rating_popup_ui.h"

#include <fmt/core.h>

#include <array>

#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/json/enum_names.h"
#include "engine/ui/graphics/image.h"
#include "platform/device.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_links.h"
#include "squad/shop/market_connector.h"

namespace screens {

namespace {

constexpr char kNowKey[] = "LikeSystem";
constexpr char kLevelKey[] = "LikeSystemLevel";
constexpr char kLikedKey[] = "LikeSystem_IsLike";
constexpr int kMostWins = 201;
/// The wins after which the prompt shows, by how often it has shown.
constexpr std::array kThresholds{5, 10, 20, 40, 100, 200};
constexpr float kFillSeconds = 1;
constexpr float kPauseSeconds = 2;

}  // namespace

void RatingPopupUI::LikeSystem::AddLevel(int x) {
  // An amount that would pass the cap is dropped whole, not cut down: from 200 a 1 is stored as
  // 201, while a 2 changes nothing.
  if (Now + x > kMostWins) return;
  Now += x;
  platform::Prefs().SetInt(kNowKey, Now);
}

bool RatingPopupUI::LikeSystem::isShowLike() {
  if (platform::Prefs().GetInt(kLikedKey) != 0) return false;
  if (Level >= static_cast<int>(kThresholds.size())) return false;
  // Level is the index of the next threshold, and a negative saved value counts as 0. With 25 wins
  // and Level 0, three calls in a row return true (5, 10, 20); the fourth needs 40 wins.
  if (Now < kThresholds[static_cast<std::size_t>(std::max(Level, 0))]) return false;
  // A true result uses up the threshold and saves that at once, so call this only when the prompt
  // will really be shown.
  platform::Prefs().SetInt(kLevelKey, ++Level);
  return true;
}

void RatingPopupUI::LikeSystem::Reset() {
  // The liked key is kept, so a user who has rated is still not asked again.
  platform::Prefs().DeleteKey(kLevelKey);
  platform::Prefs().DeleteKey(kNowKey);
}

void RatingPopupUI::init() {
  likeSystem =
      LikeSystem{.Now = platform::Prefs().GetInt(kNowKey), .Level = platform::Prefs().GetInt(kLevelKey)};
}

RatingPopupUI::LikeSystem& RatingPopupUI::Counters() {
  if (!likeSystem) init();
  return *likeSystem;
}

void RatingPopupUI::AddLevel(int amount) { Counters().AddLevel(amount); }

bool RatingPopupUI::CheckForLike() {
  if (!Counters().isShowLike()) return false;
  ShowPopup();
  return true;
}

void RatingPopupUI::ShowPopup() {
  // CheckForLike has already raised Level by now, so the first prompt is reported as 1.
  core::GameAnalyticsHandler::SendEvent(fmt::format("Rating:Show:{}", Counters().Level));
  // The store's name is an entry of the same table, looked up as the argument.
  core::Extention::SetLocalizedStringOrText(Text, "UiTable", "RatingText",
                                            {engine::EnumName(core::NewFolder::Instance->ApkName)});
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true, [this] { Shine(); });
}

void RatingPopupUI::Shine() {
  // A second opening ends the loop of the first.
  fill_.Kill();
  Star->fill = 0;
  fill_ =
      engine::tween::Sequence(*this)
          .Append(engine::tween::Value(*this, 0, 1, kFillSeconds, [this](float fill) { Star->fill = fill; }))
          .AppendInterval(kPauseSeconds)
          .SetLoops(engine::kForever)
          .Unscaled();
}

void RatingPopupUI::Close() { UiHandler::Instance->HidePopup(node(), AnimationMode::Simple); }

void RatingPopupUI::ShowLike() {
  core::GameAnalyticsHandler::SendEvent(fmt::format("Rating:Click:{}", Counters().Level));
  platform::Prefs().SetInt(kLikedKey, 1);
  Close();
  if (MarketConnector::ins) MarketConnector::ins->Rate();
}

}  // namespace screens
