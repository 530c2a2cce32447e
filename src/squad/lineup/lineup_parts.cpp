/*
 * Builds and animates the pieces of the lineup screen: the header, the logo chooser, the court and
 * the bench. LineupMenu fills the court and the bench from one team, whose first players stand on
 * the court and whose others sit on the bench, followed by the players not owned yet. Both answer
 * the same questions during a drag, namely which card of the right post is in reach, and both open
 * and close an info panel whose IsHidden flag the menu reads. The bench also works by itself on
 * each update, keeping its tabs in step with the list.
 */
#include "squad/lineup/lineup_parts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "core/services/sound_effect_handler.h"
#include "engine/text/string_tables.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"
#include "shell/popups/tooltips.h"
#include "shell/widgets/pointer_relays.h"
#include "shell/widgets/tabs.h"
#include "squad/cards/player_card_ui.h"
#include "squad/club/club_menu.h"
#include "squad/club/game_item_ui.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/player_info/player_info_ui.h"

namespace screens {
using model::Post;

namespace {

constexpr float kCountSeconds = 1;
constexpr float kMoveSeconds = 0.5f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kScaleSeconds = 0.2f;
// How far the court and its switch control slide down to make room for the info panel.
constexpr float kCourtDownY = -500;
constexpr float kTopRating = 99;
constexpr engine::Color kGreyed{0.5f, 0.5f, 0.5f, 1};
/// The rating text opens with this colour tag.
constexpr std::string_view kRatingTag = "<color=#F9DB1C>";
/// How fast the bench slides under a card held at its upper or lower edge, in units a second.
constexpr float kEdgeScrollSpeed = 300;

// Drops the fraction, so 75.9 reads as 75. The number has to follow the tag directly, because
// TeamInformationUI::Refresh reads it back from that place.
std::string RatingText(float rating) {
  return std::string(kRatingTag) + std::to_string(static_cast<int>(rating)) + "</color>/99";
}

// Starts from the colour the image has at the time, so a fade that cuts another short does not
// begin with a jump.
void Fade(ui::Image* image, engine::Color color, float seconds) {
  if (!image) return;
  engine::tween::To(
      *image,
      [image] { return engine::Vec4(image->color.r, image->color.g, image->color.b, image->color.a); },
      [image](engine::Vec4 value) {
        image->color = {value.x, value.y, value.z, value.w};
      },
      engine::Vec4(color.r, color.g, color.b, color.a), seconds)
      .Unscaled();
}

// Puts the panel away at once. Running tweens are ended first, or a slide still under way would
// carry the panel off its parked place.
void Park(PlayerInfoUI& panel) {
  engine::tween::KillAll(panel.node());
  panel.node().SetLocalPosition({0, kParkedY, 0});
  panel.DeactiveUIPlayer();
  panel.IsHidden = true;
  panel.SetActive(false);
}

// Marks the panel hidden straight away, while its node stays active until the slide ends. The flag
// is tested again at the end because the panel may have been opened anew within that half second
// and must then stay on.
void SlideAway(PlayerInfoUI& panel) {
  engine::tween::LocalMoveY(panel.node(), kParkedY, kMoveSeconds).Unscaled().OnComplete(panel.Guard([&panel] {
    if (panel.IsHidden) panel.SetActive(false);
  }));
  panel.node().SetLocalScale(1);
  panel.DeactiveUIPlayer();
  panel.IsHidden = true;
}

// The sort key for players not owned: lower comes first, and rarities without a case of their own
// share the last place.
int RarityOrder(model::PlayerRarity rarity) {
  switch (rarity) {
    case model::PlayerRarity::Str: return 0;
    case model::PlayerRarity::Pro: return 1;
    default: return 2;
  }
}

}  // namespace

// A post missing from the table gives the table's length and not -1.
int TabOf(Post post) {
  const auto found = std::ranges::find(kTabPosts, post);
  return static_cast<int>(found - std::begin(kTabPosts));
}

// The numbers index both the court's cards and the first players of the team. The lists do not
// overlap and together cover slots 0 to 6. A post without a case gets no slot, so nothing on the
// court accepts it.
std::vector<int> SlotsFor(Post post) {
  switch (post) {
    case Post::S: return {0};
    case Post::OH: return {1, 4};
    case Post::MB: return {2, 6};
    case Post::OP: return {3};
    case Post::L: return {5};
  }
  return {};
}

// The header.

void TeamInformationUI::Init(model::TeamClass& team) {
  // Refresh takes no team and reads this pointer, so Init has to come first.
  Team = &team;
  const float rating = static_cast<float>(team.OverallRating());
  ShowRating(0, rating, kCountSeconds);
  Stars->fill = 0;
  // The stars fill in proportion to the top rating: 66 of 99 fills two thirds.
  engine::tween::Value(*Stars, 0, rating / kTopRating, kCountSeconds, [stars = Stars](float fill) {
    stars->fill = fill;
  }).Unscaled();
  Logo->SetSprite(Options.GetTeamLogo(team.logo));
  engine::tween::Value(
      *PlayerCount, 0, static_cast<float>(team.playerCollection.size()), kCountSeconds,
      [text = PlayerCount](float count) { text->SetText(std::to_string(static_cast<int>(count))); })
      .Unscaled();
}

// Counts on from the number on screen, even when an earlier count is still running, and so needs
// no field for the last rating.
void TeamInformationUI::Refresh() {
  const std::string& shown = OverallRating->GetText();
  int from = 0;
  // Makes sure that two characters follow the tag before they are read.
  if (shown.size() >= kRatingTag.size() + 2) {
    const char* first = shown.data() + kRatingTag.size();
    int number = 0;
    const auto read = std::from_chars(first, first + 2, number);
    // Both characters must be digits. "75" gives 75, while "7<" stops after one character and the
    // count starts at 0.
    if (read.ec == std::errc() && read.ptr == first + 2) from = number;
  }
  const float rating = static_cast<float>(Team->OverallRating());
  ShowRating(static_cast<float>(from), rating, kCountSeconds);
  engine::tween::Value(*Stars, Stars->fill, rating / kTopRating, kCountSeconds, [stars = Stars](float fill) {
    stars->fill = fill;
  }).Unscaled();
  Logo->SetSprite(Options.GetTeamLogo(Team->logo));
}

// An earlier count is ended first, or two tweens would write different numbers into the same text.
void TeamInformationUI::ShowRating(float from, float to, float seconds) const {
  engine::tween::KillAll(*OverallRating);
  OverallRating->SetText(RatingText(from));
  engine::tween::Value(*OverallRating, from, to, seconds, [text = OverallRating](float value) {
    text->SetText(RatingText(value));
  }).Unscaled();
}

void TeamInformationUI::ShowChooseLogoPopup() {
  // The popup stands in the popup canvas, which is built after the menus.
  if (!ChooseLogoPopup) ChooseLogoPopup = PopupHandler::Instance->ChooseLogoPopup;
  ChooseLogoPopup->Init();
}

void TeamInformationUI::ShowOverallRatingInfo() {
  PopupHandler::Instance->InfoTooltip->Show("TeamOverallRatingTitle", "TeamOverallRatingInfo",
                                            OverallRatingInfoButton->CanvasBounds().Center(),
                                            InfoTooltipArrowPosition::UpLeft);
}

void TeamInformationUI::ShowSwitchPlayerInfo() {
  PopupHandler::Instance->InfoTooltip->Show("SwitchPlayerTitle", "SwitchPlayerInfo",
                                            SwitchPlayerInfoButton->CanvasBounds().Center(),
                                            InfoTooltipArrowPosition::DownLeft);
}

// The logo chooser.

void ChooseLogoPopupUI::Init() {
  // The chooser works on its own copy of the team, so trying a logo on does not touch the profile
  // until the server has accepted the choice in Keep.
  Team.Clone(model::UserProfile().team);
  const std::vector<model::GameItemPtr>& logos = model::Meta().GameItemDataControl.Logo;
  // The list of cards grows but does not shrink. New ones are copied from the front card, so at
  // least one must exist. With 8 cards and 6 logos, the last two get a null item below.
  for (GameItemUI* card : LogoCollection) card->SetActive(false);
  while (LogoCollection.size() < logos.size()) LogoCollection.push_back(&ui::Clone(*LogoCollection.front()));
  for (std::size_t i = 0; i < LogoCollection.size(); ++i) {
    GameItemUI& card = *LogoCollection[i];
    card.Type = model::GameItemType::Logo;
    card.Team = &Team;
    card.Tried = Guard([this](GameItemUI& tried) { Chosen(tried); });
    card.ShowBundles = Guard([this] { ShowBundles(); });
    card.Init(i < logos.size() ? logos[i] : nullptr);
  }
  UiHandler::Instance->ShowPopup(node());
}

// The marks are redrawn for a card that is merely tried on as well. An owned logo equal to the
// profile's closes the popup without a request.
void ChooseLogoPopupUI::Chosen(GameItemUI& card) {
  for (GameItemUI* shown : LogoCollection) {
    if (shown->IsActive) shown->SetSelectedIcon(shown->IsWorn());
  }
  // A logo not owned is only tried on: its card offers to buy it, and the bought logo is chosen again.
  if (!card.IsInInventory) return;
  if (Team.logo == model::UserProfile().team.logo) return Close();
  Keep(Team.logo);
}

// The profile changes after a successful answer. On failure the copy and the marks go back to the
// profile's logo and the popup stays open for another try.
void ChooseLogoPopupUI::Keep(int logo) {
  const std::string id = std::to_string(logo);
  model::Backend().Send(model::api::kSelectGameItems, {.items = {.logo = id}},
                        Guard([this, logo](const auto& answer) {
                          if (!answer.Succeeded()) {
                            // Back to the team's own, so that the marks say what is kept.
                            Team.logo = model::UserProfile().team.logo;
                            for (GameItemUI* card : LogoCollection) {
                              if (card->IsActive) card->SetSelectedIcon(card->IsWorn());
                            }
                            return ShowMessage({.description = "ConnectionFailed"});
                          }
                          // Kept in the profile, as the club keeps it, so that every screen shows it.
                          model::UserProfile().team.logo = logo;
                          // Comes after the profile is written, because the lineup's header takes
                          // its logo from that same team.
                          if (LineupMenu* lineup = UiHandler::Instance->LineupMenu)
                            lineup->RefreshTeamInformation();
                          if (HomeMenu* home = UiHandler::Instance->HomeMenu) home->ChangeLogo();
                          Close();
                        }));
}

void ChooseLogoPopupUI::ShowBundles() {
  // The bundles are sold in the club.
  Close();
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Club);
  if (ClubMenu* club = UiHandler::Instance->ClubMenu) club->ChangeTab(ClubMenu::kPacksTab);
}

