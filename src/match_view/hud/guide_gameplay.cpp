#include "match_view/hud/guide_gameplay.h"

#include <utility>

#include "core/services/game_analytics_handler.h"
#include "core/services/sound_effect_handler.h"
#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "model/player/player_class.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"

namespace screens {

namespace {

// Hints are for those who have played their first matches.
constexpr int kNoviceMatches = 3;
constexpr int kLeadForSuggestion = 5;
constexpr float kReadingSeconds = 5;
constexpr float kSlideSeconds = 0.5f;
/// How bright the light that passes over the strip as it comes in gets.
constexpr float kShine = 0.25f;

float Inset(const ui::Mask& mask) { return mask.insets.left; }

}  // namespace

bool GuideGameplay::Experienced(int played_more_than) {
  return model::UserProfile().userMetaData.gamePlayedCount > played_more_than;
}

float GuideGameplay::RevealWidth() const { return Mask->node().Size().x; }

// The strip stands folded away until a hint slides it in.
void GuideGameplay::Start() {
  if (isHide) Mask->insets.left = RevealWidth();
  Highlight->Get<ui::Box>()->color.a = 0;
}

void GuideGameplay::Enable() {
  if (Experienced(kNoviceMatches)) node().SetActive(true);
}

void GuideGameplay::Show(std::string_view key) {
  if (!Experienced(kNoviceMatches)) return Disable();
  node().SetActive(true);
  isHide = false;
  SubstitutionSuggestion->node().SetActive(false);
  Place(Top);
  Text->SetText(core::Extention::GetLocalizedStringOrText("MessageBoxTable", key));
  SlideIn();
  Invoke(kReadingSeconds, [this] { Hide(); });
}

void GuideGameplay::SlideIn() {
  using namespace engine::tween;
  CoachImage->SetSprite(CoachSprites[1]);
  const float w = RevealWidth();
  ui::Mask& mask = *Mask;
  ui::Box& light = *Highlight->Get<ui::Box>();
  mask.insets.left = w;
  light.color.a = 0;
  // The light comes up as the strip opens and dies away once it is open.
  Sequence(*this)
      .Append(Value(*this, w, 0, kSlideSeconds, [&mask](float inset) { mask.insets.left = inset; }))
      .Join(Fade(light, kShine, kSlideSeconds))
      .Append(Fade(light, 0, kSlideSeconds))
      .AppendCallback([this] { CoachImage->SetSprite(CoachSprites[0]); })
      .Unscaled();
}

void GuideGameplay::Place(const Placement& placement) {
  // The strip is as wide as its frame, so both hold to the same point of their own.
  for (engine::Node* part : {&node(), &Mask->node()}) {
    engine::Frame& frame = part->frame();
    frame.anchor_min = frame.anchor_max = frame.pivot = placement.point;
  }
  node().SetAnchoredPosition(placement.offset);
  Mask->node().SetAnchoredPosition({0, 0});
}

std::optional<engine::Bounds> GuideGameplay::InSight() const {
  if (isHide || !node().ActiveInHierarchy() || !Mask) return std::nullopt;
  return Mask->node().CanvasBounds();
}

void GuideGameplay::Hide() {
  if (std::exchange(isHide, true)) return;
  ui::Mask& mask = *Mask;
  engine::tween::Value(*this, Inset(mask), RevealWidth(), kSlideSeconds,
                       [&mask](float inset) { mask.insets.left = inset; });
}

void GuideGameplay::ShowSubstitutionSuggestion() {
  match::GameHandler& game = *match::GameHandler::ins;
  if (!game.MatchClass->Option.Substitutian) return;
  if (!Experienced(kNoviceMatches)) return Disable();
  const match::Set& set = *game.MatchClass->CurrentSet;
  if (std::max(set.TeamAPoints, set.TeamBPoints) < kLeadForSuggestion) return;
  match::TeamHandler& side = *game.PlayerTeam;
  // The match's own out slot, which the libero takes whenever he leaves the court.
  const match::PlayerHandler* leaving = side.TeamPlayerRuls.OutPlayer;
  if ((leaving && leaving->Player && leaving->Player->post == model::Post::L) ||
      side.SubstitutionScoreHandler.SubstitutionScoreCollection.empty())
    return;
  side.SubstitutionScoreHandler.SetScore();
  const auto& ranked = side.SubstitutionScoreHandler.SubstitutionScoreCollection;
  if (!SubstitutionSuggestion->Init(ranked.empty() ? nullptr : &ranked.front())) return;
  game.IsSubstitutionShow = true;
  node().SetActive(true);
  isHide = false;
  SubstitutionSuggestion->node().SetActive(true);
  Place(Low);
  Text->SetText(core::Extention::GetLocalizedStringWithArguments(
      "MessageBoxTable", "NeedSubstitution",
      {engine::Literal(SubstitutionSuggestion->InGamePlayer->Player->name)}));
  SlideIn();
}

void GuideGameplay::HideSubstitutionSuggestion() {
  SubstitutionSuggestion->node().SetActive(false);
  Hide();
}

bool SubstitutionSuggestionUI::Init(const match::SubstitutionScore* substitution) {
  if (!substitution || !substitution->PlayerOut) return false;
  InGamePlayer = substitution->PlayerIn;
  BenchPlayer = substitution->PlayerOut;
  exchanging_ = false;
  PlayerInPicture->SetSprite(UIOption().GetPlayerPicture(*BenchPlayer));
  PlayerOutPicture->SetSprite(UIOption().GetPlayerPicture(*InGamePlayer->Player));
  core::GameAnalyticsHandler::SendEvent("SubSuggest:Init");
  return true;
}

void SubstitutionSuggestionUI::ClickYes() {
  if (std::exchange(exchanging_, true)) return;
  match::GameHandler& game = *match::GameHandler::ins;
  // The after-point sequence would go on to serve under the exchange.
  game.scoreSequence.Stop();
  game.TeamA->DisableAllTask();
  game.TeamB->DisableAllTask();
  // The side finishes the exchange behind a fade of its own; the strip answers once it is done.
  InGamePlayer->TeamHandler->Substitution(*InGamePlayer, BenchPlayer, Guard([this] {
    if (auto* guide = node().GetInParent<GuideGameplay>()) guide->HideSubstitutionSuggestion();
    core::PlaySound(core::SoundEffects::Yes, false);
    core::GameAnalyticsHandler::SendEvent("SubSuggest:Click");
  }));
}

}  // namespace screens
