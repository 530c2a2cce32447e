/*
 * Turns bad input into exceptions that already carry their answer. The readers of Fields check
 * presence, type and range in that order and throw a Refusal naming the key, so an endpoint can
 * use what they return without checking those again. A Refusal keeps its JSON body as the text of
 * the exception and its status beside it, from which ToReply builds the reply.
 */
#include "server/api/call.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace server {
namespace {

[[noreturn]] void RefuseField(const char* key) { throw Refusal(std::string("invalid_field: ") + key); }

}  // namespace

Refusal::Refusal(int status, const Json& body) : std::runtime_error(body.dump()), status_(status) {}

Refusal::Refusal(const std::string& error, int status) : Refusal(status, Json{{"error", error}}) {}

Refusal Refusal::OfField(const std::string& field, const std::string& message) {
  return {kBadRequest, Json{{field, Json::array({message})}}};
}

Refusal Refusal::Unauthorized(const std::string& code) {
  return {kUnauthorized, Json{{"detail", "Not authorised."}, {"code", code}, {"messages", Json::array()}}};
}

bool Fields::Has(const char* key) const { return json_.contains(key) && !json_.at(key).is_null(); }

std::string Fields::Text(const char* key, std::size_t max_letters) const {
  if (!Has(key) || !json_.at(key).is_string()) RefuseField(key);
  std::string text = json_.at(key);
  // The limit counts letters, not bytes, so 256 two-byte letters still pass. A zero byte inside
  // the text is refused at any length.
  if (LetterCount(text) > max_letters || text.find('\0') != std::string::npos) RefuseField(key);
  return text;
}

std::string Fields::TextOrEmpty(const char* key, std::size_t max_letters) const {
  // Only an absent or null field gives the empty text; a number here is still refused by Text.
  return Has(key) ? Text(key, max_letters) : "";
}

int Fields::Int(const char* key, int low, int high) const {
  if (!Has(key) || !json_.at(key).is_number_integer()) RefuseField(key);
  // Compared as a double, because a JSON integer such as 5000000000 does not fit an int; it is
  // refused by the range before the cast.
  const double value = json_.at(key);
  if (value < low || value > high) RefuseField(key);
  return static_cast<int>(value);
}

int Fields::IntOr(const char* key, int absent, int low, int high) const {
  // The value for an absent field is returned as it is, without being held to low and high.
  return Has(key) ? Int(key, low, high) : absent;
}

bool Fields::Flag(const char* key) const {
  if (!Has(key)) return false;
  if (!json_.at(key).is_boolean()) RefuseField(key);
  return json_.at(key);
}

Fields Fields::Object(const char* key) const {
  if (!Has(key) || !json_.at(key).is_object()) RefuseField(key);
  // The result refers into this object's JSON tree and must not outlive it.
  return Fields(json_.at(key));
}

std::size_t LetterCount(const std::string& utf8) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, and only C3 is
  // counted.
  const auto starts_letter = [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; };
  return static_cast<std::size_t>(std::ranges::count_if(utf8, starts_letter));
}

}  // namespace server
