/*
 * Drives the squad popups through the running game as a user would: it launches with an account,
 * taps nodes by path and reads texts back. Each test has to launch before it touches a menu, since
 * the fixture itself launches nothing. Results are checked both on screen and behind it, in the
 * match and profile models and in the requests the backend has recorded. Absence is checked after
 * game time has passed or a popup has gone, so a late change is not missed.
 */
#include <nlohmann/json.hpp>

#include <utility>

#include "engine/text/string_tables.h"
#include "engine/ui/graphics/text.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/widgets/dropdown_ui.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/player_card_ui.h"
#include "squad/prematch/pre_match_popup_ui.h"
#include "squad/profile/profile_popup_ui.h"
#include "squad/report/report_popup_ui.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Written by a user to look like markup and digits; it must show as typed.
constexpr const char* kMarkupName = "<b>Lions</b> 12";

struct Squad : test::Journey {
  void LaunchWithName(const std::string& name) {
    server::AccountState state = server::AccountState::Veteran();
    state.team_name = name;
    game.LaunchAtHome(state);
  }

  /// Another user's profile, fetched as a league row would fetch it.
  void OpenRivalProfile() {
    // The two requests are nested because the second needs the id that the first one answers with.
    model::Backend().Send(model::api::kFindMatch, {.target = "Loss", .mmr_point = 50},
                          [this](const core::HttpResponse<model::FindMatchResponse>& found) {
                            // Kept in the fixture so that a test can later compare the reported id
                            // with the opponent actually found.
                            rival_id = found.SerializedBody.id;
                            model::Backend().Send(
                                model::api::kGetOthersProfile, {.user_id = rival_id},
                                [this](const core::HttpResponse<model::GetProfileResponse>& answer) {
                                  rival.Set(answer.SerializedBody, model::Meta().GameItemDataControl);
                                  // The popup gets the address of a fixture member, which lasts
                                  // through the test; a local of this callback would be gone as
                                  // soon as it returns.
                                  UiHandler::Instance->ProfilePopup->Init(&rival, 0.35f, false);
                                });
                          });
    game.Await("ProfilePopupUI/Report");
  }

  // Bodies come back in the order the backend lists its requests, and the path must match exactly.
  // A body that is not valid JSON makes the parse throw, which fails the test.
  std::vector<nlohmann::json> Reports() {
    std::vector<nlohmann::json> bodies;
    for (const server::SeenRequest& request : game.backend().Requests()) {
      if (request.path == "/api/report/create/") bodies.push_back(nlohmann::json::parse(request.body));
    }
    return bodies;
  }

  // The result is dereferenced unchecked, so the path must name a node that itself carries a text.
  const ui::Text& TextNode(std::string_view path) { return *game.Await(path).Get<ui::Text>(); }

  model::ProfileClass rival;
  std::string rival_id;
};

// The home's play button may not be on this branch; it calls `FindMatch` just so.
TEST_F(Squad, AFoundOpponentIsShownFaceToFaceAndTheStartButtonLoadsTheMatch) {
  LaunchWithName(kMarkupName);
  match::MatchHandler::Instance->FindMatch();
  game.Await("PreMatchPopupUI");
  game.Run(1.5f);

  const ui::Text& home_name = TextNode("PreMatchPopupUI/HomeTeam/TeamName");
  EXPECT_EQ(home_name.GetText(), engine::Literal(kMarkupName));
  EXPECT_EQ(game.TextOf("PreMatchPopupUI/AwayTeam/TeamName"),
            engine::Literal(match::MatchHandler::Instance->TeamB.Team.name));
  const auto shown_cards = [&](std::string_view side) {
    return game.Await(side).GetAllInChildren<PlayerCardUI>().size();
  };
  EXPECT_EQ(shown_cards("PreMatchPopupUI/HomeTeam"), 7);
  EXPECT_EQ(shown_cards("PreMatchPopupUI/AwayTeam"), 7);
  EXPECT_THAT(game.TextOf("PreMatchPopupUI/HomeTeam/ProfileTeamInfoUI/OverallRating"), HasSubstr("/99"));
  // Cards collected towards a level count only on the user's own players.
  for (const auto& [side, counted] :
       {std::pair{"PreMatchPopupUI/HomeTeam", true}, std::pair{"PreMatchPopupUI/AwayTeam", false}}) {
    for (const PlayerCardUI* card : game.Await(side).GetAllInChildren<PlayerCardUI>()) {
      EXPECT_EQ(card->PlayerCards->node().ActiveInHierarchy(), counted) << side;
      if (!counted) EXPECT_FALSE(card->UpgradeImage->ActiveInHierarchy()) << side;
    }
  }
  // The opponent plays in other colours than the user's home kit.
  const match::MatchHandler& handler = *match::MatchHandler::Instance;
  // Compared by colour and not by item, since two different kits of one colour would still clash.
  EXPECT_NE(handler.TeamA.Team.homeKit->color, handler.TeamB.Team.homeKit->color);

  game.Tap("PreMatchPopupUI/Start");
  // The popup's absence and the sound are checked only once the match scene's handler exists.
  game.RunUntil([] { return match::GameHandler::ins != nullptr; }, "the match scene");
  EXPECT_FALSE(game.Shows("PreMatchPopupUI"));
  EXPECT_EQ(game.fakes.audio.Count("StartGame"), 1);
}

