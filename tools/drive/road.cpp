/*
 * Walks a new account through the game by tapping, typing and dragging on named screen nodes,
 * taking a picture after every step. The table of stops is the script: WalkTheStops calls each
 * stop's method, which acts and then waits for the screen it expects, and hands the name and
 * settle value to the tour's Snap. The steps share one running game and start from whatever the
 * step before left on screen, so their order matters and the first failure ends the walk. RunRoad
 * reports the outcome, which the command turns into an exit code.
 */
#include "tools/drive/road.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "match/game/game_handler.h"
#include "match/team/team_handler.h"
#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/cards/player_card_ui.h"
#include "squad/club/game_item_ui.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/lineup/lineup_parts.h"
#include "squad/packs/pack_popup_ui.h"
#include "tests/journeys/match_player.h"
#include "tools/drive/tour/tour.h"

namespace drive {
namespace {

// Persian text with a zero-width non-joiner in it, so the name field and the home screen are
// pictured with right-to-left writing.
constexpr const char* kTeamName = "عقاب‌های شمال";
// GiftPack waits for a pack to open after this is redeemed, so the backend of the tour has to
// accept it.
constexpr const char* kGiftCode = "VELMORA";
/// The red kit, third of the club's first row.
constexpr const char* kKit = "ClubMenu/KitCard[2]";
/// The longest a lesson or the league match may take on the game's clock.
constexpr double kMatchSeconds = 900;

/// The newcomer: every step leaves the game where its picture is taken.
class Road {
 public:
  Road(const Driver::Options& options, const std::filesystem::path& folder) : tour_(options, folder) {}

  bool Walk();

 private:
  // One row of the script: the picture's name, the method that brings the game there, and the
  // value given to Snap. Several rows may share a method, as the pack results do.
  struct Stop {
    const char* name;
    void (Road::*reach)();
    float settle = 1;
  };
  static const Stop kStops[];

  /// False at the first step that cannot be reached.
  bool WalkTheStops();

  // The splash and the lessons.
  void Splash();
  void Welcome();
  void PlayPointedAt();
  void LessonStarted();
  void ServeView();
  void LessonEnded();
  void NextCoach();
  void LessonTwo();
  void TeamNameAsked();
  void TeamNamed();
  void LessonThree();
  // The basket, the first pack, the lineup.
  void BasketPointedAt();
  void PackBox();
  void FirstPack();
  void PackCard();
  void PackResult();
  void SquadCoach();
  void LineupPointedAt();
  void PlayerInfo();
  void LevelledUp();
  void BenchDragged();
  void HomeAgain();
  // The last lesson and the league.
  void LessonFour();
  void LeagueCoach();
  void LeagueResult();
  void HomeInTheLeague();
  void LeagueScreen();
  void LeagueRival();
  void LeagueMatch();
  void LeagueMatchEnded();
  void CollectRewards();
  void BackFromTheMatch();
  // Spending.
  void Shop();
  void ShopPackBox();
  void ShopPack();
  void StorePrompt();
  void StorePack();
  void Club();
  void KitQuestion();
  void KitBought();
  void HomeDressed();
  void GiftCode();
  void GiftPack();
  void HomeAfterGift();
  // The next start, with the session revoked elsewhere.
  void RevokedSession();
  void ChoiceAfterTheSession();

  // What several steps do.
  void AnswerCoach();
  void TapMask();
  void AwaitMask(std::string_view target);
  void PlayUntil(const std::function<bool()>& done, const std::string& what);
  void LeaveMatchEnd();
  void SkipToPackResult();
  void ClosePackResult();
  void AwaitHome();
  /// The user's own new level, when the points of the last step brought one.
  void AnswerLevelUp();
  /// Answers what stands over the home screen first.
  void TapAtHome(std::string_view path);

