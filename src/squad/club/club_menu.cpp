/*
 * Lets the user try on kits, logos and balls on `Team`, a copy of the profile's team, and saves
 * the choice on leaving. Opening fills pools of cards from the catalogue, and the tabs then decide
 * which pool is visible. Both ways out, `Close` and `Deactive`, lead to `Request`, which sends
 * what differs from the profile and is owned. The profile itself changes only when the server's
 * answer arrives.
 */
#include "squad/club/club_menu.h"

#include <algorithm>
#include <charconv>

#include "core/config/live_options.h"
#include "core/services/sound_effect_handler.h"
#include "engine/ui/controls/scroll_view.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/header_ui.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"
#include "shell/startup/startup_links.h"
#include "shell/widgets/switches.h"
#include "shell/widgets/tabs.h"
#include "squad/club/club_parts.h"
#include "squad/club/game_item_ui.h"

namespace screens {
using model::GameItemType;

namespace {

const model::GameItemProfile& Inventory() { return model::UserProfile().gameItem; }

bool Owns(GameItemType type, const model::GameItemPtr& item) {
  return item && Inventory().GetGameItem(type, item->itemId).has_value();
}

/// The owned items first, each group in its order.
void OwnedFirst(std::vector<model::GameItemPtr>& items, GameItemType type) {
  // This reorders the list passed in, which for `FillCards` is the shared catalogue itself; the
  // stable partition keeps the catalogue's order within both groups.
  std::ranges::stable_partition(items, [type](const model::GameItemPtr& item) { return Owns(type, item); });
}

// Home and away kits both fall to the default, since they are drawn from one list.
std::vector<model::GameItemPtr>& CatalogueOf(GameItemType type) {
  model::GameItemDataControl& catalogue = model::Meta().GameItemDataControl;
  switch (type) {
    case GameItemType::Logo: return catalogue.Logo;
    case GameItemType::Ball: return catalogue.Ball;
    case GameItemType::Pack: return catalogue.Pack;
    default: return catalogue.Kit;
  }
}

/// The owned type a list's item is kept under.
GameItemType OwnedAs(GameItemType type) {
  return type == GameItemType::Kit1 || type == GameItemType::Kit2 ? GameItemType::Kit : type;
}

// A missing item has an empty id, so `SameItem` takes two missing items as equal.
std::string Id(const model::GameItemPtr& item) { return item ? item->itemId : std::string(); }

bool SameItem(const model::GameItemPtr& a, const model::GameItemPtr& b) { return Id(a) == Id(b); }

}  // namespace

// The whole id has to be a number: "12" gives 12, while "12a", an empty id or one too large for an
// int gives the fallback.
int LogoNumber(const std::string& id, int fallback) {
  int number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  return error == std::errc() && end == id.data() + id.size() ? number : fallback;
}

// Both kit types share one pool of cards, which is why `ShowType` sets each card's type again.
std::vector<GameItemUI*>& ClubMenu::CardsOf(GameItemType type) {
  switch (type) {
    case GameItemType::Logo: return LogoCollection;
    case GameItemType::Ball: return BallCollection;
    case GameItemType::Pack: return PackCollection;
    default: return KitCollection;
  }
}

std::vector<GameItemUI*> ClubMenu::AllCards() const {
  std::vector<GameItemUI*> cards;
  for (const auto* list : {&KitCollection, &LogoCollection, &BallCollection, &PackCollection}) {
    cards.insert(cards.end(), list->begin(), list->end());
  }
  return cards;
}

void ClubMenu::Init() {
  opened_ = true;
  TabGroup->Action = [this](int tab) { ChangeTabWithCharacter(tab); };
  KitToggle->Action = [this] { ChangeTab(kKitsTab); };
  // Choices are made on this copy, so the profile stays untouched until a save is answered.
  Team.Clone(model::UserProfile().team);
  Header = UiHandler::Instance->Header;
  if (Header) {
    Header->SetActive(true);
    Header->Init(false);
  }
  // The team display and the captain get a pointer to the menu's copy, not to the profile's team,
  // and need it before their `Init`.
  ClubTeam->Team = &Team;
  ClubTeam->Init();
  ClubCapitan->Team = &Team;
  ClubCapitan->Init();
  InitGameItems();
  // The default tab comes from live options, so a number outside the tabs is brought back to the
  // nearest one.
  const int tab = std::clamp(core::LiveOptions::Instance->UIData.clubDefaultTab, kKitsTab, kPacksTab);
  TabGroup->Select(tab);
  KitToggle->Init(true);
  ChangeTab(tab);
  UiHandler::Instance->ShowMenu(node(), AnimationMode::Simple);
  // The header stands over the club as it does over the home menu.
  if (Header) Header->node().SetAsLastSibling();
}

void ClubMenu::Deactive() {
  // Leaving by any other way than the close button keeps what was chosen and is owned.
  if (ActiveSelf()) Request();
  ClubCapitan->Close();
  SetActive(false);
}

void ClubMenu::InitGameItems() {
  for (const GameItemType type :
       {GameItemType::Kit1, GameItemType::Kit2, GameItemType::Logo, GameItemType::Ball, GameItemType::Pack}) {
    Type = type;
    for (GameItemUI* card : AllCards()) card->SetActive(false);
    FillCards(type);
  }
}

// The pool grows to the length of the list and never shrinks. With 3 cards and 5 items two clones
// of the first card are added; with 5 cards and 3 items the last two cards are given null. A list
// with items needs at least one card in its pool to clone from.
void ClubMenu::FillCards(GameItemType type) {
  std::vector<model::GameItemPtr>& items = CatalogueOf(type);
  OwnedFirst(items, OwnedAs(type));
  std::vector<GameItemUI*>& cards = CardsOf(type);
  while (cards.size() < items.size()) cards.push_back(&ui::Clone(*cards.front()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->ClubMenu = this;
    cards[i]->Init(i < items.size() ? items[i] : nullptr);
  }
}

void ClubMenu::Refresh() {
  // Before the first `Init` there is nothing to renew; that call fills the cards itself.
  if (opened_) InitGameItems();
}

void ClubMenu::ChangeTabWithCharacter(int _tab) {
  ChangeTab(_tab);
  core::PlaySound(core::SoundEffects::Tab);
}

// The kit toggle also comes through here, so switching between home and away rebuilds the view
// just as a change of tab does.
void ClubMenu::ChangeTab(int _tab) {
  TabGroup->Select(_tab);
  // The tabs share one scroll view, and a new list would otherwise open at the offset of the last
  // one.
  if (auto* scroll = Contents->Parent()->Get<ui::ScrollView>()) scroll->SetOffset(0);
  KitToggleRow->SetActive(_tab == kKitsTab);
  switch (_tab) {
    case kKitsTab: {
      // The toggle stands for home while active: the captain then gets kit tab 1 and the cards
      // type `Kit1`, otherwise 2 and `Kit2`.
      const bool home = KitToggle->Active;
      ClubCapitan->ChangekitTab(home ? 1 : 2);
      return ShowType(home ? GameItemType::Kit1 : GameItemType::Kit2);
    }
    case kLogosTab: return ShowType(GameItemType::Logo);
    case kBallsTab: return ShowType(GameItemType::Ball);
    default: return ShowType(GameItemType::Pack);
  }
}

void ClubMenu::ShowType(GameItemType type) {
  Type = type;
  // Cards of every pool are hidden first, because the pools lie in the same view and only one may
  // show.
  for (GameItemUI* card : AllCards()) card->SetActive(false);
  for (GameItemUI* card : CardsOf(type)) {
    // The type is set before `IsWorn` is asked, as the same kit card serves the home and the away
    // list.
    card->Type = type;
    if (!card->IsActive) continue;
    card->SetActive(true);
    card->SetSelectedIcon(card->IsWorn());
  }
  if (type == GameItemType::Kit1) ClubCapitan->Wear(Team.homeKit);
  if (type == GameItemType::Kit2) ClubCapitan->Wear(Team.awayKit);
}

// The argument is not needed: asking each visible card again whether it is worn marks the new
// choice and clears the old one in one pass.
void ClubMenu::SelectGameItem(const model::GameItemMetaClass* /*_gameItem*/) {
  for (GameItemUI* card : CardsOf(Type)) {
    if (card->IsActive && card->ActiveSelf()) card->SetSelectedIcon(card->IsWorn());
  }
}

// A missing kit or ball counts as not owned. Packs are not part of what is worn and are not
// checked.
bool ClubMenu::OwnsEverythingWorn() const {
  return Owns(GameItemType::Kit, Team.homeKit) && Owns(GameItemType::Kit, Team.awayKit) &&
         Inventory().GetGameItem(GameItemType::Logo, std::to_string(Team.logo)) &&
         Owns(GameItemType::Ball, Team.ball);
}

// Each part is sent only if it was changed and is owned. Someone who tries on a kit he lacks and
// picks another ball he owns sends the ball alone, and the profile keeps its old kit.
void ClubMenu::Request() {
  const model::TeamClass& user = model::UserProfile().team;
  if (user.isSameTeam(Team)) return;
  model::GameItemSelectItemsRequest items;
  if (!SameItem(user.homeKit, Team.homeKit) && Owns(GameItemType::Kit, Team.homeKit))
    items.kit1 = Id(Team.homeKit);
  if (!SameItem(user.awayKit, Team.awayKit) && Owns(GameItemType::Kit, Team.awayKit))
    items.kit2 = Id(Team.awayKit);
  const std::string logo = std::to_string(Team.logo);
  if (user.logo != Team.logo && Inventory().GetGameItem(GameItemType::Logo, logo)) items.logo = logo;
  if (!SameItem(user.ball, Team.ball) && Owns(GameItemType::Ball, Team.ball)) items.ball = Id(Team.ball);
  model::Backend().Send(
      model::api::kSelectGameItems, {.items = items},
      [](const core::HttpResponse<std::vector<model::GameItemProfileResponse>, core::ErrorResponse>& answer) {
        // The handler captures nothing of the menu, which may be closed by now, and works on the
        // profile and the home menu instead. After a failure the profile stays as it was.
        if (!answer.Succeeded()) return ShowMessage({"ConnectionFailed"});
        model::TeamClass& team = model::UserProfile().team;
        const model::GameItemDataControl& catalogue = model::Meta().GameItemDataControl;
        HomeMenu* home = UiHandler::Instance->HomeMenu;
        // Collects kit changes, so that the home captain is redrawn once even when both kits came
        // back.
        bool dressed = false;
        for (const model::GameItemProfileResponse& item : answer.SerializedBody) {
          switch (item.type) {
            case GameItemType::Kit1:
              team.homeKit = catalogue.GetGameItem(item.type, item.item_id);
              dressed = true;
              break;
            case GameItemType::Kit2:
              team.awayKit = catalogue.GetGameItem(item.type, item.item_id);
              dressed = true;
              break;
            case GameItemType::Logo:
              // An id that is not a plain number leaves the present logo in place.
              team.logo = LogoNumber(item.item_id, team.logo);
              if (home && home->Logo) home->ChangeLogo();
              break;
            case GameItemType::Ball: team.ball = catalogue.GetBall(item.item_id); break;
            default: break;
          }
        }
        // The answer comes when home has opened already, in the kits of before: its captain changes now.
        if (dressed && home && home->ActiveSelf()) home->ShowAvatar();
      });
}

// Sends the outfit stored in the profile, not the menu's copy, so choices still being tried on are
// not included. No handler is given, so nothing here acts on the answer.
void ClubMenu::SelectPackRequest() {
  const model::TeamClass& team = model::UserProfile().team;
  model::GameItemSelectItemsRequest items{.logo = std::to_string(team.logo)};
  // A kit or ball the team lacks is left out rather than sent empty.
  if (team.homeKit) items.kit1 = Id(team.homeKit);
  if (team.awayKit) items.kit2 = Id(team.awayKit);
  if (team.ball) items.ball = Id(team.ball);
  model::Backend().Send(model::api::kSelectGameItems, {.items = items});
}

void ClubMenu::GoHome() {
  Request();
  // Switched off first, so that the menu change does not save a second time.
  SetActive(false);
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Home);
  if (core::LiveOptions::Instance->UIData.socialMediaAfterCloseMenu) {
    core::Use<EventLinks>().AutoShowSocialMedia();
  }
}

// With everything owned the menu closes at once. Otherwise the user is asked first: yes goes home,
// where `Request` leaves out the items not owned, and any other answer keeps the menu open with
// the choices as they are.
void ClubMenu::Close() {
  if (OwnsEverythingWorn()) {
    GoHome();
    return core::PlaySound(core::SoundEffects::CloseMenu);
  }
  ShowMessage({.description = "ThereAreUnpaidItems",
               .type = core::MsgBoxType::PreferedNoAnswer,
               .callback = Guard([this](bool yes) {
                 if (yes) GoHome();
               })});
}

}  // namespace screens
