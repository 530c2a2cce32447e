/// The views of one earned thing: a player card, an amount of a currency or a club item. Each comes in a
/// plain form for the grid of a pack's rewards and an animated one for the reveal of one reward at a time.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/items/item_response.h"
#include "model/player/player_class.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace model {
class TeamClass;
}

namespace screens {

class PlayerCardUI;
class UIOption;

class RewardItemUI : public engine::Component {
 public:
  virtual void Init(const model::ItemResponse& _reward);
  /// Spins the view in (named so as not to hide the per-frame `Animate`), then slides its card and its texts
  /// apart.
  void Reveal();

  ui::Text* AddedAmount = nullptr;
  engine::Node* CardPanel = nullptr;
  ui::Image* Effect = nullptr;
  engine::Node* InfoTransform = nullptr;
  engine::Node* CardTransform = nullptr;
  engine::Tween sequence;

 protected:
  void OnDestroy() override { sequence.Kill(); }
};

class CardRewardItemUI : public RewardItemUI {
 public:
  void Init(const model::ItemResponse& _reward) override;
  /// Puts the new player in the place of the court player of the same post.
  void AddToArrange();

  PlayerCardUI* Card = nullptr;
  engine::Node* AddToArrangeButton = nullptr;
  model::TeamClass* Team = nullptr;

 protected:
  model::PlayerPtr player;
};

class CardRewardItemAnimatedUI final : public CardRewardItemUI {
 public:
  void Init(const model::ItemResponse& _reward) override;

  ui::Text* Name = nullptr;
  ui::Text* Description = nullptr;
};

class CurrencyRewardItemUI : public RewardItemUI {
 public:
  void Init(const model::ItemResponse& _reward) override;

  ui::Text* CurrentAmount = nullptr;
};

class CurrencyRewardItemAnimatedUI final : public CurrencyRewardItemUI {
 public:
  void Init(const model::ItemResponse& _reward) override;
};

class GameItemRewardItemUI : public RewardItemUI {
 public:
  void Init(const model::ItemResponse& _reward) override;

  ui::Image* KitImage = nullptr;
  ui::Image* LogoImage = nullptr;
  ui::Image* BallImage = nullptr;
  /// What the item is; the grid names it too, as a picture alone does not say it.
  ui::Text* Type = nullptr;
};

class GameItemRewardItemAnimatedUI final : public GameItemRewardItemUI {
 public:
  void Init(const model::ItemResponse& _reward) override;

  ui::Text* Description = nullptr;
};

/// The room of one reward in the grid that ends an opening: the largest pack, eight rewards, fits one row.
inline constexpr engine::Vec2 kRewardCell{140, 272};

/// The colour of a rarity's labels; white for none.
engine::Color RarityColor(model::PlayerRarity rarity);

/// Adds the reward views to the catalogue, by currency name + "Reward" or "RewardAnimated".
void AddRewardTemplates(UIOption& catalogue);

ui::Element Layout(CardRewardItemUI& view, bool animated);
ui::Element Layout(CurrencyRewardItemUI& view, model::CurrencyType type, bool animated);
ui::Element Layout(GameItemRewardItemUI& view, bool animated);

}  // namespace screens
