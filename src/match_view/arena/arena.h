/// Everything that surrounds the rally: hall, net, crowd, referee, mascot and cameras.
#pragma once

namespace engine {
class Node;
}

namespace screens {

/// Call it after `match::BuildMatchScene`, whose controller it attaches itself to.
void BuildArena(engine::Node& scene);

}  // namespace screens
