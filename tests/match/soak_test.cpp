/*
 * Plays whole matches back to back and checks the report that Soak returns. The parameterized test
 * varies the frame rate, the user and the presence of the tables, and demands that no rally gets
 * stuck and no record is invalid. The last test compares digests to show that a run is repeatable.
 */
#include <gtest/gtest.h>

#include "tools/drive/soak.h"

namespace {

struct Case {
  const char* name;
  drive::SoakOptions options;
};

class ShortSoak : public testing::TestWithParam<Case> {};

TEST_P(ShortSoak, EveryRallyEndsInAPointAndEveryRecordIsValid) {
  const drive::SoakReport report = drive::Soak(GetParam().options);
  EXPECT_EQ(report.matches, GetParam().options.matches);
  EXPECT_EQ(report.stuck_rallies, 0);
  EXPECT_EQ(report.invalid, 0);
  // A set of twelve takes at least twelve points.
  EXPECT_GE(report.rallies, 12 * report.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, ShortSoak,
    testing::Values(Case{"Computers", {.matches = 4, .seed = 3}},
                    Case{"RandomUserAt90Fps", {.matches = 4, .seed = 15, .fps = 90, .random_user = true}},
                    Case{"RandomUserAt20Fps", {.matches = 4, .seed = 14, .fps = 20, .random_user = true}},
                    Case{"WithoutTables",
                         {.matches = 4, .seed = 5, .random_user = true, .with_tables = false}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Soak, OneSeedGivesOneDigest) {
  const drive::SoakOptions options{.matches = 1, .seed = 7, .random_user = true};
  EXPECT_EQ(drive::Soak(options).digest, drive::Soak(options).digest);
  // A different seed must change the digest, otherwise a constant would pass the check above.
  EXPECT_NE(drive::Soak(options).digest, drive::Soak({.matches = 1, .seed = 8, .random_user = true}).digest);
}

}  // namespace
