/// What the start-up asks of the screens it leads to. Each screen provides its part to the world when it
/// wakes; until one does, its default lets the start-up go straight on.
#pragma once

#include <string>

#include "core/http/status_code.h"
#include "core/upward.h"

namespace screens {

class AccountLinks {
 public:
  virtual ~AccountLinks() = default;
  virtual void ShowLoginPopup() {}
};

inline void OpenLoginPopup() { core::Use<AccountLinks>().ShowLoginPopup(); }

/// The member's name, such as "HTTP_500_InternalServerError", or the number when there is none.
std::string StatusName(core::StatusCode status);

/// "{status}-{body}" for the analytics error of a guest login the server refused, with the password and the
/// tokens masked.
std::string FailedGuestLoginReport(core::StatusCode status, const std::string& body);

}  // namespace screens
