#include "engine/json/value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json/enum_names.h"

namespace engine::json {
namespace {

using Tree = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;
constexpr double kLargestExactInteger = 9007199254740992.0;

// Copying and writing a tree recurse, so a hostile text could otherwise exhaust the stack.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    if (c == '\\') ++i;
    if (c == '"') in_string = !in_string;
    if (!in_string) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kMaxDepth;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

Value Value::Parse(std::string_view text) {
  if (NestsTooDeeply(text)) throw Error("JSON nested too deeply");
  try {
    return Value(std::make_shared<const Tree>(Tree::parse(text)));
  } catch (const Tree::parse_error& failure) {
    throw Error(fmt::format("not JSON at byte {}", failure.byte));
  } catch (const Tree::exception&) {
    throw Error("a number is out of range");
  }
}

std::optional<Value> Value::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

const Tree& Value::Node() const {
  static const Tree kNull;
  return node_ ? *node_ : kNull;
}

bool Value::IsNull() const { return Node().is_null(); }
bool Value::IsString() const { return Node().is_string(); }
bool Value::IsNumber() const { return Node().is_number(); }
bool Value::IsArray() const { return Node().is_array(); }
bool Value::IsObject() const { return Node().is_object(); }

std::string_view Value::TokenName() const {
  if (IsNumber()) return Node().is_number_float() ? "Float" : "Integer";
  if (IsString()) return "String";
  if (IsArray()) return "StartArray";
  if (IsObject()) return "StartObject";
  return IsNull() ? "Null" : "Boolean";
}

Value Value::operator[](std::string_view key) const {
  const auto found = Node().find(std::string(key));
  return found == Node().end() ? Value() : Value({node_, &*found});
}

std::vector<Value> Value::Items() const {
  std::vector<Value> items;
  if (!IsArray()) return items;
  for (const Tree& item : Node()) items.push_back(Value({node_, &item}));
  return items;
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
  std::vector<std::pair<std::string, Value>> members;
  if (!IsObject()) return members;
  for (const auto& [key, member] : Node().get_ref<const Tree::object_t&>()) {
    members.emplace_back(key, Value({node_, &member}));
  }
  return members;
}

bool Value::AsBool() const {
  if (Node().is_boolean()) return Node().get<bool>();
  if (IsNumber()) return AsNumber() != 0;
  if (IsString() && EqualsIgnoringCase(AsString(), "true")) return true;
  if (IsString() && EqualsIgnoringCase(AsString(), "false")) return false;
  FailAs("true or false");
}

std::int64_t Value::AsInteger() const {
  if (const auto exact = IsNumber() || IsString() ? ParseInteger(AsString()) : std::nullopt) return *exact;
  const double number = AsNumber();
  if (number != std::trunc(number) || std::abs(number) > kLargestExactInteger) FailAs("a whole number");
  return static_cast<std::int64_t>(number);
}

double Value::AsNumber() const {
  if (IsNumber()) return Node().get<double>();
  const auto number = IsString() ? ParseWhole<double>(AsString()) : std::nullopt;
  if (!number || !std::isfinite(*number)) FailAs("a number");
  return *number;
}

std::string Value::AsString() const {
  if (IsString()) return Node().get<std::string>();
  if (IsNull() || Node().is_structured()) FailAs("a text");
  return Text();
}

std::string Value::Text() const { return Node().dump(); }

void Value::FailAs(std::string_view expected) const {
  throw Error(fmt::format("expected {}, found {}", expected, TokenName()));
}

bool Value::operator==(const Value& other) const { return Node() == other.Node(); }

std::string Quote(std::string_view text) {
  try {
    return Tree(text).dump();
  } catch (const Tree::exception&) {
    throw Error("a text is not UTF-8");
  }
}

std::optional<std::int64_t> ParseInteger(std::string_view text) { return ParseWhole<std::int64_t>(text); }

}  // namespace engine::json
