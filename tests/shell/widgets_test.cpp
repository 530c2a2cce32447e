/*
 * Builds single widgets on a bare canvas, without launching the game, and checks when they raise
 * callbacks, how they clamp and fall back, and where their parts come to stand. A test spawns or
 * builds a widget, drives it through its own methods, and steps the world with Tick or Run where
 * an animation, a layout or a delayed event needs time. World and canvas are new for every test,
 * so a changed screen size, time scale or sound count does not carry over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "shell/catalogue/ui_option.h"
#include "shell/popups/tooltips.h"
#include "shell/theme/parts.h"
#include "shell/widgets/content_controller_ui.h"
#include "shell/widgets/dropdown_ui.h"
#include "shell/widgets/fix_aspect_ratio.h"
#include "shell/widgets/pointer_relays.h"
#include "shell/widgets/progress_bar_ui.h"
#include "shell/widgets/switches.h"
#include "shell/widgets/tabs.h"
#include "tests/support/core_world.h"

namespace screens {
namespace {

using namespace ui;

struct Widgets : testing::Test {
  // Must stay above canvas: members are initialised in order, and the canvas is built under this
  // world's root.
  test::CoreWorld world;
  engine::Node& canvas = CanvasRoot("Canvas", 0).Build(world.root());
};

TEST_F(Widgets, OnlyAClickRaisesATabsOrSwitchsCallback) {
  std::vector<int> raised;
  auto& tabs = Spawn<TabGroupUI>(canvas, Row(0, Tab("A", ""), Tab("B", ""), Tab("C", "")));
  auto& toggle = Spawn<ToggleUI>(canvas);
  tabs.Action = [&](int index) { raised.push_back(index); };
  // The sign tells the state the toggle had when it called back: 100 for on, -100 for off.
  toggle.Action = [&] { raised.push_back(toggle.Active ? 100 : -100); };

  // These three calls come from code and must raise nothing.
  tabs.Select(1);
  toggle.Init(true);
  tabs.ReOrder({"C", "Unknown"});
  // ReOrder put C first among the children and passed over the unknown name, but TabCollection
  // keeps its order: entry 2 is still C and raises 2. The toggle was set on above, so its click
  // turns it off and raises -100.
  tabs.TabCollection[2]->Click();
  toggle.Click();
  EXPECT_THAT(raised, testing::ElementsAre(2, -100));
  EXPECT_EQ(tabs.node().Child(0).Name(), "C");
  // One sound for each of the two clicks, none for the calls from code.
  EXPECT_EQ(world.fakes.audio.Count("Tab") + world.fakes.audio.Count("Toggle"), 2);
}

TEST_F(Widgets, ADropdownShowsExactlyItsOptions) {
  auto& dropdown = Spawn<DropdownUI>(canvas);
  dropdown.Init({"a", "b", "c", "d", "e"});
  // A shorter list after a longer one: the rows used for "d" and "e" must not show again when the
  // list opens.
  dropdown.Init({"x", "y", "z"});
  dropdown.ClickArrow();
  EXPECT_EQ(std::ranges::count_if(dropdown.Rows, &DropdownOptionUI::ActiveInHierarchy), 3);
  dropdown.Rows[1]->Click();
  EXPECT_EQ(dropdown.Option, "y");
  EXPECT_TRUE(dropdown.Rows[1]->Tick->ActiveSelf() && !dropdown.Rows[0]->Tick->ActiveSelf());
  EXPECT_FALSE(dropdown.Options->ActiveSelf());
}

TEST_F(Widgets, AProgressBarClampsAndSurvivesAnEmptyRange) {
  auto& bar = Spawn<ProgressBarUI>(canvas, ProgressBarUI::Look{.upgrade_bar = true});
  // 15 in a range of 10 is held at a full bar.
  bar.SetAmount(0, 10, 15);
  EXPECT_EQ(bar.FillAmount->fill, 1);
  // From 0 to 0 there is no width to divide by, and the bar stays empty.
  bar.SetAmount(0, 0, 3);
  EXPECT_EQ(bar.FillAmount->fill, 0);

  // With the clock stopped the text is still written at once and the fill still moves, from 0 to 4
  // / 10 = 0.4, so this animation does not depend on game time.
  world.SetTimeScale(0);
  bar.SetAmount(0, 10, 4, true, 0.2f);
  EXPECT_EQ(bar.AmountText->GetText(), "4/10");
  EXPECT_EQ(bar.FillAmount->fill, 0);
  world.Run(0.8f);
  EXPECT_FLOAT_EQ(bar.FillAmount->fill, 0.4f);

  // Two amounts in one call: 5 is for the main fill and 8 for the upgrade fill, which shows 8 /
  // 10.
  bar.SetAmount(0, 10, 5, 8, ActiveBar::Both, true);
  EXPECT_FLOAT_EQ(bar.UpgradeAmount->fill, 0.8f);
}

TEST_F(Widgets, AProgressCounterCountsOnlyFromAPlainNumber) {
  auto& bar = Spawn<ProgressBarUI>(canvas, ProgressBarUI::Look{.upgrade_bar = true, .icon = "currency/Ball"});
  // The slashes around the 3 do not stop the count: a quarter of a second in, the text has left
  // 3/10 and not yet reached 8/10.
  bar.AmountText->SetText("/3/");
  bar.SetAmount(0, 10, 8, true);
  world.Run(0.25f);
  const std::string counting = bar.AmountText->GetText();
  EXPECT_NE(counting, "3/10");
  EXPECT_NE(counting, "8/10");
  world.Run(0.5f);
  EXPECT_EQ(bar.AmountText->GetText(), "8/10");
  // Rows run from the right: the bar fills from its right edge, and the marker rides on the fill's far end.
  ui::Rebuild(bar.node());
  const engine::Bounds fill = bar.FillAmount->node().CanvasBounds();
  const engine::Bounds icon = bar.Icon->CanvasBounds();
  EXPECT_EQ(bar.FillAmount->fill_origin, ui::FillOrigin::Right);
  // The canvas position of the icon's pivot: its left edge plus the pivot's share of its width.
  const float pivot = icon.min.x + bar.Icon->frame().pivot.x * (icon.max.x - icon.min.x);
  // The fill's far end, measured back from the right edge: on a bar from 0 to 100, a fill of 0.8
  // would end at 100 - 80 = 20.
  EXPECT_NEAR(pivot, fill.max.x - 0.8f * (fill.max.x - fill.min.x), 4);

  // The text now reads "8/10", which is no plain number to count from, so the new amount stands at
  // once even though animation is asked for.
  bar.SetAmount(0, 10, 2, true);
  EXPECT_EQ(bar.AmountText->GetText(), "2/10");

  // With Upgrade alone the main fill is switched off and only the second amount counts: 6 / 10.
  bar.SetAmount(0, 10, 2, 6, ActiveBar::Upgrade, false);
  EXPECT_FALSE(bar.FillAmount->ActiveSelf());
  EXPECT_FLOAT_EQ(bar.UpgradeAmount->fill, 0.6f);
}

TEST_F(Widgets, ASimpleTabShowsItsOwnPageAndHidesThoseOfTheOthers) {
  std::vector<TabBtn*> tabs;
  std::vector<engine::Node*> pages;
  // One description serves for three pages; Bind collects tabs and pages in the order they are
  // built, so equal indexes belong together.
  const Element page = Element().Size(10);
  Group("Tabs",
        Row(0, Widget<TabBtn>("A", "").Bind(tabs), Widget<TabBtn>("B", "").Bind(tabs),
            Widget<TabBtn>("C", "").Bind(tabs).Hidden()),
        page.Named("PageA").Bind(pages), page.Named("PageB").Bind(pages), page.Named("PageC").Bind(pages))
      .With<TabGroup>()
      .Build(canvas);
  // Pages are paired with their tabs before the first tick, in which the group starts and takes in
  // its tabs.
  for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->content = pages[i];
  world.Tick(0);

  tabs[1]->Activate();
  EXPECT_FALSE(pages[0]->ActiveSelf());
  EXPECT_TRUE(pages[1]->ActiveSelf());
  // A tab that was hidden when the group started is not one of its tabs.
  EXPECT_TRUE(pages[2]->ActiveSelf());
}

TEST_F(Widgets, ABadgeOfAnUnknownKindKeepsItsPicture) {
  auto& badge = Spawn<AlarmUI>(canvas);
  badge.Active(AlarmType::Gift);
  const engine::ImagePtr gift = badge.Image->Sprite();
  badge.Deactive();
  // No kind has the value 7. The badge still turns on, with the gift picture left from before.
  badge.Active(static_cast<AlarmType>(7));
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_EQ(badge.Image->Sprite(), gift);
}

TEST_F(Widgets, ADragIsRelayedAFrameLaterAndOutlivesAFailingListener) {
  auto& relay = canvas.AddChild("Card").Add<DragAndDropEventHandler>();
  int drags = 0;
  relay.onDrag.Subscribe(relay, [&drags] {
    if (++drags == 1) throw std::runtime_error("listener failed");
  });
  std::vector<std::string> errors;
  const engine::LogHook hook([&errors](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // Both drags wait for the next tick. The first delivery throws, and the second must still
  // arrive: 2 calls, with nothing logged as an error.
  relay.OnDrag({});
  relay.OnDrag({});
  EXPECT_EQ(drags, 0);
  world.Tick(0.02f);
  EXPECT_EQ(drags, 2);
  EXPECT_THAT(errors, testing::IsEmpty());
}

// A row brought to the middle of a window a row and a half long moves on to where the first row rests at the
// start, so that no stub of the row above shows.
TEST_F(Widgets, AListFitsItsActiveChildrenAndBringsOneToRestOnAWholeRow) {
  const Element row = Element().Size(100);
  const Element rows =
      Column(5, row, row, row.Hidden(), row).Padding({0, 10, 0, 20}).Justify(Alignment::Start);
  engine::Node& window =
      Group("Window", ScrollColumn(rows.With<ContentControllerUI>())).Size(150).Build(canvas);
  const auto& list = *window.GetInChildren<ContentControllerUI>();
  list.FitContentSize();
  // Three active rows take 100 + 5 each, the gap after the last one included, which makes 315; the
  // padding of 10 and 20 brings it to 345. The hidden row adds nothing.
  EXPECT_EQ(list.node().Size().y, 345);
  list.Scroll(0);
  const float start = list.node().Child(0).Position().y;
  // The window is 150 high around 0, so its top is at 75; less 10 of padding and half a row, the
  // first row's middle is at 75 - 10 - 50 = 15.
  EXPECT_EQ(start, 15) << "the first row under the padding";
  list.Scroll(1);
  // The four children end at index 3, so index 4 must leave the list where the call before brought
  // it.
  list.Scroll(4);
  EXPECT_EQ(list.node().Child(1).Position().y, start);
}

TEST_F(Widgets, TheCatalogueFallsBackOnlyWhereItHasADefault) {
  const UIOption option;
  EXPECT_EQ(option.GetTeamLogo(7), world.assets().Sprite("logos/7"));
  // A name that is no logo gets the default one, even if it is written as a path to a picture
  // elsewhere. Kits have no default, so a caller of GetKit must be ready for null.
  EXPECT_EQ(option.GetTeamLogo("../shop/Default"), world.assets().Sprite("logos/Default"));
  EXPECT_EQ(option.GetKit("unknown"), nullptr);
  for (const auto& sku : engine::kEnumMembers<model::ShopSku>) {
    if (sku.value != model::ShopSku::None) {
      // An unknown product gives the fallback picture, so a ShopSku member added without a picture
      // of its own fails here.
      EXPECT_NE(option.GetShopItemPicture(sku.value), option.GetShopItemPicture("unknown")) << sku.name;
    }
  }
}

TEST_F(Widgets, TheCatalogueFindsOnlyWhatItIsAskedFor) {
  UIOption option;
  option.RewardTemplateCollection.emplace("CoinReward", ui::Element());
  EXPECT_NE(option.GetRewardTemplate(model::CurrencyType::Coin, false), nullptr);
  // Only the template for false was registered, and asking with true must give null, not that one.
  EXPECT_EQ(option.GetRewardTemplate(model::CurrencyType::Coin, true), nullptr);

  const std::vector<UIOption::Sprite> carnival = option.GetChallengeSprites(std::string("Carnival"));
  EXPECT_THAT(carnival, testing::ElementsAre(world.assets().Sprite("challenges/Carnival1"),
                                             world.assets().Sprite("challenges/Carnival2")));

  // The type decides as well as the id: "01" has no picture as a Kit1, while as a Kit it gives
  // what GetKit gives.
  model::GameItemMetaClass item{.itemId = "01", .type = model::GameItemType::Kit1};
  EXPECT_EQ(option.GetGameItemPicture(&item), nullptr);
  item.type = model::GameItemType::Kit;
  EXPECT_EQ(option.GetGameItemPicture(&item), option.GetKit("01"));
}

// The angle across the screen stays; the angle up and down follows the screen's shape.
TEST_F(Widgets, AFixedAspectRatioKeepsTheViewsWidthOnEveryScreenShape) {
  auto& camera = world.root().AddChild("Lens").Add<engine::Camera>();
  KeepHorizontalView(camera, 83);
  // Works out the angle across from the camera's upright one: the tangent of half the angle grows
  // with the aspect ratio.
  const auto across = [&camera] {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(camera.FieldOfView()) / 2) * camera.Aspect()));
  };
  std::vector<float> upright;
  for (const engine::Vec2 pixels :
       {engine::Vec2{1280, 720}, engine::Vec2{1600, 720}, engine::Vec2{900, 900}}) {
    world.screen().pixels = pixels;
    world.Run(0.1f);
    EXPECT_NEAR(across(), 83, 0.01) << pixels.x << "x" << pixels.y;
    upright.push_back(camera.FieldOfView());
  }
  // At 16:9, tan(41.5°) is about 0.885; divided by 1.778 it is 0.498, whose angle of 26.46°
  // doubles to 52.92°. A wider screen gives less, and on a square one both angles are 83.
  EXPECT_NEAR(upright[0], 52.92f, 0.01f);
  EXPECT_LT(upright[1], upright[0]);
  EXPECT_NEAR(upright[2], 83, 0.01);
}

// The middle of a screen an odd number of pixels wide is counted in whole pixels: on 1281 pixels it is pixel
// 640, and the lines at 45 % and 55 % are 576.45 and 704.55 from the left.
TEST_F(Widgets, AnInfoBubbleTakesItsArrowFromTheMiddleInWholePixels) {
  world.screen().pixels = {1281, 721};
  world.Run(0.1f);
  auto& bubble = Spawn<InfoTooltipUI>(canvas);
  struct Case {
    engine::Vec2 at;
    engine::Vec2 pivot;
  };
  for (const Case c :
       {Case{{64.3f, 0}, {0.5f, 0}}, Case{{64.7f, 0}, {0.8f, 0}}, Case{{-63.8f, 0}, {0.2f, 0}},
        Case{{-63.3f, 0}, {0.5f, 0}}, Case{{0, 36.3f}, {0.5f, 0}}, Case{{0, 36.7f}, {0.5f, 1}}}) {
    bubble.Show("CupTitle", "CupInfo", c.at);
    EXPECT_EQ(bubble.node().frame().pivot, c.pivot) << c.at.x << ", " << c.at.y;
    // The same call again closes the bubble, and the run lets it go, so that the next case opens a
    // fresh one.
    bubble.Show("CupTitle", "CupInfo", c.at);
    world.Run(0.5f);
  }
}

// A reader from the right goes on to the left: a forward arrow on a button is drawn mirrored, a back arrow
// and a media triangle are not.
TEST_F(Widgets, ForwardArrowsOnButtonsPointLeft) {
  const struct {
    const char* sprite;
    bool mirrored;
  } cases[] = {{"icon/sign-in-bold", true},
               {"icon/paper-plane-right-fill", true},
               {"icon/paper-plane-tilt-fill", true},
               {"icon/arrow-right-bold", false},
               {"icon/play-fill", false},
               {"icon/caret-left-bold", false}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.sprite);
    engine::Node& button = TextButton("B", theme::kPrimary, "", one.sprite).Build(canvas);
    world.Run(0.1f);
    // A mirrored icon has a negative x scale; the rows marked false make sure that the others keep
    // a positive one.
    EXPECT_EQ(button.FindDescendant("Icon")->LocalScale().x < 0, one.mirrored);
  }
}

// Once filled, a field of one line shows its name at the right, where it was read while empty, above the
// typed text; an empty field shows only its placeholder.
TEST_F(Widgets, AFilledFieldKeepsItsNameAtTheRightAboveTheTypedText) {
  engine::Node& node = TextField("Name", "", "icon/user-fill").Width(500).Build(canvas);
  auto& field = *node.Get<InputField>();
  const auto* label = node.FindDescendant("FilledLabel");
  world.Run(0.1f);
  EXPECT_FALSE(label->ActiveSelf());
  field.SetText("Sara");
  world.Run(0.1f);
  // Lays the field out again now that its label is showing, so that the bounds read below are
  // current.
  Rebuild(node);
  ASSERT_TRUE(label->ActiveSelf());
  EXPECT_EQ(label->Get<Text>()->align, TextAlign::Right);
  EXPECT_TRUE(label->Get<Text>()->top_aligned);
  const engine::Bounds name = label->CanvasBounds();
  const engine::Bounds typed = node.FindDescendant("Typed")->CanvasBounds();
  // Larger y is higher on the canvas. Top edges and middles are compared, not a gap, so the two
  // boxes may overlap.
  EXPECT_GT(name.max.y, typed.max.y);
  EXPECT_GT(name.Center().y, typed.Center().y);
}

}  // namespace
}  // namespace screens
