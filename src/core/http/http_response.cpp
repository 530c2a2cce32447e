/*
 * Runs a step and turns a JSON error into an analytics failure and a false result; exceptions of
 * other types pass through to the caller.
 */
#include "core/http/http_response.h"

#include "core/services/game_analytics_handler.h"

namespace core {

bool ReportingFaults(std::string_view where, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const engine::json::Error& fault) {
    GameAnalyticsHandler::SendFailure(fault.what(), where);
    return false;
  }
}

}  // namespace core
