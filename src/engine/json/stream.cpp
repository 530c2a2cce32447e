#include "engine/json/stream.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/json/enum_names.h"

namespace engine::json {
namespace {

const Field* FindField(std::span<const Field> fields, std::string_view key) {
  auto found = std::ranges::find(fields, key, &Field::key);
  if (found == fields.end()) {
    found = std::ranges::find_if(fields, [&](const Field& f) { return EqualsIgnoringCase(f.key, key); });
  }
  return found == fields.end() ? nullptr : &*found;
}

template <class Number>
std::string NumberText(Number number) {
  if (!std::isfinite(number)) throw Error("a number is not finite");
  return fmt::format("{}", number);
}

}  // namespace

void Reader::ReadRecord(const Value& value, std::span<const Field> fields, void* record, ErrorHook hook) {
  if (!value.IsObject()) value.FailAs("an object");
  Reader inner = *this;
  for (const auto& member : value.Members()) {
    const Field* field = FindField(fields, member.first);
    if (!field && options_.refuse_unknown) throw Error(fmt::format("unknown key \"{}\"", member.first));
    if (!field) continue;
    if (hook) inner.hook_ = [=] { hook(record, field->key); };
    inner.Attempt(field->key, [&] { field->read(inner, member.second, record); });
  }
}

void Reader::ForEachItem(const Value& array, const std::function<void(const Value&)>& read) {
  if (!array.IsArray()) array.FailAs("a list");
  int index = 0;
  for (const Value& item : array.Items()) Attempt(std::to_string(index++), [&] { read(item); });
}

void Reader::ForEachMember(const Value& object,
                           const std::function<void(const std::string&, const Value&)>& read) {
  if (!object.IsObject()) object.FailAs("an object");
  for (const auto& member : object.Members()) {
    Attempt(member.first, [&] { read(member.first, member.second); });
  }
}

void Reader::Attempt(std::string_view place, const std::function<void()>& read) {
  try {
    read();
  } catch (const Error& fault) {
    if (!Tolerant()) throw Error(fmt::format("{}: {}", place, fault.what()));
    if (hook_) hook_();
  }
}

void Writer::BeginObject() { Raw("{"); }
void Writer::BeginArray() { Raw("["); }
void Writer::Key(std::string_view key) { Raw(Quote(key) + ':'); }
void Writer::Number(float number) { Raw(NumberText(number)); }
void Writer::Number(double number) { Raw(NumberText(number)); }

void Writer::Raw(std::string_view json) {
  const bool follows_a_value =
      !text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':';
  if (follows_a_value) text_ += ',';
  text_ += json;
}

void Writer::WriteRecord(std::span<const Field> fields, const void* record) {
  BeginObject();
  for (const Field& field : fields) field.write(*this, field.key, record);
  EndObject();
}

}  // namespace engine::json
