/// What the match asks of the HUD; the defaults show nothing and complete their callbacks at once.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/math.h"

namespace model {
class PlayerClass;
class TeamClass;
}  // namespace model

namespace match {

class OverheadLabel;
class PlayerHandler;

enum class CommentaryText {
  CriticalShoot,
  GoodRecieve,
  GreatRecieve,
  NoRecieve,
  BadRecieve,
  GreatBlock,
  BadBlock,
  GoodBlock,
};

/// The HUD root.
class HudView {
 public:
  virtual ~HudView() = default;

  virtual void changePlayerTopHeadActivation(bool /*activation*/) {}
  /// The next free label, which lives as long as the scene; null leaves the player without one.
  virtual OverheadLabel* GetPlayerTopHead() { return nullptr; }
  virtual void ShowCommentary(engine::Vec3 /*position*/, CommentaryText /*key*/) {}
  virtual void setdifficulty() {}
  virtual void SetSkipButtonActive(bool /*active*/) {}
  /// The caption of a line-up scene, a key of "UiTable".
  virtual void ShowIntro(std::string_view /*key*/) {}
  virtual void HideIntro() {}
  /// One line for the on-screen debug log.
  virtual void LogLine(std::string_view /*text*/) {}
  /// Opens the match-end screen, which calls `on_leave` when the user leaves it.
  virtual void ShowMatchDetails(const std::function<void()>& on_leave) { on_leave(); }
};

class FadeView {
 public:
  virtual ~FadeView() = default;

  /// Fades the screen out and in again, calling `at_midpoint` while it is dark.
  virtual void Fade(const std::function<void()>& at_midpoint) { at_midpoint(); }
};

/// The animated banner across the screen.
class BannerView {
 public:
  virtual ~BannerView() = default;

  /// Plays the "UiTable" text of `key` in white after `delay`; `on_complete` may be empty.
  virtual void PlayBanner(std::string_view /*key*/, float /*delay*/,
                          const std::function<void()>& on_complete) {
    if (on_complete) on_complete();
  }
};

class ScoreboardView {
 public:
  virtual ~ScoreboardView() = default;

  virtual void Init() {}
  virtual void Enable() {}
  virtual void Disable() {}
};

/// The coaching strip and its substitution suggestion.
class CoachView {
 public:
  virtual ~CoachView() = default;

  virtual void Enable() {}
  virtual void Disable() {}
  /// `key` names an entry of "MessageBoxTable".
  virtual void Show(std::string_view /*key*/) {}
  virtual void ShowSubstitutionSuggestion() {}
  virtual void HideSubstitutionSuggestion() {}
};

class SubstitutionView {
 public:
  virtual ~SubstitutionView() = default;

  /// `player_in` enters the court and `player_out` leaves it.
  virtual void init(const model::PlayerClass& /*player_in*/, const model::PlayerClass& /*player_out*/) {}
};

/// The banner of the line-call replay.
class VideoCheckView {
 public:
  virtual ~VideoCheckView() = default;

  virtual void Show(const model::TeamClass& /*team*/) {}
  virtual void ShowResult(bool /*is_in*/) {}
  virtual void Hide() {}
};

/// The statistics board of the player who decided the point.
class PlayerBoardView {
 public:
  virtual ~PlayerBoardView() = default;

  virtual void Init(PlayerHandler& /*player*/) {}
  virtual void Hide() {}
};

class FrameRateView {
 public:
  virtual ~FrameRateView() = default;

  virtual void collector(float /*delay*/) {}
  virtual void MeasureAVGFps(float /*delay*/) {}
};

}  // namespace match
