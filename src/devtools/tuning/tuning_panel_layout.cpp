/*
 * Builds the element trees of the two tester windows, match tuning and shot physics. A Layout
 * overload describes the subtree of one component and binds the controls in it to that component's
 * fields. Larger layouts nest smaller ones through Widget, whose arguments match the extra
 * parameters of the nested overload, such as a side's title or an outcome. Some overloads also
 * write a field of their component, which tells it what part of the match it edits. Both trees are
 * wrapped by Window, which starts hidden.
 */
#include "devtools/fields.h"
#include "devtools/tuning/shot_panel.h"
#include "devtools/tuning/tuning_panel.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/elements.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"

namespace devtools {
using namespace ui;
using namespace theme;
using namespace screens;
using match::Algorithm;

namespace {

// Built for each side whatever the match holds; a seventh player would have no row and keep its
// values.
constexpr int kRowsASide = 6;
/// One more than the shipped table has, so that a longer table still fits on the screen.
constexpr int kShotRows = 16;
// Fixed sizes have to add up within the window: a weights row takes 180 + 5 * 112 = 740 of these
// 1180 before gaps and padding.
constexpr float kPanelWidth = 1180;
constexpr float kPanelHeight = 640;
constexpr float kShotPanelWidth = 760;
constexpr float kNameWidth = 180;
constexpr float kNumberWidth = 100;
constexpr float kWeightWidth = 112;
constexpr float kRarityWidth = 54;
constexpr float kLevelWidth = 150;
constexpr float kTargetWidth = 76;
constexpr float kRowHeight = 52;

const std::vector<std::string> kRarities = {"None", "Rki", "Pro", "Str"};
const std::vector<std::string> kLevels = {"Noob", "Easy", "Normall", "Hard", "Pro"};
const std::vector<std::string> kTargets = {"Win", "Loss"};
// The order here is the order of the rows, and an outcome left out gets no row to edit.
constexpr std::array kReceiveResults = {Algorithm::Result::RSV_Bad, Algorithm::Result::RSV_Good,
                                        Algorithm::Result::RSV_No, Algorithm::Result::RSV_ToOppCourt,
                                        Algorithm::Result::RSV_ForOther};
constexpr std::array kBlockResults = {Algorithm::Result::BLK_Front_Inside, Algorithm::Result::BLK_Center,
                                      Algorithm::Result::BLK_OwnCourt, Algorithm::Result::BLK_No,
                                      Algorithm::Result::BLK_Front_Out};
// Entry i names both the column header and the field at values[i] of an outcome's row, so the
// order must match that array and there must be a name for each of its five entries.
constexpr std::array kComparisonNames = {"muchMore", "more", "equal", "less", "muchLess"};

Element Heading(const std::string& text) { return Words(kSubheading, text).Align(TextAlign::Left); }

Element Section(std::string name, const std::string& title, const Element& body) {
  return Column(kSmallGap, Line(0, Heading(title), Spacer()).FillWidth(), body)
      .Named(std::move(name))
      .Padding(kGap)
      .FillWidth()
      .Background(kWell);
}

/// The title, and the buttons at the far end.
Element TopBar(const std::string& title, const Element& buttons) {
  return Line(kGap, Icon("icon/sliders-horizontal-fill", 40).Tint(kTurquoise), Words(kTitle, title), Spacer(),
              buttons)
      .FillWidth();
}

// The scrolling body takes what the bar leaves of kPanelHeight, so long lists stay inside the
// window and the button in the bar stays in reach.
Element Window(std::string name, float width, const Element& bar, const Element& body) {
  const Element window = Column(kGap, bar, Group("Body", ScrollColumn(body).Stretch()).Fill().Clip())
                             .Named("Window")
                             .Padding(kWideGap)
                             .Size(width, kPanelHeight)
                             .Background(kPanel)
                             .Anchor(kCenter);
  // The shade spans the layer and takes the pointer, so what lies beneath gets no clicks while the
  // window shows.
  return Layer(std::move(name), Panel(kShade).Named("Shade").Stretch().BlocksPointer(), window)
      .Tagged(screens::kTechnicalTag)
      .Hidden();
}

Element Labelled(const std::string& caption, const Element& control) {
  return Line(kSmallGap, Words(kCaption, caption), control);
}

// Difficulty, target and threshold belong to a nested component, while the toggles and the
// risky-shot field are bound straight to the panel.
Element MatchSection(TestGamePlayEditorPanel& panel) {
  const Element steering = Widget<RuntimeGameEditDiffifulty>().Bind(panel.runtimeGameEditDiffifulty);
  const Element options =
      Line(kWideGap,
           Labelled("Auto-play", Widget<screens::ToggleUI>().Named("AutoPlay").Bind(panel.AutoPlay)),
           Labelled("60 fps (else 90)", Widget<screens::ToggleUI>().Named("Fps60").Bind(panel.Fps60)),
           Labelled("Risky shot %", NumberField("riskyShoot", kNumberWidth).Bind(panel.riskyShoot)), Spacer())
          .FillWidth();
  return Section("Match", "Match", Column(kSmallGap, steering, options).FillWidth());
}

// Uses the same gap, name width and weight width as an outcome's row; change one side alone and
// the captions no longer stand over their fields.
Element WeightsHeader() {
  Element header = Line(kSmallGap, Words(kCaptionStrong, "Outcome").Width(kNameWidth).Align(TextAlign::Left));
  for (const char* name : kComparisonNames)
    header = header.Children(Words(kCaptionStrong, name).Width(kWeightWidth));
  return header.Children(Spacer()).FillWidth();
}

}  // namespace

Element Layout(RuntimeGameEditObject& row) {
  return Line(kSmallGap,
              Label(kBodyStrong).Named("Name").Width(kNameWidth).Align(TextAlign::Left).Bind(row.Name),
              NumberField("Level", kNumberWidth).Bind(row.Level),
              Widget<ChoiceUI>(kRarities, kRarityWidth).Named("Rarity").Bind(row.Rarity))
      .Named("Player")
      .Height(kRowHeight);
}

Element Layout(RuntimeGameEditTeam& team, const std::string& title) {
  Element rows = Column(4, Line(0, Heading(title), Spacer()).FillWidth());
  // Each pass binds into the same vector, so team1Lvl holds the six rows from top to bottom, and
  // the index of a row is the index of the player it shows.
  for (int i = 0; i < kRowsASide; ++i)
    rows = rows.Children(Widget<RuntimeGameEditObject>().Bind(team.team1Lvl));
  return rows;
}

Element Layout(RuntimeGameEditDiffifulty& steering) {
  return Line(kWideGap,
              Labelled(
                  "Difficulty",
                  Widget<ChoiceUI>(kLevels, kLevelWidth - 40).Named("difficulty").Bind(steering.difficulty)),
              Labelled("Target",
                       Widget<ChoiceUI>(kTargets, kTargetWidth).Named("target").Bind(steering.target)),
              Labelled("Threshold", NumberField("threshold", kNumberWidth).Bind(steering.threshold)),
              Spacer())
      .Named("RuntimeGameEditDiffifulty")
      .FillWidth();
}

Element Layout(RuntimeGameEditAlgorithmObj& row, Algorithm::Result result) {
  // Stored while the row is laid out, since init and applay are passed no outcome and need it to
  // know which weights are theirs.
  row.MyResult = result;
  Element line = Line(
      kSmallGap, Label(kBodyStrong).Named("Name").Width(kNameWidth).Align(TextAlign::Left).Bind(row.Name));
  for (std::size_t i = 0; i < row.values.size(); ++i)
    line = line.Children(NumberField(kComparisonNames[i], kWeightWidth).Bind(row.values[i]));
  return line.Children(Spacer()).Named(engine::EnumName(result)).FillWidth().Height(kRowHeight);
}

Element Layout(RuntimeGameEditAlgorithmPlane& plane, Algorithm::Situation situation) {
  // The same argument is stored on the plane and picks the list of outcomes below, so the two
  // cannot disagree.
  plane.Situation = situation;
  Element rows = Column(4, WeightsHeader());
  const auto add = [&](const auto& results) {
    for (const Algorithm::Result result : results)
      rows = rows.Children(Widget<RuntimeGameEditAlgorithmObj>(result).Bind(plane.AlgorithmObj));
  };
  // Anything but RSV gets the block outcomes, so a further situation would need a branch of its
  // own.
  situation == Algorithm::Situation::RSV ? add(kReceiveResults) : add(kBlockResults);
  return rows.FillWidth();
}

Element Layout(TestGamePlayEditorPanel& panel) {
  const Element teams = Line(
      kWideGap, Widget<RuntimeGameEditTeam>(std::string("Home side (A)")).Named("team1").Bind(panel.team1),
      Widget<RuntimeGameEditTeam>(std::string("Away side (B)")).Named("team2").Bind(panel.team2));
  const Element body = Column(kGap, MatchSection(panel), Section("Players", "Players on court", teams),
                              Section("Receive", "Receive weights",
                                      Widget<RuntimeGameEditAlgorithmPlane>(Algorithm::Situation::RSV)
                                          .Bind(panel.RSVruntimeGameEditAlgorithmPlane)),
                              Section("Block", "Block weights",
                                      Widget<RuntimeGameEditAlgorithmPlane>(Algorithm::Situation::BLK)
                                          .Bind(panel.BLKruntimeGameEditAlgorithmPlane)));
  const Element apply =
      ToolButton("Apply", kConfirm, "Apply", 200).OnClick(panel, &TestGamePlayEditorPanel::ApplayAndClose);
  return Window("TestGamePlayEditorPanel", kPanelWidth, TopBar("Match tuning", apply), body.FillWidth());
}

Element Layout(RuntimeGamePhysicEditObject& row) {
  return Line(kSmallGap,
              Label(kBodyStrong).Named("Name").Width(kNameWidth).Align(TextAlign::Left).Bind(row.Name),
              NumberField("V", kNumberWidth + 30).Bind(row.V),
              NumberField("A", kNumberWidth + 30).Bind(row.A),
              NumberField("G", kNumberWidth + 30).Bind(row.G), Spacer())
      .Named("Shot")
      .FillWidth()
      .Height(kRowHeight);
}

Element Layout(RuntimeGamePhysicEdit& panel) {
  Element rows =
      Column(4, Line(kSmallGap, Words(kCaptionStrong, "Shot").Width(kNameWidth).Align(TextAlign::Left),
                     Words(kCaptionStrong, "Speed V").Width(kNumberWidth + 30),
                     Words(kCaptionStrong, "Angle A").Width(kNumberWidth + 30),
                     Words(kCaptionStrong, "Gravity G").Width(kNumberWidth + 30), Spacer())
                    .FillWidth());
  // The number of rows is fixed here, whatever the length of the shot table: with 15 shots one row
  // is left over.
  for (int i = 0; i < kShotRows; ++i)
    rows = rows.Children(Widget<RuntimeGamePhysicEditObject>().Bind(panel.all));
  const Element apply =
      ToolButton("Apply", kConfirm, "Apply", 200).OnClick(panel, &RuntimeGamePhysicEdit::ApplayAndClose);
  return Window("RuntimeGamePhysicEdit", kShotPanelWidth, TopBar("Shot physics", apply), rows.FillWidth());
}

}  // namespace devtools
