/// A picture lying on the floor.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace match {

/// A new child of `parent`, `size` metres across. The picture floats just above that child.
engine::Node& AddFloorMark(engine::Node& parent, std::string name, std::string_view sprite, float size);

}  // namespace match
