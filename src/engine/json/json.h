/// Reads and writes records (see record.h), and lists, maps, optionals and pointers of them, as JSON.
//
// The parser and the loops live in two source files, so a record costs only a small table to instantiate.
#pragma once

#include <array>
#include <boost/describe/members.hpp>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/json/record.h"
#include "engine/json/stream.h"

namespace engine::json {

/// Specialise it, with `Read(Reader&, const Value&, T&)` and `Write(Writer&, const T&)`, for a foreign type.
template <class T>
struct Codec;

/// Reads over `target`: members that the value lacks keep what they hold. Throws `Error`.
template <class T>
void ReadInto(Reader& reader, const Value& value, T& target) {
  Codec<T>::Read(reader, value, target);
}

template <class T>
T ReadAs(Reader& reader, const Value& value) {
  T result{};
  ReadInto(reader, value, result);
  return result;
}

template <class T>
void WriteValue(Writer& writer, const T& value) {
  Codec<T>::Write(writer, value);
}

/// Throws `Error` when the text is not JSON or has the wrong shape.
template <class T>
T Read(const Value& value, Options options = {}) {
  Reader reader(options);
  return ReadAs<T>(reader, value);
}
template <class T>
T Read(std::string_view text, Options options = {}) {
  return Read<T>(Value::Parse(text), options);
}

template <class T, class Source>
std::optional<T> TryRead(const Source& text_or_value, Options options = {}) {
  try {
    return Read<T>(text_or_value, options);
  } catch (const Error&) {
    return std::nullopt;
  }
}

/// Compact, in declared order, absent members left out, enumerations by name. Throws `Error`.
template <class T>
std::string Write(const T& value) {
  Writer writer;
  WriteValue(writer, value);
  return writer.Text();
}

namespace detail {

template <class T>
inline constexpr bool kNullable = false;
template <class T>
inline constexpr bool kNullable<std::optional<T>> = true;
template <class T>
inline constexpr bool kNullable<std::shared_ptr<T>> = true;

/// A map, or a vector of pairs where document order matters.
template <class T>
concept Dictionary =
    requires(T entries) { entries.begin()->second; } && requires { typename T::value_type::first_type; };

template <class Key>
Key ReadKey(const std::string& name) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return name;
  } else {
    return Read<Key>(Quote(name));
  }
}

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_enum_v<Key>) {
    return EnumName(key);
  } else if constexpr (std::is_integral_v<Key>) {
    return std::to_string(key);
  } else {
    return key;
  }
}

template <class T>
void ReadMember(Reader& reader, const Value& value, T& member) {
  if (value.IsNull() && reader.options().nulls == Nulls::KeepDefault) return;
  if constexpr (std::is_enum_v<T>) {
    // A newer server may know more members than this build does.
    if (!reader.Tolerant() && !reader.options().refuse_unknown) {
      member = TryRead<T>(value).value_or(ParseEnum<T>("None").value_or(kEnumMembers<T>.front().value));
      return;
    }
  } else if constexpr (std::is_class_v<T> && std::is_move_assignable_v<T>) {
    if (value.IsNull()) return void(member = T{});
  }
  ReadInto(reader, value, member);
}

template <auto Member, class Converter>
Converter FindConverter(const Convert<Member, Converter>*);
template <auto Member>
void FindConverter(const void*);
template <class List>
struct ConverterSet;
template <class... Converts>
struct ConverterSet<Converters<Converts...>> : Converts... {};

template <class Record, auto Member>
struct FieldCodec {
  static void Read(Reader& reader, const Value& value, void* record) {
    ReadMember(reader, value, static_cast<Record*>(record)->*Member);
  }
  static void Write(Writer& writer, std::string_view key, const void* record) {
    writer.Member(key, static_cast<const Record*>(record)->*Member);
  }
};

template <class Record, auto Member>
using ConverterOf =
    decltype(FindConverter<Member>(std::declval<ConverterSet<typename Record::JsonConverters>*>()));

template <class Record, auto Member>
  requires std::is_class_v<ConverterOf<Record, Member>>
struct FieldCodec<Record, Member> {
  static void Read(Reader& reader, const Value& value, void* record) {
    static_cast<Record*>(record)->*Member = ConverterOf<Record, Member>::ReadJson(reader, value);
  }
  static void Write(Writer& writer, std::string_view key, const void* record) {
    writer.Key(key);
    ConverterOf<Record, Member>::WriteJson(writer, static_cast<const Record*>(record)->*Member);
  }
};

constexpr std::string_view KeyOf(std::string_view name) {
  return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

template <class Record, template <class...> class List, class... Member>
std::span<const Field> MakeFields(List<Member...>) {
  static constexpr std::array<Field, sizeof...(Member)> kFields{
      Field{KeyOf(Member::name), &FieldCodec<Record, Member::pointer>::Read,
            &FieldCodec<Record, Member::pointer>::Write}...};
  return kFields;
}

template <class Record>
std::span<const Field> FieldsOf() {
  namespace describe = boost::describe;
  return MakeFields<Record>(
      describe::describe_members<Record, describe::mod_any_access | describe::mod_inherited>{});
}

}  // namespace detail

template <class T>
void Writer::Member(std::string_view key, const T& value) {
  if constexpr (detail::kNullable<T>) {
    if (!value) return;
  } else if constexpr (std::is_same_v<T, Value>) {
    if (value.IsNull()) return;
  }
  Key(key);
  WriteValue(*this, value);
}

