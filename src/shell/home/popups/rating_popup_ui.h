/// The prompt to rate the game in the store, and the saved counters that decide when it shows.
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "match/manager/match_links.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class RatingPopupUI : public engine::Component, public match::RatingPrompt {
 public:
  /// Saved under "LikeSystem" and "LikeSystemLevel".
  class LikeSystem {
   public:
    /// Wins, up to 201.
    void AddLevel(int x);
    /// True at most once for each threshold, and never once the user has rated.
    bool isShowLike();
    void Reset();

    int Now = 0;
    /// How often the prompt has shown.
    int Level = 0;
  };

  /// At start-up: loads the counters.
  void init();
  void AddLevel(int amount) override;
  bool CheckForLike() override;
  void ShowPopup();
  void Close();
  void ShowLike();
  void open_giftserver() {}

  ui::Image* Star = nullptr;
  /// Names the store that this build rates in.
  ui::Text* Text = nullptr;
  std::optional<LikeSystem> likeSystem;

 protected:
  void OnDisable() override { fill_.Kill(); }

 private:
  LikeSystem& Counters();
  void Shine();

  engine::Tween fill_;
};

ui::Element Layout(RatingPopupUI& popup);

}  // namespace screens