TEST_F(Squad, OnlyAnotherUsersProfileCanBeReportedAndAFailedReportCanBeSentAgain) {
  LaunchWithName(kMarkupName);
  UiHandler::Instance->ShowMenu(MenuNameEnum::Profile);
  game.Await("ProfilePopupUI");
  EXPECT_FALSE(game.Shows("ProfilePopupUI/Report"));
  EXPECT_EQ(game.TextOf("ProfilePopupUI/TeamName"), engine::Literal(kMarkupName));
  game.Tap("ProfilePopupUI/Close");
  game.AwaitGone("ProfilePopupUI");

  OpenRivalProfile();
  game.Tap("ProfilePopupUI/Report");
  game.Await("ReportPopupUI");
  EXPECT_THAT(game.TextOf("ReportPopupUI/About"), HasSubstr(engine::Literal(rival.team.name)));
  game.Tap("ReportPopupUI/DropdownUI");
  // Row 1 is the second row, counted from zero, and is sent as category 3 in the body expected
  // below: the row's index is not the category.
  game.Tap(PopupHandler::Instance->ReportPopup->Dropdown->Rows.at(1)->node());
  game.Type("ReportPopupUI/Message", "plays with a script");

  // Set up before the first Send. The second Send expects success though nothing clears the
  // failure, so the test relies on it being used up by one request.
  game.backend().Inject({.path = "/api/report/create/", .status = 500});
  game.Tap("ReportPopupUI/Send");
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  game.Tap("MsgBox/Ok");
  EXPECT_TRUE(game.Shows("ReportPopupUI"));

  // Nothing is chosen or typed again, so the body checked below also proves that the form kept its
  // category and message after the failure.
  game.Tap("ReportPopupUI/Send");
  EXPECT_EQ(game.AwaitMessage(), "ReportSent");
  game.Tap("MsgBox/Ok");
  game.AwaitGone("ReportPopupUI");
  const nlohmann::json sent = {{"reported", rival_id}, {"category", 3}, {"message", "plays with a script"}};
  EXPECT_THAT(Reports(), Contains(sent));
  EXPECT_TRUE(game.Shows("ProfilePopupUI"));
}

TEST_F(Squad, ClosingTheProfileRunsItsActionOnceAndTheKitButtonTogglesTheCopyOnly) {
  game.LaunchAtHome();
  int closed = 0;
  ProfilePopupUI& popup = *UiHandler::Instance->ProfilePopup;
  // The action captures the local counter by reference, so the popup has to be closed before this
  // test ends.
  popup.Init(nullptr, 0, true, [&] { ++closed; });
  // Copied before the tap, so that both later checks compare with the kit worn at the start.
  const std::string home_kit = model::UserProfile().team.homeKit->itemId;
  game.Tap("ProfilePopupUI/ChangeKit");
  EXPECT_EQ(game.TextOf("ProfilePopupUI/KitNumber"), "2");
  // The popup's profile now holds the former home kit as its away kit, while the user's own
  // profile still has it as home kit.
  EXPECT_EQ(popup.Profile->team.awayKit->itemId, home_kit);
  EXPECT_EQ(model::UserProfile().team.homeKit->itemId, home_kit);
  game.Tap("ProfilePopupUI/Close");
  game.AwaitGone("ProfilePopupUI");
  // Exactly 1 catches an action that never ran as well as one that ran twice.
  EXPECT_EQ(closed, 1);
}

// The profile's cards only show: none opens the player's info, neither by a tap nor by the full-page button.
TEST_F(Squad, TheProfilesCardsOpenNothing) {
  game.LaunchAtHome();
  game.Tap("HomeMenu/Profile");
  const PlayerCardUI& card = *game.Await("ProfilePopupUI/PlayerCardUI").Get<PlayerCardUI>();
  game.Run(1);
  EXPECT_FALSE(game.Shows("ProfilePopupUI/PlayerCardUI/FullInfo"));
  // Where a finger would find them on a lineup card.
  game.TapAt(card.PlayerInfoMenuButton->CanvasBounds().Center());
  // Tapped by position, not by path, so the touch lands wherever the card is drawn even if nothing
  // there reacts.
  game.TapAt(card.node().CanvasBounds().Center());
  // Gives a wrongly opened view time to appear; without it the checks below could pass too early.
  game.Run(1);
  EXPECT_FALSE(game.Shows("PlayerInfoMenu"));
  EXPECT_FALSE(game.Shows("PlayerInfoUI"));
  EXPECT_TRUE(game.Shows("ProfilePopupUI"));
}

}  // namespace
}  // namespace screens
