/// What the passing of time does to an account. Nothing runs in the background: each request catches up
/// first.
#pragma once

#include "server/api/call.h"

namespace server {

void CatchUp(Session& session);

}  // namespace server
