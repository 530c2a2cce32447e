/// Field converters for JSON whose shape varies or that may hold names this build does not know.
#pragma once

#include <map>

#include "engine/json/json.h"

namespace core {

/// A list of texts that may arrive as a single text.
struct StringOrListJsonConverter {
  using List = std::vector<std::string>;

  static List ReadJson(engine::json::Reader& reader, const engine::json::Value& value) {
    if (value.IsString()) return {value.AsString()};
    if (value.IsArray()) return engine::json::ReadAs<List>(reader, value);
    throw engine::json::Error("Unexpected token " + std::string(value.TokenName()) +
                              " when parsing List<string>");
  }
  static void WriteJson(engine::json::Writer& writer, const List& list) { WriteValue(writer, list); }
};

/// A map keyed by an enumeration; names outside it are dropped.
template <class TEnum, class TValue>
struct SafeDictionaryConverter {
  using Dictionary = std::map<TEnum, TValue>;

  static Dictionary ReadJson(engine::json::Reader& reader, const engine::json::Value& value) {
    Dictionary dictionary;
    if (value.IsNull()) return dictionary;
    reader.ForEachMember(value, [&](const std::string& name, const engine::json::Value& member) {
      const auto key = engine::ParseEnum<TEnum>(name);
      if (key) dictionary.insert_or_assign(*key, engine::json::ReadAs<TValue>(reader, member));
    });
    return dictionary;
  }
  static void WriteJson(engine::json::Writer& writer, const Dictionary& dictionary) {
    WriteValue(writer, dictionary);
  }
};

}  // namespace core
