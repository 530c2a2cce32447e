/*
 * Runs the lineup screen by passing open, drag and info events on to the header, the court and the
 * bench. A substitution starts from a dropped card or from two open info panels; on both roads the
 * team model is asked first, and the views change once it has agreed. IsDraging locks the screen
 * from the start of a drag or a panel swap until the closing animation ends. OpenWindow sets Team
 * and has to run before the actions that use it.
 */
#include "squad/lineup/lineup_menu.h"

#include "core/config/live_options.h"
#include "core/services/sound_effect_handler.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "match_view/assistant/assistant_analysor.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/tooltips.h"
#include "shell/startup/startup_links.h"
#include "squad/lineup/lineup_parts.h"
#include "squad/player_info/player_info_ui.h"

namespace screens {
using core::SoundEffects;

namespace {

constexpr engine::Color kGreyed{0.5f, 0.5f, 0.5f, 1};
constexpr float kDropSeconds = 0.15f;
constexpr float kSwapSeconds = 0.5f;
constexpr float kTargetScale = 1.1f;
constexpr float kScaleSeconds = 0.2f;

engine::Vec2 CentreOf(const engine::Node& node) { return node.CanvasBounds().Center(); }

}  // namespace

// Arrange is copied here and not in Init, because AutoArrange calls Init too: a copy taken there
// would hide the automatic change from SaveArrange.
void LineupMenu::OpenWindow() {
  Team = &model::UserProfile().team;
  Arrange = Team->arrange;
  Init();
  UiHandler::Instance->ShowMenu(node(), AnimationMode::Simple);
}

void LineupMenu::Init() {
  AssistantCoach->SetActive(core::LiveOptions::Instance->UIData.assistantCoach);
  CheckActiveAutoArrangeButton();
  TeamInformation->Init(*Team);
  CourtLineup->Init(*Team);
  BenchLineup->Init(*Team);
  DragCard->SetActive(false);
  SubstitutionButton->SetActive(false);
  if (OnboardingHandler* guide = OnboardingHandler::Instance) guide->GoLineUp();
}

// Redraws the cards as Init does, but the header counts on from the rating it shows instead of
// starting at zero. Team must be set.
void LineupMenu::Refresh() {
  TeamInformation->Refresh();
  CourtLineup->Init(*Team);
  BenchLineup->Init(*Team);
  DragCard->SetActive(false);
  SubstitutionButton->SetActive(false);
}

void LineupMenu::RefreshTeamInformation() {
  // A player levelled up from another screen, before the lineup was first opened: it has no team to show.
  if (!Team) return;
  TeamInformation->Refresh();
  CheckActiveAutoArrangeButton();
}

void LineupMenu::Deactive() {
  if (!node().ActiveSelf()) return;
  // Leaving by any road keeps what was changed here.
  SaveArrange();
  if (!CourtLineup->PlayerInfo->IsHidden) CourtLineup->HideInfo();
  if (!BenchLineup->PlayerInfo->IsHidden) BenchLineup->HideInfo();
  UiHandler::Instance->HideMenu(node(), AnimationMode::Simple);
}

void LineupMenu::CloseWindow() {
  CourtLineup->EnableAllPositions();
  CourtLineup->ResetUI();
  BenchLineup->ResetUI();
  BenchLineup->ScrollBench(0);
  SaveArrange();
  core::PlaySound(SoundEffects::CloseMenu);
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Home);
  model::ProfileHandler::Instance->UserLevelCheck();
  if (core::LiveOptions::Instance->UIData.socialMediaAfterCloseMenu) {
    core::Use<EventLinks>().AutoShowSocialMedia();
  }
}

// A changed lineup that is not valid is not sent, and Arrange then stays as it was, so a later
// exit compares against the same lineup again.
void LineupMenu::SaveArrange() {
  if (!Team || Team->arrange.IsEqual(Arrange) || !Team->IsArrangeValid()) return;
  Team->ChangeArrange();
  // Saved once: a second way out must not send it again.
  Arrange = Team->arrange;
}

void LineupMenu::AutoArrange() {
  Team->MakeArrange();
  Team->SetArrange();
  Init();
  core::PlaySound(SoundEffects::AutoArrange);
}

void LineupMenu::Analysis() { OnboardingHandler::Instance->assistant.Analysor->Init(*Team, false); }

// Arranges a copy of the team and compares: the button shows while automatic arranging would still
// change something. It has to run again after each change of the lineup or of a player's level.
void LineupMenu::CheckActiveAutoArrangeButton() {
  model::TeamClass arranged;
  arranged.Clone(*Team);
  arranged.MakeArrange();
  arranged.SetArrange();
  AutoArrangeButton->SetActive(!Team->IsSameArrange(arranged));
}

