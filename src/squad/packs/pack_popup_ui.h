/// The full-screen pack opening that every reward flow ends in: the pack shakes, its top is torn off, the
/// rewards come out one tap at a time, and a grid of them all closes it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/items/item_response.h"
#include "model/items/shop_item.h"
#include "model/menu_links.h"

namespace ui {
class Image;
class Mask;
class Particles;
class Text;
}  // namespace ui

namespace screens {

class PackOpenUI : public engine::Component {
 public:
  /// Switches the page on with the pack's pictures.
  void Init(model::ShopSku _sku);
  /// False when the reward has no view, so that nothing was shown.
  bool ShowRewardItem(const model::ItemResponse& _packItem);
  /// The tearing; the returned sequence runs for 2 s.
  engine::Tween CutTopOfPack();
  /// The whole top, with its torn-off copy lying on it, grey.
  void ResetPack();
  void DeactiveTopOfPack() const;
  /// Puts the tearing at its end and stops it, so that it does not complete.
  void KillCutTopOfPackSequense();
  void KillShowRewardItemSequense();
  /// Empties the page and switches it off.
  void Deactive();
  /// Shakes the closed pack now and then, to ask for a tap.
  void Wobble();

  ui::Image* PackImage = nullptr;
  ui::Image* Top = nullptr;
  ui::Image* TornTop = nullptr;
  ui::Mask* TopMask = nullptr;
  engine::Node* RewardItemRoot = nullptr;
  engine::Node* PackUI = nullptr;
  engine::Node* OpenPackTextUI = nullptr;
  engine::Node* ContinueUI = nullptr;
  engine::Node* PackPosition = nullptr;
  engine::Node* RewardItemPosition = nullptr;
  engine::Node* OutsidePosition = nullptr;
  engine::Node* ContinuePosition = nullptr;
  ui::Image* Flash = nullptr;
  ui::Particles* Burst = nullptr;
  engine::Tween cutTopOfPackSequence;
  engine::Tween showRewardItemSequence;
  engine::Tween wobbleSequence;

 private:
  void Awake() override;
  void SetCut(float left_inset) const;
  void PutAtEnd() const;
  void StopWobble();
  /// The pack and the two hints, which the tearing moves, and where each of them stands before it.
  std::array<engine::Node*, 3> MovingParts() const { return {PackUI, OpenPackTextUI, ContinueUI}; }
  std::array<engine::Vec2, 3> rest_{};
};

class PackResultUI : public engine::Component {
 public:
  void Init(const model::ItemList& _rewards);
  void Close();

  engine::Node* RewardRoot = nullptr;
  ui::Text* Title = nullptr;

 private:
  void BalanceRows(int shown) const;
};

class PackPopupUI : public engine::Component, public model::PackOpener {
 public:
  /// Applies and opens the packs of the list one after another, at most three; loose entries are left to
  /// the caller.
  void ShowMultiPackPopup(const model::ItemList& _pack, engine::Action _callback) override;
  /// Opens one pack whose entries have been applied; `_callback` runs when it closes.
  void ShowPopup(model::ShopSku _sku, const model::ItemList& _pack, engine::Action _callback);
  /// The next step of the opening.
  void Click();
  /// Straight to the grid of rewards.
  void Skip();
  void Close();

  bool IsOpen() const;

  PackOpenUI* PackOpenPage = nullptr;
  PackResultUI* PackResultPage = nullptr;
  engine::Node* SkipButton = nullptr;
  model::ItemList Pack;
  std::function<bool(const model::ItemResponse&)> Continue;
  engine::Action End;
  std::size_t index = 0;
  bool start = true;

 private:
  void Awake() override;
  void OpenPacks(std::vector<model::ItemList> packs, std::size_t next, engine::Action done);
};

ui::Element Layout(PackOpenUI& page);
ui::Element Layout(PackResultUI& page);
ui::Element Layout(PackPopupUI& popup);

}  // namespace screens
