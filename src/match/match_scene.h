/// Builds everything that a match is played with. What only shows it is added by the screens.
#pragma once

namespace engine {
class Node;
}

namespace match {

class GameHandler;

/// Fills the match scene's node: the court's colliders and anchors, the ball with its markers and effects,
/// both sides and the controller. The hall, the net's model, the cameras and the HUD are not among them;
/// add those afterwards, and attach them to the controller's `View` before the match is loaded.
GameHandler& BuildMatchScene(engine::Node& root);

}  // namespace match
