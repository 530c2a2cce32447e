/*
 * Measures a match as the difference of two readings of the device's clock, and keeps the
 * tutorial's try counts as JSON in a preference. Text adds the sum for whoever reads the JSON,
 * while Load takes only the separate counts and checks them.
 */
#include "match/game/game_data.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/json/json.h"
#include "platform/device.h"

namespace match {

BOOST_DESCRIBE_STRUCT(TutorialTryClass, (), (srv, spk, pas, blk, time))

namespace {

constexpr char kTutorialTryKey[] = "TutorialTry";

// Used for writing only, so the sum never has to agree with the counts when they are read back.
struct WrittenTries : TutorialTryClass {
  int sum_ = 0;
};
BOOST_DESCRIBE_STRUCT(WrittenTries, (TutorialTryClass), (sum_))

// No player makes more tries than this; four counts below it, and the tries still to come, add up in an int.
constexpr int kMostTries = std::numeric_limits<int>::max() / 8;

// With a 32-bit int the limit is 268435455, so four counts at the limit add up to 1073741820, half
// of the range.
bool AreCounts(const TutorialTryClass& tries) {
  return std::ranges::all_of(std::array{tries.srv, tries.spk, tries.pas, tries.blk},
                             [](int count) { return count >= 0 && count <= kMostTries; });
}

std::int64_t DeviceSeconds() { return platform::CurrentDevice().info->UnixSeconds(); }

}  // namespace

void GameDataClass::Restart() { start_time_ = DeviceSeconds(); }

std::int64_t GameDataClass::GameTime() const { return DeviceSeconds() - start_time_; }

TutorialTryClass TutorialTryClass::Load() {
  const std::string saved = platform::Prefs().GetString(kTutorialTryKey);
  const std::optional<TutorialTryClass> read = engine::json::TryRead<TutorialTryClass>(saved);
  // One bad count discards the whole record, including the time.
  return read && AreCounts(*read) ? *read : TutorialTryClass{};
}

void TutorialTryClass::Save() const { platform::Prefs().SetString(kTutorialTryKey, Text()); }

std::string TutorialTryClass::Text() const { return engine::json::Write(WrittenTries{*this, sum()}); }

int TutorialTryClass::GetTryCount(std::string_view step) const {
  const std::pair<std::string_view, int> lessons[] = {
      {"servise", srv}, {"spack", spk}, {"pass", pas}, {"block", blk}};
  // The first name found within the step wins, in the order of the list.
  for (const auto& [name, tries] : lessons) {
    if (step.find(name) != std::string_view::npos) return tries;
  }
  return 0;
}

}  // namespace match
