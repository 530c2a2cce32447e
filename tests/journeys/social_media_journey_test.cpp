#include "core/config/live_options.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "events/social/social_media_popup_ui.h"
#include "match/athlete/body.h"
#include "model/profile/profile_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "tests/support/journey.h"

namespace {
using screens::PopupHandler;
using screens::SocialMediaPopupUI;

struct SocialMedia : test::Journey {
  SocialMedia() = default;
  explicit SocialMedia(const drive::Driver::Options& options) : Journey(options) {}
  // The argument is pasted into the configuration as it stands, so it must be the text of a JSON
  // array. The default lists no login count. Signing in and patching come before the launch so
  // that the start already finds both.
  void Launch(const std::string& auto_show = "[]") {
    game.SignIn();
    game.PatchConfig("UIData",
                     R"({"promotionBanner": false, "offerOnStart": false, "socialMediaAfterCloseMenu": true,
                                   "socialMediaAutoShow": )" +
                         auto_show + "}");
    game.LaunchPastSplash();
  }
  SocialMediaPopupUI& Popup() { return *PopupHandler::Instance->SocialMediaPopup; }
  // Counts claims sent, whatever the server answered, so a repeated claim shows even if it paid
  // nothing.
  int Claims() {
    int count = 0;
    for (const auto& seen : game.backend().Requests()) count += seen.path == "/api/profile/social/" ? 1 : 0;
    return count;
  }
  // A reference, so that a test can also add a channel as if its prize had been claimed.
  std::vector<std::string>& Taken() { return model::UserProfile().temporaryData.Data.social_rewards; }
};

TEST_F(SocialMedia, AChannelPaysItsPrizeOnceHoweverOftenItIsVisited) {
  Launch();
  const int coins = model::UserProfile().coin;
  game.Tap("LeftSidebarUI/SocialMedia");
  game.Await("SocialMediaPopupUI/Telegram/SocialPrizeUI");
  // One plain number beside one icon.
  EXPECT_EQ(game.TextOf("SocialMediaPopupUI/Telegram/SocialPrizeUI/Value"), "500");
  EXPECT_TRUE(game.Shows("SocialMediaPopupUI/Telegram/SocialPrizeUI/Icons/Coin"));
  EXPECT_FALSE(game.Shows("SocialMediaPopupUI/Telegram/SocialPrizeUI/Icons/Gem"));
  // Two taps before the server has answered the first.
  game.Tap("SocialMediaPopupUI/Telegram");
  game.Tap("SocialMediaPopupUI/Telegram");
  game.RunUntil([&] { return !Taken().empty(); }, "the claim");
  // Time for a second claim to go out and be answered; without it the count below could pass too
  // early.
  game.Run(3);
  EXPECT_EQ(Claims(), 1);
  EXPECT_EQ(model::UserProfile().coin, coins + 500);
  EXPECT_THAT(Taken(), testing::ElementsAre("telegram"));
  EXPECT_FALSE(game.Shows("SocialMediaPopupUI/Telegram/SocialPrizeUI"));
  // A claimed channel's icon stands at 0, while the unvisited one is still at -20.
  EXPECT_EQ(Popup().TelegramIco->LocalPosition().x, 0);
  EXPECT_EQ(Popup().InstagramIco->LocalPosition().x, -20);

  game.Tap("SocialMediaPopupUI/Telegram");
  game.Run(1);
  EXPECT_EQ(Claims(), 1);
  EXPECT_EQ(model::UserProfile().coin, coins + 500);
  // Two taps before the claim and one after it make three openings and three clicks. Only the
  // prize is limited to one.
  EXPECT_EQ(game.fakes.urls.opened.size(), 3U);
  EXPECT_EQ(game.fakes.analytics.Count("SocialMedia:Click:Telegram"), 3);
}

TEST_F(SocialMedia, ItShowsItselfOnceARunAtAListedLoginCount) {
  // Three cases in one record: telegram has a prize, discord an empty bundle, and instagram no
  // entry.
  game.backend().OverrideConfig("socialMediaPrize", R"({"telegram": {"coin": 500}, "discord": {}})");
  Launch("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]");
  EXPECT_TRUE(Popup().AutoShow());
  EXPECT_FALSE(Popup().AutoShow());
  game.Await("SocialMediaPopupUI/Telegram");
  EXPECT_FALSE(game.Shows("SocialMediaPopupUI/Instagram")) << "a channel without a bundle is hidden";
  EXPECT_FALSE(game.Shows("SocialMediaPopupUI/Discord/SocialPrizeUI")) << "an empty bundle is no prize";

  // Clearing the flag lifts the once-a-run limit, so the refusal below must come from the prizes.
  // Telegram's is now taken and discord has none.
  Popup().autoShow = false;
  Taken().push_back("telegram");
  EXPECT_FALSE(Popup().AutoShow()) << "every prize is taken";
}

