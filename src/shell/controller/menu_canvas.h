/// Builds the menu scene's interface.
#pragma once

namespace engine {
class Node;
}

namespace screens {

/// The drawing order of the canvases. Popups stay during a match, over its HUD.
inline constexpr int kMenuCanvasOrder = 0;
inline constexpr int kHudCanvasOrder = 10;
inline constexpr int kPopupCanvasOrder = 20;

/// Adds `UiHandler`, `PopupHandler` and every screen, all hidden.
void BuildMenus(engine::Node& scene);

}  // namespace screens
