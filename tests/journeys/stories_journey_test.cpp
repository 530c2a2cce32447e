/*
 * Drives the story viewer from the home screen and checks what it shows, downloads, caches,
 * reports and remembers. A test may serve its own list first, then it launches and opens the
 * viewer, in that order, because the list is taken in during launch. Touches go in through the
 * game driver, while results are read from the live viewer, the handler and the fakes for files,
 * preferences, analytics and links. One test stands apart and hands a plain image to the glow
 * function without a game.
 */
#include "engine/assets/image.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/stories/story_handler.h"
#include "events/stories/story_item_ui.h"
#include "events/stories/story_popup_ui.h"
#include "shell/controller/ui_handler.h"
#include "tests/support/journey.h"

namespace {
using screens::StoryHandler;
using screens::StoryPopupUI;

struct Stories : test::Journey {
  Stories() = default;
  explicit Stories(const drive::Driver::Options& options) : Journey(options) {}
  void SetUp() override { game.SignIn(); }
  void Launch() {
    game.QuietHome();
    game.LaunchPastSplash();
  }
  /// Served as the remote key "story"; the server dates them and puts its own address before a "/".
  void Serve(const std::string& stories) { game.backend().OverrideConfig("story", stories); }
  StoryPopupUI& Viewer() { return *screens::UiHandler::Instance->StoryPopup; }
  StoryHandler& Handler() { return *StoryHandler::instance; }
  // Counts the requests whose path is exactly this file under "/stories/", so a repeated fetch
  // shows as 2 and a cache hit adds nothing.
  int Downloads(const std::string& file) {
    int count = 0;
    for (const auto& seen : game.backend().Requests()) count += seen.path == "/stories/" + file ? 1 : 0;
    return count;
  }
  // Looks in the fake file store, where a picture is kept under its bare file name behind the
  // cache folder.
  bool Cached(const std::string& name) { return game.fakes.files.values.contains("imgcash/" + name); }
  // The fill runs up to 1, which a finished or skipped story shows. The page must exist, because
  // at() throws when it is past the end.
  float Bar(int page) { return Viewer().items.at(static_cast<std::size_t>(page))->Timer->Fill->fill; }
  // Returns once the bars are there; pictures may still be loading, so tests that need one wait
  // for it themselves.
  void Open() {
    game.Tap("HomeMenu/Story");
    game.Await("StoryPopupUI/Timers");
  }
  // A point halfway between the middle and one edge: on a canvas 1280 wide, 320 to either side of
  // the centre. The viewer must be up, since its own bounds are measured.
  engine::Vec2 Side(bool right) {
    const engine::Bounds screen = Viewer().node().CanvasBounds();
    const float quarter = (screen.max.x - screen.min.x) / 4;
    return screen.Center() + engine::Vec2(right ? quarter : -quarter, 0);
  }
};

TEST_F(Stories, APictureIsDownloadedOnceAndReadFromTheCacheWhenTheViewerOpensAgain) {
  Launch();
  Open();
  // The first story shows and the next one is fetched ahead.
  game.RunUntil([&] { return Cached("Welcome.png") && Cached("Champions.png"); }, "both pictures cached");
  // Decoding the stored bytes shows that a whole picture was written, not just that a file of that
  // name exists.
  const auto cached = engine::Image::Decode(game.fakes.files.values.at("imgcash/Champions.png"));
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->Width(), 1280);
  game.Tap("StoryPopupUI/Close");
  game.AwaitGone("StoryPopupUI/Timers");

  Open();
  // The first story was seen on the first visit, so the viewer opens at the second one.
  EXPECT_EQ(Viewer().currentIndex, 1);
  // The counts below mean something only after the picture is showing again; checked earlier, a
  // second download might not have started yet.
  game.RunUntil([&] { return Viewer().items[1]->Image->Sprite() != nullptr; }, "the second picture");
  EXPECT_EQ(Downloads("Champions.png"), 1);
  EXPECT_EQ(Downloads("Welcome.png"), 1);
}

TEST_F(Stories, ClosingStopsTheBarAndLeavesTheLaterStoriesUnseen) {
  Launch();
  Open();
  const std::int64_t first = Handler().StoryCollection.front().id;
  // Opening is enough to mark the first story as seen; its bar need not run out.
  EXPECT_EQ(Handler().GetLastSeenStoryUnix(), first);
  game.Run(4);
  game.Tap("StoryPopupUI/Close");
  // Longer than one whole bar, so a timer still running behind the closed viewer would have moved
  // on and marked the second story.
  game.Run(screens::StoryTimerUI::kSeconds + 2);
  EXPECT_EQ(Handler().GetLastSeenStoryUnix(), first);
  // The mark must reach the stored preferences too, not just the handler's memory.
  EXPECT_EQ(game.fakes.preferences.GetInt("LastSeenStoryUnix"), first);
  EXPECT_TRUE(game.Shows("HomeMenu/Story/Circle"));
  EXPECT_FALSE(game.Shows("HomeMenu/Story/WhiteCircle"));
}

