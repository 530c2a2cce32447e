/*
 * Plays the whole game with random taps, drags, holds, typing and keys, and reports what happened
 * as JSON. RunMonkey plays two halves with one Monkey, first without signing in and then signed
 * in; the monkey's choices come from one seeded generator, so the order of its draws decides the
 * run. With faults on, spells of backend trouble alternate with calm play, and after each spell
 * CheckWayOn demands that the game can still be got through. Failures are thrown from inside the
 * play and end up in the report.
 */
#include "tools/drive/monkey.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <regex>

#include "core/http/new_folder.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/json/json.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/pointer.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "shell/controller/ui_handler.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using engine::Vec2;

/// How long the game may take to offer a way on once the backend is well again.
constexpr float kWayOnSeconds = 90;
/// Without faults, the way on is checked this often.
constexpr float kCheckEverySeconds = 120;
/// How often a spell of faults also ends the saved login.
constexpr int kSpellsPerLoginEnd = 4;
/// Names of buttons that a player looking for the way out would try first.
const std::regex kWayOutNames(
    "(Ok|Yes|Retry|Close|Back|BackBtn|Exit|Leave|Resume|Continue|Guest|Skip|Done|"
    "Confirm|Collect|Claim|Reward|RewardBtn|Home|Start)");

// Inputs at the edges of length and script: empty, 300 letters, only blanks, Persian, and emoji
// followed by invisible characters that steer joining and direction.
const std::array<std::string, 8> kTexts{"",          "a",
                                        "player_01", "ورزشکار‌ها",
                                        "x@y.z",     std::string(300, 'w'),
                                        "  \t ",     "😀🏐\u200c\u2067"};

/// What a finger could press now: every showing press target whose middle is not covered by something else.
std::vector<engine::Node*> Pressables(Driver& driver) {
  // Plain pointers, good only until the next frame runs, which may remove nodes; callers take the
  // point they need before they press.
  std::vector<engine::Node*> found;
  for (const ui::Canvas* canvas : driver.game().canvases().Shown()) {
    canvas->node().Visit([&](const engine::Node& node) {
      if (!node.ActiveInHierarchy() || !node.Get<ui::PressHandler>()) return;
      const engine::Node* hit = driver.game().canvases().HitTest(node.CanvasBounds().Center());
      // A hit on a child, such as the label of a button, counts for the button.
      if (hit && hit->IsInside(node)) found.push_back(const_cast<engine::Node*>(&node));
    });
  }
  return found;
}

Vec2 AnyPoint(Driver& driver, engine::Random& random) {
  // Canvas points count from the centre: 1280x720 gives x from -640 to 640 and y from -360 to 360.
  const Vec2 half = driver.world().screen().CanvasSize() / 2.0f;
  return {random.Range(-half.x, half.x), random.Range(-half.y, half.y)};
}

bool AtHome(Driver& driver) {
  return screens::UiHandler::Instance && !match::GameHandler::ins && !driver.Shows("MsgBox") &&
         screens::UiHandler::Instance->CurrentMenu == screens::MenuNameEnum::Home;
}

// CheckWayOn only asks whether this number changes, so a fall, as from 41 to 0 at a new set,
// counts as play just like a rise.
int PointsPlayed() {
  const match::MatchHandler* manager = match::MatchHandler::Instance;
  if (!manager || !manager->Match.CurrentSet) return 0;
  return manager->Match.CurrentSet->TeamAPoints + manager->Match.CurrentSet->TeamBPoints;
}

class Monkey {
 public:
  Monkey(const MonkeyOptions& options, MonkeyReport& report)
      : options_(options), report_(report), random_(options.seed) {}

