/// Somebody who plays the user's side with the on-screen buttons alone, through the driver's fingers.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "tools/drive/driver.h"

namespace CLI {
class App;
}

namespace match {
class GameEventSystem;
}

namespace drive {

/// It knows only what a person sees: which buttons and icons show, the power bar's fill, and where the ball
/// is flying. One finger aims, the other holds the action button.
class RallyPlayer : public engine::Tracked {
 public:
  enum class Style {
    /// Releases inside the power bar's band, aims at a side line, jumps as the hitter meets the ball.
    Timed,
    /// Presses and releases whatever shows, whenever.
    Random,
  };

  /// What it has done, and what came of it.
  struct Tally {
    int won = 0;
    int lost = 0;
    // Presses that took effect: serves, sets and spikes released with power, block jumps.
    int serves = 0;
    int sets = 0;
    int spikes = 0;
    int blocks = 0;
    /// Taps on a direction or pass-target button.
    int aims = 0;

    int Rallies() const { return won + lost; }
  };

  RallyPlayer(Driver& driver, Style style, std::uint64_t seed);

  /// Looks, then presses, releases or waits: one frame or a few.
  void Play();
  /// Plays until that many rallies more have ended or the match is over. False when the match is over.
  bool PlayRallies(int rallies);

  const Tally& tally() const { return tally_; }

 private:
  enum class Moment { None, Serve, Set, Spike, Block };

  Moment Now() const;
  void PlayTimed(Moment moment);
  void PlayRandom();
  /// Taps one of the showing buttons among these.
  void Aim(std::initializer_list<const char*> buttons);
  void Hold();
  void Let(bool counts);
  float Fill() const;
  /// Seconds until the ball in flight comes down where it is going.
  float FlightLeft() const;

  Driver& driver_;
  Style style_;
  const match::GameEventSystem* listening_to_ = nullptr;
  engine::Random random_;
  Tally tally_;
  bool holding_ = false;
  Moment held_for_ = Moment::None;
  /// The moment last acted on, so each touch is played once.
  Moment done_ = Moment::None;
  /// The fill goes up and down: a release waits for it on the way up.
  float last_fill_ = 0;
};

/// The share of rallies that each style wins, each over the same matches against an equal team with no
/// steering.
struct SkillTrial {
  RallyPlayer::Tally timed;
  RallyPlayer::Tally random;
  std::string Json() const;
};

SkillTrial MeasureSkill(int rallies, std::uint64_t seed);

/// Plays one whole set with that style, from the home screen: for the command "rallies".
RallyPlayer::Tally PlayStyle(RallyPlayer::Style style, int rallies, std::uint64_t seed);

/// Plays that many rallies timed and saves a picture every quarter of a second, to look at as a strip.
void FilmRallies(const std::filesystem::path& folder, int rallies, app::WindowSize size, std::uint64_t seed);

/// Adds the sub-command "rallies", which prints both styles' figures.
void AddRalliesCommand(CLI::App& program);

}  // namespace drive
