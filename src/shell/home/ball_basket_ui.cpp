/*
 * Draws the ball basket and carries a tap through to an opened pack. `Init` copies the basket from
 * the profile and asks for the remote rules, and `Show` draws both. `OpenBasket` then chooses
 * between loading again, a notice, a video offer and the pack view. Server answers go into the
 * profile first and `Init` runs after them, since the widget's `basket` is just a copy.
 */
#include "shell/home/ball_basket_ui.h"

#include <fmt/core.h>

#include "core/config/live_options.h"
#include "core/services/ads_handler.h"
#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/api/endpoints.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/home/header_ui.h"
#include "shell/home/home_links.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"
#include "shell/settings/faq_popups.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using core::Use;
using model::BallBasketDataConfigResponse;
using model::ShopSku;

namespace {

constexpr float kCountSeconds = 1;

void Notice(const std::string& key) { screens::ShowMessage({key}); }

// Depends on the order of the enum: a value inserted between these two counts as a pack as well.
bool OpensPackPopup(ShopSku sku) { return sku >= ShopSku::CommonPack && sku <= ShopSku::ForYouPack; }

}  // namespace

// Runs again after every successful change. When a later request fails, the note appears but the
// rules read earlier stay in `basketData`, so a tap can still use them.
void BallBasketUI::Init() {
  booster->SetActive(false);
  if (const auto unlimited = model::UserProfile().booster.Get(model::BoosterKey::UnlimitBasket)) {
    BoosterTime->SetText(core::Extention::ToTime(unlimited->ToEnd()));
    booster->SetActive(true);
  }
  basket = model::UserProfile().basket;
  // No bounce while the answer is awaited; `Show` starts it again if the basket is full.
  Attention(false);
  core::NewFolder::Instance->RemoteConfig.GetKeyAsync<BallBasketDataConfigResponse>(
      kBallBasketKey, Guard([this](const core::HttpResponse<BallBasketDataConfigResponse>& answer) {
        if (!answer.Succeeded()) return ShowNote("NotLoad");
        basketData = answer.SerializedBody;
        // The header's ball bar counts the same balls, and follows every change of them with the basket.
        if (HeaderUI* header = UiHandler::Instance->Header; header && header->Ball)
          header->Ball->Init(0, basket.ball, basketData->capacity, true, 0);
        Show(*basketData);
      }));
}

void BallBasketUI::Show(const BallBasketDataConfigResponse& rules) {
  PackImage->SetSprite(Catalogue().GetShopItemPicture(rules.GetSku(basket.basket)));
  // The picture is already set, so the next pack stays visible beside the note.
  if (basket.IsDayLimit(rules)) return ShowNote("DayLimit");
  Message->SetActive(false);
  Text->SetActive(true);
  const int capacity = rules.capacity;
  // The count starts from the number the label shows now, so this text format and
  // `NumberBeforeSlash` must stay in step. The lambda runs after this call has returned, so it
  // copies the capacity instead of referring to `rules`.
  CountOn(*Text, NumberBeforeSlash(Text->GetText()), basket.ball, kCountSeconds, 0,
          [capacity](int value) { return fmt::format("{} / {}", Grouped(value), Grouped(capacity)); });
  // A capacity of 0 from the server gives an empty bar.
  ProgressBar->SetAmount(0, static_cast<float>(capacity), static_cast<float>(basket.ball), true, 0);
  Attention(IsFull());
}

void BallBasketUI::ShowNote(const std::string& key) {
  Text->SetActive(false);
  Message->SetActive(true);
  Message->SetEntry("UiTable", key);
  ProgressBar->SetAmount(0, 1, 0);
}

void BallBasketUI::Attention(bool play) {
  // Ends the earlier loop, which would otherwise keep running beside the new one.
  attention_.Kill();
  // A punch stopped halfway leaves the pack at an odd size.
  Pack->SetLocalScale(1);
  if (!play) return;
  attention_ = engine::tween::PunchScale(*Pack, engine::Vec3(0.12f), 0.9f, 4, 0.6f)
                   .SetLoops(engine::kForever)
                   .SetDelay(0.6f)
                   .Unscaled();
}

