/// The ball basket of the home hub: matches fill it, and a full one opens for the next pack of a cycle, a
/// few times a day, and once more for a video.
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/api/profile_records.h"
#include "model/profile/basket.h"

namespace ui {
class Image;
}

namespace screens {

class ProgressBarUI;

inline constexpr char kBallBasketKey[] = "ballBasket";

class BallBasketUI : public engine::Component {
 public:
  void Init();
  /// The basket is known, the record read, and the balls reach a capacity that the record gives.
  bool IsFull() const;
  void OpenBasket();
  void ShowInfo();

  /// The next pack's picture, which bounces while the basket can be opened.
  engine::Node* Pack = nullptr;
  ui::Image* PackImage = nullptr;
  ProgressBarUI* ProgressBar = nullptr;
  ui::Text* Text = nullptr;
  ui::Text* Message = nullptr;
  engine::Node* InfoButton = nullptr;
  /// The unlimited-basket booster's label.
  engine::Node* booster = nullptr;
  ui::Text* BoosterTime = nullptr;
  model::BasketClass basket;
  std::optional<model::BallBasketDataConfigResponse> basketData;

 private:
  void Show(const model::BallBasketDataConfigResponse& rules);
  void ShowNote(const std::string& key);
  void Attention(bool play);
  void OfferVideo();
  void TakeExtraBasket();
  void Open();
  void TakePack(const model::OpenBasketResponse& answer);

  engine::Tween attention_;
};

ui::Element Layout(BallBasketUI& widget);

}  // namespace screens