void ChooseLogoPopupUI::Close() { UiHandler::Instance->HidePopup(node()); }

// The court.

void CourtLineupUI::Init(model::TeamClass& team) {
  PlayerCollection = &team.playerCollection;
  // Player i stands in slot i, the numbering SlotsFor relies on. The second bound keeps a team
  // with fewer players than slots from being read past its end.
  for (int i = 0; i < model::kLineupSize && i < std::ssize(team.playerCollection); ++i)
    CardCollection[static_cast<std::size_t>(i)]->Init(team.playerCollection[static_cast<std::size_t>(i)],
                                                      true, true, true, true);
  ResetUI();
}

// Reaches at once the state that HideInfo slides to. The tweens are ended before the positions are
// set, or they would move the court again.
void CourtLineupUI::ResetUI() {
  SelectedCard = nullptr;
  for (engine::Node* child : Court->Children()) child->SetActive(true);
  engine::tween::KillAll(*Court);
  engine::tween::KillAll(*SwitchPlayer);
  Court->SetLocalPosition({0, 0, 0});
  SwitchPlayer->SetLocalPosition({0, 0, 0});
  CourtImage->color = engine::kWhite;
  SwitchPlayerPositon->color = engine::kWhite;
  Park(*PlayerInfo);
}

void CourtLineupUI::ShowInfo(PlayerCardUI& card) {
  for (engine::Node* child : Court->Children()) child->SetActive(false);
  engine::tween::LocalMoveY(*Court, kCourtDownY, kMoveSeconds).Unscaled();
  engine::tween::LocalMoveY(*SwitchPlayer, kCourtDownY, kMoveSeconds).Unscaled();
  Fade(CourtImage, engine::kWhite.WithAlpha(0.3f), kMoveSeconds);
  PlayerInfo->Init(card);
  // Besides telling the menu that the panel is open, this keeps a SlideAway still in progress from
  // switching the panel off when it ends.
  PlayerInfo->IsHidden = false;
}

