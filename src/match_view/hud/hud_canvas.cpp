#include "match_view/hud/hud_canvas.h"

#include "engine/scene/node.h"
#include "match/game/game_handler.h"
#include "match_view/hud/hud_control.h"
#include "match_view/match_end/match_end_ui.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "shell/controller/menu_canvas.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;

namespace {

using Elements = std::vector<Element>;

/// The match's panels, layer by layer from the back.
struct HudLayers {
  HUDControl& hud;
  match::Presentation& view;

  // clang-format off
  /// What follows the players and the ball: overhead labels and the floating action sprites.
  Elements World() const {
    return {
    };
  }

  /// The scoreboard, the banners, the boards and notices between rallies.
  Elements Overlays() const {
    return {
    };
  }

  /// The touch buttons and the power bar.
  Elements Controls() const {
    return {
    };
  }

  /// The coach's strip and the tutorial's panels.
  Elements Coaching() const {
    return {
        TutorialPanels(view),
        Widget<TutorialAction>().Bind(hud.TutorialAction),
        Widget<TutorialDialogBox>().Bind(hud.TutorialDialogBox),
    };
  }

  /// The match-end screen and what it opens.
  Elements MatchEnd() const {
    return {
        Widget<MatchEndUI>().Bind(hud.MatchEnd),
    };
  }

  /// The fade, the skip button and the on-screen log, over everything.
  Elements Front() const {
    return {
    };
  }
  // clang-format on
};

}  // namespace

void BuildHud(engine::Node& scene) {
  match::Presentation& view = scene.GetInChildren<match::GameHandler>()->View;
  engine::Node& root = scene.AddChild("HUD");
  const HudLayers layers{root.Add<HUDControl>(), view};
  view.HUDControl.Attach(layers.hud);

  CanvasRoot("HudCanvas", kHudCanvasOrder)
      .Children(Layer("World", layers.World()), Layer("Overlays", layers.Overlays()),
                Layer("Controls", layers.Controls()), Layer("Coaching", layers.Coaching()),
                Layer("MatchEnd", layers.MatchEnd()), Layer("Front", layers.Front()))
      .Build(root);
}

}  // namespace screens
