/// The fixture of tests that play the whole game. A logged error fails the test unless it clears it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace test {

/// A seasoned account with coins enough for any level-up.
inline server::AccountState RichVeteran() {
  server::AccountState state = server::AccountState::Veteran();
  state.coin = 100000;
  return state;
}

struct Journey : testing::Test {
  Journey() = default;
  /// On a screen of another shape, say.
  explicit Journey(const drive::Driver::Options& options) : game(options) {}

  void TearDown() override {
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }

  drive::Driver game;
};

}  // namespace test
