/*
 * Takes pictures of the player cards, the user's own profile, the popup before a match, and
 * another user's profile with its report form. The cards are laid out on a sheet built only for
 * the picture and removed after it. The other profile comes from two backend requests, one answer
 * feeding the next, and the route waits for the popup that the last answer opens.
 */
#include "engine/ui/elements.h"
#include "match/manager/match_handler.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/theme/parts.h"
#include "squad/cards/player_card_ui.h"
#include "squad/profile/profile_popup_ui.h"
#include "tools/drive/tour/tour.h"

namespace drive {
namespace {

/// A sheet of cards of every rarity, the way a pack's rewards or a lineup would show them.
void SnapCards(Tour& tour) {
  using namespace ui;
  std::vector<screens::PlayerCardUI*> cards;
  std::vector<Element> row;
  // Each widget is bound to cards, which is read only after Build has made the sheet.
  for (int i = 0; i < 6; ++i) row.push_back(Widget<screens::PlayerCardUI>(170.0f).Bind(cards));
  engine::Node& sheet =
      Layer("CardSheet", screens::Backdrop(), Row(theme::kGap).Children(row).CenterAt(kCenter))
          .Build(*screens::UiHandler::Instance->PopupLayer);
  const model::PlayerDataControl& templates = model::Meta().PlayerDataControl;
  const std::vector<std::pair<const char*, model::PlayerRarity>> shown = {
      {"P01", model::PlayerRarity::Rki}, {"P02", model::PlayerRarity::Rki},
      {"P15", model::PlayerRarity::Pro}, {"P16", model::PlayerRarity::Pro},
      {"P19", model::PlayerRarity::Str}, {"P51", model::PlayerRarity::Str}};
  // Card i shows entry i of the list, so the row must not hold more cards than the list has
  // entries; both have six now.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // A copy, because the rarity, the card count and the new mark are changed below and the
    // template must keep its own.
    model::PlayerPtr player = model::CopyOf(templates.GetPlayer(shown[i].first));
    player->rarity = shown[i].second;
    // The dimmed card is a player the user does not own yet: he has no cards of him.
    if (i != 3) player->card = static_cast<int>(i) * 3;
    player->IsNew = i == 1;
    // The counts come out as 0, 3, 6, none set for the fourth card, then 12 and 15; only the
    // second card is marked new.
    cards[i]->Init(player, false, i != 3, false, true);
  }
  tour.Snap("PlayerCardUI");
  // The sheet lies on the popup layer with its own backdrop, so it goes before the home menu is
  // tapped.
  sheet.Destroy();
}

}  // namespace

void TourSquad(Tour& tour) {
  tour.LaunchAtHome();
  SnapCards(tour);

  tour.Tap("HomeMenu/Profile");
  tour.Snap("ProfilePopupUI", 2);
  tour.Tap("ProfilePopupUI/Close");

  match::MatchHandler::Instance->FindMatch();
  tour.Await("PreMatchPopupUI");
  tour.Snap("PreMatchPopupUI", 2);
  tour.Tap("PreMatchPopupUI/Close");

  // Another user's profile, as a league row would open it.
  model::ProfileClass other;
  // The first answer gives an opponent's id, and the second request asks for that user's profile.
  // Both callbacks reach the profile by reference and the popup gets its address, so it is
  // declared outside them.
  model::Backend().Send(model::api::kFindMatch, {.target = "Loss", .mmr_point = 50},
                        [&other](const core::HttpResponse<model::FindMatchResponse>& found) {
                          model::Backend().Send(
                              model::api::kGetOthersProfile, {.user_id = found.SerializedBody.id},
                              [&other](const core::HttpResponse<model::GetProfileResponse>& answer) {
                                other.Set(answer.SerializedBody, model::Meta().GameItemDataControl);
                                screens::UiHandler::Instance->ProfilePopup->Init(&other, 0.35f, false);
                              });
                        });
  tour.Await("ProfilePopupUI/Report");
  tour.Snap("ProfilePopupUI_other", 2);
  tour.Tap("ProfilePopupUI/Report");
  tour.Snap("ReportPopupUI");
  tour.Tap("ReportPopupUI/DropdownUI");
  tour.Snap("ReportPopupUI_subjects");
}

}  // namespace drive
