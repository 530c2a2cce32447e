/*
 * Drives the home screen's promotional banner and its rating prompt in a launched game, tapping
 * buttons by node path and reading back widgets, saved preferences and analytics counts. The
 * fixture launches straight at home, and the popups are reached through PopupHandler. The test of
 * the prompt's conditions writes the preferences first and then calls init(), which has to pick
 * them up before CheckForLike is asked.
 */
#include "core/http/new_folder.h"
#include "engine/assets/assets.h"
#include "engine/json/enum_names.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "shell/controller/popup_handler.h"
#include "shell/home/popups/promote_banner_ui.h"
#include "shell/home/popups/rating_popup_ui.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

struct HomePopups : test::Journey {
  HomePopups() { game.LaunchAtHome(); }

  PopupHandler& popups() { return *PopupHandler::Instance; }
  engine::ImagePtr Picture(const char* key) { return game.world().assets().Sprite(key); }
  void Save(const std::string& key, int value) { game.fakes.preferences.SetInt(key, value); }
};

TEST_F(HomePopups, BannersPageRoundAndANewSetStartsAtItsFirst) {
  PromoteBannerUI& banner = *popups().PromoteBanner;
  int closed = 0;
  // An empty set shows nothing, yet its callback runs at once, so a caller that waits for the
  // banner to close is not left waiting.
  banner.Show({}, [&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(game.Shows("PromoteBannerUI"));

  const std::vector three = {Picture("challenges/Challenge1"), Picture("challenges/Challenge2"),
                             Picture("challenges/Carnival1")};
  banner.Show(three, [&] { ++closed; });
  // From index 0 two steps reach index 2, a third wraps to 0, and Previous from 0 wraps back to 2.
  game.Tap("PromoteBannerUI/Next");
  game.Tap("PromoteBannerUI/Next");
  EXPECT_EQ(banner.Banner->Sprite(), three[2]);
  game.Tap("PromoteBannerUI/Next");
  EXPECT_EQ(banner.Banner->Sprite(), three[0]);
  game.Tap("PromoteBannerUI/Previous");
  EXPECT_EQ(banner.BannerIndex, 2);

  // Replaces a set that is still open at index 2, so the index must start again for the single
  // picture. The replaced set's callback never runs: 1 from the empty set plus 10 from this close
  // gives 11.
  banner.Show({three[1]}, [&] { closed += 10; });
  EXPECT_EQ(banner.Banner->Sprite(), three[1]);
  EXPECT_FALSE(game.Shows("PromoteBannerUI/Next") || game.Shows("PromoteBannerUI/Previous"));
  game.Tap("PromoteBannerUI/Close");
  game.AwaitGone("PromoteBannerUI");
  EXPECT_EQ(closed, 11);
}

TEST_F(HomePopups, TheRatingPromptComesAfterItsWinsAtMostSixTimes) {
  RatingPopupUI& rating = *popups().RatingPopup;
  // One win short: a count of 4 does not raise the prompt, 4 + 1 = 5 does.
  Save("LikeSystem", 4);
  rating.init();
  EXPECT_FALSE(rating.CheckForLike());
  rating.AddLevel(1);
  EXPECT_TRUE(rating.CheckForLike());
  EXPECT_EQ(game.fakes.preferences.GetInt("LikeSystemLevel"), 1);
  EXPECT_EQ(game.fakes.analytics.Count("Rating:Show:1"), 1);
  game.Run(1.5f);
  EXPECT_GT(rating.Star->fill, 0);
  game.Tap("RatingPopupUI/Close");
  EXPECT_FALSE(rating.CheckForLike());

  // At level 6 a further win is no longer counted, so Now stays at 201. The same saved count
  // prompts below with level 5, so it is the level that stops it.
  Save("LikeSystem", 201);
  Save("LikeSystemLevel", 6);
  rating.init();
  rating.AddLevel(1);
  EXPECT_EQ(rating.likeSystem->Now, 201);
  EXPECT_FALSE(rating.CheckForLike());

  Save("LikeSystemLevel", 5);
  rating.init();
  ASSERT_TRUE(rating.CheckForLike());
  game.Tap("RatingPopupUI/Rate");
  EXPECT_EQ(game.fakes.preferences.GetInt("LikeSystem_IsLike"), 1);
  // Back at level 0, the cap of six cannot be what keeps the prompt away.
  Save("LikeSystemLevel", 0);
  rating.init();
  EXPECT_FALSE(rating.CheckForLike());
}

// The prompt asks for a rating in the store the build is for, by that store's own name.
TEST_F(HomePopups, TheRatingPromptNamesTheBuildsStore) {
  RatingPopupUI& rating = *popups().RatingPopup;
  const auto& strings = game.world().assets().Strings();
  for (const core::ApkType store : {core::ApkType::Bazar, core::ApkType::Myket}) {
    core::NewFolder::Instance->ApkName = store;
    rating.ShowPopup();
    const std::string* name = strings.Find("UiTable", engine::EnumName(store));
    // Stops the test here on a missing name, before it is dereferenced below.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(rating.Text->GetText(),
              engine::FillPlaceholders(*strings.Find("UiTable", "RatingText"), {*name}));
    game.Tap("RatingPopupUI/Close");
    game.AwaitGone("RatingPopupUI");
  }
}

TEST_F(HomePopups, ClosingTheRatingPromptEndsItsShineEvenAfterASecondOpening) {
  RatingPopupUI& rating = *popups().RatingPopup;
  rating.ShowPopup();
  game.Run(0.5f);
  // Opened again with no close in between, while the first opening's shine is still running.
  rating.ShowPopup();
  game.Run(0.5f);
  game.Tap("RatingPopupUI/Close");
  game.Run(0.5f);
  // Closing ends the shine; one left over from the first opening would still be filling the star.
  const float fill = rating.Star->fill;
  game.Run(0.5f);
  EXPECT_EQ(rating.Star->fill, fill);
}

}  // namespace
}  // namespace screens
