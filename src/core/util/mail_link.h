/// A mail link whose subject and body cannot add fields of their own.
#pragma once

#include <string>

namespace core {

/// "mailto:" + address + "?subject=" + subject + "&body=" + body, the two texts percent-encoded.
std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);

}  // namespace core