void LineupMenu::GetSelectedCard(PlayerCardUI& card) {
  if (card.IsInCourt) {
    CourtLineup->GetSelectedCard(card);
  } else {
    BenchLineup->GetSelectedCard(card);
  }
  ShowInfo(card);
}

void LineupMenu::ShowInfo(PlayerCardUI& card) {
  if (IsDraging) return;
  if (card.IsInCourt) {
    CourtLineup->ShowInfo(card);
    CourtLineup->DeactiveCourt();
    // Brings the bench to the group of the same post, so that the possible substitutes are in view
    // beside the court player's panel.
    ScrollBench(card);
  } else {
    BenchLineup->ShowInfo(card);
  }
  ShowSubstitutionButton();
}

// The button needs both panels open, an owned bench card and equal posts. A setter on the court
// beside a libero from the bench leaves it hidden.
void LineupMenu::ShowSubstitutionButton() {
  const PlayerInfoUI& court = *CourtLineup->PlayerInfo;
  const PlayerInfoUI& bench = *BenchLineup->PlayerInfo;
  const bool both = !court.IsHidden && !bench.IsHidden && court.Player && bench.Player;
  SubstitutionButton->SetActive(both && bench.Card && bench.Card->IsUnLocked &&
                                court.Player->post == bench.Player->post);
}

void LineupMenu::ScrollBench(const PlayerCardUI& card) const {
  if (card.Player) BenchLineup->ScrollBench(TabOf(card.Player->post));
}

// Also hands the panel's player to its card, which is how the cards catch up after SwapInfos. If A
// on the court was swapped with B, the panel showing B now points at the court card, so closing it
// draws B there.
void LineupMenu::HideInfo(PlayerInfoUI& panel) {
  if (IsDraging) return;
  PlayerCardUI* card = panel.Card;
  if (card && card->IsInCourt) {
    CourtLineup->HideInfo();
  } else {
    BenchLineup->HideInfo();
  }
  if (card) card->Init(panel.Player, card->IsInCourt, card->IsUnLocked, true, true);
  CourtLineup->EnableAllPositions();
  SubstitutionButton->SetActive(false);
}

void LineupMenu::OpenPlayerInfo(PlayerCardUI& card) {
  if (UiHandler::Instance->PlayerInfo) UiHandler::Instance->PlayerInfo->Init(card);
}

void LineupMenu::DragBegin(PlayerCardUI& card) {
  // A drag needs a card with a player and a closed court panel; an open bench panel does not stop
  // it and is closed below.
  if (IsDraging || !CourtLineup->PlayerInfo->IsHidden || !card.Player) return;
  IsDraging = true;
  CourtLineup->HideInfo();
  BenchLineup->HideInfo();
  // This is the menu's own selection. The two HideInfo calls above clear the separate ones kept by
  // the court and the bench.
  SelectedCard = &card;
  card.Background->color = kGreyed;
  card.AllObjects->SetActive(false);
  DragCard->Clone(card);
  DragCard->SetActive(true);
  DragCard->node().SetPosition(engine::Vec3(CentreOf(card.node()), 0));
  CourtLineup->DisableAllPositions(card.Player->post);
  CourtLineup->DeactiveCourt();
  // A card from the bench already lies in the group of its post, so the list stays put under it.
  if (card.IsInCourt) ScrollBench(card);
}

void LineupMenu::Drag(PlayerCardUI& card) {
  if (!IsDraging || SelectedCard != &card) return;
  DragCard->node().SetPosition(engine::Vec3(world().input().PointerPosition(), 0));
  if (!CourtLineup->PlayerInfo->IsHidden) return;
  // The court is tried before the bench. The card's own slot counts as well: a court card held
  // over its home makes itself the target, which DragEnd then treats as no target.
  const int slot = CourtLineup->CheckDistance(CentreOf(DragCard->node()), card.Player->post);
  if (slot >= 0) return SetTarget(CourtLineup->CardCollection[static_cast<std::size_t>(slot)]);
  // The bench is searched for a court card alone, so two bench cards cannot be exchanged.
  SetTarget(card.IsInCourt ? BenchLineup->CheckDistance(*DragCard) : nullptr);
}

// Enlarges a card once, when it becomes the target, though Drag calls this on each move. The
// former target is not shrunk here: that is left to the CheckDistance calls and to DropDragCard.
void LineupMenu::SetTarget(PlayerCardUI* target) {
  if (target && TargetCard != target)
    engine::tween::Scale(target->node(), kTargetScale, kScaleSeconds).Unscaled();
  TargetCard = target;
}

void LineupMenu::DragEnd(PlayerCardUI& card) {
  if (!IsDraging || SelectedCard != &card) return;
  if (TargetCard && TargetCard != SelectedCard) return Substitution();
  RefuseDrop();
}

