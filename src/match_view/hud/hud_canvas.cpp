#include "match_view/hud/hud_canvas.h"

#include "core/http/new_folder.h"
#include "engine/scene/node.h"
#include "match/game/game_handler.h"
#include "match_view/controls/critical_shoot.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/controls/hud_power_bar.h"
#include "match_view/hud/boards.h"
#include "match_view/hud/diagnostics.h"
#include "match_view/hud/fade_ui.h"
#include "match_view/hud/guide_gameplay.h"
#include "match_view/hud/hud_control.h"
#include "match_view/hud/scoreboard_ui.h"
#include "match_view/hud/text_motive_ui.h"
#include "match_view/match_end/match_end_ui.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "shell/controller/menu_canvas.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/popups/msg_box.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

using Elements = std::vector<Element>;

// Fourteen on court and a few to spare; more are copied when needed.
constexpr int kLabels = 16;
constexpr float kBallMarkerSide = 46;
/// The line-ups' caption stands clear of the players' heads.
constexpr float kIntroTop = 40;

/// The match's panels, layer by layer from the back.
struct HudLayers {
  HUDControl& hud;
  match::Presentation& view;

  Element Labels() const {
    Element pool = Layer("PlayerTopHeads").Hidden();
    for (int i = 0; i < kLabels; ++i)
      pool = pool.Children(Widget<CriticalShoot>().Bind(hud.PlayerTopHeadCollections));
    return pool;
  }

  /// Covers the screen while a rewarded ad plays; its button brings the player back should the ad never
  /// report its end.
  Element ResumeOverlay() const {
    engine::Node* const* overlay = &hud.ResumeButton;
    const Element message =
        Column(
            kGap, Icon("icon/film-strip-fill", 72), Caption(kHeading, "AdPlaying"),
            TextButton("Resume", kSecondary, "ResumeAfterAd", "icon/play-fill").Width(260).OnClick([overlay] {
              (*overlay)->SetActive(false);
            }))
            .Named("Message")
            .Padding({kWideGap, kWideGap})
            .Background(kPanel)
            .Anchor(kCenter);
    return Layer("ResumeButton", Panel(kShade).Named("Shade").Stretch().BlocksPointer(), message)
        .Hidden()
        .Bind(hud.ResumeButton);
  }

  // clang-format off
  /// What follows the players and the ball: overhead labels and the ball's marker.
  Elements World() const {
    return {
      Labels(),
      Picture("controls/Ring").Named("BallMarker").Size(kBallMarkerSide).Tint(kGold).CenterAt(kCenter).Hidden().Bind(hud.BallMarker),
    };
  }

  /// The scoreboard, the banners, the boards and notices between rallies.
  Elements Overlays() const {
    return {
      Widget<ScoreboardUI>().Bind(hud.Scoreboard),
      Row(0, Label(kBanner).Named("Text").Bind(hud.Intro)).Named("Intro").Padding({kWideGap, kSmallGap}).Background(kRibbon).Anchor(kTop, 0, -kIntroTop).Hidden(),
      Widget<TextMotiveUI>().Bind(hud.TextMotiveUI),
      // A verdict on the rally's last touch is still rising as the point's banner comes: it shows over it.
      Layer("Commentaries").Bind(hud.Commentary),
      Widget<PlayerStaticsUI>().Bind(hud.PlayerStatics),
      Widget<SubstitutionUI>().Bind(hud.SubstitutionUI),
      Widget<VideoCheckUI>().Bind(hud.VideoCheck),
    };
  }

  /// The touch buttons and the power bar.
  Elements Controls() const {
    return {
      Widget<HudPowerBar>().Bind(hud.HudPowerBar),
      Widget<HudButtonManager>().Bind(hud.HudButtonManager),
    };
  }

  /// The coach's strip and the tutorial's panels.
  Elements Coaching() const {
    return {
        Widget<GuideGameplay>().Bind(hud.GuideGameplay),
        Widget<TutorialAction>().Bind(hud.TutorialAction),
        Widget<TutorialHandUI>(std::string("LeftHand"), true),
        Widget<TutorialHandUI>(std::string("RightHand")),
        Widget<TutorialDialogBox>().Bind(hud.TutorialDialogBox),
        // Over the coach's shade: the lesson's title and count stay in the light while he speaks.
        TutorialPanels(view),
    };
  }

