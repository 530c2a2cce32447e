/// Prizes that the server grants on its own (a leaderboard's top ranks, invited friends, challenge results)
/// arrive with the profile and are offered one a start-up, as a step of what follows the splash.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/element.h"
#include "model/items/prize.h"
#include "model/menu_links.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class ChallengeResultUI;

class TakePrizePopupUI : public engine::Component, public model::PrizeQueue {
 public:
  /// Offers the first queued prize; `end` runs when the user has taken or declined it, or at once.
  void ShowPopup(engine::Action end);
  void Click();
  /// The user's answer to the offered prize.
  void Accept();
  void Decline();
  /// The earning of the first entry of the remote list `key` whose level range holds the user's level.
  static std::optional<model::EarnShopClass> GetPackData(const std::string& key);

  void SetPrizes(const std::vector<model::PrizeResponse>& prizes) override { prizeCollection = prizes; }

  engine::Node* ChallengeResult = nullptr;
  ChallengeResultUI* ChallengeResultView = nullptr;
  ui::Text* CongratulationsText = nullptr;
  engine::Action callBack;
  std::vector<model::PrizeResponse> prizeCollection;
  /// What this popup answers of the start-up.

  TakePrizePopupUI();
  ~TakePrizePopupUI() override;

 private:
  void Claim(int id);
  void Finish();

  engine::Action end_;
  std::optional<int> offered_;
};

ui::Element Layout(TakePrizePopupUI& popup);

}  // namespace screens