void LineupMenu::RefuseDrop() {
  // The hint rises at the height the card flies back to, which is where the player looks, and in the
  // middle, so that it never leaves the screen.
  PopupHandler::Instance->UiTooltip->Show("SubstitutionOnlyWithSamePost",
                                          {0, CentreOf(SelectedCard->node()).y});
  DropDragCard();
}

void LineupMenu::Substitution() {
  // The model decides before any card is redrawn, so a refusal leaves nothing to undo on the
  // cards.
  if (!Team->Substitution(SelectedCard->Player, TargetCard->Player)) {
    // Refused: the card goes back, and the drag ends as after any other drop.
    return RefuseDrop();
  }
  core::PlaySound(SoundEffects::Substitution);
  SwapCards();
  DropDragCard();
  TeamInformation->Refresh();
  CheckActiveAutoArrangeButton();
}

// Exchanges the players and leaves the cards in place. With A dragged from the court onto B, the
// court card shows B, the bench card shows A, and the drag card shows B as it flies back to the
// court.
void LineupMenu::SwapCards() {
  const bool selected_in_court = SelectedCard->IsInCourt;
  const bool target_in_court = TargetCard->IsInCourt;
  // Both players are held here first, since the first Init below already replaces the one on the
  // selected card.
  const model::PlayerPtr dragged = SelectedCard->Player;
  const model::PlayerPtr target = TargetCard->Player;
  SelectedCard->Init(target, false, true, true, true);
  TargetCard->Init(dragged, false, true, true, true);
  DragCard->Init(target, false, true, true, true);
  // Init was told that both cards are off the court, so the flags read at the top are put back.
  SelectedCard->IsInCourt = selected_in_court;
  TargetCard->IsInCourt = target_in_court;
  // The card that arrives lands with a bounce.
  engine::tween::PunchScale(TargetCard->node(), engine::Vec3(0.15f), 0.35f).Unscaled();
}

// The common end of accepted and refused drops. The state is cleared when the flight ends, so for
// those 0.15 seconds IsDraging still holds off a new drag. Without a selected card the drag card
// moves to where it stands, and the clearing still runs.
void LineupMenu::DropDragCard() {
  PlayerCardUI* selected = SelectedCard;
  const engine::Vec3 home =
      selected ? engine::Vec3(CentreOf(selected->node()), 0) : DragCard->node().Position();
  engine::tween::Move(DragCard->node(), home, kDropSeconds).Unscaled().OnComplete(Guard([this] {
    // SelectedCard is read again here, as the card may be gone by the time the flight ends.
    if (PlayerCardUI* card = SelectedCard) {
      card->Background->color = engine::kWhite;
      card->AllObjects->SetActive(true);
    }
    CourtLineup->EnableAllPositions();
    BenchLineup->ResetPlayerCards();
    SelectedCard = nullptr;
    TargetCard = nullptr;
    DragCard->SetActive(false);
    IsDraging = false;
  }));
}

void LineupMenu::SubstitutionPlayerInfo() {
  PlayerInfoUI& court = *CourtLineup->PlayerInfo;
  PlayerInfoUI& bench = *BenchLineup->PlayerInfo;
  if (court.IsHidden || bench.IsHidden || IsDraging || !court.Player || !bench.Player ||
      court.Player->post != bench.Player->post)
    return;
  // Taken before the model is asked and given back on refusal; after success SwapInfos releases it
  // when the panels have crossed.
  IsDraging = true;
  if (!Team->Substitution(court.Player, bench.Player)) {
    IsDraging = false;
    return;
  }
  core::PlaySound(SoundEffects::Substitution);
  SwapInfos();
}

void LineupMenu::SwapInfos() {
  PlayerInfoUI& court = *CourtLineup->PlayerInfo;
  PlayerInfoUI& bench = *BenchLineup->PlayerInfo;
  SubstitutionButton->SetActive(false);
  // The bench comes before the court in the screen, so the bench panel crosses over it from the court's side.
  bench.node().SetParent(CourtLineup->node(), true);
  engine::tween::Move(court.node(), bench.node().Position(), kSwapSeconds).Unscaled();
  engine::tween::Move(bench.node(), court.node().Position(), kSwapSeconds)
      .Unscaled()
      .OnComplete(Guard([this, &court, &bench] {
        // Each panel now stands on the other side and keeps what it shows: the one that showed the court
        // player belongs to the bench and points at the bench card, and the reverse. The cards show their
        // new players when their panels close.
        court.node().SetParent(BenchLineup->node(), true);
        const std::string court_name = court.node().Name();
        court.node().SetName(bench.node().Name());
        bench.node().SetName(court_name);
        std::swap(court.Card, bench.Card);
        CourtLineup->PlayerInfo = &bench;
        BenchLineup->PlayerInfo = &court;
        TeamInformation->Refresh();
        CheckActiveAutoArrangeButton();
        IsDraging = false;
      }));
}

}  // namespace screens
