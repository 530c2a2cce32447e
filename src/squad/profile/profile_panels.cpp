/*
 * Fills the panels of a team from profile and match data. `ProfileTeamUI` passes one team on to
 * the captain, the cards and the rating, while `ProfileInfoUI` shows the profile around it.
 * Figures are written by `Count`, whose tweens belong to the panel, so a panel ends its old tweens
 * before it starts new ones. The captain panel keeps a pointer to the team it was given and swaps
 * that team's own kits.
 */
#include "squad/profile/profile_panels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/services/sound_effect_handler.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/profile/profile_handler.h"
#include "shell/avatar/ui_player.h"
#include "squad/cards/player_card_ui.h"

namespace screens {
namespace {

/// The first four games are the tutorial's, which the win figures leave out.
constexpr int kTutorialGames = 4;
// The rating at which all stars are full.
constexpr float kBestRating = 99;
constexpr const char* kNoFigure = "_";
enum LeagueTier { kBronze = 1, kSilver = 2, kGold = 3 };

using Format = std::function<std::string(int)>;

std::string Plain(int value) { return std::to_string(value); }

/// Shows `from` at once and counts to `to` after `delay`, on the real clock so that a paused game still
/// shows the figures.
void Count(engine::Component& owner, ui::Text* text, int from, int to, float delay,
           const Format& format = Plain) {
  // Some layouts leave a figure out, and its text is then null.
  if (!text) return;
  text->SetText(format(from));
  engine::tween::Value(
      owner, static_cast<float>(from), static_cast<float>(to), kCountSeconds,
      [text, format](float value) { text->SetText(format(static_cast<int>(std::lround(value)))); })
      .SetDelay(delay)
      .Unscaled();
}

// Colours the figure only: 87 reads as a golden 87 followed by "/99" in the text's own colour.
std::string Rating(int value) { return fmt::format("<color=#F9DB1C>{}</color>/99", value); }

}  // namespace

void ProfileInfoUI::Init(const model::ProfileClass* profile, float delay) {
  // Counts still running from an earlier call would go on writing old figures into the same texts.
  engine::tween::KillAll(*this);
  const model::ProfileClass& shown = profile ? *profile : model::UserProfile();
  Logo->SetSprite(Options.GetTeamLogo(shown.team.logo));
  TeamName->SetText(engine::Literal(shown.team.name));
  Count(*this, Level, 1, shown.level, delay);
  Count(*this, Cup, 0, shown.cup, delay);
  const model::UserMetaData& record = shown.userMetaData;
  // The trophies ignore `delay` and start counting at once.
  Count(*this, BronzeLeague, 0, record.GetLeagueTrophy("w", kBronze), 0);
  Count(*this, SilverLeague, 0, record.GetLeagueTrophy("w", kSilver), 0);
  Count(*this, GoldLeague, 0, record.GetLeagueTrophy("w", kGold), 0);
  if (!WinCount || !WinRate) return;
  // Four games or fewer show "_" in both texts; the fifth game is the first to bring figures.
  if (record.gamePlayedCount <= kTutorialGames) {
    WinCount->SetText(kNoFigure);
    WinRate->SetText(kNoFigure);
    return;
  }
  Count(*this, WinCount, 0, record.gameWinCount - kTutorialGames, delay);
  Count(*this, WinRate, 0, record.WinRateInt(), delay, [](int value) { return std::to_string(value) + "%"; });
}

void ProfileInfoUI::Init(const model::MatchProfileClass& side) {
  Profile = std::make_unique<model::ProfileClass>();
  // When the copy fails, the panel keeps what it showed before.
  if (Profile->Clone(side)) Init(Profile.get(), 0);
}

void ProfileCapitanUI::Init(model::TeamClass& team) {
  Team = &team;
  model::PlayerPtr captain = team.GetPlayer(team.capitan);
  // A team whose captain isn't found in it still gets a figure, drawn at random from its players.
  // An empty team gets none.
  if (!captain && !team.playerCollection.empty()) {
    captain = world().cosmetic_random().Pick(team.playerCollection);
  }
  // Whatever kit is the home kit now counts as number 1, even if `ChangeKit` swapped the two
  // earlier.
  if (KitNumber) KitNumber->SetText("1");
  if (!captain) return UIPlayer->Deactive();
  UIPlayer->init(captain, team.homeKit, team.awayKit, true);
}

// Figure, team and number have to turn together, or the label would name a kit that isn't worn.
// Before the first `Init` there is no team and nothing happens.
void ProfileCapitanUI::ChangeKit() {
  if (!Team) return;
  UIPlayer->ChangeKit();
  Team->SwapKits();
  if (KitNumber) KitNumber->SetText(KitNumber->GetText() == "1" ? "2" : "1");
  core::PlaySound(core::SoundEffects::Toggle);
}

void ProfileCapitanUI::Close() const { UIPlayer->Deactive(); }

void ProfileCourtUI::Init(const model::TeamClass& team, bool withAnimation, bool own) const {
  // All cards or none: with seven cards, six players hide them all, while nine players show the
  // first seven. This also keeps the index below within the collection.
  const bool complete = team.playerCollection.size() >= CardCollection.size();
  for (std::size_t i = 0; i < CardCollection.size(); ++i) {
    PlayerCardUI& card = *CardCollection[i];
    card.SetActive(complete);
    if (!complete) continue;
    card.Init(team.playerCollection[i], false, true, true, withAnimation, own);
    card.MakeStill();
  }
}

void ProfileTeamInfoUI::Init(const model::TeamClass& team, float delay) {
  engine::tween::KillAll(*this);
  Team = &team;
  const int rating = team.OverallRating();
  Count(*this, OverallRating, 0, rating, delay, Rating);
  Count(*this, PlayerCount, 0, static_cast<int>(team.playerCollection.size()), delay);
  const auto fill = [this](float share) {
    // Each star takes its part of the rating.
    const float stars = share * static_cast<float>(Stars.size());
    for (std::size_t i = 0; i < Stars.size(); ++i) {
      Stars[i]->fill = std::clamp(stars - static_cast<float>(i), 0.0f, 1.0f);
    }
  };
  // Empties the stars right away, as the tween may first wait out its delay.
  fill(0);
  engine::tween::Value(*this, 0, std::clamp(static_cast<float>(rating) / kBestRating, 0.0f, 1.0f),
                       kCountSeconds, fill)
      .SetDelay(delay)
      .Unscaled();
}

void ProfileTeamUI::Init(model::TeamClass* team, float delay, bool withAnimation) {
  // The user's team is recognised by its address, or by null, and not by its contents.
  Init(team, delay, withAnimation, !team || team == &model::UserProfile().team);
}

void ProfileTeamUI::Init(model::TeamClass* team, float delay, bool withAnimation, bool own) {
  model::TeamClass& shown = team ? *team : model::UserProfile().team;
  Capitan->Close();
  Capitan->Init(shown);
  Court->Init(shown, withAnimation, own);
  Info->Init(shown, delay);
}

// Only the 3D figure needs taking down; the other panels go with the screen that holds them.
void ProfileTeamUI::Close() const { Capitan->Close(); }

}  // namespace screens
