/*
 * Builds the element trees of four home popups: the team name, the promotion pictures, the new
 * level and the rating request. Each Layout binds the parts its popup changes later to that
 * popup's pointers and ties the buttons to its methods. The level and rating popups also register
 * themselves in the world under an interface, so that callers can reach them without knowing their
 * classes.
 */
#include "engine/ui/controls/input_field.h"
#include "shell/home/popups/levelup_popup_ui.h"
#include "shell/home/popups/promote_banner_ui.h"
#include "shell/home/popups/rating_popup_ui.h"
#include "shell/home/popups/team_name_popup_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr int kStars = 5;
constexpr float kBadge = 230;
constexpr engine::Vec2 kPoster{960, 540};

}  // namespace

Element Layout(TeamNamePopupUI& popup) {
  // The title bar's close action and the Submit button take separate paths: Close sends nothing
  // from here, while SubmitTeamName is the way to hand in the typed name.
  return Dialog("TeamNamePopupUI", 640, "TeamNameTitle", [&popup] { popup.Close(); })
      .Children(Passage(kBody, "TeamNameHint").FillWidth(),
                TextField("TeamName", "TeamNamePlaceholder", "icon/pencil-simple-fill")
                    // The title names the field already: its hint goes once something is typed.
                    .With<InputField>([](InputField& input) { input.filled_label = nullptr; })
                    .Bind(popup.TeamName),
                TextButton("Submit", kConfirm, "Confirm", "icon/check-bold")
                    .Width(280)
                    .OnClick(popup, &TeamNamePopupUI::SubmitTeamName));
}

Element Layout(PromoteBannerUI& view) {
  // The picture and its frame share one size, so the close button is placed against the poster
  // itself. The arrows stand outside it, with their middles 960 / 2 + 56 = 536 from the centre.
  const Element banner = Picture().Named("Banner").Size(kPoster.x, kPoster.y).Bind(view.Banner);
  // Rows run from the right, so the next picture is to the left.
  return Layer("PromoteBannerUI", Panel(kShade).Stretch().BlocksPointer(),
               Group("Frame", banner, CloseButton().OnClick(view, &PromoteBannerUI::Close))
                   .Size(kPoster.x, kPoster.y),
               IconButton("Next", kSecondary, "icon/caret-left-bold")
                   .CenterAt(kCenter, -kPoster.x / 2 - 56, 0)
                   .OnClick(view, &PromoteBannerUI::NextBanner)
                   .Bind(view.NextButton),
               IconButton("Previous", kSecondary, "icon/caret-right-bold")
                   .CenterAt(kCenter, kPoster.x / 2 + 56, 0)
                   .OnClick(view, &PromoteBannerUI::PreviousBanner)
                   .Bind(view.PreviousButton))
      .Hidden();
}

Element Layout(LevelupPopupUI& popup) {
  // Registered while the tree is built, so the prompt can be found although the popup itself
  // starts hidden.
  popup.world().Provide<model::LevelUpPrompt>(popup, &popup);
  std::vector<Element> stars;
  // The star is wrapped in a slot because the show moves and shrinks the slot's first child: the
  // slot keeps its 56 in the row, and local position 0 brings the star home. Without the wrapper,
  // Child(k).Child(0) in ShowPopup would not find the star.
  for (int i = 0; i < kStars; ++i) stars.push_back(Group("Slot", Icon("effects/Star", 56)).Size(56));
  // The number lies inside the badge, so swelling Xp enlarges both, while scaling Level alone
  // turns the number over and leaves the big star still.
  const Element badge = Group("Xp", Icon("effects/Star", kBadge),
                              Label(kHero).Named("Level").CenterAt(kCenter, 0, -6).Bind(popup.Level))
                            .Size(kBadge)
                            .Bind(popup.Xp);
  return Layer("LevelupPopupUI", Panel(kShade).Stretch().BlocksPointer(), Rays(760).CenterAt(kCenter, 0, 60),
               // It falls from under the header, whose counters the popup changes.
               Confetti().Anchor(kTop, 0, -kTopBarHeight).StretchWidth(),
               Column(kGap, Caption(kBanner, "LevelUpTitle"), badge,
                      Row(kGap).Named("Stars").Children(stars).Bind(popup.Stars),
                      // On a card of its own: the home behind is busy, even under the shade.
                      Column(kGap, Caption(kLead, "LevelUpText"),
                             TextButton("Ok", kPrimary, "Continue", "icon/check-bold")
                                 .Width(280)
                                 .OnClick(popup, &LevelupPopupUI::OkClick))
                          .Named("Card")
                          .Padding({48, kWideGap, 48, 28})
                          .Background(kPanel)))
      .Hidden();
}

Element Layout(RatingPopupUI& popup) {
  popup.world().Provide<match::RatingPrompt>(popup, &popup);
  // The full star lies over an empty one of the same size, and only the full one is bound: as its
  // fill rises from the bottom, the empty outline shows through above.
  const Element star =
      Group("Stars", Icon("effects/StarEmpty", 170),
            Picture("effects/Star").Named("Star").Size(170).Filled(FillOrigin::Bottom).Bind(popup.Star))
          .Size(170);
  return Dialog("RatingPopupUI", 640, "RatingTitle", [&popup] { popup.Close(); })
      .Children(Group("Shine", Rays(300).Opacity(0.6f), star).Size(300, 190),
                Passage(kLead, "RatingText").Named("Text").FillWidth().Bind(popup.Text),
                TextButton("Rate", kPrimary, "RateNow", "icon/star-fill")
                    .Width(300)
                    .OnClick(popup, &RatingPopupUI::ShowLike));
}

}  // namespace screens
