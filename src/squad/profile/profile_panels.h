/// The panels that show a team from the outside: its summary, its captain, its starting cards and its
/// rating. The profile popup and both sides of the versus popup are made of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/element.h"
#include "model/profile/match_profile.h"
#include "model/profile/profile_class.h"
#include "shell/catalogue/ui_option.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class PlayerCardUI;
class UIPlayer;

/// Logo, name, level, cups, league trophies and wins. The figures count up.
class ProfileInfoUI : public engine::Component {
 public:
  /// Null shows the user's own profile.
  void Init(const model::ProfileClass* profile, float delay);
  /// Shows a copy of one side of a match at once.
  void Init(const model::MatchProfileClass& side);

  ui::Image* Logo = nullptr;
  ui::Text* TeamName = nullptr;
  ui::Text* Cup = nullptr;
  // These may be null; the win texts are shown only when both are there.
  ui::Text* Level = nullptr;
  ui::Text* BronzeLeague = nullptr;
  ui::Text* SilverLeague = nullptr;
  ui::Text* GoldLeague = nullptr;
  ui::Text* WinCount = nullptr;
  ui::Text* WinRate = nullptr;
  /// The copy of a side of a match that it shows.
  std::unique_ptr<model::ProfileClass> Profile = std::make_unique<model::ProfileClass>();
  UIOption Options;
};

/// The captain as a 3D figure, in either of the team's kits.
class ProfileCapitanUI : public engine::Component {
 public:
  /// `team` must outlive the panel's showing; its kits are swapped by `ChangeKit`.
  void Init(model::TeamClass& team);
  void ChangeKit();
  void Close() const;

  screens::UIPlayer* UIPlayer = nullptr;
  /// May be null.
  ui::Text* KitNumber = nullptr;
  model::TeamClass* Team = nullptr;
};

/// The starting cards, which can be neither tapped nor dragged.
class ProfileCourtUI : public engine::Component {
 public:
  /// `own`: the user's team, whose cards count the cards collected towards each player's next level.
  void Init(const model::TeamClass& team, bool withAnimation, bool own = true) const;

  std::vector<PlayerCardUI*> CardCollection;
};

/// The overall rating as a figure and as stars, and the size of the squad.
class ProfileTeamInfoUI : public engine::Component {
 public:
  void Init(const model::TeamClass& team, float delay);

  ui::Text* OverallRating = nullptr;
  /// May be null.
  ui::Text* PlayerCount = nullptr;
  /// The gold stars over the empty ones; together they fill by the rating.
  std::vector<ui::Image*> Stars;
  const model::TeamClass* Team = nullptr;
};

class ProfileTeamUI : public engine::Component {
 public:
  /// Null shows the user's own team.
  void Init(model::TeamClass* team, float delay, bool withAnimation);
  /// `own`: the team is the user's, though `team` may be a copy of it.
  void Init(model::TeamClass* team, float delay, bool withAnimation, bool own);
  void Close() const;

  ProfileTeamInfoUI* Info = nullptr;
  ProfileCourtUI* Court = nullptr;
  ProfileCapitanUI* Capitan = nullptr;
};

/// Shapes of the summary.
enum class InfoForm {
  /// Logo over the name, with every figure: the profile popup.
  Full,
  /// Logo beside the name, with level and cups: a side of the versus popup.
  Banner,
};

ui::Element Layout(ProfileInfoUI& info, InfoForm form);
/// The figure is `height` units high.
ui::Element Layout(ProfileCapitanUI& captain, float height);
/// Seven cards `card_width` wide, in rows of `columns`.
ui::Element Layout(ProfileCourtUI& court, float card_width, int columns);
/// In a column with its caption, or in a row.
ui::Element Layout(ProfileTeamInfoUI& info, bool stacked);

/// The shown level of a profile's summary, the cups, the trophies and the wins each count up for this long.
inline constexpr float kCountSeconds = 1;

}  // namespace screens
