#include "match_view/match_end/match_end_ui.h"

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/ads_handler.h"
#include "core/services/sound_effect_handler.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/elements.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/liveops/challenge_ui.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/team/team_handler.h"
#include "match_view/hud/hud_control.h"
#include "match_view/match_end/challenges_popups_ui.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/home/counting.h"
#include "shell/theme/theme.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/player_card_ui.h"

namespace screens {

namespace tween = engine::tween;

namespace {

constexpr float kHeaderDelay = 1.5f;
constexpr float kHeaderCount = 1;
constexpr float kDoubledDelay = 0.5f;
constexpr float kDoubledCount = 0.5f;
constexpr float kLimitFontSize = 18;

std::string Signed(int amount) { return amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount); }

/// The user's basket rules: none when they read as null, and an empty record when the key is missing.
std::optional<model::BallBasketDataConfigResponse> BasketRules() {
  const core::ConfigClass& config = model::Backend().RemoteConfig;
  if (config.GetKeyString("ballBasket").empty()) return model::BallBasketDataConfigResponse{};
  return config.TryGetKey<model::BallBasketDataConfigResponse>("ballBasket");
}

}  // namespace

void MatchEndUI::Awake() { world().Provide<match::MatchEndView>(*this, this); }

PrizeRules MatchEndUI::ReadRules() const {
  const model::ProfileClass& profile = model::UserProfile();
  PrizeRules rules;
  rules.victoryPrize =
      engine::json::Value::TryParse(model::Backend().RemoteConfig.GetKeyAsync("victoryPrize"))
          .value_or(engine::json::Value());
  rules.basket = BasketRules();
  rules.dayLimit = rules.basket && profile.basket.IsDayLimit(*rules.basket);
  rules.level = profile.level;
  rules.proCards = profile.team.GetPlayerCount(model::PlayerRarity::Pro, true);
  rules.strCards = profile.team.GetPlayerCount(model::PlayerRarity::Str, true);
  rules.ranked = OnboardingHandler::IsEnd(true) && model::MetaHandler::Instance->LeagueConfig.active;
  rules.winPrize2x = profile.booster.IsBoosterActive(model::BoosterKey::WinPrize2x);
  rules.point2x = profile.booster.IsBoosterActive(model::BoosterKey::Point2x);
  return rules;
}

void MatchEndUI::Init(engine::Action _callback) {
  callback = std::move(_callback);
  reported_ = false;
  matchHandler = match::MatchHandler::Instance;
  ShowOnly(nullptr);
  const core::AdsOptionClass& ads = core::LiveOptions::Instance->AdsOption;
  const PrizeRules rules = ReadRules();
  ShowTeams();

  const match::Set& set = matchHandler->Match.ResultSet();
  ResultHome->SetText(std::to_string(set.TeamAPoints));
  ResultAway->SetText(std::to_string(set.TeamBPoints));
  iswin_ = set.TeamAPoints > set.TeamBPoints;
  WinRibbon->SetActive(iswin_);
  LoseRibbon->SetActive(!iswin_);
  const bool may_double = iswin_ && model::UserProfile().userMetaData.gamePlayedCount > 4;
  DoubleCoinBtn->SetActive(may_double && ads.doubleCoin);
  DoublePointBtn->SetActive(may_double && ads.doublePoint);
  ShowBestPlayers();
  if (Challenge) Challenge->InitChallengeOnEndMatch();

  prizes_ = screens::Forecast(rules, iswin_);
  SetReward(Coin, prizes_.coin);
  SetReward(Cup, prizes_.cup);
  SetReward(Ball, prizes_.ball);
  SetReward(Point, prizes_.point);
  ShowBallText(rules);

  const model::ProfileClass& profile = model::UserProfile();
  // Written as the home screen's header writes them: the cups the user holds, as every other header shows
  // them (the cup ranking holds the same once the user is in it, and nothing before).
  Header.Coin->SetText(Grouped(profile.coin));
  Header.Gem->SetText(Grouped(profile.gem));
  Header.Cup->SetText(Grouped(profile.cup));
  Header.Point->SetText(Grouped(profile.league.GetPoint()));
  const float capacity = rules.basket ? static_cast<float>(rules.basket->capacity) : 0;
  Header.Ball->SetAmount(0, capacity, static_cast<float>(profile.basket.ball), true);

  SetActive(true);
  core::PlaySound(iswin_ ? core::SoundEffects::Win : core::SoundEffects::Lose);
  platform::Prefs().DeleteKey(match::kMatchIdKey);
  if (prizes_.Any()) {
    RewardBtn->SetActive(true);
  } else {
    CollectReward();
  }
}

