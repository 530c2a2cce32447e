#include "match/game/game_data.h"

#include "engine/json/json.h"
#include "platform/device.h"

namespace match {

BOOST_DESCRIBE_STRUCT(TutorialTryClass, (), (srv, spk, pas, blk, time))

namespace {

constexpr char kTutorialTryKey[] = "TutorialTry";

struct WrittenTries : TutorialTryClass {
  int sum_ = 0;
};
BOOST_DESCRIBE_STRUCT(WrittenTries, (TutorialTryClass), (sum_))

std::int64_t DeviceSeconds() { return platform::CurrentDevice().info->UnixSeconds(); }

}  // namespace

void GameDataClass::Restart() { start_time_ = DeviceSeconds(); }

std::int64_t GameDataClass::GameTime() const { return DeviceSeconds() - start_time_; }

TutorialTryClass TutorialTryClass::Load() {
  const std::string saved = platform::Prefs().GetString(kTutorialTryKey);
  return engine::json::TryRead<TutorialTryClass>(saved).value_or(TutorialTryClass{});
}

void TutorialTryClass::Save() const { platform::Prefs().SetString(kTutorialTryKey, Text()); }

std::string TutorialTryClass::Text() const { return engine::json::Write(WrittenTries{*this, sum()}); }

int TutorialTryClass::GetTryCount(std::string_view step) const {
  const std::pair<std::string_view, int> lessons[] = {
      {"servise", srv}, {"spack", spk}, {"pass", pas}, {"block", blk}};
  for (const auto& [name, tries] : lessons) {
    if (step.find(name) != std::string_view::npos) return tries;
  }
  return 0;
}

}  // namespace match
