/// The desktop's clock, identity, clipboard and browser.
#pragma once

#include "platform/device.h"

namespace platform {

/// Fills in `info`, `clipboard` and `urls`. Needs `device.files`, where the device's identifier is kept.
void AddSystemServices(Device& device, const std::string& app_version);

/// The link with blanks and non-ASCII bytes escaped; nothing unless it is a web or mail link. Links can come
/// from the server, and the desktop's opener would also run files and other programs' schemes.
std::optional<std::string> SafeLink(std::string_view url);

}  // namespace platform