TEST_F(Stories, TapsStepHoldsPauseAndALongDragCloses) {
  Launch();
  Open();
  // Lets the bar fill well past 0.1 first; otherwise the check after the tap would hold without
  // any restart.
  game.Run(3);
  game.TapAt(Side(false));
  game.Run(0.2f);
  EXPECT_EQ(Viewer().currentIndex, 0);
  EXPECT_LT(Bar(0), 0.1f) << "a tap on the left restarts the first story";

  game.TapAt(Side(true));
  game.Run(0.2f);
  EXPECT_EQ(Viewer().currentIndex, 1);
  // Stepping forward early still leaves the skipped story's bar completely full.
  EXPECT_EQ(Bar(0), 1);

  game.Run(2);
  game.PressAt(Side(true));
  // The press has to last long enough to count as a hold before the bar is sampled; the second
  // wait then shows that it stands still.
  game.Run(0.3f);
  const float held = Bar(1);
  game.Run(0.3f);
  EXPECT_EQ(Bar(1), held) << "the bar waits while the finger is down";
  game.Release();
  game.Run(0.5f);
  // Letting go after a hold resumes the bar and must not also count as a tap on the right side,
  // which would step on.
  EXPECT_EQ(Viewer().currentIndex, 1);
  EXPECT_GT(Bar(1), held);

  // A quick press is a tap even when the finger slid on the way, as long as it did not go far enough to
  // close.
  game.PressAt(Side(false));
  // Y grows upwards here, so this slides 60 down, which is still short of the closing distance.
  game.MoveTo(Side(false) + engine::Vec2(0, -60));
  game.Release();
  game.Run(0.2f);
  EXPECT_EQ(Viewer().currentIndex, 0);
  EXPECT_TRUE(game.Shows("StoryPopupUI/Timers"));

  game.PressAt(Side(true));
  game.MoveTo(Side(true) + engine::Vec2(0, -60));
  // The drag now totals 120 from where the finger went down, far enough to close.
  game.MoveTo(Side(true) + engine::Vec2(0, -120));
  game.Release();
  game.AwaitGone("StoryPopupUI/Timers");
  // The drag began on the right side, yet it must not step to the next story as well as close.
  EXPECT_EQ(Viewer().currentIndex, 0);
}

