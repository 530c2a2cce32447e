#include "tools/drive/tour/inspect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "tests/support/test_world.h"

namespace drive {
namespace {

using testing::HasSubstr;
using ui::Element;
using ui::TextStyle;

constexpr const char* kWords = "تیم ما امروز برد";

struct InspectTest : testing::Test {
  /// What the check says of each text, by the text's name; an empty line for one that passes.
  std::map<std::string, std::string> Faults(const std::vector<std::pair<std::string, Element>>& texts) {
    Element root = ui::CanvasRoot("Canvas", 0);
    for (const auto& [name, element] : texts) root = root.Children(ui::Group(name, element.Named("Text")));
    engine::Node& canvas = root.Build(world.root());
    world.Tick(0.02f);
    canvases.LayOut();
    std::map<std::string, std::string> faults;
    for (const auto& [name, element] : texts) faults[name];
    Inspect(canvas, [&](const std::string& fault) {
      for (auto& [name, said] : faults) {
        if (fault.find("/" + name + "/") != std::string::npos) said += fault;
      }
    });
    return faults;
  }

  test::TestWorld world;
  ui::Canvases canvases{world};
};

TEST_F(InspectTest, ATextDrawnUnderEighteenUnitsIsNamed) {
  const TextStyle tiny{.size = 17, .min_size = 17}, least{.size = 18}, large{.size = 30, .min_size = 12};
  const auto faults = Faults({
      {"At17", ui::Label(tiny).Says(kWords)},
      {"At18", ui::Label(least).Says(kWords)},
      // Nominally 30, it shrinks to its least size of 12 to fit.
      {"ShrunkTo12", ui::Label(large).Says(kWords).Size(60, 40)},
      // It may shrink to 18 and no further.
      {"ShrunkTo18", ui::Label(TextStyle{.size = 30}).Says(kWords).Size(60, 40)},
      {"ScaledTo15", ui::Group("Half", ui::Label(large).Says(kWords)).Scaled(0.5f)},
      {"UnitsAt16", ui::Label(TextStyle{.size = 20}).Says("2<size=80%>d </size>")},
      // The least size holds for its small letters too, so it shrinks no further than 22.5.
      {"UnitsShrunk",
       ui::Label(TextStyle{.size = 30}).Says("2<size=80%>d </size>13<size=80%>h </size>").Size(20, 40)},
      {"Empty", ui::Label(tiny)},
  });
  EXPECT_THAT(faults.at("At17"), HasSubstr("Canvas/At17/Text is set in 17.0 units, under 18"));
  EXPECT_EQ(faults.at("At18"), "");
  EXPECT_THAT(faults.at("ShrunkTo12"), HasSubstr("is set in 12.0 units"));
  EXPECT_THAT(faults.at("ShrunkTo18"), testing::Not(HasSubstr("units")));
  EXPECT_THAT(faults.at("ScaledTo15"), HasSubstr("is set in 15.0 units"));
  EXPECT_THAT(faults.at("UnitsAt16"), HasSubstr("is set in 16.0 units"));
  EXPECT_THAT(faults.at("UnitsShrunk"), testing::Not(HasSubstr("units")));
  EXPECT_EQ(faults.at("Empty"), "");
}

}  // namespace
}  // namespace drive