void CourtLineupUI::HideInfo() {
  SelectedCard = nullptr;
  for (engine::Node* child : Court->Children()) child->SetActive(true);
  engine::tween::LocalMoveY(*Court, 0, kMoveSeconds).Unscaled();
  engine::tween::LocalMoveY(*SwitchPlayer, 0, kMoveSeconds).Unscaled();
  Fade(CourtImage, engine::kWhite, kMoveSeconds);
  SlideAway(*PlayerInfo);
}

// Undoes DisableAllPositions and also shrinks a slot that was enlarged as a drop target.
void CourtLineupUI::EnableAllPositions() {
  for (PlayerCardUI* card : CardCollection) {
    card->DeselectCard();
    engine::tween::Scale(card->node(), 1, kScaleSeconds).Unscaled();
    card->DeactiveAvailableCard();
  }
  ActiveCourt();
}

void CourtLineupUI::ActiveCourt() {
  Fade(CourtImage, engine::kWhite, kMoveSeconds);
  Fade(SwitchPlayerPositon, engine::kWhite, kMoveSeconds);
}

// Dims the two images alone; the cards keep their own state.
void CourtLineupUI::DeactiveCourt() {
  Fade(CourtImage, kGreyed, kMoveSeconds);
  Fade(SwitchPlayerPositon, kGreyed, kMoveSeconds);
}