bool BallBasketUI::IsFull() const {
  // The order matters: the rules are tested before they are read, and a capacity of 0 never counts
  // as full.
  return basketData && basketData->capacity > 0 && basket.IsFull(*basketData);
}

void BallBasketUI::OpenBasket() {
  // The profile may have changed since `Init` made its copy.
  basket = model::UserProfile().basket;
  // Without rules neither the day limit nor the pack is known, so the tap serves as another try at
  // loading.
  if (!basketData) return Init();
  if (!basket.IsDayLimit(*basketData)) return Open();
  if (!core::LiveOptions::Instance->AdsOption.moreDayBasket || basket.ads) return Notice("WaitUntilNextDay");
  OfferVideo();
}

// Two answers must both be yes, the question's and then the video's; otherwise nothing is sent and
// the basket stays as it was.
void BallBasketUI::OfferVideo() {
  screens::ShowMessage({.description = "WaitUntilNextDayOrWatchVideo",
                        .type = core::MsgBoxType::Question,
                        .callback = Guard([this](bool yes) {
                          if (!yes) return;
                          core::AdsHandler::ins->show(core::AdsType::MoreBallBacket,
                                                      Guard([this](bool rewarded) {
                                                        if (rewarded) TakeExtraBasket();
                                                      }));
                        })});
}

void BallBasketUI::TakeExtraBasket() {
  model::Backend().Send(model::api::kDecreaseDayBasket,
                        Guard([this](const core::HttpResponse<model::BasketResponse>& answer) {
                          if (!answer.Succeeded()) return Notice("ConnectionFailed");
                          // Must come before `Init`, which reads the basket back from the profile.
                          model::UserProfile().basket.Set(answer.SerializedBody);
                          Init();
                        }));
}

// Reads `basketData` unchecked, so it may be called only once the rules are loaded, as
// `OpenBasket` ensures.
void BallBasketUI::Open() {
  const std::string cycle = basketData->GetpackCycle(basket.basket);
  // A cycle name that matches no sku is shown as the common pack.
  const std::string name = model::GetSku(cycle) == ShopSku::None ? "commonPack" : cycle;
  // A basket that is not full still shows its pack, but with an empty callback, so no request to
  // open it can follow.
  if (!IsFull()) return Use<PackViews>().ShowPack(name, false, {});
  Use<PackViews>().ShowPack(name, true, Guard([this](bool yes) {
                              if (!yes) return;
                              model::Backend().Send(
                                  model::api::kOpenBasket,
                                  Guard([this](const core::HttpResponse<model::OpenBasketResponse>& answer) {
                                    if (!answer.Succeeded()) return Notice("ConnectionFailed");
                                    TakePack(answer.SerializedBody);
                                  }));
                            }));
}

void BallBasketUI::TakePack(const model::OpenBasketResponse& answer) {
  model::ProfileClass& profile = model::UserProfile();
  // Kept across `Set` and put back, so the answer's basket cannot change this flag.
  const bool ads = profile.basket.ads;
  profile.basket.Set(answer.basket);
  profile.basket.ads = ads;
  model::ProfileHandler::Instance->ApplyItem(answer.pack, false);
  if (!answer.quests.empty()) profile.quest.Update(answer.quests);
  core::GameAnalyticsHandler::SourceChange(answer.pack, "Reward", "BallBasket");
  // The profile now holds the basket from the answer, which stands one past the opened one: with 4
  // there, the pack is looked up at 3.
  const ShopSku opened = basketData->GetSku(profile.basket.basket - 1);
  // Other skus get no popup; their items have been applied above all the same.
  if (OpensPackPopup(opened)) {
    Use<PackViews>().ShowPackPopup(opened, answer.pack, [] {
      if (HomeMenu* home = UiHandler::Instance->HomeMenu) home->Init();
    });
  }
  if (HeaderUI* header = UiHandler::Instance->Header) header->Init(true);
  Init();
}

void BallBasketUI::ShowInfo() { PopupHandler::Instance->FaqItemPopup->ShowPopup("BallBasket"); }

}  // namespace screens
