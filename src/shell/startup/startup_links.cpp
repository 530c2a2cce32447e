/*
 * Builds the texts that the start-up sends out: the analytics report of a failed guest login and
 * the ban notice's mail link. The report joins the status name to the answer's body, which is
 * rewritten with its secrets masked when it reads as JSON.
 */
#include "shell/startup/startup_links.h"
#include "core/util/mail_link.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/json/value.h"

namespace screens {

namespace {

constexpr std::string_view kMask = "\"***\"";
constexpr std::array kSecretKeys{"password", "access", "refresh", "token"};

// Matches a part of the key in either case: "refreshToken" is a secret, and so is "tokenCount".
bool IsSecret(std::string key) {
  // `unsigned char` because `std::tolower` is undefined for negative values, which bytes beyond
  // ASCII can give.
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(kSecretKeys,
                             [&](std::string_view secret) { return key.find(secret) != key.npos; });
}

// Writes the value again, going down through objects and arrays. A secret key hides its whole
// value, even an object: {"id":7,"token":{"a":1}} becomes {"id":7,"token":"***"}.
std::string Masked(const engine::json::Value& value) {
  if (value.IsObject()) {
    std::string text = "{";
    for (const auto& [key, member] : value.Members()) {
      // Longer than the opening bracket means that a member is already written, so a comma is due.
      if (text.size() > 1) text += ',';
      text += engine::json::Quote(key) + ':' + (IsSecret(key) ? std::string(kMask) : Masked(member));
    }
    return text + '}';
  }
  if (value.IsArray()) {
    std::string text = "[";
    for (const engine::json::Value& item : value.Items()) {
      if (text.size() > 1) text += ',';
      text += Masked(item);
    }
    return text + ']';
  }
  return value.Text();
}

}  // namespace

std::string StatusName(core::StatusCode status) {
#define VELMORA_STATUS_NAME(code, name) {core::StatusCode{code}, "HTTP_" #code "_" #name},
  static constexpr std::pair<core::StatusCode, std::string_view> kNames[] = {
      VELMORA_STATUS_CODES(VELMORA_STATUS_NAME)};
#undef VELMORA_STATUS_NAME
  for (const auto& [code, name] : kNames) {
    if (code == status) return std::string(name);
  }
  return std::to_string(static_cast<int>(status));
}

// An answer that is not JSON is an error page or a proxy's text, which holds no account.
std::string FailedGuestLoginReport(core::StatusCode status, const std::string& body) {
  const auto answer = engine::json::Value::TryParse(body);
  return fmt::format("{}-{}", StatusName(status), answer ? Masked(*answer) : body);
}

std::string SupportMailLink(const std::string& address, const std::string& username) {
  return core::MailLink(address, "Support Velmora Username: " + username, "پیام خودتون و وارد کنید");
}

}  // namespace screens
