/// Reads a point of the tuning files, written [x, y, z].
#pragma once

#include "engine/base/math.h"
#include "engine/json/json.h"

template <>
struct engine::json::Codec<engine::Vec3> {
  static void Read(Reader& reader, const Value& value, Vec3& point) {
    const auto xyz = ReadAs<std::array<float, 3>>(reader, value);
    point = {xyz[0], xyz[1], xyz[2]};
  }
  static void Write(Writer& writer, const Vec3& point) {
    WriteValue(writer, std::array{point.x, point.y, point.z});
  }
};