TEST_F(SocialMedia, TheInvitationSharesTheBannerAsAJpegNamedByTheTime) {
  Launch();
  Popup().ShowPopup();
  game.Tap("SocialMediaPopupUI/Share");
  // Stops the test on an empty list, where front() would be undefined.
  ASSERT_EQ(game.fakes.share.shared.size(), 1U);
  const platform::Share& share = game.fakes.share.shared.front();
  EXPECT_THAT(share.file, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}[.]png"));
  const std::string& bytes = game.fakes.files.values.at(share.file);
  EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_THAT(share.text, testing::HasSubstr("دانلود رایگان:"));
  EXPECT_TRUE(share.subject.empty());
}

struct SocialMediaOnEachShape : SocialMedia, testing::WithParamInterface<int> {
  // The parameter is the canvas width over a fixed height of 720: 1280 gives 16:9 and 1600 gives
  // 20:9.
  SocialMediaOnEachShape() : SocialMedia(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

/// Where a bone of the figure falls on the canvas, through the camera of the view that holds it.
engine::Vec2 OnCanvas(const screens::UIPlayer& avatar, std::string_view bone) {
  const engine::Node& view = avatar.node();
  const engine::Camera& camera = *view.GetInChildren<engine::Camera>();
  // The view matrix is applied to this point next, so the bone is first brought into the space of
  // the camera's subject.
  const engine::Vec3 at = camera.Subject().InverseTransformPoint(avatar.body->animator().BonePosition(bone));
  const engine::Bounds box = view.CanvasBounds();
  const glm::vec4 clip =
      camera.ProjectionMatrix(box.Size().x / box.Size().y) * camera.ViewMatrix() * glm::vec4(at, 1);
  // Dividing by w gives -1 to 1 across the view. With x at 0.5 in a box 400 wide, the point lands
  // 0.5 * 400 / 2 = 100 right of the centre.
  return box.Center() + engine::Vec2(clip) / clip.w * box.Size() / 2.0f;
}

// The banner's window shows the game's own spiker whole, with his ball over his raised hand, and the figure
// is put away when the popup closes.
TEST_P(SocialMediaOnEachShape, TheBannerShowsTheSpikerWholeWithHisBallWhileThePopupIsOpen) {
  Launch();
  game.Tap("LeftSidebarUI/SocialMedia");
  const engine::Node& banner = game.Await("SocialMediaPopupUI/Banner");
  game.Await("SocialMediaPopupUI/Banner/Spiker");
  game.Run(1);
  const screens::UIPlayer& spiker = *Popup().Spiker;
  ASSERT_TRUE(spiker.body);
  // Room around each bone for the hair, the fingers and the shoes.
  constexpr float kRoom = 24;
  const engine::Bounds window = banner.CanvasBounds();
  const engine::Bounds inside{window.min + kRoom, window.max - kRoom};
  for (const char* bone : {"Head", "LeftHand", "RightHand", "LeftFoot", "RightFoot"}) {
    const engine::Vec2 at = OnCanvas(spiker, bone);
    EXPECT_TRUE(inside.Contains(at)) << bone << " at " << at.x << ", " << at.y;
  }
  const engine::Bounds ball = game.Await("SocialMediaPopupUI/Banner/Ball").CanvasBounds();
  // The overlap equals the ball only when no part of it sticks out of the window.
  EXPECT_EQ(ball.Intersection(window), ball);
  // The raised hand, whichever it is.
  const engine::Vec2 left = OnCanvas(spiker, "LeftHand");
  const engine::Vec2 right = OnCanvas(spiker, "RightHand");
  // Canvas y grows upwards, so the larger y is the raised hand and min.y is the ball's lower edge.
  const engine::Vec2 hand = left.y > right.y ? left : right;
  EXPECT_GT(ball.min.y, hand.y) << "the ball is over the hand";
  EXPECT_LT(glm::distance(ball.Center(), hand), 2 * ball.Size().y) << "and near it";

  game.Tap("SocialMediaPopupUI/Close");
  game.AwaitGone("SocialMediaPopupUI");
  // The reference was taken before the popup closed, so this looks at the same figure, now without
  // a body.
  EXPECT_FALSE(spiker.body);
  EXPECT_FALSE(spiker.node().ActiveSelf());
  EXPECT_FALSE(Popup().BallView->ActiveSelf());

  // Open again, the figure stands again.
  game.Tap("LeftSidebarUI/SocialMedia");
  game.Await("SocialMediaPopupUI/Banner/Spiker");
  EXPECT_TRUE(spiker.body);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SocialMediaOnEachShape, testing::Values(1280, 1600));

}  // namespace
