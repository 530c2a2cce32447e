/*
 * Shows when serialisation callbacks run by changing a record's members around a write or a read
 * and logging each step. The callbacks are ordinary methods, called in a fixed order by the two
 * free functions rather than by the JSON library. Written text passes through a small formatter
 * that works on characters and parses nothing.
 */
#include "devtools/probes/serialization_probe.h"

#include "engine/base/log.h"
#include "engine/json/json.h"

namespace devtools {

void SerializationEventTestObject::OnSerializingMethod() {
  // Runs before the writing, so this text and not the member's default reaches the JSON.
  Member2 = "This value went into the data file during serialization.";
  engine::LogInfo("OnSerializingMethod");
}

void SerializationEventTestObject::OnSerializedMethod() {
  engine::LogInfo("OnSerializedMethod");
  // The text is already made at this point, so blanking the members shows in the object alone.
  Member1 = 0;
  Member2.clear();
  Member3.clear();
  Member4.reset();
}

void SerializationEventTestObject::OnDeserializingMethod() {
  Member3 = "This value was set during deserialization";
  engine::LogInfo("OnDeserializingMethod");
}

void SerializationEventTestObject::OnDeserializedMethod() {
  Member4 = "This value was set after deserialization.";
  engine::LogInfo("OnDeserializedMethod");
}

std::string WriteWithCallbacks(SerializationEventTestObject& object) {
  object.OnSerializingMethod();
  std::string text = Indented(engine::json::Write(object));
  object.OnSerializedMethod();
  return text;
}

void ReadWithCallbacks(std::string_view text, SerializationEventTestObject& object) {
  object.OnDeserializingMethod();
  // Reading goes into a separate record. If it throws, the target has changed in Member3 only.
  const auto read = engine::json::Read<SerializationEventTestObject>(text);
  // Member3 is no part of the text: it keeps what the callback gave it.
  object.Member1 = read.Member1;
  object.Member2 = read.Member2;
  object.Member4 = read.Member4;
  // Comes last and replaces the Member4 just copied from the text.
  object.OnDeserializedMethod();
}

// Expects balanced brackets, since the depth is used as a width. For example {"a":1} becomes three
// lines: the brace, a line indented by two with "a": 1, and the closing brace at depth 0.
std::string Indented(std::string_view compact_json) {
  std::string out;
  int depth = 0;
  bool in_string = false;
  const auto new_line = [&] { out += '\n' + std::string(static_cast<std::size_t>(depth) * 2, ' '); };
  for (std::size_t i = 0; i < compact_json.size(); ++i) {
    const char letter = compact_json[i];
    // The depth drops before the bracket is written, which lines it up with the line that opened
    // it.
    if (!in_string && (letter == '}' || letter == ']')) {
      --depth;
      new_line();
    }
    out += letter;
    if (in_string) {
      // An escaped character is copied together with its backslash, so \" does not end the string
      // and the brackets or commas after it stay untouched.
      if (letter == '\\' && i + 1 < compact_json.size()) out += compact_json[++i];
      in_string = letter != '"';
      continue;
    }
    switch (letter) {
      case '"': in_string = true; break;
      case '{':
      case '[':
        ++depth;
        new_line();
        break;
      case ',': new_line(); break;
      case ':': out += ' '; break;
      default: break;
    }
  }
  return out;
}

}  // namespace devtools