// For a middle blocker, slots 2 and 6 are marked as available and the other five get SelectCard,
// which here sets them apart as closed to this post. EnableAllPositions takes both marks off.
void CourtLineupUI::DisableAllPositions(Post post) {
  const std::vector<int> slots = SlotsFor(post);
  for (std::size_t i = 0; i < CardCollection.size(); ++i) {
    if (std::ranges::find(slots, static_cast<int>(i)) != slots.end()) {
      CardCollection[i]->ActiveAvailableCard();
    } else {
      CardCollection[i]->SelectCard();
    }
  }
}

// Returns the first slot in reach in the order of SlotsFor, which need not be the nearest, or -1.
// An outside hitter is tested against slot 1 before slot 4, and a distance of exactly kDropReach
// is too far.
int CourtLineupUI::CheckDistance(engine::Vec2 position, Post post) {
  const std::vector<int> slots = SlotsFor(post);
  for (const int slot : slots) {
    const engine::Node& card = CardCollection[static_cast<std::size_t>(slot)]->node();
    if (glm::distance(card.CanvasBounds().Center(), position) < kDropReach) {
      engine::tween::Scale(CardCollection[static_cast<std::size_t>(slot)]->node(), 1.1f, kScaleSeconds)
          .Unscaled();
      return slot;
    }
  }
  for (const int slot : slots) {
    PlayerCardUI& card = *CardCollection[static_cast<std::size_t>(slot)];
    // This runs on each move of a drag, so a card already being scaled is left alone instead of
    // getting a new tween every time.
    if (!engine::tween::IsTweening(card.node()))
      engine::tween::Scale(card.node(), 1, kScaleSeconds).Unscaled();
  }
  return -1;
}

