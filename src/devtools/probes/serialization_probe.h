/// A record whose writing and reading run callbacks before and after, to see in which order they come.
#pragma once

#include <optional>
#include <string>

#include "engine/json/record.h"

namespace devtools {

class SerializationEventTestObject {
 public:
  int Member1 = 11;
  std::string Member2 = "Hello World!";
  /// Left out of the JSON text.
  std::string Member3 = "This is a nonserialized value";
  std::optional<std::string> Member4;

  void OnSerializingMethod();
  void OnSerializedMethod();
  void OnDeserializingMethod();
  void OnDeserializedMethod();
};
BOOST_DESCRIBE_STRUCT(SerializationEventTestObject, (), (Member1, Member2, Member4))

/// Indented JSON, with the callbacks around the writing; the object is cleared afterwards.
std::string WriteWithCallbacks(SerializationEventTestObject& object);
/// Reads `text` into `object`, with the callbacks around the reading. Throws on text that is not the record.
void ReadWithCallbacks(std::string_view text, SerializationEventTestObject& object);

/// Two spaces a level, one member a line.
std::string Indented(std::string_view compact_json);

}  // namespace devtools