  /// The match-end screen and what it opens.
  Elements MatchEnd() const {
    return {
        Widget<MatchEndUI>().Bind(hud.MatchEnd),
        Widget<CollectionController>().Bind(hud.CollectionController),
    };
  }

  /// The fade, the skip button and the on-screen log, over everything.
  Elements Front() const {
    return {
      SkipButton().Hidden().OnClick(hud, &HUDControl::Skip).Bind(hud.SkipButtton),
      Widget<HUDLogger>().Bind(hud.HUDLogger),
      // A tester's label, on a backing of its own so that it reads over the crowd.
      Row(0, Label(kCaption).Named("Text").Tagged(kTechnicalTag).Bind(hud.topTxt))
          .Named("Difficulty")
          .Padding({kSmallGap, 4})
          .Background(kPill)
          .Anchor(kTopLeft, kMargin, -140),
      Element().Named("FPSShow").With<FPSShow>(),
      ResumeOverlay(),
      Widget<FadeUI>().Bind(hud.FadeUI),
      Widget<MsgBox>().Bind(hud.MsgBox),
    };
  }
  // clang-format on
};

void AttachOutlets(HUDControl& hud, match::Presentation& view) {
  view.HudButtonManager.Attach(*hud.HudButtonManager);
  view.HudPowerBar.Attach(*hud.HudPowerBar);
  view.FadeUI.Attach(*hud.FadeUI);
  view.TextMotiveUI.Attach(*hud.TextMotiveUI);
  view.ScoreboardUI.Attach(*hud.Scoreboard);
  view.GuideGameplay.Attach(*hud.GuideGameplay);
  view.SubstitutionUI.Attach(*hud.SubstitutionUI);
  hud.SubstitutionUI->Scoreboard = &hud.Scoreboard->node();
  view.VideoCheckUI.Attach(*hud.VideoCheck);
  view.PlayerStaticsUI.Attach(*hud.PlayerStatics);
}

/// The tutorial's hint hands point at the touch buttons.
void GiveHands(HudButtonManager& controls, engine::Node& canvas) {
  const auto hand = [&canvas](std::string_view name) {
    return canvas.FindDescendant(name)->Get<TutorialHandUI>();
  };
  controls.LeftHand = hand("LeftHand");
  controls.RightHand = hand("RightHand");
}

/// Every touch button stands in the bottom band, where a serving player's bar may come.
void KeepBarClear(HudPowerBar& bar, const HudButtonManager& controls) {
  bar.KeepClearOf.assign(controls.ExtraBtn.begin(), controls.ExtraBtn.end());
  for (const engine::Node* button : {controls.ActionlBtn, controls.ActionlBtn2, controls.ActionlBtn3})
    bar.KeepClearOf.push_back(button);
}

/// The lesson's step panel, which the match end hides, and the caption that the lessons write.
void BindStepPanel(HUDControl& hud, engine::Node& canvas) {
  auto* const step = canvas.GetInChildren<TutorialStepUI>();
  if (!step) return;
  hud.TutorialStepPanel = &step->node();
  if (auto* const lessons = canvas.GetInChildren<TutorialHandler>()) lessons->currentStepTxt = step->Text;
}

}  // namespace

void BuildHud(engine::Node& scene) {
  match::Presentation& view = scene.GetInChildren<match::GameHandler>()->View;
  engine::Node& root = scene.AddChild("HUD");
  const HudLayers layers{root.Add<HUDControl>(), view};
  view.HUDControl.Attach(layers.hud);

  engine::Node& canvas =
      CanvasRoot("HudCanvas", kHudCanvasOrder)
          .Children(Layer("World", layers.World()), Layer("Overlays", layers.Overlays()),
                    Layer("Controls", layers.Controls()), Layer("Coaching", layers.Coaching()),
                    Layer("MatchEnd", layers.MatchEnd()), Layer("Front", layers.Front()))
          .Build(root);
  HUDControl& hud = layers.hud;
  AttachOutlets(hud, view);
  GiveHands(*hud.HudButtonManager, canvas);
  KeepBarClear(*hud.HudPowerBar, *hud.HudButtonManager);
  BindStepPanel(hud, canvas);
  if (auto* fps = canvas.GetInChildren<FPSShow>()) view.FPSShow.Attach(*fps);
  const bool test_build = core::NewFolder::Instance && core::NewFolder::Instance->TEST;
  hud.HUDLogger->node().SetActive(test_build);
  hud.topTxt->node().Parent()->SetActive(test_build);
}

}  // namespace screens
