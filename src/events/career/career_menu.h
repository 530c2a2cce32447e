/// The trophy road: one step a prize, unlocked by the highest cup total the user has reached and claimed
/// strictly in order, one request a step.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/profile/career.h"
#include "shell/home/home_links.h"

namespace ui {
class Box;
class Image;
class ScrollView;
class Text;
}  // namespace ui

namespace screens {

class HeaderUI;

class CareerPrizeUI : public engine::Component {
 public:
  /// `nextTrophy` is the following step's trophy, or this step's own for the last one.
  void Init(const model::CareerDataResponse& data, int nextTrophy, int highestTrophy, int step, bool last);
  void TakePrize();

  /// Whether its claim button answers.
  bool Claimable() const { return claimable_; }

  engine::Node* Prize = nullptr;
  std::string CircleOn;
  std::string CircleOff;
  /// Fills towards the next step.
  ui::Box* Line = nullptr;
  engine::Node* LineHolder = nullptr;
  ui::Image* Circle = nullptr;
  ui::Image* Pack1 = nullptr;
  ui::Image* Pack2 = nullptr;
  ui::Image* Pack3 = nullptr;
  ui::Text* Coin = nullptr;
  ui::Text* Gem = nullptr;
  engine::Node* CoinHolder = nullptr;
  engine::Node* GemHolder = nullptr;
  ui::Text* Trophy = nullptr;
  engine::Node* Lock = nullptr;
  engine::Node* Disable = nullptr;
  engine::Node* Taken = nullptr;
  /// Marks the step that the user can claim now.
  engine::Node* Current = nullptr;
  /// What the step's node says: taken (a tick on gold), reached and waiting to be taken (a gift), or locked
  /// (the `Lock`).
  engine::Node* TakenMark = nullptr;
  engine::Node* ReadyMark = nullptr;
  /// Stands in place of the claim button while the step is locked, with the cups it needs.
  engine::Node* LockPlate = nullptr;
  ui::Text* LockText = nullptr;

 private:
  void ShowPrize(const model::EarnShopClass& earn) const;

  bool claimable_ = false;
};

class CareerMenu : public engine::Component {
 public:
  /// The distance between the starts of two step views. Four steps and a part of the fifth fit a 16:9
  /// screen, so that the road shows it goes on.
  static constexpr float kStepPitch = 284;
  static constexpr float kStepWidth = 264;

  void ShowMenu();
  /// Draws the road from the remote steps and the profile, without moving it.
  void Init();
  void Close();

  /// Where the road comes to rest when it opens with `step` steps taken.
  static float ScrollTarget(int step);

  engine::Node* CareerPrizes = nullptr;
  ui::ScrollView* Road = nullptr;
  ui::Text* CupCount = nullptr;
  HeaderUI* Header = nullptr;
  std::vector<CareerPrizeUI*> Steps;
  std::vector<model::CareerDataResponse> CareerData;
  int HighestTrophy = 0;
  int Step = 0;
  /// What this menu answers of the home hub's doors.

  CareerMenu();
  ~CareerMenu() override;

 private:
  engine::Tween scroll_;
};

ui::Element Layout(CareerPrizeUI& view);
ui::Element Layout(CareerMenu& menu);

}  // namespace screens