void CourtLineupUI::GetSelectedCard(PlayerCardUI& card) { SelectedCard = &card; }

void CourtLineupUI::Close() {
  EnableAllPositions();
  ResetUI();
}

// The bench.

void BenchLineupUI::Start() {
  TabGroup->Action = [this](int tab) { ScrollBench(tab); };
}

// Lays out the cards as one run: owned bench players first, then the locked ones. SortCards then
// reads the players and lock flags set here, so it has to follow the filling.
void BenchLineupUI::Init(model::TeamClass& team) {
  PlayerCollection = &team.playerCollection;
  LockedPlayerCollection.clear();
  std::vector<model::ConstPlayerPtr> catalogue;
  for (const model::PlayerPtr& player : model::Meta().PlayerDataControl.PlayerCollection) {
    if (player->rarity != model::PlayerRarity::None && !team.CheckHasPlayer(player->id))
      catalogue.push_back(player);
  }
  // Players of equal rarity keep their catalogue order, because the sort is stable.
  std::ranges::stable_sort(catalogue, {},
                           [](const model::ConstPlayerPtr& player) { return RarityOrder(player->rarity); });
  LockedPlayerCollection = catalogue;

  // The sizes are unsigned, so a team smaller than the lineup would wrap round to a huge count
  // without this test. With seven slots, 12 players leave 5 on the bench and 5 players leave 0.
  const std::size_t owned = team.playerCollection.size() > model::kLineupSize
                                ? team.playerCollection.size() - model::kLineupSize
                                : 0;
  ui::Resize(CardCollection, owned + LockedPlayerCollection.size());
  for (std::size_t i = 0; i < owned; ++i) {
    PlayerCardUI& card = *CardCollection[i];
    card.Init(team.playerCollection[model::kLineupSize + i], false, true, true, true);
  }
  for (std::size_t i = 0; i < LockedPlayerCollection.size(); ++i) {
    // A card is shown, never changed, through its pointer: the catalogue's record stays as it is.
    PlayerCardUI& card = *CardCollection[owned + i];
    card.Init(std::const_pointer_cast<model::PlayerClass>(LockedPlayerCollection[i]), false, false, true,
              true);
    card.LockCard();
  }
  for (PlayerCardUI* card : CardCollection) {
    if (auto* drag = card->node().Get<DragAndDropEventHandler>()) {
      // Sideways is towards the court; up and down is left to the list.
      drag->accepts = [](const ui::PointerEvent& event) {
        const engine::Vec2 moved = event.position - event.pressed_at;
        return std::abs(moved.x) > std::abs(moved.y);
      };
    }
  }
  SortCards();
  ResetUI();
}

// Moves the cards under the heading of their post, or under the locked group. Placing each one
// last in turn keeps the order of the collection, and with it the order by rarity among the locked
// ones.
void BenchLineupUI::SortCards() const {
  for (PlayerCardUI* card : CardCollection) {
    if (!card->node().ActiveSelf()) continue;
    engine::Node* group = card->IsUnLocked && card->Player ? GroupOf(card->Player->post) : LockedPlayers;
    card->node().SetParent(*group);
    card->node().SetAsLastSibling();
  }
  for (int tab = 0; tab < std::ssize(kTabPosts); ++tab) {
    engine::Node* group = GroupOf(kTabPosts[tab]);
    // Looks at the card's own switch and not at its visibility on screen: cards in a group hidden
    // earlier are invisible through their parent, and the group could then not come back.
    const bool holds =
        std::ranges::any_of(group->Children(), [](const engine::Node* child) { return child->ActiveSelf(); });
    group->SetActive(holds);
    TitleOf(tab)->SetActive(holds);
  }
}

void BenchLineupUI::ResetUI() {
  SelectedCard = nullptr;
  Park(*PlayerInfo);
  BenchDeactivePanel->SetActive(false);
}

