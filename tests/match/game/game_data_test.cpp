/*
 * Writes tutorial counts to the preferences as JSON and loads them back: one impossible count
 * resets the whole record, its time included, while a plausible record keeps its values.
 */
#include <gmock/gmock.h>

#include "match/game/game_data.h"
#include "tests/support/core_world.h"

namespace match {
namespace {

struct TutorialTries : testing::Test {
  static TutorialTryClass Read(const std::string& saved) {
    platform::Prefs().SetString("TutorialTry", saved);
    return TutorialTryClass::Load();
  }

  test::CoreWorld world;
};

// Such counts made the sum overflow, as the saved records' fuzzer showed under UBSan.
TEST_F(TutorialTries, ACountNoPlayerCouldHaveMadeStartsTheRecordAfresh) {
  for (const std::string saved :
       {R"({"srv":2147483647,"spk":1,"time":30})", R"({"srv":1,"blk":-1,"time":30})"}) {
    const TutorialTryClass read = Read(saved);
    EXPECT_EQ(std::tie(read.srv, read.spk, read.pas, read.blk, read.time), std::tuple(0, 0, 0, 0, 0))
        << saved;
    EXPECT_EQ(read.sum(), 0) << saved;
  }
  // A count of 1000 is still accepted. The sum is 1000 + 2 + 0 + 4 = 1006, so the time is not part
  // of it.
  const TutorialTryClass read = Read(R"({"srv":1000,"spk":2,"pas":0,"blk":4,"time":30})");
  EXPECT_EQ(read.sum(), 1006);
  EXPECT_EQ(read.time, 30);
}

}  // namespace
}  // namespace match
