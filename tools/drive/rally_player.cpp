/*
 * Plays a match by looking at the action button's icon each frame, turning it into a moment of
 * play, and pressing, holding or releasing to suit. A turn reads the moment, lets the chosen style
 * act on it, remembers the power bar's fill and then steps the driver, so the next turn can tell a
 * rising bar from a falling one. Points arrive through the match's events and end the loops that
 * count rallies. On top of this stand the comparison of the two styles, the filming and the
 * command.
 */
#include "tools/drive/rally_player.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "match/ball/ball.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/rules/match_class.h"
#include "match_view/controls/hud_power_bar.h"
#include "match_view/hud/hud_control.h"
#include "tools/drive/match_start.h"

namespace drive {

namespace {

constexpr const char* kAction = "HudCanvas/Action";
// A release inside the bar's band, a little short of its top so that a frame late still lands in it.
constexpr float kServeFrom = 0.6f;
constexpr float kServeTo = 0.72f;
constexpr float kSpikeFrom = 0.55f;
constexpr float kSpikeTo = 0.7f;
// A floor with no ceiling: a set may go at any fill from here up, rising or falling.
constexpr float kSetFrom = 0.5f;
/// The blockers go up this long before the set comes down to the hitter.
constexpr float kJumpLead = 0.55f;
// How often a random presser does each thing, a second.
constexpr float kRandomPresses = 1.5f;
constexpr float kRandomReleases = 1.5f;
constexpr float kRandomAims = 1;
/// Long enough for any rally and the sequence after it.
constexpr int kMostFramesARally = 150 * 30;

std::string In(std::string_view name) { return fmt::format("HudCanvas/{}", name); }

}  // namespace

RallyPlayer::RallyPlayer(Driver& driver, Style style, std::uint64_t seed)
    : driver_(driver), style_(style), random_(seed) {}

// The icons are tried in this order and the first one showing wins. None also covers a hidden
// action button.
RallyPlayer::Moment RallyPlayer::Now() const {
  if (!driver_.Shows(kAction)) return Moment::None;
  const auto icon = [this](const char* name) { return driver_.Shows(fmt::format("{}/{}", kAction, name)); };
  if (icon("Block")) return Moment::Block;
  if (icon("Pass")) return Moment::Set;
  if (icon("Spike")) return Moment::Spike;
  if (icon("Serve")) return Moment::Serve;
  // The critical icon stands for the serve or the spike: the ball in the server's hand tells which.
  if (icon("Critical")) return match::GameHandler::ins->Ball->IsInGame() ? Moment::Spike : Moment::Serve;
  return Moment::None;
}

void RallyPlayer::Play() {
  auto* events = match::GameEventSystem::instance;
  // Subscribes once for each event system: doing so every frame would count a point many times
  // over, and a new match may bring another instance.
  if (events && events != listening_to_) {
    listening_to_ = events;
    events->OnPointWin.Subscribe(*this, [this] { ++tally_.won; });
    events->OnPointLose.Subscribe(*this, [this] { ++tally_.lost; });
  }
  const Moment now = Now();
  // Forgetting the finished moment once the icon changes lets the next serve or spike be played
  // afresh.
  if (now != done_) done_ = Moment::None;
  // The moment passed with the finger still down, so it is lifted without counting as a play.
  if (now == Moment::None && holding_) Let(false);
  if (style_ == Style::Timed) {
    PlayTimed(now);
  } else {
    PlayRandom();
  }
  // Taken before the step, so that the next turn compares its fill with this frame's.
  last_fill_ = Fill();
  driver_.Step();
}

void RallyPlayer::PlayTimed(Moment moment) {
  if (moment == Moment::None || moment == done_) return;
  const float fill = Fill();
  const bool rising = fill > last_fill_;
  switch (moment) {
    case Moment::Serve:
    case Moment::Spike:
      // The press and the release fall in different turns: the first aims and holds, later ones
      // watch the bar. With a serve held, a fill going from 0.58 to 0.62 releases, while one
      // falling from 0.75 to 0.70 waits for the next rise.
      if (!holding_) {
        Aim({"Left", "Right"});
        Hold();
      } else if (rising && fill >= (moment == Moment::Serve ? kServeFrom : kSpikeFrom) &&
                 fill <= (moment == Moment::Serve ? kServeTo : kSpikeTo)) {
        Let(true);
      }
      break;
    case Moment::Set:
      if (!holding_) {
        Aim({"Left", "Right"});
        Hold();
      } else if (fill >= kSetFrom) {
        Let(true);
      }
      break;
    // No power is awaited here, so the press and release come together, as soon as the flight left
    // is within the lead.
    case Moment::Block:
      if (FlightLeft() <= kJumpLead) {
        Hold();
        Let(true);
      }
      break;
    case Moment::None: break;
  }
}

void RallyPlayer::PlayRandom() {
  const float frame = driver_.world().DeltaTime();
  // Scaling by the frame's length keeps the rate steady: 1.5 a second at a thirtieth of a second
  // is a chance of 0.05 a frame.
  const auto happens = [&](float times_a_second) { return random_.Value() < times_a_second * frame; };
  if (!holding_ && happens(kRandomPresses)) {
    const char* buttons[] = {"Action", "Action", "Risky", "Skill"};
    // Action fills two of the four places, so it is drawn twice as often as either other button.
    // Drawing one that is not showing means no press this frame.
    const std::string button = In(buttons[random_.Range(0, 4)]);
    if (driver_.Shows(button)) {
      driver_.PressAt(driver_.Find(button)->CanvasBounds().Center(), 1);
      holding_ = true;
      held_for_ = Now();
    }
  }
  if (holding_ && happens(kRandomReleases)) Let(true);
  if (happens(kRandomAims)) Aim({"Left", "Right", "Center", "Back"});
}

void RallyPlayer::Aim(std::initializer_list<const char*> buttons) {
  std::vector<std::string> showing;
  for (const char* button : buttons) {
    if (driver_.Shows(In(button))) showing.push_back(In(button));
  }
  if (showing.empty()) return;
  // Straight through the hit test, as a finger lands: a button that has just gone takes nothing.
  driver_.TapAt(driver_.Find(random_.Pick(showing))->CanvasBounds().Center());
  ++tally_.aims;
}

void RallyPlayer::Hold() {
  // Aim may have tapped since the moment was read, so both the button and the moment are looked up
  // again.
  if (!driver_.Shows(kAction)) return;
  held_for_ = Now();
  driver_.PressAt(driver_.Find(kAction)->CanvasBounds().Center(), 1);
  holding_ = true;
}

// Lifts the holding finger, and does nothing when none is down. With `counts` the press is entered
// in the tally and its moment marked as done, which keeps the timed style from playing it twice.
void RallyPlayer::Let(bool counts) {
  if (!holding_) return;
  // Read before the finger lifts, for the power at the moment of release: a set or spike let go at
  // zero is not tallied, while serves and blocks are regardless.
  const bool powered = Fill() > 0;
  driver_.Release(1);
  holding_ = false;
  if (!counts) return;
  done_ = held_for_;
  switch (held_for_) {
    case Moment::Serve: tally_.serves += 1; break;
    case Moment::Set: tally_.sets += powered ? 1 : 0; break;
    case Moment::Spike: tally_.spikes += powered ? 1 : 0; break;
    case Moment::Block: tally_.blocks += 1; break;
    case Moment::None: break;
  }
}

// Without a bar this is 0, below every release threshold, so the timed style goes on holding.
float RallyPlayer::Fill() const {
  const auto* hud = screens::HUDControl::Instance;
  return hud && hud->HudPowerBar ? hud->HudPowerBar->fillBar->fill : 0;
}

// A flight begun at 100.0 and lasting 1.2 has 0.5 left at 100.7, which is within the jump lead.
// Once the ball is due the result turns negative. Needs a match in progress.
float RallyPlayer::FlightLeft() const {
  const match::BallWay& way = match::GameHandler::ins->Ball->LastBallWay;
  return static_cast<float>(way.StartUnix + way.time - driver_.world().RealTime());
}

bool RallyPlayer::PlayRallies(int rallies) {
  // Counted from the present tally, so repeated calls each play further rallies. Reaching the
  // number is tested first: if the last rally asked for also ends the match, the result is true.
  const int until = tally_.Rallies() + rallies;
  for (int frames = 0; tally_.Rallies() < until; ++frames) {
    const match::GameHandler* game = match::GameHandler::ins;
    if (!game || game->MatchClass->IsPlayedOut()) return false;
    // The allowance is shared by all the rallies asked for: three may take 13500 turns together,
    // however they are split.
    if (frames > kMostFramesARally * rallies) throw std::runtime_error("A rally did not end");
    Play();
  }
  return true;
}

RallyPlayer::Tally PlayStyle(RallyPlayer::Style style, int rallies, std::uint64_t seed) {
  RallyPlayer::Tally total;
  // A match may end too soon, so further ones follow with the next seeds: if the first of 200
  // rallies' matches gives 45, the second is asked for 155.
  for (std::uint64_t match = 0; total.Rallies() < rallies; ++match) {
    Driver driver(Driver::Options{.seed = seed + match});
    driver.LaunchAtHome();
    StartEvenMatchFromHome(driver);
    RallyPlayer player(driver, style, seed + match);
    player.PlayRallies(rallies - total.Rallies());
    const RallyPlayer::Tally& played = player.tally();
    total.won += played.won;
    total.lost += played.lost;
    total.serves += played.serves;
    total.sets += played.sets;
    total.spikes += played.spikes;
    total.blocks += played.blocks;
    total.aims += played.aims;
    if (!driver.errors.empty()) throw std::runtime_error("The match logged: " + driver.errors.front());
  }
  // May exceed no match's errors: each match's log was checked before the next began.
  return total;
}

SkillTrial MeasureSkill(int rallies, std::uint64_t seed) {
  // The timed trial finishes before the random one starts. Both begin from the same seed, though
  // they may need different numbers of matches.
  return {PlayStyle(RallyPlayer::Style::Timed, rallies, seed),
          PlayStyle(RallyPlayer::Style::Random, rallies, seed)};
}

std::string SkillTrial::Json() const {
  const auto one = [](const RallyPlayer::Tally& tally) {
    return fmt::format(
        R"({{"rallies":{},"won":{},"won_share":{:.3f},"serves":{},"sets":{},"spikes":{},"blocks":{},"aims":{}}})",
        tally.Rallies(), tally.won, static_cast<double>(tally.won) / std::max(1, tally.Rallies()),
        tally.serves, tally.sets, tally.spikes, tally.blocks, tally.aims);
  };
  return fmt::format(R"({{"timed":{},"random":{}}})", one(timed), one(random));
}

void FilmRallies(const std::filesystem::path& folder, int rallies, app::WindowSize size, std::uint64_t seed) {
  constexpr float kEvery = 0.25f;
  std::filesystem::create_directories(folder);
  Driver driver(Driver::Options{.seed = seed, .size = size});
  driver.LaunchAtHome();
  StartEvenMatchFromHome(driver);
  RallyPlayer player(driver, RallyPlayer::Style::Timed, seed);
  // Starts full, so that the very first frame is saved.
  float since = kEvery;
  for (int frame = 0; player.tally().Rallies() < rallies && frame < kMostFramesARally * rallies; ++frame) {
    if ((since += driver.world().RealDeltaTime()) >= kEvery) {
      // Starting again from zero spaces pictures by whole frames: at a thirtieth of a second,
      // every eighth. The file name is the turn's number, so the numbers skip but keep their
      // order.
      since = 0;
      driver.Screenshot(folder / fmt::format("{:04}.png", frame));
    }
    player.Play();
  }
}

void AddRalliesCommand(CLI::App& program) {
  CLI::App& command = *program.add_subcommand(
      "rallies",
      "Plays rallies with timed and with random presses against an equal team, and prints both shares");
  // Shared because the options write to these values when parsing, after this function has
  // returned; the callback's copies keep them alive.
  const auto rallies = std::make_shared<int>(200);
  const auto seed = std::make_shared<std::uint64_t>(1);
  command.add_option("--rallies", *rallies, "How many for each")->check(CLI::PositiveNumber);
  command.add_option("--seed", *seed, "The first match's seed");
  const auto* film = command.add_option("--film", "Saves a picture every quarter of a second here instead");
  const auto* size = command.add_option("--size", "WxH")->default_val("1280x720");
  command.callback([=] {
    if (film->count() > 0) {
      FilmRallies(film->as<std::string>(), *rallies, app::WindowSize::Parse(size->as<std::string>()), *seed);
    } else {
      fmt::print("{}\n", MeasureSkill(*rallies, *seed).Json());
    }
  });
}

}  // namespace drive