template <class T>
struct Codec {
  static void Read(Reader& reader, const Value& value, T& record) {
    if constexpr (requires { record.ReadJson(reader, value); }) {
      record.ReadJson(reader, value);
    } else {
      Reader::ErrorHook hook = nullptr;
      if constexpr (requires { record.OnJsonError(std::string_view()); }) {
        hook = [](void* self, std::string_view member) { static_cast<T*>(self)->OnJsonError(member); };
      }
      reader.ReadRecord(value, detail::FieldsOf<T>(), &record, hook);
    }
    if constexpr (requires { record.OnJsonRead(); }) record.OnJsonRead();
  }
  static void Write(Writer& writer, const T& record) {
    if constexpr (requires { record.WriteJson(writer); }) {
      record.WriteJson(writer);
    } else {
      writer.WriteRecord(detail::FieldsOf<T>(), &record);
    }
  }
};

template <>
struct Codec<Value> {
  static void Read(Reader&, const Value& value, Value& target) { target = value; }
  static void Write(Writer& writer, const Value& value) { writer.Raw(value.Text()); }
};

template <>
struct Codec<bool> {
  static void Read(Reader&, const Value& value, bool& flag) { flag = value.AsBool(); }
  static void Write(Writer& writer, bool flag) { writer.Raw(flag ? "true" : "false"); }
};

template <>
struct Codec<std::string> {
  static void Read(Reader&, const Value& value, std::string& text) { text = value.AsString(); }
  static void Write(Writer& writer, const std::string& text) { writer.String(text); }
};

template <std::integral T>
struct Codec<T> {
  static void Read(Reader&, const Value& value, T& number) {
    const std::int64_t wide = value.AsInteger();
    if (!std::in_range<T>(wide)) value.FailAs("a number in range");
    number = static_cast<T>(wide);
  }
  static void Write(Writer& writer, T number) { writer.Raw(std::to_string(number)); }
};

template <std::floating_point T>
struct Codec<T> {
  static void Read(Reader&, const Value& value, T& number) {
    constexpr double kLargest = std::numeric_limits<T>::max();
    const double wide = value.AsNumber();
    if (wide > kLargest || wide < -kLargest) value.FailAs("a number in range");
    number = static_cast<T>(wide);
  }
  static void Write(Writer& writer, T number) { writer.Number(number); }
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(Reader&, const Value& value, T& target) {
    const std::string name = value.AsString();
    const auto number = ParseInteger(name);
    const std::optional<T> member = number ? EnumOfNumber<T>(*number) : ParseEnum<T>(name);
    if (!member) value.FailAs("a known name");
    target = *member;
  }
  static void Write(Writer& writer, T value) { writer.String(EnumName(value)); }
};

template <class T>
  requires detail::kNullable<T>
struct Codec<T> {
  using Held = std::remove_cvref_t<decltype(*std::declval<T>())>;

  static void Read(Reader& reader, const Value& value, T& target) {
    if (value.IsNull()) return target.reset();
    if constexpr (std::is_same_v<T, std::optional<Held>>) {
      target = ReadAs<Held>(reader, value);
    } else {
      auto held = std::make_shared<Held>();
      ReadInto(reader, value, *held);
      target = std::move(held);
    }
  }
  static void Write(Writer& writer, const T& value) { value ? WriteValue(writer, *value) : writer.Null(); }
};

/// A null among records, pointers or texts is dropped, so that nobody has to test each entry.
template <class T>
  requires(!detail::Dictionary<std::vector<T>>)
struct Codec<std::vector<T>> {
  static void Read(Reader& reader, const Value& value, std::vector<T>& list) {
    std::vector<T> items;
    reader.ForEachItem(value, [&](const Value& item) {
      if (!item.IsNull() || std::is_arithmetic_v<T>) items.push_back(ReadAs<T>(reader, item));
    });
    list = std::move(items);
  }
  static void Write(Writer& writer, const std::vector<T>& list) {
    writer.BeginArray();
    for (const T& item : list) WriteValue(writer, item);
    writer.EndArray();
  }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
  static void Read(Reader& reader, const Value& value, std::array<T, Size>& list) {
    auto items = ReadAs<std::vector<T>>(reader, value);
    if (items.size() != Size) value.FailAs("a list of " + std::to_string(Size));
    for (std::size_t i = 0; i < Size; ++i) list[i] = std::move(items[i]);
  }
  static void Write(Writer& writer, const std::array<T, Size>& list) {
    WriteValue(writer, std::vector<T>(list.begin(), list.end()));
  }
};

template <detail::Dictionary T>
struct Codec<T> {
  using Key = std::remove_const_t<typename T::value_type::first_type>;
  using Mapped = typename T::value_type::second_type;

  static void Read(Reader& reader, const Value& value, T& dictionary) {
    T entries;
    reader.ForEachMember(value, [&](const std::string& name, const Value& member) {
      if (member.IsNull()) return;
      entries.insert(entries.end(), {detail::ReadKey<Key>(name), ReadAs<Mapped>(reader, member)});
    });
    dictionary = std::move(entries);
  }
  static void Write(Writer& writer, const T& dictionary) {
    writer.BeginObject();
    for (const auto& [key, member] : dictionary) writer.Member(detail::KeyText(key), member);
    writer.EndObject();
  }
};

}  // namespace engine::json
