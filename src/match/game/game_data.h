/// How long a match has lasted, and how many tries the tutorial's lessons have taken.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/record.h"

namespace match {

class GameDataClass {
 public:
  void Restart();
  /// Seconds of the device's clock since `Restart`.
  std::int64_t GameTime() const;

 private:
  std::int64_t start_time_ = 0;
};

/// Kept in the preference "TutorialTry", over all tutorial matches.
struct TutorialTryClass {
  /// All zeros when nothing readable is saved, or when it holds a count that no player could have made.
  static TutorialTryClass Load();
  void Save() const;

  int sum() const { return srv + spk + pas + blk; }
  /// The tries of the lesson that `step` names, or 0.
  int GetTryCount(std::string_view step) const;
  /// The JSON text, which also carries "sum".
  std::string Text() const;

  int srv = 0;
  int spk = 0;
  int pas = 0;
  int blk = 0;
  /// Seconds.
  std::int64_t time = 0;
};

}  // namespace match
