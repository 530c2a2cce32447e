/// All that is the same for every user.
#pragma once

#include <random>

#include "server/local_server.h"
#include "server/store/store.h"
#include "server/world/clock.h"
#include "server/world/config.h"
#include "server/world/random.h"
#include "server/world/rivals.h"
#include "server/world/roster.h"

namespace server {

// Members are built in the order they are declared, whatever the order of the initialisers: roster
// reads config, and rivals reads both, so config must stay above roster and roster above rivals.
struct World {
  explicit World(const Options& options)
      : test_mode(options.test_mode),
        harness(options.harness),
        config(options.config_dir),
        roster(config),
        rivals(config, roster),
        store(options.data_dir, !options.harness),
        random(options.seed ? *options.seed : std::random_device{}()) {}

  bool test_mode;
  bool harness;
  Config config;
  Roster roster;
  Rivals rivals;
  // Its second argument is false under the harness.
  Store store;
  Random random;
  Clock clock;
};

}  // namespace server