  void Play(bool advanced, double seconds) {
    // The driver's seed is drawn from the monkey's generator, so one seed fixes both.
    Driver driver({.seed = static_cast<std::uint64_t>(random_.Range(0, std::numeric_limits<int>::max()))});
    std::vector<std::string> log;
    // Declared after the log it writes to and after the driver, so it is destroyed before either.
    const engine::LogHook everything(
        [&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    // Settings are read at launch, so this has to come before it.
    driver.settings.Debug = true;
    if (advanced) {
      driver.SignIn();
    }
    driver.Launch();
    ++report_.launches;
    played_ = 0;
    const double start = Now(driver);
    double next_spell = start + random_.Range(10.0f, 40.0f), next_check = start + kCheckEverySeconds;
    while (Now(driver) - start < seconds) {
      Act(driver);
      if (options_.faults && Now(driver) >= next_spell) {
        Spell(driver);
        CheckWayOn(driver);
        next_spell = Now(driver) + random_.Range(20.0f, 60.0f);
      } else if (!options_.faults && Now(driver) >= next_check) {
        CheckWayOn(driver);
        next_check = Now(driver) + kCheckEverySeconds;
      }
      // About one action in 500 is followed by a new launch.
      if (random_.Value() < 0.002f) {
        // A new launch starts the world's clock again.
        played_ += driver.world().RealTime();
        driver.Launch();
        ++report_.launches;
      }
    }
    // A throw above skips these sums, so they cover only halves that ran to their end; actions,
    // launches and spells are counted as they happen.
    report_.game_seconds += Now(driver) - start;
    report_.logged_errors += static_cast<int>(driver.errors.size());
    report_.log_lines += static_cast<int>(log.size());
    CheckNoSecretStands(driver, log);
  }

 private:
  /// One thing a player might do, and a pause after it.
  void Act(Driver& driver) {
    ++report_.actions;
    const bool in_match = match::GameHandler::ins != nullptr;
    // Counts the change from outside a match to inside one, as seen between two actions, so a long
    // match is counted once.
    if (in_match && !in_match_) ++report_.matches_entered;
    in_match_ = in_match;
    const float roll = random_.Value();
    // The bands add up to 1: 55% tap a button, 10% tap anywhere, 10% drag, 8% hold, 7% type, 4%
    // press a key, and the last 6% only wait. A roll of 0.70 drags.
    if (roll < 0.55f) {
      TapSomething(driver, false);
    } else if (roll < 0.65f) {
      driver.TapAt(AnyPoint(driver, random_));
    } else if (roll < 0.75f) {
      DragSomewhere(driver);
    } else if (roll < 0.83f) {
      driver.PressAt(AnyPoint(driver, random_));
      driver.Run(random_.Range(0.1f, 2.0f));
      driver.Release();
    } else if (roll < 0.9f) {
      TypeSomething(driver);
    } else if (roll < 0.94f) {
      // The integer Range leaves out its upper end, hence the + 1 that lets Tab be drawn.
      driver.PressKey(static_cast<engine::Key>(random_.Range(0, static_cast<int>(engine::Key::Tab) + 1)));
    }
    driver.Run(random_.Range(0.0f, 0.6f));
  }

  void TapSomething(Driver& driver, bool looking_for_a_way_out) {
    std::vector<engine::Node*> found = Pressables(driver);
    if (looking_for_a_way_out) {
      std::vector<engine::Node*> ways;
      for (engine::Node* node : found) {
        // The whole name must match: Close does, CloseAll does not.
        if (std::regex_match(node->Name(), kWayOutNames)) ways.push_back(node);
      }
      // In three of ten cases any button stays possible, so a way on under a name that is not in
      // the list can still be found.
      if (!ways.empty() && random_.Value() < 0.7f) found = ways;
    }
    // Runs a frame all the same, so that callers waiting on the game's clock get on.
    if (found.empty()) return driver.Step();
    engine::Node& target = *random_.Pick(found);
    if (options_.trace) fmt::print(stderr, "{:.1f} tap {}\n", driver.world().RealTime(), target.Path());
    driver.TapAt(target.CanvasBounds().Center());
  }

  void DragSomewhere(Driver& driver) {
    constexpr int kMoves = 6;
    const std::vector<engine::Node*> found = Pressables(driver);
    const Vec2 from =
        found.empty() ? AnyPoint(driver, random_) : random_.Pick(found)->CanvasBounds().Center();
    const Vec2 to = AnyPoint(driver, random_);
    driver.PressAt(from);
    for (int move = 1; move <= kMoves; ++move)
      driver.MoveTo(glm::mix(from, to, static_cast<float>(move) / kMoves));
    driver.Release();
  }

  void TypeSomething(Driver& driver) {
    if (!driver.game().canvases().Focus()) {
      std::vector<engine::Node*> fields;
      for (engine::Node* node : Pressables(driver)) {
        if (node->Get<ui::InputField>()) fields.push_back(node);
      }
      if (fields.empty()) return;
      driver.TapAt(random_.Pick(fields)->CanvasBounds().Center());
    }
    // A tap does not ensure the focus, and without it the text would have no field to go to.
    if (!driver.game().canvases().Focus()) return;
    // Added without clearing the field first, unlike Driver::Type. It waits in the queue for the
    // next frame, which is Enter's press in 30% of cases and otherwise the Step below.
    driver.world().input().Push({.type = engine::InputEvent::Type::Text, .text = random_.Pick(kTexts)});
    if (random_.Value() < 0.3f) driver.PressKey(engine::Key::Enter);
    driver.Step();
  }

  /// Some game seconds in which the backend misbehaves, while the monkey goes on.
  void Spell(Driver& driver) {
    using Kind = server::Fault::Kind;
    constexpr std::array kKinds{Kind::Fail, Kind::Rubbish, Kind::Stall, Kind::Drop, Kind::LoseAnswer};
    // In the same order as kKinds, since one index picks from both; used for the trace only.
    constexpr std::array kKindNames{"Fail", "Rubbish", "Stall", "Drop", "LoseAnswer"};
    constexpr std::array kStatuses{500, 503, 502, 400, 401, 403, 404, 429};
    server::LocalServer& backend = driver.backend();
    // Every fourth spell, from the third, the server forgets the logins as a password reset elsewhere does:
    // the saved login ends and the way on is the splash's guest or login.
    if (report_.fault_spells++ % kSpellsPerLoginEnd == 2) {
      // The count is read before it goes up and runs on over both halves, so the remainder is 2 at
      // the counts 2, 6 and 10.
      Note("expire refresh and access tokens");
      backend.ExpireRefreshTokens();
      backend.ExpireAccessTokens();
      ++report_.refresh_expiries;
    }
    const std::vector<server::SeenRequest> seen = backend.Requests();
    // One to four upsets, as the upper end is left out; each is an expiry in one case of ten and
    // otherwise a fault.
    for (int i = random_.Range(1, 5); i > 0; --i) {
      const float roll = random_.Value();
      if (roll < 0.1f) {
        Note("expire access tokens");
        backend.ExpireAccessTokens();
        continue;
      }
      std::string path;
      // Once there are requests to pick from, six faults in ten are aimed at a path the game has
      // really asked for.
      if (!seen.empty() && random_.Value() < 0.6f) path = random_.Pick(seen).path;
      const int kind = random_.Range(0, static_cast<int>(kKinds.size()));
      // nth falls in 1 to 3, times in 1 to 5 and the delay in 20 to 399 ms. The draws follow the
      // order of the fields, so moving them changes the run that a seed gives.
      const server::Fault fault{
          .kind = kKinds.at(static_cast<std::size_t>(kind)),
          .path = path,
          .nth = random_.Range(1, 4),
          .times = random_.Range(1, 6),
          .status = random_.Pick(kStatuses),
          // The game's requests wait on the frame here, so a stall holds the whole game.
          .delay = std::chrono::milliseconds(random_.Range(20, 400))};
      Note(fmt::format("fault {} on '{}' from the {}th, {} times, status {}",
                       kKindNames.at(static_cast<std::size_t>(kind)), fault.path, fault.nth, fault.times,
                       fault.status));
      backend.Inject(fault);
    }
    const double until = driver.world().RealTime() + random_.Range(10.0f, 40.0f);
    while (driver.world().RealTime() < until) Act(driver);
    // Must come before CheckWayOn, which treats a game that is still stuck as failed.
    backend.ClearFaults();
    Note("the backend is well again");
  }

  void Note(const std::string& what) const {
    // Goes to stderr, apart from the JSON on standard output.
    if (options_.trace) fmt::print(stderr, "{}\n", what);
  }

  /// With the backend well, a player looking for the way on finds it: the home menu with nothing over it, or
  /// a match that goes on. Otherwise the run has failed, with the screen named.
  void CheckWayOn(Driver& driver) {
    ++report_.way_checks;
    // The score at the start; a match counts as going on if it moves within the 90 seconds or the
    // match-end screen shows.
    const int points = PointsPlayed();
    const double until = driver.world().RealTime() + kWayOnSeconds;
    while (driver.world().RealTime() < until) {
      if (AtHome(driver)) return;
      if (match::GameHandler::ins && (PointsPlayed() != points || driver.Shows("MatchEndUI"))) return;
      TapSomething(driver, true);
      driver.Run(random_.Range(0.1f, 0.5f));
    }
    // AwaitMessage is asked only while the box shows, so that composing the failure does not
    // itself wait for one.
    std::string showing = driver.Shows("MsgBox") ? "(message " + driver.AwaitMessage() + ") " : "";
    for (const engine::Node* node : Pressables(driver)) showing += node->Path() + " ";
    const std::vector<server::SeenRequest> seen = driver.backend().Requests();
    showing += "; the last requests:";
    // Of ten requests the listing starts at index 4; with six or fewer it starts at 0, which also
    // keeps the unsigned difference from wrapping round.
    for (std::size_t i = seen.size() > 6 ? seen.size() - 6 : 0; i < seen.size(); ++i)
      showing += fmt::format(" {} {} {}", seen[i].method, seen[i].path, seen[i].status);
    throw std::runtime_error(fmt::format("No way on after {} game seconds with the backend well; buttons: {}",
                                         kWayOnSeconds, showing));
  }

  /// With the debug log on, no token or password of the account may stand in the log, the analytics or the
  /// preferences.
  static void CheckNoSecretStands(Driver& driver, const std::vector<std::string>& log) {
    std::vector<std::string> secrets;
    for (const auto& [name, secret] : driver.fakes.secrets.values) secrets.push_back(secret);
    if (core::NewFolder::Instance) secrets.push_back(core::NewFolder::Instance->CurrentUser.password);
    std::vector<std::string> written = log;
    for (const auto& [key, value] : driver.fakes.preferences.values) written.push_back(value);
    for (const platform::ErrorEvent& event : driver.fakes.analytics.errors) {
      written.push_back(event.text);
      for (const auto& [field, value] : event.fields) written.push_back(value);
    }
    for (const platform::DesignEvent& event : driver.fakes.analytics.events) written.push_back(event.name);
    for (const std::string& secret : secrets) {
      // Short texts would turn up by chance.
      if (secret.size() < 8) continue;
      for (const std::string& text : written) {
        if (text.find(secret) != std::string::npos)
          throw std::runtime_error("A secret stands in what the game wrote: " + text.substr(0, 200));
      }
    }
  }

  /// Game seconds since the run began, over every launch.
  double Now(Driver& driver) const { return played_ + driver.world().RealTime(); }

  const MonkeyOptions& options_;
  MonkeyReport& report_;
  engine::Random random_;
  bool in_match_ = false;
  double played_ = 0;
};

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
  MonkeyReport report;
  Monkey monkey(options, report);
  try {
    // Half the minutes for each, in seconds: 10 minutes give 300 + 300. A failure in the first
    // half leaves out the second.
    monkey.Play(false, options.minutes * 30);
    monkey.Play(true, options.minutes * 30);
  } catch (const std::exception& failure) {
    report.failure = failure.what();
  }
  return report;
}

std::string MonkeyReport::Json(std::uint64_t seed) const {
  // Doubled braces stand for single ones, and the failure goes through the JSON writer, so that
  // quotes in its text cannot break the line.
  return fmt::format(
      R"({{"seed":{},"game_seconds":{:.0f},"actions":{},"fault_spells":{},"refresh_expiries":{},)"
      R"("way_checks":{},"matches_entered":{},"launches":{},"log_lines":{},"logged_errors":{},)"
      R"("failure":{}}})",
      seed, game_seconds, actions, fault_spells, refresh_expiries, way_checks, matches_entered, launches,
      log_lines, logged_errors, engine::json::Write(failure));
}

void AddMonkeyCommand(CLI::App& program, int& exit_code) {
  const auto options = std::make_shared<MonkeyOptions>();
  CLI::App& command = *program.add_subcommand("monkey", "Plays at random through the whole game");
  command.add_option("--seed", options->seed, "One seed gives one run");
  command.add_option("--minutes", options->minutes, "Game minutes")->check(CLI::PositiveNumber);
  command.add_flag("--faults", options->faults, "The backend misbehaves in spells");
  command.add_flag("--trace", options->trace, "Prints what it taps");
  command.callback([options, &exit_code] {
    // First, so that a crash still tells which run to repeat.
    std::cerr << "monkey seed " << options->seed << std::endl;
    // A failure of the play comes back in the report, so the JSON is printed either way and the
    // exit code tells the two apart.
    const MonkeyReport report = RunMonkey(*options);
    fmt::print("{}\n", report.Json(options->seed));
    exit_code = report.failure.empty() ? 0 : 1;
  });
}

}  // namespace drive
