/*
 * Builds a mailto link, escaping subject and body byte by byte so that "&" becomes "%26".
 */
#include "core/util/mail_link.h"

#include <fmt/format.h>

#include <cctype>
#include <string_view>

namespace core {
namespace {

bool Unreserved(unsigned char c) {
  return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // `isalnum` is undefined for negative values, which a signed char gives for UTF-8 bytes; "é"
    // becomes "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    encoded += Unreserved(byte) ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace

std::string MailLink(const std::string& address, const std::string& subject, const std::string& body) {
  return "mailto:" + address + "?subject=" + PercentEncoded(subject) + "&body=" + PercentEncoded(body);
}

}  // namespace core
