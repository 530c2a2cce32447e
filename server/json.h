/// The JSON tree in which the backend reads requests and writes answers.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace server {

using Json = nlohmann::json;

}  // namespace server