void BenchLineupUI::ShowInfo(PlayerCardUI& card) {
  BenchDeactivePanel->SetActive(true);
  auto* shade = BenchDeactivePanel->Get<ui::Graphic>();
  if (shade) {
    // Set before the tween, so that the shade does not flash at its former strength.
    shade->color.a = 0;
    engine::tween::Value(*shade, 0, 0.99f, kFadeSeconds, [shade](float alpha) {
      shade->color.a = alpha;
    }).Unscaled();
  }
  PlayerInfo->Init(card);
  PlayerInfo->IsHidden = false;
}

void BenchLineupUI::HideInfo() {
  SelectedCard = nullptr;
  SlideAway(*PlayerInfo);
  auto* shade = BenchDeactivePanel->Get<ui::Graphic>();
  // DragBegin calls this with no bench panel open as well, and then there is no shade to fade.
  // Otherwise it fades from its present strength and is switched off at the end.
  if (shade && BenchDeactivePanel->ActiveSelf()) {
    engine::tween::Value(*shade, shade->color.a, 0, kFadeSeconds,
                         [shade](float alpha) { shade->color.a = alpha; })
        .Unscaled()
        .OnComplete(Guard([this] { BenchDeactivePanel->SetActive(false); }));
  }
}

void BenchLineupUI::ResetPlayerCards() {
  for (PlayerCardUI* card : CardCollection) engine::tween::Scale(card->node(), 1, kScaleSeconds).Unscaled();
}

// Takes the first visible, owned card of the same post in reach, in collection order. Cards passed
// on the way there are shrunk again; those after the match wait for a later call or for
// ResetPlayerCards.
PlayerCardUI* BenchLineupUI::CheckDistance(const PlayerCardUI& dragged) {
  const engine::Vec2 at = dragged.node().CanvasBounds().Center();
  for (PlayerCardUI* card : CardCollection) {
    const bool fits = card->node().ActiveInHierarchy() && card->IsUnLocked && card->Player &&
                      dragged.Player && card->Player->post == dragged.Player->post;
    if (fits && glm::distance(card->node().CanvasBounds().Center(), at) < kDropReach) {
      engine::tween::Scale(card->node(), 1.1f, kScaleSeconds).Unscaled();
      return card;
    }
    if (!engine::tween::IsTweening(card->node()))
      engine::tween::Scale(card->node(), 1, kScaleSeconds).Unscaled();
  }
  return nullptr;
}

void BenchLineupUI::Update() {
  FollowList();
  if (!Parent || !Parent->IsDraging || !Parent->DragCard->node().ActiveSelf()) return;
  const engine::Vec2 at = Parent->DragCard->node().CanvasBounds().Center();
  const engine::Vec2 top = ScrollUp->CanvasBounds().Center();
  const engine::Vec2 bottom = ScrollDown->CanvasBounds().Center();
  // Left of the edge markers the card is over towards the court, and the list should not run away
  // under it.
  if (at.x <= top.x) return;
  const float step = kEdgeScrollSpeed * world().DeltaTime();
  // Heights grow upwards, while the offset grows as the list moves on to later cards. At 60 frames
  // a second a step is 5 units, so an offset of 3 becomes 0 and not -2.
  if (at.y > top.y) Bench->SetOffset(std::max(0.0f, Bench->Offset() - step));
  if (at.y < bottom.y) Bench->SetOffset(std::min(Bench->Range(), Bench->Offset() + step));
}

