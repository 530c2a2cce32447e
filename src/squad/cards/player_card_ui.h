/// The small card that shows one player wherever the game lists players: the lineup, a profile, a pack's
/// rewards and the match-end board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/ui/element.h"
#include "model/player/player_class.h"
#include "model/player/player_tables.h"
#include "shell/catalogue/ui_option.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class DragAndDropEventHandler;
class PlayerCardUI;
class ProgressBarUI;

/// What the lineup screen does with its cards; it provides itself to the world. Until then a card's
/// clicks and drags lead nowhere.
class CardHost {
 public:
  virtual ~CardHost() = default;

  /// Selects the card, which opens the player's info panel.
  virtual void GetSelectedCard(PlayerCardUI& /*card*/) {}
  virtual void DragBegin(PlayerCardUI& /*card*/) {}
  virtual void Drag(PlayerCardUI& /*card*/) {}
  virtual void DragEnd(PlayerCardUI& /*card*/) {}
  /// The full-screen player info menu.
  virtual void OpenPlayerInfo(PlayerCardUI& /*card*/) {}
};

/// Puts a test build's buttons on a card that has none; the test tools provide it to the world.
class CardTestButtons {
 public:
  virtual ~CardTestButtons() = default;
  virtual void Attach(PlayerCardUI& /*card*/) {}
};

/// A rarity picture and the name it is chosen by.
struct NamedSprite {
  std::string name;
  engine::ImagePtr sprite;
};
using SpriteList = std::vector<NamedSprite>;

class PlayerCardUI : public engine::Component {
 public:
  /// The card shows `_player` without owning its record; null shows the card as not yet revealed.
  /// `withCollection` off leaves out the count of the player's cards towards his next level: another team's
  /// player.
  void Init(model::PlayerPtr _player, bool _isInCourt, bool _isUnLocked, bool _isDragable, bool withAnimation,
            bool withCollection = true);
  /// Becomes a copy of another card: the lineup's card that follows the finger.
  void Clone(const PlayerCardUI& _player);
  /// The player holds the cards that the next level needs.
  bool IsFull();
  void ResetUi() const;

  engine::ImagePtr GetPlayerCardBackground() const;
  engine::ImagePtr GetPlayerCardLevelBar() const;
  engine::ImagePtr GetPlayerCardCircle() const;

  /// Dimmed: not a place to drop on.
  void SelectCard() const;
  void DeselectCard() const;
  /// Not owned: dimmed, and it can no longer be dragged.
  void LockCard() const;
  void ActiveAvailableCard() const;
  void DeactiveAvailableCard() const;
  /// Makes the card a plain picture: it can be neither tapped nor dragged.
  void MakeStill() const;

  void Click();
  void OpenPlayerInfoMenu();
  void DragBegin();
  void Drag();
  void DragEnd();

  model::PlayerPtr Player;
  bool IsInCourt = false;
  bool IsUnLocked = false;
  std::optional<model::PlayerLevelDataResponse> levelData;
  UIOption Options;
  SpriteList BackgruondSpriteCollection;
  SpriteList LevelBarSpriteCollection;
  SpriteList LevelCircleSpriteCollection;

  ui::Image* Background = nullptr;
  ui::Image* LevelBarImage = nullptr;
  ui::Image* LevelCircle = nullptr;
  ui::Image* Picture = nullptr;
  ui::Image* PlayerPost = nullptr;
  ui::Image* Country = nullptr;
  ui::Image* SelectedBackground = nullptr;
  ui::Image* DeactiveImage = nullptr;
  ui::Text* OverallRating = nullptr;
  ui::Text* LevelText = nullptr;
  ui::Text* Name = nullptr;
  ProgressBarUI* PlayerCards = nullptr;
  engine::Node* UpgradeImage = nullptr;
  engine::Node* SelectedObject = nullptr;
  engine::Node* AllObjects = nullptr;
  /// Opens `OpenPlayerInfoMenu`; shown on the cards of the lineup only.
  engine::Node* PlayerInfoMenuButton = nullptr;
  // These may be null.
  engine::Node* ExtraInfo = nullptr;
  engine::Node* UnknownPlayerImage = nullptr;
  engine::Node* BuyTest = nullptr;
  engine::Node* AddCardTest = nullptr;
  engine::Node* PlayerInfoTest = nullptr;

 private:
  void WireDrag();
  void DimOuterMarks(bool dimmed) const;
  void LookUpLevel();
  void ShowName() const;
  void ShowCardCount(bool withAnimation) const;
  void SetNormalColors() const;
  bool Reached() const;
  /// Whether the drag handlers may act.
  bool Draggable() const;
};

/// Where a portrait shows the face, as fractions of the portrait's rectangle from its lower left corner: no
/// part of the card lies over it.
inline constexpr engine::Vec2 kPortraitFaceFrom{0.2f, 0.24f}, kPortraitFaceTo{0.8f, 0.72f};

/// A card `width` units wide; the art is drawn for 150. At any width its texts are at least the least text
/// size on the canvas.
ui::Element Layout(PlayerCardUI& card, float width = 150);

/// The card art of a rarity, as `PlayerCardUI` chooses it.
std::string RarityName(model::PlayerRarity rarity);

}  // namespace screens
