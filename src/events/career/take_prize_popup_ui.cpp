#include "events/career/take_prize_popup_ui.h"

#include <algorithm>

#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/liveops/challenge_menu.h"
#include "events/prizes/prizes_ui.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "squad/packs/pack_info_popup_ui.h"

namespace screens {
using model::PrizeType;

namespace {

/// One entry of a remote list of pack prizes by level.
struct LevelPackEntry {
  int from = 0;
  int to = 0;
  model::EarnShopClass earn;
};
BOOST_DESCRIBE_STRUCT(LevelPackEntry, (), (from, to, earn))

const char* HeadingOf(PrizeType type) {
  switch (type) {
    case PrizeType::Top: return "PrizeQueueTop";
    case PrizeType::InviteFriend: return "PrizeQueueInvite";
    case PrizeType::Challenge: return "PrizeQueueChallenge";
    default: return "PrizeQueueGift";
  }
}

bool PackInfoCanShow(const model::EarnShopClass& earn) {
  return !earn.pack.empty() || !earn.gameItem.empty() || !earn.card.empty() || earn.coin > 0 || earn.gem > 0;
}

bool IsEmpty(const model::EarnShopClass& earn) {
  return !PackInfoCanShow(earn) && earn.point <= 0 && earn.cPoint <= 0 && earn.qPoint <= 0 &&
         earn.booster.empty();
}

}  // namespace

TakePrizePopupUI::TakePrizePopupUI() = default;
TakePrizePopupUI::~TakePrizePopupUI() = default;

void TakePrizePopupUI::ShowPopup(engine::Action end) {
  end_ = std::move(end);
  if (prizeCollection.empty() || IsEmpty(prizeCollection.front().earn)) return Finish();
  const model::PrizeResponse& prize = prizeCollection.front();
  // The pack box draws packs, items, cards, coins and gems. A prize of points or boosters alone it cannot
  // draw, and one that is never offered stays first in the queue for good: it is taken at once, and the pack
  // opening shows what it brought.
  if (prize.type != PrizeType::Challenge && !PackInfoCanShow(prize.earn)) return Claim(prize.id);
  offered_ = prize.id;
  UiHandler::Instance->ShowMenu(node());
  if (prize.type == PrizeType::Challenge) {
    // The result of a challenge is only seen, and its prize taken, as it ends.
    ChallengeResult->SetActive(true);
    ChallengeResultView->ShowPopup(prize, Guard([this] { Accept(); }));
    return;
  }
  ChallengeResult->SetActive(false);
  PackInfoPopupUI& detail = *UiHandler::Instance->PackInfoPopup;
  detail.ShowPopup(prize.earn, Guard([this](bool yes) { yes ? Accept() : Decline(); }));
  detail.NormalBoxV2->ChangePriceButton(true);
  detail.NormalBoxV2->PackName->SetEntry("UiTable", HeadingOf(prize.type));
}

void TakePrizePopupUI::Click() { UiHandler::Instance->HidePopup(node()); }

void TakePrizePopupUI::Accept() {
  if (!offered_) return;
  const int id = *std::exchange(offered_, std::nullopt);
  UiHandler::Instance->HideMenu(node());
  Claim(id);
}

void TakePrizePopupUI::Decline() {
  if (!offered_) return;
  offered_.reset();
  UiHandler::Instance->HideMenu(node());
  Finish();
}

void TakePrizePopupUI::Claim(int id) {
  model::ProfileHandler::Instance->TakeRemotePrize(
      id, Guard([this, id](const core::HttpResponse<model::TakeRemotePrizeResponse>& answer) {
        if (!answer.Succeeded()) return Finish();
        const model::ItemList& earned = answer.SerializedBody.earn;
        core::GameAnalyticsHandler::SourceChange(earned, "Reward", "Challenge");
        model::ProfileHandler::Instance->ApplyItem(earned, false);
        core::Use<model::PackOpener>().ShowMultiPackPopup(
            earned, Guard([this, id] {
              // By id: a profile load may have replaced the queue in the meantime.
              std::erase_if(prizeCollection,
                            [id](const model::PrizeResponse& prize) { return prize.id == id; });
              Finish();
            }));
      }));
}

void TakePrizePopupUI::Finish() { engine::Call(std::exchange(end_, {})); }

std::optional<model::EarnShopClass> TakePrizePopupUI::GetPackData(const std::string& key) {
  const int level = model::UserProfile().level;
  const auto entries = core::NewFolder::Instance->RemoteConfig.GetKey<std::vector<LevelPackEntry>>(key);
  const auto found = std::ranges::find_if(
      entries, [level](const LevelPackEntry& entry) { return entry.from <= level && entry.to >= level; });
  if (found == entries.end()) return std::nullopt;
  return found->earn;
}

}  // namespace screens