  // Must stay declared ahead of player_, which is built from it and has to be destroyed first.
  Tour tour_;
  test::MatchPlayer player_{tour_};
};

// The position in this table gives the number in the picture's name, so the second row is saved as
// "02-coach-welcome" and a row put in earlier renumbers all that follow.
const Road::Stop Road::kStops[] = {
    {"splash", &Road::Splash},
    {"coach-welcome", &Road::Welcome},
    {"mask-play", &Road::PlayPointedAt},
    {"lesson1-coach", &Road::LessonStarted},
    {"lesson1-serve", &Road::ServeView, 0.3f},
    {"lesson1-end", &Road::LessonEnded},
    {"coach-lesson2", &Road::NextCoach},
    {"mask-play-lesson2", &Road::PlayPointedAt},
    {"lesson2-end", &Road::LessonTwo},
    {"coach-team-name", &Road::NextCoach},
    {"team-name", &Road::TeamNameAsked},
    {"home-named", &Road::TeamNamed},
    {"lesson3-end", &Road::LessonThree},
    {"coach-basket", &Road::NextCoach},
    {"mask-basket", &Road::BasketPointedAt},
    {"pack-box", &Road::PackBox},
    {"pack-first", &Road::FirstPack, 1.5f},
    {"pack-first-card", &Road::PackCard, 2},
    {"pack-first-result", &Road::PackResult},
    {"coach-squad", &Road::SquadCoach},
    {"mask-squad", &Road::BasketPointedAt},
    {"lineup-mask", &Road::LineupPointedAt, 1.5f},
    {"player-info", &Road::PlayerInfo, 1.5f},
    {"levelled-up", &Road::LevelledUp},
    {"lineup-drag", &Road::BenchDragged},
    // Once the badge has turned over to the new level.
    {"home-before-lesson4", &Road::HomeAgain, 2.2f},
    {"lesson4-end", &Road::LessonFour},
    {"coach-league", &Road::LeagueCoach},
    {"league-result", &Road::LeagueResult, 1.5f},
    {"home-league", &Road::HomeInTheLeague, 1.5f},
    {"league-screen", &Road::LeagueScreen, 1.5f},
    {"league-rival", &Road::LeagueRival},
    {"league-match", &Road::LeagueMatch, 0},
    {"league-match-end", &Road::LeagueMatchEnded, 1.5f},
    {"league-match-collected", &Road::CollectRewards},
    {"league-after-match", &Road::BackFromTheMatch, 1.5f},
    {"shop", &Road::Shop, 1.5f},
    {"shop-pack-box", &Road::ShopPackBox, 1.5f},
    {"pack-second", &Road::ShopPack, 1.5f},
    {"pack-second-result", &Road::PackResult},
    {"store-prompt", &Road::StorePrompt},
    {"pack-third", &Road::StorePack, 1.5f},
    {"pack-third-result", &Road::PackResult},
    {"club", &Road::Club, 2},
    {"club-kit-question", &Road::KitQuestion},
    {"club-kit-bought", &Road::KitBought},
    {"home-dressed", &Road::HomeDressed, 0.5f},
    {"gift-code", &Road::GiftCode},
    {"pack-gift", &Road::GiftPack, 1.5f},
    {"pack-gift-result", &Road::PackResult},
    {"home-after-gift", &Road::HomeAfterGift},
    {"revoked-session", &Road::RevokedSession, 1.5f},
    {"choice-after-the-session", &Road::ChoiceAfterTheSession, 1},
};

// Reaching every stop is not enough: errors that the tour collected along the way also make the
// result false. They are printed even when the walk broke off early.
bool Road::Walk() {
  const bool reached = WalkTheStops();
  for (const std::string& error : tour_.errors) std::cout << "  " << error << '\n';
  return reached && tour_.errors.empty();
}

bool Road::WalkTheStops() {
  int number = 0;
  for (const Stop& stop : kStops) {
    const std::string name = fmt::format("{:02}-{}", ++number, stop.name);
    try {
      (this->*stop.reach)();
      // Inside the try block, so an exception while taking the picture also counts as a step not
      // reached.
      tour_.Snap(name, stop.settle);
    } catch (const std::exception& failure) {
      std::cout << "road: step " << name << " was not reached: " << failure.what() << std::endl;
      // What stands in the way.
      engine::Protect([&] { tour_.Snap(name + "-FAILED", 0); });
      return false;
    }
    std::cout << name << std::endl;
  }
  return true;
}

// The splash and the lessons.

void Road::Splash() {
  tour_.Launch();
  tour_.Await("SplashMenu/LoginPanel/Guest");
}

void Road::Welcome() {
  tour_.Tap("SplashMenu/LoginPanel/Guest");
  tour_.AwaitGone("SplashMenu");
  tour_.Await("AssistantCoach/Ok");
}

void Road::PlayPointedAt() {
  AnswerCoach();
  AwaitMask("Play");
}

void Road::LessonStarted() {
  TapMask();
  player_.Join();
  tour_.Await("TutorialDialogBox");
}

// The match has to be played to get here, hence PlayUntil and not a plain wait. GameHandler::ins
// is only dereferenced once the dialog is gone and the match controls are on screen.
void Road::ServeView() {
  PlayUntil(
      [this] {
        return !tour_.Shows("TutorialDialogBox") && tour_.Shows("HudCanvas/Left") &&
               match::GameHandler::ins->PlayerTeam->LastAttakEnum == match::TeamHandler::AttakEnum::PSRV;
      },
      "the user's serve");
}

void Road::LessonEnded() {
  PlayUntil([this] { return tour_.Shows("MatchEndUI/RewardBtn"); }, "the end of the lesson");
}

void Road::NextCoach() {
  LeaveMatchEnd();
  tour_.Await("AssistantCoach/Ok", 30);
}

// Relies on the coach's mask over the play button, which the stop before has waited for.
void Road::LessonTwo() {
  TapMask();
  player_.Join();
  LessonEnded();
}

void Road::TeamNameAsked() {
  AnswerCoach();
  tour_.Type("TeamNamePopupUI/TeamName", kTeamName);
}

// The popup has to be gone before the home screen is awaited, because AwaitHome does not look for
// this popup.
void Road::TeamNamed() {
  tour_.Tap("TeamNamePopupUI/Submit");
  tour_.AwaitGone("TeamNamePopupUI");
  AwaitHome();
}

// No mask leads into this lesson, so it starts from the home screen's own button. TapAtHome clears
// a level-up popup that may have come with the points of the lesson before.
void Road::LessonThree() {
  TapAtHome("HomeMenu/Play");
  player_.Join();
  LessonEnded();
}

// The basket, the first pack, the lineup.

void Road::BasketPointedAt() {
  AnswerCoach();
  // Any mask will do here, whatever it points at, which lets the same step serve both the
  // "mask-basket" and the "mask-squad" stops.
  tour_.RunUntil([this] { return tour_.Shows("AssistantMask"); }, "the coach's mask");
}

void Road::PackBox() {
  TapMask();
  tour_.Await("PackInfoPopupUI");
  AwaitMask("PriceButton");
}

void Road::FirstPack() {
  TapMask();
  tour_.RunUntil([] { return screens::UiHandler::Instance->PackPopup->IsOpen(); }, "the pack's opening");
}

void Road::PackCard() { tour_.Tap("PackPopupUI/Tap"); }

void Road::PackResult() { SkipToPackResult(); }

void Road::SquadCoach() {
  ClosePackResult();
  tour_.Await("AssistantCoach/Ok");
}

// Goes on from the mask over the squad button, and returns only when the next mask lies over the
// slot that PlayerInfo taps.
void Road::LineupPointedAt() {
  TapMask();
  tour_.Await("LineupMenu");
  AwaitMask("Slot3");
}

void Road::PlayerInfo() {
  TapMask();
  AwaitMask("BtnLevelUp");
}

void Road::LevelledUp() {
  // Read before the tap, as a level read afterwards might already include the rise and the wait
  // would never end well. The player at index 3 has to be the one whose level button the mask
  // covers.
  const int level = model::UserProfile().team.playerCollection.at(3)->level;
  TapMask();
  tour_.RunUntil([&] { return model::UserProfile().team.playerCollection.at(3)->level > level; },
                 "the player's new level");
}

// Drags the first usable bench card onto the first court slot that fits the player's post, then
// waits until that slot holds the player. Only one card is moved; finding none is a failure of the
// step.
void Road::BenchDragged() {
  AnswerLevelUp();
  tour_.Tap("LineupMenu/CourtInfo/Close");
  tour_.Run(0.6f);
  const screens::LineupMenu& menu = *screens::UiHandler::Instance->LineupMenu;
  for (screens::PlayerCardUI* card : menu.BenchLineup->CardCollection) {
    // Locked cards, cards without a player and cards not active on screen cannot be dragged, so
    // they are passed over.
    if (!card->IsUnLocked || !card->Player || !card->node().ActiveInHierarchy()) continue;
    // Copied before the drag, because the drop may put another player on the bench card and
    // card->Player would no longer name the one that moved.
    const std::string id = card->Player->id;
    const screens::PlayerCardUI& slot = *menu.CourtLineup->CardCollection.at(
        static_cast<std::size_t>(screens::SlotsFor(card->Player->post).front()));
    tour_.Drag(card->node(), slot.node());
    // The slot is held by reference, so each check sees the player it holds at that moment.
    tour_.RunUntil([&] { return slot.Player && slot.Player->id == id; }, "the bench player on the court", 5);
    return;
  }
  throw std::runtime_error("No bench player to drag onto the court");
}

void Road::HomeAgain() {
  tour_.Tap("LineupMenu/TopBar/Back");
  AwaitHome();
}

// The last lesson and the league.

void Road::LessonFour() { LessonThree(); }

void Road::LeagueCoach() { NextCoach(); }

void Road::LeagueResult() {
  AnswerCoach();
  tour_.Await("LeagueResultPopupUI/Button");
}

void Road::HomeInTheLeague() {
  tour_.Tap("LeagueResultPopupUI/Button");
  tour_.AwaitGone("LeagueResultPopupUI");
  AwaitHome();
}

// The same button that started the lessons now opens the league screen, so this waits for a menu
// and not for a match.
void Road::LeagueScreen() {
  TapAtHome("HomeMenu/Play");
  tour_.Await("LeagueMenu/Play");
}

void Road::LeagueRival() {
  tour_.Tap("LeagueMenu/Play");
  tour_.Await("PreMatchPopupUI/Start");
}

void Road::LeagueMatch() {
  tour_.Tap("PreMatchPopupUI/Start");
  player_.Join();
  // The skip control must be gone as well, so that the picture shows the rally and not what comes
  // before it.
  tour_.RunUntil([this] { return tour_.Shows("HudCanvas/Action") && !tour_.Shows("Skip"); },
                 "the first rally", 60);
}

void Road::LeagueMatchEnded() {
  PlayUntil([this] { return tour_.Shows("MatchEndUI/RewardBtn"); }, "the end of the league match");
}

// Taps the reward button itself, so LeaveMatchEnd in the next step may find only the back button
// left.
void Road::CollectRewards() {
  tour_.Tap("MatchEndUI/RewardBtn");
  tour_.Await("MatchEndUI/BackBtn");
}

// A league match leads back to the league screen and not to the home screen, which is why
// AwaitHome is not used.
void Road::BackFromTheMatch() {
  LeaveMatchEnd();
  tour_.Await("LeagueMenu/Play", 30);
}

// Spending.

void Road::Shop() {
  tour_.Tap("LeagueMenu/TopBar/Back");
  AwaitHome();
  TapAtHome("HomeMenu/Shop");
  tour_.Await("ShopMenu/CommonPack/Buy");
}

void Road::ShopPackBox() {
  tour_.Tap("ShopMenu/CommonPack/Buy");
  tour_.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
}

void Road::ShopPack() {
  tour_.Tap("PackInfoPopupUI/NormalBoxV2/PriceButton");
  tour_.RunUntil([] { return screens::UiHandler::Instance->PackPopup->IsOpen(); }, "the shop pack's opening");
}

// Buying may raise the payment prompt directly or show the pack's details first. The game runs on
// for a moment if no prompt is up, then a price button is tapped if there is one, and both ways
// end at the same prompt.
void Road::StorePrompt() {
  ClosePackResult();
  tour_.Tap("ShopMenu/StarterPack/Buy");
  if (!tour_.Shows("StandInPrompt")) tour_.Run(1);
  if (engine::Node* price = tour_.Find("PackInfoPopupUI/PriceButton")) tour_.Tap(*price);
  tour_.Await("StandInPrompt/Finish");
}

void Road::StorePack() {
  tour_.Tap("StandInPrompt/Finish");
  tour_.RunUntil([] { return screens::UiHandler::Instance->PackPopup->IsOpen(); }, "the store pack's opening",
                 30);
}

void Road::Club() {
  ClosePackResult();
  tour_.Tap("ShopMenu/TopBar/Back");
  AwaitHome();
  TapAtHome("HomeMenu/Club");
  tour_.Await(kKit);
}

void Road::KitQuestion() {
  tour_.Tap(kKit);
  // The purchase button belongs to the card, so its path is built from the card's own and stays
  // right when kKit changes.
  tour_.Tap(std::string(kKit) + "/PurchaseButton");
  tour_.Await("MsgBox/Yes");
}

void Road::KitBought() {
  tour_.Tap("MsgBox/Yes");
  tour_.AwaitGone("MsgBox");
}

void Road::HomeDressed() {
  // Taken while the club screen is still open, since the card is looked up by its path there.
  const std::string kit = tour_.Find(kKit)->Get<screens::GameItemUI>()->GameItem->itemId;
  tour_.Tap("ClubMenu/Close");
  AwaitHome();
  // Waits on the profile and not on the picture: the step is reached when the saved home kit has
  // the id of the card that was bought.
  tour_.RunUntil([&] { return model::UserProfile().team.homeKit->itemId == kit; }, "the new kit saved");
}

void Road::GiftCode() {
  TapAtHome("LeftSidebarUI/GiftCode");
  tour_.Type("GiftCodePopupUI/GiftCode", kGiftCode);
}

void Road::GiftPack() {
  tour_.Tap("GiftCodePopupUI/Redeem");
  tour_.RunUntil([] { return screens::UiHandler::Instance->PackPopup->IsOpen(); }, "the gift's opening", 30);
}

void Road::HomeAfterGift() {
  ClosePackResult();
  AwaitHome();
}

// Another device's password reset has ended every session of the account: the saved login is refused, and the
// player is told so over the splash's guest and login choice.
void Road::RevokedSession() {
  tour_.Quit();
  // The tokens are revoked between the two runs, so the new start is the first to present the
  // saved login after it lost its validity.
  tour_.backend().RevokeTokens();
  tour_.Launch();
  const std::string message = tour_.AwaitMessage();
  // Any other message fails the step, and its text goes into the error so that the log shows what
  // the player was told.
  if (message != "SessionEnded")
    throw std::runtime_error("The refused login was not explained: the message box says " + message);
}

void Road::ChoiceAfterTheSession() {
  tour_.Tap("MsgBox/Ok");
  // Both choices have to be there. The failure is thrown again with its meaning in front, as a
  // missing node path alone would not tell that the login screen did not return.
  try {
    tour_.Await("SplashMenu/LoginPanel/Guest");
    tour_.Await("SplashMenu/LoginPanel/Login");
  } catch (const std::exception& failure) {
    throw std::runtime_error(
        std::string("The refused login did not lead back to the guest and login choice: ") + failure.what());
  }
}

// What several steps do.

void Road::AnswerCoach() {
  tour_.Tap("AssistantCoach/Ok");
  tour_.AwaitGone("AssistantCoach");
}

void Road::TapMask() {
  // A tap at once after the mask came would be taken for the one that raised it.
  tour_.Run(static_cast<float>(screens::AssistantMask::kTapGuard) * 2);
  tour_.Tap("AssistantMask/Target");
}

// Waits for a mask that is shown and whose target node bears the given name. The guide, its mask
// and the target may each still be null, which counts as not yet there.
void Road::AwaitMask(std::string_view target) {
  tour_.RunUntil(
      [&] {
        const screens::OnboardingHandler* guide = screens::OnboardingHandler::Instance;
        const screens::AssistantMask* mask = guide ? guide->assistant.Mask : nullptr;
        return mask && mask->IsShown() && mask->Target() && mask->Target()->Name() == target;
      },
      fmt::format("the coach's mask over {}", target));
}

// Lets the scripted player act again and again until the condition holds. It is tested first, so
// nothing is played when it is already true.
void Road::PlayUntil(const std::function<bool()>& done, const std::string& what) {
  const double until = tour_.world().RealTime() + kMatchSeconds;
  while (!done()) {
    // The limit is looked at only between two calls of Play, so it depends on each call returning.
    // The player's own description is added to tell where the match hung.
    if (tour_.world().RealTime() > until)
      throw std::runtime_error("The match never reached " + what + ": " + player_.Describe());
    // The serve lesson asks for the second serve to the left and the third to the right.
    if (const screens::TutorialHandler* lesson = screens::TutorialHandler::Instance)
      player_.aim = lesson->trueActionCount == 1 ? "Left" : lesson->trueActionCount == 2 ? "Right" : "";
    player_.Play();
  }
}

void Road::LeaveMatchEnd() {
  // CollectRewards may have tapped this button already, so it is only pressed when it is there.
  if (tour_.Shows("MatchEndUI/RewardBtn")) tour_.Tap("MatchEndUI/RewardBtn");
  tour_.Tap("MatchEndUI/BackBtn");
  // The match counts as left once its handler is gone, not when the end screen closes.
  tour_.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menus", 30);
}

void Road::SkipToPackResult() {
  tour_.Tap("PackPopupUI/Skip");
  tour_.Await("PackResultUI");
}

// A gift of several parts opens them one after the other.
void Road::ClosePackResult() {
  constexpr int kMostParts = 8;
  const screens::PackPopupUI& opening = *screens::UiHandler::Instance->PackPopup;
  // The first pass usually finds a result on screen and taps it away; with a gift of two parts,
  // the second pass skips to the next result and closes that. The bound of 8 keeps an opening that
  // never closes from looping for ever.
  for (int part = 0; part < kMostParts && opening.IsOpen(); ++part) {
    if (!tour_.Shows("PackResultUI")) SkipToPackResult();
    tour_.Tap("PackPopupUI/Tap");
    // Gives the popup time to close or to start the next part before IsOpen is asked again.
    tour_.Run(0.5f);
  }
  if (opening.IsOpen()) throw std::runtime_error("The pack's opening did not close");
}

void Road::AnswerLevelUp() {
  // Without the popup this returns at once, so callers need not know whether the last step brought
  // a level.
  if (!tour_.Shows("LevelupPopupUI/Ok")) return;
  tour_.Tap("LevelupPopupUI/Ok");
  tour_.AwaitGone("LevelupPopupUI");
}

// The order matters: the home screen first, then the popup that may lie over it, and only then the
// tap.
void Road::TapAtHome(std::string_view path) {
  AwaitHome();
  AnswerLevelUp();
  tour_.Tap(path);
}

// The play button alone is not proof of arrival, so the handler must also name Home as the current
// menu and no message box may be open.
void Road::AwaitHome() {
  tour_.RunUntil(
      [this] {
        return tour_.Shows("HomeMenu/Play") && !tour_.Shows("MsgBox") &&
               screens::UiHandler::Instance->CurrentMenu == screens::MenuNameEnum::Home;
      },
      "the home screen");
}

}  // namespace

bool RunRoad(const Driver::Options& options, const std::filesystem::path& folder) {
  // Folders that already exist are accepted; one that cannot be made throws before the game
  // starts.
  std::filesystem::create_directories(folder);
  Road road(options, folder);
  return road.Walk();
}

void AddRoadCommand(CLI::App& program, int& exit_code) {
  CLI::App* command = program.add_subcommand(
      "road", "Plays a new account's first hour by the buttons and photographs every step of it");
  const auto* out = command->add_option("--out", "The folder for the pictures")->required();
  const auto* size = command->add_option("--size", "WxH")->default_val("1280x720");
  const auto* seed = command->add_option("--seed", "Of the game and the stand-in backend")->default_val(1);
  // The option pointers are copied, but exit_code is held by reference and must live until the
  // command line has been parsed.
  command->callback([=, &exit_code] {
    const Driver::Options options{.seed = seed->as<std::uint64_t>(),
                                  .size = app::WindowSize::Parse(size->as<std::string>())};
    exit_code = RunRoad(options, out->as<std::string>()) ? 0 : 1;
  });
}

}  // namespace drive
