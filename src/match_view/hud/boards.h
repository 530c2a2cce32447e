/// The notices between rallies: the best-player board, the substitution notice and the line-call banner.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "match/view/hud_view.h"
#include "shell/theme/parts.h"

namespace ui {
class Text;
class Image;
}  // namespace ui

namespace screens {

/// The statistics of the player who decided the point.
class PlayerStaticsUI : public engine::Component, public match::PlayerBoardView {
 public:
  void Init(match::PlayerHandler& player) override;
  void Hide() override { node().SetActive(false); }
  void Skip();

  engine::Node* Board = nullptr;
  ui::Image* Picture = nullptr;
  ui::Text* Name = nullptr;
  ui::Text* Point = nullptr;
  ui::Text* Ace = nullptr;
  ui::Text* Spike = nullptr;
  ui::Text* Block = nullptr;
  ui::Text* Error = nullptr;
  /// Stands where the match's own skip button does, and steps aside while that one is up.
  engine::Node* SkipBtn = nullptr;
};

/// The substitution notice hangs under the scoreboard from its left end, in a band of its own above the
/// skip button's place, so that the two never meet on any shape of screen.
inline constexpr float kNoticeTop = 122;
inline constexpr float kNoticeHeight = 88;
static_assert(kNoticeTop + kNoticeHeight + theme::kGap <= kSkipTop);

class SubstitutionUI : public engine::Component, public match::SubstitutionView {
 public:
  /// Hides itself after 3 s of game time.
  void init(const model::PlayerClass& player_in, const model::PlayerClass& player_out) override;
  void Hide() { node().SetActive(false); }

  /// What the notice lines up with: its left end stands under this one's.
  const engine::Node* Scoreboard = nullptr;

  ui::Text* PlayerInText = nullptr;
  ui::Text* PlayerOutText = nullptr;
  ui::Image* PlayerInPicture = nullptr;
  ui::Image* PlayerOutPicture = nullptr;
};

class VideoCheckUI : public engine::Component, public match::VideoCheckView {
 public:
  void Show(const model::TeamClass& team) override;
  void ShowResult(bool is_in) override;
  void Hide() override { node().SetActive(false); }
  void Skip();

  ui::Image* Logo = nullptr;
  ui::Text* Result = nullptr;
  /// Green for in, red for out, and the question's own look while the replay runs.
  engine::Node* Verdict = nullptr;
  /// Stands where the match's own skip button does, and steps aside while that one is up.
  engine::Node* SkipBtn = nullptr;
};

ui::Element Layout(PlayerStaticsUI& board);
ui::Element Layout(SubstitutionUI& notice);
ui::Element Layout(VideoCheckUI& banner);

}  // namespace screens
