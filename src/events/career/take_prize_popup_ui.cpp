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

}  // namespace

TakePrizePopupUI::TakePrizePopupUI() = default;
TakePrizePopupUI::~TakePrizePopupUI() = default;

void TakePrizePopupUI::ShowPopup(engine::Action end) {
  end_ = std::move(end);
  if (prizeCollection.empty() || prizeCollection.front().GetPackCount() == 0) return Finish();
  const model::PrizeResponse& prize = prizeCollection.front();
  offered_ = prize.id;
  const bool challenge = prize.type == PrizeType::Challenge;
  Heading->SetEntry("UiTable", HeadingOf(prize.type));
  PackInfoPopup->SetActive(!challenge);
  UiHandler::Instance->ShowMenu(node());
  if (challenge) {
    // The result of a challenge is only seen, and its prize taken, as it ends.
    ChallengeResultView->ShowPopup(prize, Guard([this] { Accept(); }));
    return;
  }
  ChallengeResult->SetActive(false);
  DeclineButton->SetActive(true);
  Bundle->Init(prize.earn);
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
