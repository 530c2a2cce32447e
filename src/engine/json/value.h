/// A parsed JSON value: read-only, cheap to copy, with members in document order.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

/// Its message names the place and the kind of fault but never quotes the text, which may hold a secret.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  /// JSON null.
  Value() = default;
  /// Throws `Error` unless the text is JSON.
  static Value Parse(std::string_view text);
  static std::optional<Value> TryParse(std::string_view text);

  bool IsNull() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsArray() const;
  bool IsObject() const;
  /// "Null", "Boolean", "Integer", "Float", "String", "StartArray" or "StartObject".
  std::string_view TokenName() const;

  /// Null when this is no object or lacks the member.
  Value operator[](std::string_view key) const;
  /// Empty unless this is an array, or an object.
  std::vector<Value> Items() const;
  std::vector<std::pair<std::string, Value>> Members() const;

  /// Scalars convert where nothing is lost (7, 7.0 and "7" are alike); anything else throws `Error`.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  std::string AsString() const;

  /// Compact JSON.
  std::string Text() const;
  [[noreturn]] void FailAs(std::string_view expected) const;

  bool operator==(const Value& other) const;

 private:
  explicit Value(std::shared_ptr<const nlohmann::ordered_json> node) : node_(std::move(node)) {}
  const nlohmann::ordered_json& Node() const;

  std::shared_ptr<const nlohmann::ordered_json> node_;
};

/// A text as a JSON string; throws `Error` unless it is UTF-8.
std::string Quote(std::string_view text);
/// The whole of a text as a decimal number.
std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace engine::json