void MatchEndUI::ShowTeams() const {
  const model::TeamClass& home = matchHandler->TeamA.Team;
  const model::TeamClass& away = matchHandler->TeamB.Team;
  TeamNameHome->SetText(engine::Literal(home.name));
  TeamNameAway->SetText(engine::Literal(away.name));
  TeamLogoHome->SetSprite(Catalogue().GetTeamLogo(home.logo));
  TeamLogoAway->SetSprite(Catalogue().GetTeamLogo(away.logo));
}

void MatchEndUI::ShowBestPlayers() const {
  // Off court, owned, not draggable; only the home card plays its animations.
  const auto show = [](const BestPlayerCard& card, const match::TeamHandler* side, bool home) {
    model::PlayerPtr best = side ? side->GetBestPlayer() : nullptr;
    if (!best) return false;
    card.Player->Init(std::move(best), false, true, false, home, home);
    return true;
  };
  const match::GameHandler* game = match::GameHandler::ins;
  try {
    show(PlayerHome, game ? game->TeamA : nullptr, true);
  } catch (const std::exception&) {
    // The home card keeps what it showed.
  }
  bool away_shown = false;
  try {
    away_shown = show(PlayerAway, game ? game->TeamB : nullptr, false);
  } catch (const std::exception&) {
    away_shown = false;
  }
  PlayerAway.Card->SetActive(away_shown);
}

void MatchEndUI::ShowBallText(const PrizeRules& rules) const {
  const model::BasketClass& basket = model::UserProfile().basket;
  const char* notice = !rules.basket                  ? nullptr
                       : rules.dayLimit               ? "DayLimitEndmatch"
                       : basket.IsFull(*rules.basket) ? "BasketFull"
                                                      : nullptr;
  if (!notice) return Ball->SetFontSize(Coin->Style().size);
  Ball->SetEntry("UiTable", notice);
  Ball->SetFontSize(kLimitFontSize);
}

void MatchEndUI::SetReward(ui::Text* _reward, int _amount) {
  if (!_reward) return;
  const engine::Color color = _amount > 0 ? theme::kGreen : _amount == 0 ? theme::kWhite : theme::kRed;
  _reward->SetText(Signed(_amount));
  _reward->SetStyle(_reward->Style().Colored(color));
}

void MatchEndUI::ShowOnly(engine::Node* button) const {
  for (engine::Node* each : {RewardBtn, BackBtn, RetryBtn}) each->SetActive(each == button);
}

void MatchEndUI::SayWhereBackGoes() const {
  const bool to_league = match::MatchHandler::LeagueTableFollows();
  if (auto* caption = BackBtn->GetInChildren<ui::Text>()) {
    caption->SetEntry("UiTable", to_league ? "BackToLeague" : "BackToMenu");
  }
  if (engine::Node* icon = BackBtn->FindDescendant("Icon")) {
    if (auto* picture = icon->Get<ui::Image>()) {
      picture->SetSprite(to_league ? "icon/list-numbers-bold" : "icon/house-bold");
    }
  }
}

void MatchEndUI::CollectReward() {
  reported_ = true;
  ShowOnly(nullptr);
  DoubleCoinBtn->SetActive(false);
  DoublePointBtn->SetActive(false);
  match::MatchHandler::Instance->EndMatch(true);
}

void MatchEndUI::InitAfterFailedEndMatchResponse() { ShowOnly(RetryBtn); }

