/// Puts the core's scene objects into the menu scene.
#pragma once

namespace engine {
class Node;
}

namespace core {

/// Call it before anything that uses them is added, as roots wake in order. The world must have been given
/// a `platform::Device` and the `BuildSettings`.
void AddCoreServices(engine::Node& scene);

}  // namespace core
