/*
 * Builds a small scene for each probe and registers it with the world under a prefixed name. A
 * builder creates the nodes, wires the probe's public fields by hand and, where the probe does not
 * act on its own, adds a starter component that presses its button once the scene runs. Names and
 * builders are two parallel arrays joined by index. The layout of the appearance preview is here
 * too, with its buttons bound to the preview's stepping methods.
 */
#include "devtools/probes/probe_scenes.h"

#include <algorithm>
#include <functional>

#include "devtools/fields.h"
#include "devtools/probes/check_task.h"
#include "devtools/probes/small_probes.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/model_instance.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/elements.h"
#include "shell/avatar/ui_player.h"
#include "shell/theme/parts.h"

namespace devtools {
using namespace ui;
using namespace theme;

namespace {

constexpr std::string_view kScenePrefix = "Probe:";
// Seen from the origin this lies at a heading of 45 degrees, so a node there that faces along z
// has a visible turn to make.
constexpr engine::Vec3 kTurnTarget{3, 0, 3};
constexpr float kAvatarWidth = 170;
constexpr float kAvatarHeight = 330;

/// Does once, when the scene has started, what a probe scene's button would do.
class ProbeStarter : public engine::Component {
 public:
  // Set right after the component is added, and needed by the time Start runs.
  std::function<void()> run;

 protected:
  void Start() override { engine::Call(run); }
};

void Starting(engine::Node& node, std::function<void()> run) {
  node.Add<ProbeStarter>().run = std::move(run);
}

engine::Node& Canvas(engine::Node& scene) { return CanvasRoot("ProbeCanvas", 0).Build(scene); }

// No starter is needed, because the component's own Start does the writing. It therefore also runs
// in the three other scenes that hold this component.
void BuildSerialization(engine::Node& scene) { scene.AddChild("CheckTask").Add<CheckTask>(); }

void BuildRequest(engine::Node& scene) {
  auto& task = scene.AddChild("CheckTask").Add<CheckTask>();
  // The lambda keeps a reference to the component, which sits on the same node as the starter that
  // calls it.
  Starting(task.node(), [&task] { task.SendRequest(); });
}

void BuildAssets(engine::Node& scene) {
  auto& task = scene.AddChild("CheckTask").Add<CheckTask>();
  engine::Node& cube = scene.AddChild("Cube");
  cube.Add<engine::MeshRenderer>(engine::Mesh::Quad());
  // The probe puts its texture on the first entry's mesh renderer, so the cube has to carry one
  // and be listed before the loads start.
  task.cubes.push_back(&cube);
  Starting(task.node(), [&task] { task.wit(); });
}

void BuildImage(engine::Node& scene) {
  auto& task = scene.AddChild("CheckTask").Add<CheckTask>();
  // Binding fills the probe's picture pointer while the canvas is built, which is before the
  // starter asks for the download.
  Picture().Named("sp").Size(400, 240).Anchor(kCenter).Bind(task.sp).Build(Canvas(scene));
  Starting(task.node(), [&task] { task.test(); });
}

void BuildAppearance(engine::Node& scene) { Widget<RNDCharacterGenerator>().Build(Canvas(scene)); }

void BuildJson(engine::Node& scene) {
  auto& parse = scene.AddChild("testJson").Add<testJson>();
  // The text must be in place before Start, which parses it once and does not look again.
  parse.txt = scene.world().assets().ReadText("data/probes/test.json");
}

void BuildRotate(engine::Node& scene) {
  engine::Node& target = scene.AddChild("Target");
  target.SetLocalPosition(kTurnTarget);
  auto& turner = scene.AddChild("testM").Add<testM>();
  turner.target = &target;
  Starting(scene.AddChild("Starter"), [&turner] { turner.rotate(engine::Vec3(0)); });
}

void BuildCrowd(engine::Node& scene) {
  engine::Node& tile = scene.AddChild("Spectator");
  tile.Add<engine::MeshRenderer>(engine::Mesh::Quad());
  // The animator goes on the same node as the probe, since the probe looks for it there when no
  // pointer was assigned.
  tile.Add<screens::AnimTile2D>(4, 2);
  auto& probe = tile.Add<testAnim2D>();
  probe.texture = {.texture = scene.world().assets().FindTexture("Crowd")};
  probe.clips = {{.FrameCount = 4, .ClipIndex = 0}, {.ForIdle = true, .FrameCount = 4, .ClipIndex = 1}};
}

using Builder = void (*)(engine::Node&);
// The order must follow kProbeNames, as entry i is registered under name i. The shared size makes
// an extra builder a compile error, but a name added without a builder leaves a null pointer here.
constexpr std::array<Builder, kProbeNames.size()> kBuilders = {
    BuildSerialization, BuildRequest, BuildAssets, BuildImage,
    BuildAppearance,    BuildJson,    BuildRotate, BuildCrowd};

}  // namespace

// "assets" gives "Probe:assets", while "Assets" is unknown and gives an empty string: the
// comparison is exact.
std::string ProbeScene(std::string_view name) {
  return std::ranges::find(kProbeNames, name) == kProbeNames.end()
             ? ""
             : std::string(kScenePrefix) + std::string(name);
}

void RegisterProbes(engine::World& world) {
  for (std::size_t i = 0; i < kProbeNames.size(); ++i)
    world.RegisterScene(ProbeScene(kProbeNames[i]), kBuilders[i]);
}

Element Layout(RNDCharacterGenerator& preview) {
  Element avatars = Line(kSmallGap);
  // The loop variable is a reference to the array slot itself, so that binding stores each avatar
  // in the preview and not in a local copy.
  for (screens::UIPlayer*& avatar : preview.allp)
    avatars = avatars.Children(Widget<screens::UIPlayer>().Size(kAvatarWidth, kAvatarHeight).Bind(avatar));
  // One name makes three: "Hair" labels the text, with "HairDown" and "HairUp" as its buttons. The
  // click handlers copy the method pointer, because the stepper's parameters are gone by the time
  // a button is pressed; the preview must outlive the buttons.
  const auto stepper = [&preview](std::string name, ui::Text*& shown,
                                  void (RNDCharacterGenerator::*change)(int)) {
    return Line(
        kSmallGap,
        ToolButton(name + "Down", kSecondary, "<", 60).OnClick([&preview, change] { (preview.*change)(-1); }),
        Label(kBodyStrong).Named(name).Width(120).Bind(shown),
        ToolButton(name + "Up", kSecondary, ">", 60).OnClick([&preview, change] { (preview.*change)(1); }));
  };
  return Column(kGap, avatars,
                Line(kWideGap, stepper("Hair", preview.hirename, &RNDCharacterGenerator::ChangeH),
                     stepper("Beard", preview.breadname, &RNDCharacterGenerator::ChangeB),
                     stepper("Eyebrow", preview.Ename, &RNDCharacterGenerator::ChangeE),
                     stepper("HairColor", preview.HireColor, &RNDCharacterGenerator::ChaneHairColor)))
      .Named("RNDCharacterGenerator")
      .Tagged(screens::kTechnicalTag)
      .Anchor(kCenter);
}

}  // namespace devtools
