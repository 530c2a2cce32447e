/// Puts an account where weeks of play would, for tests and screenshots.
#pragma once

#include "server/api/call.h"
#include "server/local_server.h"

namespace server {

void Stage(Session& session, const AccountState& state);

}  // namespace server