// A group without cards has its title switched off, and then neither the tab nor the list changes.
void BenchLineupUI::ScrollBench(int tab) {
  const engine::Node* title = TitleOf(tab);
  if (!title || !title->ActiveSelf()) return;
  TabGroup->Select(tab);
  // The title stands below the window's soft upper edge, where it reads as the other titles do.
  const float content_top = Bench->Content().CanvasBounds().max.y;
  // Both edges move together with the list, so their difference does not depend on the present
  // offset. With the title 400 below the content's top and a soft edge of 40 the target is 360, or
  // 300 if the list can go no further than that.
  const float target =
      std::clamp(content_top - title->CanvasBounds().max.y - Bench->SoftEdge(), 0.0f, Bench->Range());
  // The tween belongs to the bench itself, which is what FollowList checks: the tab chosen above
  // stays lit while other titles pass through the window.
  engine::tween::Value(*Bench, Bench->Offset(), target, kMoveSeconds, [bench = Bench](float offset) {
    bench->SetOffset(offset);
  }).Unscaled();
}

void BenchLineupUI::FollowList() const {
  if (!TabGroup || !Bench || engine::tween::IsTweening(*Bench)) return;
  const engine::Bounds window = Bench->node().CanvasBounds();
  const auto title_of = [this](int tab) -> const engine::Node* {
    const engine::Node* title = TitleOf(tab);
    return title && title->ActiveInHierarchy() ? title : nullptr;
  };
  const auto in_window = [&](int tab) {
    const engine::Node* title = title_of(tab);
    if (!title) return false;
    const float middle = title->CanvasBounds().Center().y;
    return middle <= window.max.y && middle >= window.min.y;
  };
  // The smaller of the two counts, so that neither the table of posts nor the tabs are read past
  // their end.
  const int tabs =
      std::min(static_cast<int>(std::ssize(kTabPosts)), static_cast<int>(TabGroup->TabCollection.size()));
  int current = -1;
  for (int tab = 0; tab < tabs; ++tab) {
    if (TabGroup->TabCollection[static_cast<std::size_t>(tab)]->Selected()) current = tab;
  }
  // The tab lit stays while its group's title is in the window; else the first title in it is lit, or, with
  // none in it, the last one that has gone above it.
  if (current >= 0 && in_window(current)) return;
  int lit = -1;
  for (int tab = 0; tab < tabs && lit < 0; ++tab) {
    if (in_window(tab)) lit = tab;
  }
  if (lit < 0) {
    // Runs to the end without stopping, so the last title above the window wins. With the titles
    // of tabs 0 and 1 above it and that of tab 2 below, tab 1 is lit.
    for (int tab = 0; tab < tabs; ++tab) {
      const engine::Node* title = title_of(tab);
      if (title && title->CanvasBounds().Center().y > window.max.y) lit = tab;
    }
  }
  if (lit >= 0 && lit != current) TabGroup->Select(lit);
}

void BenchLineupUI::GetSelectedCard(PlayerCardUI& card) { SelectedCard = &card; }

void BenchLineupUI::ShowPostInfo(int tab) {
  const engine::Node* title = TitleOf(tab);
  // This also stops a tab number outside 0 to 4 before it is used as an index into the table of
  // posts.
  if (!title) return;
  // The text keys are built from the post's name in the enum: OH leads to PostOHTitle and
  // PostOHInfo, so renaming a post means renaming its texts.
  const std::string post = "Post" + std::string(engine::EnumName(kTabPosts[tab]));
  PopupHandler::Instance->InfoTooltip->ShowBeside(post + "Title", post + "Info", *title);
}

void BenchLineupUI::Close() {
  ResetUI();
  ScrollBench(0);
}

engine::Node* BenchLineupUI::GroupOf(Post post) const {
  switch (post) {
    case Post::OH: return OutsideHitters;
    case Post::OP: return OppositeHitters;
    case Post::MB: return MiddleBlockers;
    case Post::S: return Setters;
    case Post::L: return Liberos;
  }
  return LockedPlayers;
}

// The order here must match kTabPosts, because SortCards shows or hides this title together with
// the group of the post at the same index.
engine::Node* BenchLineupUI::TitleOf(int tab) const {
  switch (tab) {
    case 0: return TitleOH;
    case 1: return TitleOP;
    case 2: return TitleMB;
    case 3: return TitleS;
    case 4: return TitleL;
    default: return nullptr;
  }
}

}  // namespace screens
