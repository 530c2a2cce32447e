/// Takes a request to its endpoint, inside one transaction.
#pragma once

#include "server/http/message.h"

namespace server {

struct World;

/// Never throws: a failure of the backend itself is a 500, and changes nothing.
Reply Answer(World& world, const Request& request);

}  // namespace server
