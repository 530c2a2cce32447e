/// Puts the data model into the menu scene.
#pragma once

namespace engine {
class Node;
}

namespace model {

/// Adds the static data and the profile to the menu scene, after the core's services.
void AddModelServices(engine::Node& root);

}  // namespace model