// The parameter is the screen's width over a fixed height of 720: 1280 gives 16:9, the picture's
// own shape, and 1600 gives the wider 20:9.
struct StoriesOnEachShape : Stories, testing::WithParamInterface<int> {
  StoriesOnEachShape() : Stories(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

// The picture keeps its 16:9 size on the middle at every shape, its blurred colours behind it; the arrows and
// the close button stand beside it, clear of its art and texts, the bars above it. Rows run from the right:
// the next story is to the left, and each arrow leads the way it points.
TEST_P(StoriesOnEachShape, TheArrowsAndTheCloseButtonStandBesideThePicture) {
  Launch();
  Open();
  game.RunUntil([&] { return Viewer().items[0]->Image->Sprite() != nullptr; }, "the first picture");
  EXPECT_NE(Viewer().items[0]->Glow->Sprite(), nullptr);
  const engine::Bounds screen = Viewer().node().CanvasBounds();
  const engine::Bounds picture = game.Await("StoryPopupUI/StoryItemUI/Frame").CanvasBounds();
  EXPECT_NEAR(picture.Size().x / picture.Size().y, 16.0f / 9, 0.01f);
  EXPECT_NEAR(picture.Center().x, screen.Center().x, 0.5f);
  // Checks that a control overlaps no part of the picture and lies wholly on the screen, then
  // hands back its bounds for the comparisons below. The trace puts the control's name into a
  // failure.
  const auto clear_beside = [&](const char* name) {
    SCOPED_TRACE(name);
    const engine::Bounds box = game.Await(std::string("StoryPopupUI/") + name).CanvasBounds();
    EXPECT_TRUE(box.Intersection(picture).Empty());
    EXPECT_GE(box.min.x, screen.min.x);
    EXPECT_LE(box.max.x, screen.max.x);
    EXPECT_GE(box.min.y, screen.min.y);
    EXPECT_LE(box.max.y, screen.max.y);
    return box;
  };
  const engine::Bounds next = clear_beside("Next");
  const engine::Bounds previous = clear_beside("Previous");
  const engine::Bounds close = clear_beside("Close");
  EXPECT_LT(next.max.x, picture.min.x);
  EXPECT_GT(previous.min.x, picture.max.x);
  // Each hugs the picture rather than the screen's edge.
  EXPECT_NEAR(picture.min.x - next.max.x, previous.min.x - picture.max.x, 0.5f);
  EXPECT_LT(picture.min.x - next.max.x, 40);
  // The close button shares the column of the next arrow, on the picture's left.
  EXPECT_NEAR(close.Center().x, next.Center().x, 0.5f);
  const engine::Bounds bars = game.Await("StoryPopupUI/Timers").CanvasBounds();
  EXPECT_GT(bars.min.y, picture.max.y);
  EXPECT_NEAR(bars.min.x, picture.min.x, 0.5f);
  EXPECT_NEAR(bars.max.x, picture.max.x, 0.5f);

  game.Tap("StoryPopupUI/Next");
  game.Run(0.2f);
  EXPECT_EQ(Viewer().currentIndex, 1);
  game.Tap("StoryPopupUI/Previous");
  game.Run(0.2f);
  EXPECT_EQ(Viewer().currentIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoriesOnEachShape, testing::Values(1280, 1600));

// The glow keeps where each colour is and loses the shapes: a picture red on the left and blue on the right
// gives a red left edge, a blue right edge and a soft change between, darker than the picture.
TEST(StoryGlow, KeepsTheColoursWhereTheyAreAndBlursTheirBorder) {
  constexpr int kWidth = 320, kHeight = 180;
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool left = x < kWidth / 2;
      // Four bytes a pixel, row by row: red 240 for x from 0 to 159, blue 240 from 160 to 319,
      // opaque throughout.
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(left ? 240 : 0), 0,
                               static_cast<std::uint8_t>(left ? 0 : 240), 255});
    }
  }
  const engine::ImagePtr glow = screens::GlowOf(engine::Image(kWidth, kHeight, std::move(rgba)));
  ASSERT_NE(glow, nullptr);
  ASSERT_LT(glow->Width(), kWidth / 4);
  const std::vector<std::uint8_t>& pixels = glow->Pixels();
  // Points at the first of a pixel's four bytes, so [0] is red, [2] blue and [3] alpha. In a glow
  // 32 wide, x 5 and y 2 would start at (2 * 32 + 5) * 4 = 276.
  const auto at = [&](int x, int y) {
    return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(glow->Width()) + x) * 4];
  };
  const int middle = glow->Height() / 2, last = glow->Width() - 1;
  EXPECT_GT(at(0, middle)[0], 150);
  // Below the source's 240, which is the darkening; the lower limit of 150 keeps it from going
  // nearly black.
  EXPECT_LT(at(0, middle)[0], 240);
  // Exactly 0: the blur must not carry blue all the way across to the red edge.
  EXPECT_EQ(at(0, middle)[2], 0);
  EXPECT_GT(at(last, middle)[2], 150);
  EXPECT_EQ(at(last, middle)[0], 0);
  // Beside the border both colours mix.
  const int border = glow->Width() / 2;
  EXPECT_GT(at(border, middle)[0], 20);
  EXPECT_GT(at(border, middle)[2], 20);
  EXPECT_EQ(at(border, middle)[3], 255);
  // A picture without pixels has no glow, and the result is null rather than an empty image.
  EXPECT_EQ(screens::GlowOf(engine::Image(0, 0, {})), nullptr);
}

TEST_F(Stories, TheLastBarClosesTheViewerAndTheRingTurnsWhite) {
  Serve(R"([{"text": "یک"}, {"text": "دو"}])");
  Launch();
  Open();
  // Two stories were served, so two full bars run by themselves; the 2 extra seconds leave room
  // for opening and closing.
  game.AwaitGone("StoryPopupUI/Timers", 2 * screens::StoryTimerUI::kSeconds + 2);
  EXPECT_TRUE(game.Shows("HomeMenu/Story/WhiteCircle"));
  EXPECT_FALSE(game.Shows("HomeMenu/Story/Circle"));
}

