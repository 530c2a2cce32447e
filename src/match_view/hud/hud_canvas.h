/// Builds the match scene's screen layer.
#pragma once

namespace engine {
class Node;
}

namespace screens {

/// Call it after `match::BuildMatchScene`: it attaches each panel to the match's presentation outlets.
void BuildHud(engine::Node& scene);

}  // namespace screens
