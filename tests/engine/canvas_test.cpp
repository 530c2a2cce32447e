#include "engine/ui/canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/elements.h"
#include "engine/ui/graphics/text.h"
#include "tests/support/test_world.h"

namespace ui {
namespace {

using engine::Bounds;
using engine::Key;
using engine::Node;
using engine::Vec2;
using Type = engine::InputEvent::Type;

struct Tile : engine::Component {
  Text* caption = nullptr;
};

Element Layout(Tile& tile) { return Group("Tile", Label({}).Bind(tile.caption)).Size(100); }

struct CanvasTest : testing::Test {
  Node& Show(const Element& element) {
    Node& shown = element.Build(canvas);
    Run(0.02f);
    return shown;
  }

  void Run(float seconds) {
    for (float passed = 0.01f; passed < seconds; passed += 0.02f) {
      world.Tick(0.02f);
      canvases.LayOut();
    }
  }

  void Send(engine::InputEvent event) {
    world.input().Push(std::move(event));
    Run(0.02f);
  }

  void Tap(Vec2 point) {
    Send({Type::PointerDown, 0, point});
    Send({Type::PointerUp, 0, point});
  }

  test::TestWorld world;
  Canvases canvases{world};
  Node& canvas = CanvasRoot("Canvas", 0).Build(world.root());
  int clicks = 0;
  engine::Action count = [this] { ++clicks; };
};

TEST_F(CanvasTest, ARowRunsFromTheRightAndFollowsTheScreen) {
  Node& row = Show(Row(10, Element().Size(100), Element().Size(50).Hidden(), Element().FillWidth().Height(20),
                       Element().Size(40))
                       .Padding(20)
                       .Anchor(kTop)
                       .StretchWidth());
  EXPECT_EQ(row.Child(0).CanvasBounds(), (Bounds{{520, 240}, {620, 340}}));
  EXPECT_EQ(row.Child(2).CanvasBounds(), (Bounds{{-570, 280}, {510, 300}}));

  world.screen().pixels = {2400, 1080};
  Run(0.02f);
  EXPECT_EQ(row.Child(0).CanvasBounds().max.x, 780);
  EXPECT_EQ(row.Child(3).CanvasBounds().min.x, -780);
}

TEST_F(CanvasTest, ALayoutLeavesAMovedChildAloneUntilItsPlaceChanges) {
  Node& grid = Show(Grid({100, 50}, {10, 10}, 2).Children(Element(), Element(), Element()));
  EXPECT_EQ(grid.Size(), Vec2(210, 120));
  Node& last = grid.Child(2);
  last.SetLocalX(500);
  Run(0.1f);
  EXPECT_EQ(last.LocalPosition().x, 500);
  grid.Child(0).SetActive(false);
  Run(0.02f);
  // One row of 50 in a grid of 60, the spacing beneath it.
  EXPECT_EQ(last.LocalPosition(), engine::Vec3(-55, 5, 0));
}

// A grid is as tall as its rows, each with the spacing beneath it, the last row's too.
TEST_F(CanvasTest, AGridsHeightCountsTheSpacingBelowEachRow) {
  struct Case {
    int cells;
    float height;
  };
  for (const Case c : {Case{0, 8}, Case{1, 68}, Case{3, 128}, Case{4, 128}, Case{5, 188}}) {
    std::vector<Element> cells(static_cast<std::size_t>(c.cells), Element());
    cells.push_back(Element().Hidden());
    Node& grid = Show(Grid({100, 50}, {10, 10}, 2).Padding({0, 4}).Children(cells));
    EXPECT_EQ(grid.Size().y, c.height) << c.cells << " cells";
    grid.Destroy();
  }
}

TEST_F(CanvasTest, TextWrapsThenShrinksThenOverflows) {
  const std::string words = "یک دو سه چهار پنج شش هفت هشت";
  Node& column = Show(Column(0, Paragraph({}).Says(words), Label({}).Says(words)).Width(280));
  EXPECT_EQ(column.Child(0).Size(), Vec2(280, 72));
  const Text& line = *column.Child(1).Get<Text>();
  EXPECT_GT(line.NaturalLength(0), 280);
  EXPECT_FALSE(line.Overflows());
  column.SetWidth(100);
  Run(0.02f);
  EXPECT_TRUE(line.Overflows());
}

TEST_F(CanvasTest, ACloneBindsItsOwnFieldsAndNotItsOriginals) {
  std::vector<Tile*> tiles;
  Show(Row(0, Widget<Tile>().Bind(tiles)));
  Resize(tiles, 3);
  Resize(tiles, 2);
  ASSERT_EQ(tiles.size(), 3);
  EXPECT_TRUE(tiles[1]->caption->node().IsInside(tiles[1]->node()));
  EXPECT_TRUE(tiles[1]->ActiveSelf());
  EXPECT_FALSE(tiles[2]->ActiveSelf());
}

TEST_F(CanvasTest, ATapReachesOnlyWhatShowsOnTop) {
  Node& window = Show(Group("Window", Element().Size(400).OnClick(count)).Size(200).Clip());
  Tap({150, 0});
  EXPECT_EQ(clicks, 0);
  Tap({50, 0});
  EXPECT_EQ(clicks, 1);

  Send({Type::PointerDown, 0, {50, 0}});
  Node& shade = Show(Layer("Shade").BlocksPointer());
  Send({Type::PointerUp, 0, {50, 0}});
  EXPECT_EQ(clicks, 1);

  shade.Destroy();
  window.Child(0).Get<Button>()->on_click = [&] { window.Destroy(); };
  Tap({50, 0});
  EXPECT_EQ(canvas.ChildCount(), 0);
}

TEST_F(CanvasTest, ADragScrollsWithInertiaInsteadOfClicking) {
  Node& window =
      Show(Group("Window", ScrollColumn(Column(0, Element().Size(200, 1000).OnClick(count)))).Size(200));
  const ScrollView& view = *window.GetInChildren<ScrollView>();
  Send({Type::PointerDown, 0, {0, -90}});
  for (const float y : {-30.0f, 30.0f, 90.0f}) Send({Type::PointerMove, 0, {0, y}});
  Send({Type::PointerUp, 0, {0, 90}});
  const float released_at = view.Offset();
  Run(3);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(view.Offset(), released_at + 100);
  EXPECT_LE(view.Offset(), 800);
}

TEST_F(CanvasTest, AListSoftensOnlyTheEdgesBeyondWhichMoreOfItLies) {
  Node& window = Show(Group("Window", ScrollColumn(Column(0, Element().Size(200, 1000)))).Size(200, 400));
  ScrollView& view = *window.GetInChildren<ScrollView>();
  const Mask& mask = *view.node().Get<Mask>();
  const auto soft = [&](float offset) {
    view.SetOffset(offset);
    Run(0.02f);
    return std::pair{mask.soft_edges.top, mask.soft_edges.bottom};
  };
  // At its top only the foot fades; a little way down the top fades by as much as has gone; at the end only
  // the top does. No fade reaches further than a quarter of the window.
  const auto [top_at_start, foot_at_start] = soft(0);
  EXPECT_EQ(top_at_start, 0);
  EXPECT_GT(foot_at_start, 0);
  EXPECT_LE(foot_at_start, 100);
  EXPECT_FLOAT_EQ(soft(10).first, 10);
  const auto [top_at_end, foot_at_end] = soft(view.Range());
  EXPECT_EQ(top_at_end, foot_at_start);
  EXPECT_EQ(foot_at_end, 0);
  // Screens that bring a part to an edge keep it clear of the deepest fade.
  EXPECT_EQ(view.SoftEdge(), top_at_end);
  // A list that fits its window has no soft edge.
  Node& short_list = Show(Group("Short", ScrollColumn(Column(0, Element().Size(200, 100)))).Size(200, 400));
  Run(0.02f);
  const Insets& edges = short_list.GetInChildren<ScrollView>()->node().Get<Mask>()->soft_edges;
  EXPECT_EQ(edges.top + edges.bottom + edges.left + edges.right, 0);
}

TEST_F(CanvasTest, AListWithStopsComesToRestOnOneWithAHardStartEdge) {
  std::vector<Element> rows;
  for (int i = 0; i < 10; ++i) rows.push_back(Element().Size(200, 90));
  Node& window =
      Show(Group("Window", ScrollColumn(Column(10).Children(rows)).With<ScrollView>([](ScrollView& view) {
             view.snap = 100;
           })).Size(200, 250));
  ScrollView& view = *window.GetInChildren<ScrollView>();
  // 990 long in a window of 250: the range grows from 740 to a whole number of stops.
  EXPECT_FLOAT_EQ(view.Range(), 800);
  for (const float drag : {30.0f, 160.0f, 75.0f}) {
    SCOPED_TRACE(drag);
    Send({Type::PointerDown, 0, {0, 0}});
    for (int move = 1; move <= 6; ++move) Send({Type::PointerMove, 0, {0, drag * move / 6}});
    Send({Type::PointerUp, 0, {0, drag}});
    Run(3);
    EXPECT_FLOAT_EQ(std::fmod(view.Offset(), 100), 0) << view.Offset();
    EXPECT_EQ(view.node().Get<Mask>()->soft_edges.top, 0);
  }
  EXPECT_GT(view.Offset(), 0);
  // The fourth row, brought to the middle as near as the stops allow.
  EXPECT_FLOAT_EQ(view.OffsetOf(view.Content().Child(3)), 200);
  // A wheel notch moves on by a stop, however far apart they stand, and the list stays there.
  view.snap = 250;
  view.SetOffset(250);
  view.Scroll(-1);
  Run(1);
  EXPECT_FLOAT_EQ(view.Offset(), 500);
}

// Rows of different heights: the owner names the stops, and the list rests on them as on even ones.
TEST_F(CanvasTest, AListRestsOnTheStopsItsOwnerNames) {
  std::vector<Element> rows;
  for (const float height : {60, 140, 100, 180, 90, 200, 120}) rows.push_back(Element().Size(200, height));
  const std::vector<float> stops{0, 60, 200, 300, 480, 570, 770};
  Node& window = Show(
      Group("Window", ScrollColumn(Column(0).Children(rows)).With<ScrollView>([&stops](ScrollView& view) {
        view.stops = [&stops] { return stops; };
      })).Size(200, 250));
  ScrollView& view = *window.GetInChildren<ScrollView>();
  // 890 long in a window of 250: the range grows from 640 to the first stop past it.
  EXPECT_FLOAT_EQ(view.Range(), 770);
  for (const float drag : {30.0f, 160.0f, 75.0f, -120.0f}) {
    SCOPED_TRACE(drag);
    Send({Type::PointerDown, 0, {0, 0}});
    for (int move = 1; move <= 6; ++move) Send({Type::PointerMove, 0, {0, drag * move / 6}});
    Send({Type::PointerUp, 0, {0, drag}});
    Run(3);
    EXPECT_THAT(stops, testing::Contains(view.Offset()));
    EXPECT_EQ(view.node().Get<Mask>()->soft_edges.top, 0);
  }
  // The fourth row brought to the middle as near as the stops allow.
  EXPECT_FLOAT_EQ(view.OffsetOf(view.Content().Child(3)), 300);
}

TEST_F(CanvasTest, TwoFingersHoldTwoNamedButtons) {
  const auto named = [](const char* name) {
    return Element().Size(100).With<NamedButton>([name](NamedButton& button) { button.name = name; });
  };
  Show(Row(0, named("Fire1"), named("L")));
  Send({Type::PointerDown, 1, {50, 0}});
  Send({Type::PointerDown, 2, {-50, 0}});
  const engine::Input& input = world.input();
  EXPECT_TRUE(input.ButtonDown("L") && input.ButtonHeld("Fire1") && !input.ButtonDown("Fire1"));
  Send({Type::PointerUp, 1, {500, 0}});
  EXPECT_TRUE(input.ButtonUp("Fire1") && input.ButtonHeld("L"));
}

TEST_F(CanvasTest, AFieldEditsAtItsCaretAndMasksWhatItShows) {
  Node& node =
      Show(Group("Field", Label({}).Stretch().Children(Element()), Label({}), Label({})).Size(300, 60));
  auto& field = node.Add<InputField>();
  field.label = node.Child(0).Get<Text>();
  field.caret = &node.Child(0).Child(0);
  field.placeholder = node.Child(1).Get<Text>();
  field.filled_label = node.Child(2).Get<Text>();
  field.max_length = 5;

  Send({.type = Type::Text, .text = "unfocused"});
  Tap({0, 0});
  Send({.type = Type::Text, .text = "سلام\n"});
  Send({.type = Type::KeyDown, .key = Key::Right});
  Send({.type = Type::KeyDown, .key = Key::Backspace});
  Send({.type = Type::Text, .text = "ی😀"});
  EXPECT_EQ(field.GetText(), "سلیم");

  field.masked = true;
  field.SetText("abc");
  EXPECT_EQ(field.label->GetText(), "•••");
  // A filled field still says what it holds; an empty one says it with its placeholder.
  EXPECT_TRUE(field.filled_label->ActiveSelf() && !field.placeholder->ActiveSelf());
  field.SetText("");
  EXPECT_TRUE(!field.filled_label->ActiveSelf() && field.placeholder->ActiveSelf());
}

// The caret of a filled field stands where the next letter goes, clear of the last one: left of the closing
// mark of a Persian line, right of the last letter of a Latin one.
TEST_F(CanvasTest, AFieldsCaretStandsClearOfTheLastLetter) {
  for (const char* typed : {"بازی خوبی است!", "چرا؟", "Sara.Ahmadi"}) {
    Node& node =
        Show(Group("Field", Label({}).Stretch().Children(Element().Size(2, 30)), Label({})).Size(400, 60));
    auto& field = node.Add<InputField>();
    field.label = node.Child(0).Get<Text>();
    field.placeholder = node.Child(1).Get<Text>();
    field.label->SetLiteral(true);
    field.caret = &node.Child(0).Child(0);
    Tap({0, 0});
    field.SetText(typed);
    Run(0.02f);
    const float end = field.label->CaretPosition(engine::ToUtf16(typed).size()).x;
    const Bounds own = field.caret->LocalBounds();
    const Vec2 at(field.caret->LocalPosition());
    const Bounds caret{at + own.min, at + own.max};
    if (field.label->RightToLeft()) {
      EXPECT_LT(caret.max.x, end) << typed;
    } else {
      EXPECT_GT(caret.min.x, end) << typed;
    }
    node.Destroy();
  }
}

}  // namespace
}  // namespace ui