TEST_F(Stories, AnAddressThatIsNoSafePictureIsNeverCached) {
  Launch();
  // Addresses starting with "/" get the server's own address in front, so the other cases spell it
  // out to arrive exactly as written.
  const std::string base = game.backend().Address();
  // After the first, the cases are a name of "..", an empty name, a file scheme and a backslash.
  // The doubled backslash is a JSON escape, so the name holds a single one.
  Serve(R"([{"image_url": "/stories/Gift.png", "text": "a"},
            {"image_url": ")" +
        base + R"(/stories/..", "text": "b"},
            {"image_url": ")" +
        base + R"(/stories/", "text": "c"},
            {"image_url": "file:///stories/Welcome.png", "text": "d"},
            {"image_url": ")" +
        base + R"(/stories/a\\b.png", "text": "e"}])");
  // The first address is well formed, so its answer is spoiled instead: the bytes that arrive are
  // no picture.
  game.backend().Inject({.kind = server::Fault::Kind::Rubbish, .path = "/stories/Gift.png"});
  // The first launch took the old list, so a second one is needed to bring in the list just
  // served.
  game.Launch();
  game.Await("HomeMenu/Story");
  Open();
  // Page 0 is already showing, so four steps visit the remaining four stories and give each time
  // to try its picture.
  for (int page = 1; page <= 4; ++page) {
    game.TapAt(Side(true));
    game.Run(0.5f);
  }
  game.Run(1);
  // Goes through the whole store instead of asking for known names, so a file cached under an
  // unexpected name is caught too.
  for (const auto& [path, bytes] : game.fakes.files.values) EXPECT_FALSE(path.starts_with("imgcash")) << path;
  EXPECT_GE(
      game.fakes.analytics.Count("Story:" + std::to_string(Handler().StoryCollection[0].id) + ":ImageErr"),
      1);
}

TEST_F(Stories, TheButtonOpensOnlyWebPagesAndTagsShowAsWritten) {
  Serve(R"([{"text": "a", "tags": [{"user_id": "1160", "text": "<b>UiTable</b>"}],
             "call_to_action": {"type": "Link", "text": "", "url": "intent://settings"}},
            {"text": "b", "call_to_action": {"type": "Link", "text": "برو", "url": "https://velmora.example/news"}},
            {"text": "c", "call_to_action": {"type": "Sideways", "url": "https://velmora.example"}}])");
  Launch();
  Open();
  // Compared with a literal text: the angle brackets must show as characters and not turn the name
  // bold.
  EXPECT_EQ(Viewer().items[0]->Tags[0]->TagText->GetText(), engine::Literal("<b>UiTable</b>"));
  game.Tap("StoryPopupUI/CallToAction");
  // The button is there and takes the tap, but an address with the intent scheme is not passed on
  // to be opened.
  EXPECT_THAT(game.fakes.urls.opened, testing::IsEmpty());
  game.TapAt(Side(true));
  game.Tap("StoryPopupUI/CallToAction");
  EXPECT_THAT(game.fakes.urls.opened, testing::ElementsAre("https://velmora.example/news"));
  game.TapAt(Side(true));
  game.Run(0.3f);
  EXPECT_FALSE(game.Shows("StoryPopupUI/CallToAction")) << "an unknown kind is no button";
  game.errors.clear();
}

TEST_F(Stories, ATagOpensThePlayersProfileAndTheBarWaitsForIt) {
  Launch();
  Open();
  game.TapAt(Side(true));
  game.Tap("StoryPopupUI/StoryTagUI");
  game.Await("ProfilePopupUI/Close");
  // Sampled once the profile is up, so the exact comparison after a second shows the bar standing
  // still.
  const float paused = Bar(1);
  game.Run(1);
  EXPECT_EQ(Bar(1), paused);
  game.Tap("ProfilePopupUI/Close");
  game.Run(1);
  EXPECT_GT(Bar(1), paused);
  // The event carries the id of the second story, the one whose tag was tapped.
  EXPECT_EQ(game.fakes.analytics.Count("Story:" + std::to_string(Handler().StoryCollection[1].id) +
                                       ":TagClick:StoryTagUI"),
            1);
}

TEST_F(Stories, AnUnreadableListShowsNothingAndAWhiteRing) {
  // One field of the wrong type spoils the whole list: the entry's text is fine, yet no story is
  // kept.
  Serve(R"([{"text": "a", "tags": "not a list"}])");
  Launch();
  EXPECT_THAT(game.errors, testing::Contains(testing::HasSubstr("Story Serializer Error")));
  game.errors.clear();
  EXPECT_TRUE(Handler().StoryCollection.empty());
  EXPECT_TRUE(game.Shows("HomeMenu/Story/WhiteCircle"));
  game.Tap("HomeMenu/Story");
  game.Run(1);
  EXPECT_FALSE(game.Shows("StoryPopupUI"));
}

}  // namespace
