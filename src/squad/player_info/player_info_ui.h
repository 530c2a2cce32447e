/// One player card in full: rarity art, name, post, rating, level, cards against the next level's need, the
/// powers with what the next level adds, and the 3D figure; from here the player is levelled up.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/element.h"
#include "model/api/club_records.h"
#include "squad/cards/player_card_ui.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class PowerProgressBarUI;
class ProgressBarUI;
class SkillTreeUI;
class UIPlayer;

/// A panel of the lineup screen; `PlayerInfoMenu` is its full-screen form.
class PlayerInfoUI : public engine::Component {
 public:
  /// Opens the view for a card, sliding it in.
  virtual void Init(PlayerCardUI& _player);
  void Refresh();

  void LevelUp();
  void AddCard();
  void ShowPostInfo();
  void ShowRarityInfo();
  void ShowPlayerPowerInfo();
  virtual void CloseMenu();
  void DeactiveUIPlayer();
  /// The close button of a lineup panel.
  void Close();

  engine::ImagePtr GetPlayerCardBackground() const;
  engine::ImagePtr GetPlayerCardLevelBar() const;
  engine::ImagePtr GetPlayerCardCircle() const;
  engine::ImagePtr GetPlayerCardPowerBar() const;
  void SyncPowerBarWithPost();

  engine::Ref<PlayerCardUI> Card;
  /// The squad's record itself, so that a level-up changes the squad.
  model::PlayerPtr Player;
  bool IsHidden = true;
  screens::UIPlayer* UIPlayer = nullptr;
  UIOption Options;
  SpriteList BackgruondSpriteCollection;
  SpriteList LevelBarSpriteCollection;
  SpriteList LevelCircleSpriteCollection;
  SpriteList PowerBarSpriteCollection;

  // These four may be null.
  ui::Image* Background = nullptr;
  ui::Image* LevelBarImage = nullptr;
  ui::Image* LevelCircle = nullptr;
  ui::Image* PlayerPost = nullptr;
  ProgressBarUI* LevelBarAmount = nullptr;
  ui::Text* LevelText = nullptr;
  ui::Text* OverallRating = nullptr;
  ui::Text* UpgradeOverallRating = nullptr;
  ui::Text* LevelUpPrice = nullptr;
  ui::Text* Xp = nullptr;
  ui::Text* PlayerCards = nullptr;
  ui::Text* Name = nullptr;
  ui::Text* Rarity = nullptr;
  engine::Node* UpgradeImage = nullptr;
  engine::Node* RageImage = nullptr;
  engine::Node* BtnLevelUp = nullptr;
  engine::Node* BtnAddCard = nullptr;
  PowerProgressBarUI* Serve = nullptr;
  PowerProgressBarUI* Spike = nullptr;
  PowerProgressBarUI* Recieve = nullptr;
  PowerProgressBarUI* Block = nullptr;
  PowerProgressBarUI* Pass = nullptr;
  PowerProgressBarUI* Com = nullptr;
  PowerProgressBarUI* Agility = nullptr;
  PowerProgressBarUI* Stamina = nullptr;
  PowerProgressBarUI* Jump = nullptr;
  engine::ImagePtr powerBar;

 protected:
  /// Where the view rests once it has slid in.
  virtual void SlideIn();
  /// Once in place, the onboarding guide may point at the level-up.
  void Arrived();
  /// Switches to the shop, for more cards or coins.
  virtual void LeaveForShop();

 private:
  /// The nine bars in the order they are filled, with the power each shows.
  std::array<std::pair<PowerProgressBarUI*, model::PlayerPowers>, 9> Bars() const;
  void ShowName() const;
  /// The level's row, or none when the table lacks it.
  std::optional<model::PlayerLevelDataResponse> LevelData() const;
  void ShowRating(int rating) const;
  void OnLevelUp(const core::HttpResponse<model::PlayerLevelUpResponse>& answer);
  void ApplyLevelUp(const model::PlayerLevelUpResponse& answer);
  /// The question for too few coins, whose yes leads to the shop's coins.
  void AskForCoins();
};

/// The full-screen form, opened from a card; it adds the skill tree.
class PlayerInfoMenu : public PlayerInfoUI {
 public:
  void Init(PlayerCardUI& _player) override;
  void CloseMenu() override;

  SkillTreeUI* SkillTree = nullptr;

 protected:
  void SlideIn() override;
  void LeaveForShop() override;
};

ui::Element Layout(PlayerInfoUI& panel);
ui::Element Layout(PlayerInfoMenu& menu);

/// The powers that a post's rating is made of: the bars that its info view shows.
std::vector<model::PlayerPowers> ShownPowers(model::Post post);

}  // namespace screens