void MatchEndUI::InitAfterEndMatchResponse(const model::EndMatchResponse& endMatchResponse) {
  if (Popups) Popups->InitQuests(endMatchResponse);
  ShowOnly(BackBtn);
  SayWhereBackGoes();
  if (Challenge) Challenge->InitChallengeAfterEndMatch(endMatchResponse.leaderboars);
  const model::ProfileClass& profile = model::UserProfile();
  struct Counter {
    int amount;
    int current;
    ui::Text* reward;
    ui::Text* target;
    TypeParticle type;
  };
  const Counter counters[] = {
      {prizes_.coin, profile.coin, Coin, Header.Coin, TypeParticle::Coin},
      {prizes_.cup, profile.cup, Cup, Header.Cup, TypeParticle::Cup},
      {prizes_.point, profile.league.GetPoint(), Point, Header.Point, TypeParticle::Point},
  };
  for (const Counter& counter : counters) {
    if (counter.amount <= 0) continue;
    CountUp(*counter.target, counter.current, counter.current + counter.amount, kHeaderDelay, kHeaderCount,
            "");
    engine::Node* icon = counter.target->node().Parent()->FindChild("Icon");
    Fly(*counter.reward, counter.type, icon ? *icon : counter.target->node(), counter.amount);
  }
  if (prizes_.ball > 0) {
    const std::optional<model::BallBasketDataConfigResponse> rules = BasketRules();
    const float capacity = rules ? static_cast<float>(rules->capacity) : 0;
    Header.Ball->SetAmount(0, capacity, static_cast<float>(profile.basket.ball + prizes_.ball), true);
    Fly(*Ball, TypeParticle::Ball, Header.Ball->node(), prizes_.ball);
  }
  core::PlaySound(core::SoundEffects::Button);
}

void MatchEndUI::GoToMenu() {
  core::PlaySound(core::SoundEffects::Button);
  engine::Call(callback);
}

void MatchEndUI::ShowResume(bool shown) const {
  HUDControl* hud = HUDControl::Instance;
  if (hud && hud->ResumeButton) hud->ResumeButton->SetActive(shown);
}

void MatchEndUI::DoubleClick(bool coin) {
  ShowResume(true);
  const core::AdsType type = coin ? core::AdsType::DoubleCoin : core::AdsType::DoublePoint;
  const bool started = core::AdsHandler::ins->show(
      type, Guard([this, coin](bool rewarded) {
        ShowResume(false);
        // Once the report has gone out without the doubling, the server will not double it: the screen must
        // not promise more than it credits.
        if (!rewarded || reported_) return;
        (coin ? matchHandler->DoubleCoin : matchHandler->DoublePoint) = true;
        (coin ? DoubleCoinBtn : DoublePointBtn)->SetActive(false);
        int& amount = coin ? prizes_.coin : prizes_.point;
        const int before = amount;
        amount *= 2;
        CountUp(*(coin ? Coin : Point), before, amount, kDoubledDelay, kDoubledCount, "+");
      }));
  // With no ad to show, nothing would ever lower the overlay.
  if (!started) ShowResume(false);
}

void MatchEndUI::CountUp(ui::Text& text, int from, int to, float delay, float seconds,
                         const std::string& prefix) const {
  tween::Value(text, static_cast<float>(from), static_cast<float>(to), seconds,
               [&text, prefix](float value) { text.SetText(prefix + Grouped(static_cast<int>(value))); })
      .SetDelay(delay)
      .Unscaled();
}

void MatchEndUI::Fly(const ui::Text& reward, TypeParticle type, engine::Node& target, int amount) const {
  HUDControl* hud = HUDControl::Instance;
  if (!hud || !hud->CollectionController) return;
  const engine::Node* item = reward.node().Parent() ? reward.node().Parent()->Parent() : nullptr;
  const engine::Node* image = item ? item->FindChild("Image") : nullptr;
  const engine::Vec3 from = image ? image->Position() : reward.node().Position();
  hud->CollectionController->AddTask({type, std::min(amount, kMostFlyingIcons), from, &target});
}

}  // namespace screens
