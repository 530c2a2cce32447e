/*
 * Runs the lessons of the first four matches as a loop of tries. init picks the lesson from the
 * won games and PrepareTry sets up the court; the rally hooks then show hints and mark the try as
 * passed, ScoreState settles the verdict, and DecisionMaking counts it and prepares the next try.
 * trueActionCount is both the progress and the choice of hint and serve target, so changing it
 * changes what the user is asked to do. TakeScene has to run before the teams, the ball or the
 * game handler are used. Once ending_ is set, Say lets through only the lesson's closing words.
 */
#include "match_view/tutorial/tutorial_handler.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/elements.h"
#include "match/ball/ball.h"
#include "match/court/floor_mark.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match_view/hud/hud_control.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "model/api/endpoints.h"
#include "model/profile/profile_handler.h"

namespace screens {

using match::TeamHandler;
using enum match::TutorialView::Step;

namespace {

constexpr float kVerdictDelay = 1;
constexpr float kReceiveHintDelay = 1;
/// How long before the set ball arrives the block lesson asks for the jump, at normal speed.
constexpr float kJumpLead = 1.1f;
// Place of the serve target, relative to the parent of the court's cube. The z value is used as it
// is for the second serve and negated for the third.
constexpr float kServeZoneX = 6;
constexpr float kServeZoneZ = 2.2286f;
constexpr float kServeZoneSize = 2.6f;
/// The landing that the left and right direction buttons aim a serve at.
constexpr float kAimedDepth = 3;
/// The won-games count of the first regular match.
constexpr int kFirstRegularMatch = 4;

// `freeze` stops the clock when the box opens, and `unfreeze` lets the box's Click start a stopped
// clock again. With the first on and the second off, the clock is still at zero when the tap's
// callback runs. `icon` is an index into the box's icons, and -1 shows none.
struct DialogSetting {
  bool freeze = true;
  bool unfreeze = true;
  int icon = -1;
};

/// How each of the coach's sentences treats the game's clock.
DialogSetting SettingOf(const std::string& key) {
  static constexpr std::array<const char*, 4> kFlowing = {"IamMirel", "ServiceWelcome", "ServiceStep2",
                                                          "ServiceStep3"};
  static constexpr std::array<const char*, 5> kHeld = {"SpikeStep2", "PassStep", "PassStep2", "BlockStep1",
                                                       "BlockStep2"};
  if (std::ranges::find(kFlowing, key) != kFlowing.end()) return {false, false};
  if (key == "ServiceStep1") return {true, true, 0};
  if (key == "SpikeStep") return {true, false, 0};
  if (std::ranges::find(kHeld, key) != kHeld.end()) return {true, false};
  // Sentences not named above stop the clock and start it again on the tap, without an icon.
  return {};
}

// Say compares against this key as well, to recognise the one sentence allowed after the lesson
// has ended.
std::string EndKey(match::TutorialView::Step lesson) {
  switch (lesson) {
    case block: return "VeryGoodGoAhead4";
    case pass: return "VeryGoodGoAhead3";
    case spack: return "VeryGoodGoAhead2";
    default: return "VeryGoodGoAhead1";
  }
}

int WonGames() { return model::UserProfile().userMetaData.gameWinCount; }

// Needs a live match scene, as neither the game handler nor its button manager is tested here.
match::ControlsView& Controls() { return *match::GameHandler::ins->View.HudButtonManager.operator->(); }

}  // namespace

void TutorialHandler::Awake() {
  Publish(Instance);
  TutorialStep = node().GetInChildren<TutorialStepUI>();
}

// Without a court the zone stays null, which is why its users test it first.
void TutorialHandler::Start() {
  match::GameHandler* game = match::GameHandler::ins;
  if (!game || !game->Cube || !game->Cube->Parent()) return;
  SRVZone = &match::AddFloorMark(*game->Cube->Parent(), "SRVZone", "markers/Landing", kServeZoneSize);
  SRVZone->SetActive(false);
}

// With the step at none, the SendBall hooks, JumpBlocker and Skip do nothing. The try counts are
// left alone; init clears them.
void TutorialHandler::Reset() {
  CurrentTutorialStep = none;
  if (TutorialStep) TutorialStep->SetActive(false);
  if (SRVZone) SRVZone->SetActive(false);
}

void TutorialHandler::TakeScene() {
  gameHandler = match::GameHandler::ins;
  TeamA = gameHandler->TeamA;
  TeamB = gameHandler->TeamB;
  ball = gameHandler->Ball;
  // A missing HUD part does not overwrite an earlier pointer.
  if (HUDControl* hud = HUDControl::Instance) {
    if (hud->TutorialDialogBox) TutorialDialogBox = hud->TutorialDialogBox;
    if (hud->TutorialAction) TutorialAction = hud->TutorialAction;
  }
}

void TutorialHandler::init() {
  // Cleared before a lesson starts, because preparing the first try already reads both counts.
  trueActionCount = 0;
  falseActionCount = 0;
  TakeScene();
  CurrentTutorialStep = none;
  switch (WonGames()) {
    case 0: StartServiceStep(); break;
    case 1: StartSpackStep(); break;
    case 2: StartPassStep(); break;
    case 3: StartBlockStep(); break;
    default: break;
  }
  // Outside test mode the skip button stays hidden until DecisionMaking has counted enough
  // failures.
  ShowSkip(model::Backend().TEST);
}

// The lessons.

void TutorialHandler::StartServiceStep() {
  // Set before the court is prepared, since PrepareCourt, the step panel and the event names all
  // depend on it.
  CurrentTutorialStep = servise;
  PrepareServiseStep();
  const auto welcome = [this] {
    Event(":ShowWelcome");
    // Each further sentence is opened from the tap on the one before; the box closes itself before
    // it calls back, so the callback can open it again.
    Say("ServiceWelcome", [this] {
      Event(":ClickWelcome");
      Event(":ShowMsg1");
      Say("ServiceStep1", [this] {
        Controls().HoldOnAction();
        Event(":ClickMsg1");
      });
    });
  };
  if (!core::LiveOptions::Instance->UIData.tutorialAfterCreateAcount) return welcome();
  Event(":IamMirel");
  // `welcome` is captured by value because the tap comes after this function has returned.
  Say("IamMirel", [this, welcome] {
    Event(":ClickIamMirel");
    Event(":ShowIamMirel");
    welcome();
  });
}

void TutorialHandler::StartSpackStep() {
  CurrentTutorialStep = spack;
  PrepareTry();
  Event(":ShowWelcome");
  Say("SpackWelcome", [this] { Event(":ClickWelcome"); });
}

void TutorialHandler::StartPassStep() {
  CurrentTutorialStep = pass;
  PrepareTry();
  Event(":ShowWelcome");
  Say("PassWelcome", [this] {
    Event(":ClickWelcome");
    // The welcome's tap starts the clock again, so the serve is under way before the receive hint
    // stops it.
    Invoke(kReceiveHintDelay, [this] {
      Event(":ShowMsg1");
      Say("RecieveStep", [this] { Event(":ClickMsg1"); });
    });
  });
}

void TutorialHandler::StartBlockStep() {
  CurrentTutorialStep = block;
  // Cleared once per lesson and not per try, so jumps add up across tries.
  JumpBlockerCount = 0;
  PrepareTry();
  Event(":ShowWelcome");
  Say("BlockWelcome", [this] { Event(":ClickWelcome"); });
}

// Each try.

void TutorialHandler::DefultReset() {
  if (TutorialStep) {
    TutorialStep->SetActive(true);
    // The enum's name serves as the panel's text key and as part of the event names, so renaming a
    // step changes both.
    TutorialStep->Init(trueActionCount, trueActionNeed, engine::EnumName(CurrentTutorialStep));
  }
  gameHandler->BallHitCount = 0;
  // ScoreState may leave this value as the hooks set it, so a success must not carry over into the
  // next try.
  passed = false;
  ball->ChangeTrailStatues(false);
  if (SRVZone) SRVZone->SetActive(false);
  TeamA->AutoPlay = false;
  TeamB->AutoPlay = true;
  for (TeamHandler* side : {TeamA, TeamB}) {
    side->DeActivePlayer();
    side->DisableAllTask();
  }
  gameHandler->GamePlayCameraHandler()->SyncTransform(match::CameraTargetPoint::TeamASrv);
}

// In the serve lesson the user's side serves, and the other side's players stay inactive. In the
// spike and pass lessons the other side serves to the user.
void TutorialHandler::PrepareCourt() {
  const auto pre_serve = [](TeamHandler& side) {
    match::PlayerHandler& server = *side.PlayerCollection[0];
    server.SetActive(true);
    server.PSRV();
  };
  TeamHandler* server = TeamA;
  switch (CurrentTutorialStep) {
    case servise: pre_serve(*TeamA); break;
    // The user's side counts as the serving one here, which makes the other side the attackers and
    // gives the user something to block. No server is put in position.
    case block:
      TeamA->ActivePlayer();
      TeamB->ActivePlayer();
      break;
    default:
      pre_serve(*TeamB);
      TeamA->ActivePlayer();
      server = TeamB;
      break;
  }
  server->ServiceTeam();
  server->OppTeam->ResiveTeam();
  gameHandler->AttakerTeam = server->OppTeam;
}

void TutorialHandler::PrepareTry() {
  // The serve version does its own reset and court setup, so it replaces the two calls below.
  if (CurrentTutorialStep == servise) return PrepareServiseStep();
  DefultReset();
  PrepareCourt();
}

void TutorialHandler::PrepareServiseStep() {
  DefultReset();
  PrepareCourt();
  if (SRVZone && trueActionCount >= 1) {
    SRVZone->SetActive(true);
    // After one success the target lies at z 2.2286, and after two at -2.2286, matching the signs
    // that ScoreState tests.
    SRVZone->SetLocalPosition({kServeZoneX, 0, trueActionCount == 1 ? kServeZoneZ : -kServeZoneZ});
  }
  switch (trueActionCount) {
    case 0:
      // On the very first try StartServiceStep gives this hint after its sentences; after a
      // failure it comes back without words.
      if (falseActionCount >= 1) Controls().HoldOnAction();
      break;
    case 1:
      Event(":ShowMsg2");
      Say("ServiceStep2", [this] {
        Event(":ClikMsg2");
        Controls().HoldOnAction();
        Controls().ClickOnLeftBtn();
      });
      break;
    case 2:
      Event(":ShowMsg3");
      Say("ServiceStep3", [this] {
        Event(":ClikMsg3");
        Controls().HoldOnAction();
        Controls().ClickOnRightBtn();
      });
      break;
    default: break;
  }
}

// The hooks of the rally.

void TutorialHandler::SendBallRsive(TeamHandler& team) {
  const bool users = &team == TeamA;
  switch (CurrentTutorialStep) {
    case resive:
      if (users) passed = true;
      [[fallthrough]];
    case spack:
      // The team plays the set by itself; SendBallPass hands control back for the spike.
      if (users) TeamA->AutoPlay = true;
      break;
    case pass:
      if (!users) break;
      Event(":ShowMsg2");
      // The first success takes away the plain hint and brings the one with a direction; after the
      // second, the user plays without a hint.
      if (trueActionCount == 1) {
        Event(":ShowMsg3");
        Say("PassStep2", [this] {
          Controls().ClickOnLeftPassBtn();
          Controls().HoldOnAction();
          Event(":ClickMsg3");
        });
      } else if (trueActionCount == 0) {
        Say("PassStep", [this] {
          Controls().HoldOnAction();
          Event(":ClickMsg2");
        });
      }
      break;
    case block:
      if (users || trueActionCount > 0) break;
      Event(":ShowMsg");
      // The tap on the first sentence starts the clock, and the second stops it again at once and
      // leaves it stopped after its own tap.
      Say("BlockStep", [this] {
        Say("BlockStep1", [this] {
          Controls().ClickOnRightBtn();
          Event(":ClickMsg");
        });
      });
      break;
    default: break;
  }
}

// In the pass lesson the user's pass is itself the success, whoever wins the rally. In the spike
// lesson it is the moment to return control and show the hint.
void TutorialHandler::SendBallPass(TeamHandler& team) {
  if (&team == TeamA) {
    if (CurrentTutorialStep == pass) passed = true;
    if (CurrentTutorialStep != spack) return;
    TeamA->AutoPlay = false;
    if (trueActionCount == 0) {
      Event(":ShowMsg");
      Say("SpikeStep", [this] {
        Controls().HoldOnAction();
        Event(":ClickMsg");
      });
    } else if (trueActionCount == 1) {
      Event(":ShowMsg2");
      Say("SpikeStep2", [this] {
        Controls().HoldOnAction();
        Controls().ClickOnLeftBtn();
        Event(":ClickMsg2");
      });
    }
    return;
  }
  if (CurrentTutorialStep != block) return;
  const float flight = ball->LastBallWay.time;
  Log(fmt::format("set flight {}", flight));
  // Slow play needs a longer lead. With a flight of 2 at scale 1 the hint waits 0.9; at scale 0.5
  // the lead is 2.2, longer than the flight, so the hint comes at once. The lower bound of 0.01
  // prevents a division by zero.
  const float lead = kJumpLead / std::max(core::LiveOptions::Instance->UIData.timeScale, 0.01f);
  Invoke(std::max(0.0f, flight - lead), [this] { ShowBlockJumpHint(); });
}

void TutorialHandler::ShowBlockJumpHint() {
  // Once a block try has succeeded, the user has to time the jump alone.
  if (trueActionCount > 0) return;
  IsShowBlockMsg = true;
  Event(":ShowMsg2");
  Say("BlockStep2", [this] {
    Controls().ClickOnAction();
    Event(":ClickMsg2");
  });
}

// The spike lesson is judged by the point scored, so the strike itself changes nothing.
void TutorialHandler::SendBallSpack(TeamHandler& /*team*/) {}

// A block passes the try even if the other side then scores, because ScoreState leaves the flag
// alone in that case.
void TutorialHandler::SendBallBlock(TeamHandler& team) {
  if (CurrentTutorialStep == block && &team == TeamA) passed = true;
}

void TutorialHandler::JumpBlocker(TeamHandler& team) {
  if (CurrentTutorialStep != block || &team != TeamA) return;
  // A second jump is enough without touching the ball: one in the first try and one in the second
  // pass the second try.
  if (++JumpBlockerCount >= 2) passed = true;
}

// The verdict.

void TutorialHandler::ScoreState(match::BallState /*last_ball_state*/, match::TeamNames last_scored_team) {
  if (last_scored_team == match::TeamNames::TeamA) {
    const engine::Vec3 landing = ball->LastBallFallPos;
    switch (CurrentTutorialStep) {
      case servise:
        // The first serve passes on any point won. With one success, a landing at x 4, z 1 passes,
        // while x 4, z -1 is on the wrong side and x 2 is too short.
        passed = trueActionCount == 0 || (trueActionCount == 1 && landing.x > kAimedDepth && landing.z > 0) ||
                 (trueActionCount == 2 && landing.x > kAimedDepth && landing.z < 0);
        break;
      case spack:
      case block: passed = true; break;
      default: break;
    }
  }
  Log(fmt::format("isPassed {}", passed));
  DecisionMakingWithDelay(passed);
}

// The banner and the event come at once, the counting after a delay. The event carries the count
// before this success, so the first one is reported as Step0.
void TutorialHandler::DecisionMakingWithDelay(bool try_passed) {
  gameHandler->View.TextMotiveUI->PlayBanner(try_passed ? "Great" : "TryAgain", 0, {});
  if (try_passed) {
    core::GameAnalyticsHandler::SendEvent(
        fmt::format("Onboarding:{}:Step{}:Passed", engine::EnumName(CurrentTutorialStep), trueActionCount));
  }
  Invoke(kVerdictDelay, [this, try_passed] { DecisionMaking(try_passed); });
}

void TutorialHandler::DecisionMaking(bool try_passed) {
  CountTry();
  if (try_passed) {
    ++trueActionCount;
    // Ending comes before PrepareTry, so ending_ already holds back any hint that the newly
    // prepared court would bring up.
    if (trueActionCount >= trueActionNeed) endGame();
  } else {
    ++falseActionCount;
  }
  PrepareTry();
  // Failures add up over the whole lesson and a success does not clear them; the tenth brings up
  // the button.
  if (falseActionCount >= kFailuresBeforeSkip) ShowSkip(true);
}

// Counts passed and failed tries alike. The record is loaded at the first try, kept in the game
// handler and saved after each count.
void TutorialHandler::CountTry() const {
  std::optional<match::TutorialTryClass>& record = gameHandler->TutorialTry;
  if (!record) record = match::TutorialTryClass::Load();
  switch (CurrentTutorialStep) {
    case servise: ++record->srv; break;
    case spack: ++record->spk; break;
    case pass: ++record->pas; break;
    case block: ++record->blk; break;
    default: return;
  }
  record->Save();
}

void TutorialHandler::ShowSkip(bool shown) const {
  if (TutorialStep) TutorialStep->ChangeSkipBtnActivation(shown);
}

void TutorialHandler::Skip() {
  if (ending_ || CurrentTutorialStep == none) return;
  trueActionCount = trueActionNeed;
  endGame();
}

void TutorialHandler::endGame() {
  // exchange returns the old value, so the first call goes on and later ones stop here.
  if (std::exchange(ending_, true)) return;
  // Ends the wait for a release, which could otherwise click the closing words away.
  ReleseCheck = false;
  Event(":ShowEndMsg");
  Say(EndKey(CurrentTutorialStep), [this] {
    // Both the game's record and the match handler's get the same result, 3 to 0 and one set won,
    // before EndGame runs.
    for (match::MatchClass* record : {gameHandler->MatchClass, &match::MatchHandler::Instance->Match}) {
      if (!record) continue;
      record->CurrentSet->TeamAPoints = kTriesToPass;
      record->CurrentSet->TeamBPoints = 0;
      record->TeamAWinSetNumber = 1;
      record->TeamBWinSetNumber = 0;
    }
    if (TutorialStep) TutorialStep->SetActive(false);
    gameHandler->EndGame();
  });
}

// The coach's box and the press hints.

void TutorialHandler::Say(const std::string& key, engine::Action on_tap) {
  // Once the lesson's last words are up, nothing may take their place: their tap is the only way out.
  if (ending_ && key != EndKey(CurrentTutorialStep)) return;
  // Without a box the tap counts as made, so a chain of sentences still reaches its end.
  if (!TutorialDialogBox) return engine::Call(on_tap);
  const DialogSetting setting = SettingOf(key);
  TutorialDialogBox->Show(key, CurrentTutorialStep, setting.freeze, setting.unfreeze, setting.icon,
                          Guard(std::move(on_tap)));
}

void TutorialHandler::ReleseButtonMsg() { ShowPressHint("ReleseButton"); }

void TutorialHandler::MorePushButtonMsg() { ShowPressHint("MorePushButton"); }

// The empty action means that closing the hint does nothing more than let the clock run again.
void TutorialHandler::ShowPressHint(const std::string& key) {
  if (ending_ || !TutorialDialogBox) return;
  ReleseCheck = true;
  Say(key, [] {});
  StartTask(ReleaseWatcher());
}

bool TutorialHandler::FingersOff() const {
  const engine::Input& input = world().input();
  // A key held on an action button counts as a finger on the screen.
  if (TutorialDialogBox::ActionHeld(input)) return false;
  const std::vector<engine::Touch>& touches = input.Touches();
  // Only the first touch is looked at; no touch at all also counts as released.
  return touches.empty() || touches.front().phase == engine::TouchPhase::Ended;
}

engine::Task TutorialHandler::ReleaseWatcher() {
  while (ReleseCheck) {
    if (FingersOff()) {
      TutorialDialogBox->Click();
      // A release within the box's first moments leaves it open until it is tapped.
      ReleseCheck = false;
    }
    // Waits on real time, because the hint has stopped the game's clock.
    co_await engine::RealSeconds(0);
  }
}

// A second way to notice the release, through a button going up or the first touch ending. It does
// not clear ReleseCheck; if the box is already closed, another Click returns without effect.
void TutorialHandler::FixedUpdate() {
  if (!ReleseCheck || !TutorialDialogBox) return;
  const engine::Input& input = world().input();
  const std::vector<engine::Touch>& touches = input.Touches();
  const bool let_go = std::ranges::any_of(TutorialDialogBox::kActionButtons,
                                          [&](std::string_view name) { return input.ButtonUp(name); });
  if (let_go || (!touches.empty() && touches.front().phase == engine::TouchPhase::Ended))
    TutorialDialogBox->Click();
}

void TutorialHandler::AceStep() {
  // Shown once per handler, and only with exactly four won games, when init starts no lesson.
  if (showAce || WonGames() != kFirstRegularMatch) return;
  showAce = true;
  // Refreshes the pointers to the scene and the HUD, as Say needs the dialog box.
  TakeScene();
  Log("AceStep");
  Say("AceStep", [] { Controls().HoldOnAction2(); });
}

// The suffix brings its own colon, as in ":ShowWelcome".
void TutorialHandler::Event(const std::string& suffix) const {
  core::GameAnalyticsHandler::SendEvent("Onboarding:" + engine::EnumName(CurrentTutorialStep) + suffix);
}

void TutorialHandler::Log(const std::string& line) const {
  if (DebugMode) engine::LogInfo("{}", line);
}

// The step panel is built inside the layer that carries the handler, where Awake looks for it
// among the children.
ui::Element TutorialPanels(match::Presentation& view) {
  return ui::Layer("Tutorial", ui::Widget<TutorialStepUI>())
      .With<TutorialHandler>([&view](TutorialHandler& lessons) { view.TutorialHandler.Attach(lessons); });
}

}  // namespace screens
