/*
 * Fills and runs the detailed view of one player card, as a lineup panel or a full-screen menu.
 * Init takes the card's player, dresses the view by rarity and calls Refresh, which redraws what a
 * level-up can change. LevelUp checks the cap, cards and coins locally, then asks the backend; the
 * answer is written to the player record and profile before Refresh runs again. The layout binds
 * the widgets and loads the sprite lists, so it must be built before Init. PlayerInfoMenu reuses
 * this flow with its own way to appear, close and leave for the shop.
 */
#include "squad/player_info/player_info_ui.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/services/game_analytics_handler.h"
#include "core/services/sound_effect_handler.h"
#include "engine/json/enum_names.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "model/api/endpoints.h"
#include "model/menu_links.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_links.h"
#include "shell/popups/msg_box.h"
#include "shell/popups/tooltips.h"
#include "shell/settings/faq_popups.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/power_progress_bar_ui.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/skills/skill_tree_ui.h"

namespace screens {
using core::SoundEffects;
using model::PlayerPowers;
using model::Post;

namespace {

// Compared with ShowLevel(), while the level tables are read with the player's `level`; from here
// up no gain is shown and no level-up is sent.
constexpr int kTopShownLevel = 10;
constexpr float kCountSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr int kXpIcons = 5;
/// The shop's section of coin packs.
constexpr int kCoinSection = 3;

// An unmatched name falls back to the first sprite, which is the Rki art since the layout loads
// the lists as Rki, Pro, Str. An empty list gives null.
engine::ImagePtr Choose(const SpriteList& sprites, const std::string& name) {
  const auto found = std::ranges::find(sprites, name, &NamedSprite::name);
  if (found != sprites.end()) return found->sprite;
  return sprites.empty() ? nullptr : sprites.front().sprite;
}

// The shared layout binds no LevelBarImage, so a null image is an ordinary case here.
void SetSprite(ui::Image* image, const engine::ImagePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

// Reads the leading digits of a label, so "72" gives 72; an empty or non-numeric text gives 0,
// which makes a first count start from zero.
int ShownNumber(const ui::Text& text) {
  const std::string& shown = text.GetText();
  int number = 0;
  const auto read = std::from_chars(shown.data(), shown.data() + shown.size(), number);
  return read.ec == std::errc() ? number : 0;
}

void Tell(const std::string& key) { ShowMessage({.description = key}); }

/// The catalogue powers of the player raised to a level.
model::PlayerPowerClass PowersAt(const model::PlayerClass& player, int level) {
  // The catalogue's powers replace the copied ones before the level is applied, so the result does
  // not build on powers that were already raised. A player without catalogue data keeps the
  // current powers, and the preview then shows a gain of 0.
  model::PlayerPowerClass power = player.power;
  if (const auto data = model::Meta().GetplayerPowerData(player.id)) {
    power.Clone(data->Power);
    power.SyncForLevel(level);
  }
  return power;
}

}  // namespace

// Only membership counts for the info view: the order of its bars comes from the layout. A post
// outside these cases gives an empty list, which hides all nine bars.
std::vector<PlayerPowers> ShownPowers(Post post) {
  switch (post) {
    case Post::S:
      return {PlayerPowers::Serve, PlayerPowers::Block, PlayerPowers::Pass, PlayerPowers::Communication};
    case Post::OH:
      return {PlayerPowers::Serve, PlayerPowers::Spike, PlayerPowers::Recieve, PlayerPowers::Block};
    case Post::MB:
    case Post::OP: return {PlayerPowers::Serve, PlayerPowers::Spike, PlayerPowers::Block, PlayerPowers::Jump};
    case Post::L:
      return {PlayerPowers::Recieve, PlayerPowers::Pass, PlayerPowers::Communication, PlayerPowers::Agility};
  }
  return {};
}

// A card without a player returns before anything is drawn or opened. The power bar art has to be
// chosen before Refresh, which hands it to the bars.
void PlayerInfoUI::Init(PlayerCardUI& _player) {
  Card = &_player;
  Player = _player.Player;
  if (!Player) return;
  SetSprite(Background, GetPlayerCardBackground());
  SetSprite(LevelBarImage, GetPlayerCardLevelBar());
  SetSprite(LevelCircle, GetPlayerCardCircle());
  SetSprite(PlayerPost, Options.GetPost(Player->post));
  powerBar = GetPlayerCardPowerBar();
  ShowName();
  Rarity->SetEntry("UiTable", RarityName(Player->rarity));
  RageImage->SetActive(Player->rarity == model::PlayerRarity::Str);
  Refresh();
  const model::TeamClass& team = model::UserProfile().team;
  UIPlayer->init(Player, team.homeKit, team.awayKit, true);
  SlideIn();
  SetActive(true);
  core::PlaySound(SoundEffects::OpenPopup);
}

// The panel's resting place is local y 0; the onboarding guide is told only once the slide has
// ended.
void PlayerInfoUI::SlideIn() {
  engine::tween::LocalMoveY(node(), 0, kSlideSeconds).Unscaled().OnComplete(Guard([this] { Arrived(); }));
}

void PlayerInfoUI::Arrived() {
  if (OnboardingHandler::Instance && Card) OnboardingHandler::Instance->GoPlayerInfoUI(*Card);
}

// Works on a clone for the next level's preview, so that the squad's own record stays untouched
// until a level-up is confirmed.
void PlayerInfoUI::Refresh() {
  if (!Player) return;
  const std::optional<model::PlayerLevelDataResponse> data = LevelData();
  model::PlayerClass preview;
  preview.Clone(*Player);
  ShowRating(Player->OverallRating());
  LevelText->SetText(std::to_string(Player->ShowLevel()));
  const bool ready = data && Player->card >= data->card;
  // A level that asks for no cards shows a full bar that says so, rather than an empty "0/0".
  const bool free = data && data->card == 0;
  if (free) {
    PlayerCards->SetEntry("UiTable", "NoCardsNeeded");
  } else {
    PlayerCards->SetText(
        data ? engine::LeftToRight(std::to_string(Player->card) + "/" + std::to_string(data->card))
             : std::to_string(Player->card));
  }
  // With 7 cards of 10 the bar shows 7 of 10 as Fill; with 12 of 10 it is held at 10 and shown as
  // Upgrade. A free level uses 1 of 1, as a need of 0 could not draw a full bar. Without a level
  // row the need is 0.
  const float need = free ? 1 : data ? static_cast<float>(data->card) : 0;
  const float shown = ready ? need : static_cast<float>(Player->card);
  LevelBarAmount->SetAmount(0, need, shown, shown, ready ? ActiveBar::Upgrade : ActiveBar::Fill, true, 0);
  UpgradeImage->SetActive(ready);
  BtnLevelUp->SetActive(ready);
  BtnAddCard->SetActive(!ready);
  // Enough cards alone do not promise a gain: at the top shown level the rating's "+" label stays
  // hidden even when the row's need is met.
  const bool grows = ready && Player->ShowLevel() < kTopShownLevel;
  UpgradeOverallRating->SetActive(grows);
  // The xp that a level-up earns; with no level-up to make, its pill would stand empty.
  if (engine::Node* pill = Xp->node().Parent()) pill->SetActive(ready);
  // `ready` implies that `data` holds a row, so it may be read here without another check.
  if (ready) {
    LevelUpPrice->SetText(std::to_string(data->coin) + " <sprite name=coin>");
    Xp->SetText(std::to_string(data->xp));
  }
  // `grows` implies `ready`, so the meta data that PowersAt reads is loaded. A rating of 71 with a
  // preview of 74 shows "+3".
  if (grows) {
    preview.power = PowersAt(*Player, Player->level + 1);
    UpgradeOverallRating->SetText(
        engine::LeftToRight("+" + std::to_string(preview.OverallRating() - Player->OverallRating())));
  }
  // When no growth is due, the preview still equals the player, so each bar gets the same value
  // twice and shows no gain.
  for (const auto& [bar, power] : Bars())
    bar->Init(Player->power.Get(power), preview.power.Get(power), powerBar, true);
  SyncPowerBarWithPost();
}

void PlayerInfoUI::SyncPowerBarWithPost() {
  const std::vector<PlayerPowers> shown = ShownPowers(Player->post);
  for (const auto& [bar, power] : Bars()) bar->SetActive(std::ranges::find(shown, power) != shown.end());
}

// Built on each call from the bound fields. Refresh uses the pointers unchecked, so a layout must
// bind all nine, even those that a post hides.
std::array<std::pair<PowerProgressBarUI*, PlayerPowers>, 9> PlayerInfoUI::Bars() const {
  return {{{Serve, PlayerPowers::Serve},
           {Spike, PlayerPowers::Spike},
           {Recieve, PlayerPowers::Recieve},
           {Block, PlayerPowers::Block},
           {Pass, PlayerPowers::Pass},
           {Agility, PlayerPowers::Agility},
           {Stamina, PlayerPowers::Stamina},
           {Jump, PlayerPowers::Jump},
           {Com, PlayerPowers::Communication}}};
}

// The cap is tested before the row, so that a top-level player whose row is missing reads
// "MaxLevel" and not "NotEnoughCard". The coin test comes last because it needs the row's price.
void PlayerInfoUI::LevelUp() {
  if (!Player) return;
  const std::optional<model::PlayerLevelDataResponse> data = LevelData();
  if (Player->ShowLevel() >= kTopShownLevel) return Tell("MaxLevel");
  if (!data || Player->card < data->card) return Tell("NotEnoughCard");
  if (model::UserProfile().coin < data->coin) return AskForCoins();
  // Nothing is spent here: cards, level and powers change only when a successful answer arrives.
  model::Backend().Send(
      model::api::kPlayerLevelUp, {.id = Player->pk},
      Guard([this](const core::HttpResponse<model::PlayerLevelUpResponse>& answer) { OnLevelUp(answer); }));
  core::PlaySound(SoundEffects::Button);
}

// The backend may still refuse what the local checks let through. Its reason is matched as a part
// of the error text, and any other failure is told as "ConnectionFailed".
void PlayerInfoUI::OnLevelUp(const core::HttpResponse<model::PlayerLevelUpResponse>& answer) {
  if (answer.Succeeded()) return ApplyLevelUp(answer.SerializedBody);
  core::ErrorResponse error;
  core::ReadBody(answer.Body, "PlayerLevelUp", error);
  if (error.error.find("Not-Enough-Coin") != std::string::npos) return AskForCoins();
  if (error.error.find("Not-Enough-Card") != std::string::npos) return Tell("NotEnoughCard");
  if (error.error.find("Max_Level") != std::string::npos) return Tell("MaxLevel");
  Tell("ConnectionFailed");
}

void PlayerInfoUI::ApplyLevelUp(const model::PlayerLevelUpResponse& answer) {
  // Read before SetCard overwrites it: 12 cards before and 2 after are reported as 10 spent.
  const int cards_before = Player->card;
  Player->SetLevel(answer.player.level);
  Player->SetCard(answer.player.card);
  // Must follow SetLevel, since the powers are worked out for the level just stored.
  Player->power = PowersAt(*Player, Player->level);
  model::ProfileClass& profile = model::UserProfile();
  // An answer without quests leaves the profile's quests as they are.
  if (!answer.quests.empty()) profile.quest.Update(answer.quests);
  model::ProfileHandler::Instance->ApplyItem(model::ItemList{{model::CurrencyType::Coin, answer.profile.coin},
                                                             {model::CurrencyType::Xp, answer.profile.xp}},
                                             true);
  core::GameAnalyticsHandler::SinkChange(
      model::ItemResponse(model::CurrencyType::Card, cards_before - Player->card, Player->card), "LevelUp",
      "Player");
  // Where the header's level bar is out of sight, the xp goes to the level it has just raised.
  core::Use<model::HeaderCounters>().Collect(model::CurrencyType::Xp, kXpIcons,
                                             LevelCircle ? &LevelCircle->node() : nullptr);
  UIPlayer->Dance();
  // Runs after the record and profile are updated, so the bar, price and preview already speak of
  // the next level. The lineup is refreshed too because it shows the same record.
  Refresh();
  if (LineupMenu* lineup = UiHandler::Instance->LineupMenu) lineup->RefreshTeamInformation();
}

void PlayerInfoUI::AddCard() {
  LeaveForShop();
  core::PlaySound(SoundEffects::Button);
}

void PlayerInfoUI::LeaveForShop() { UiHandler::Instance->ChangeMenu(MenuNameEnum::Shop); }

// LeaveForShop is virtual, so the full-screen menu closes itself first. The scroll to the coin
// packs comes after the switch to the shop.
void PlayerInfoUI::AskForCoins() {
  ShowMessage({.description = "NotEnoughCoin",
               .yes = "GoToShop",
               .no = "NotNow",
               .type = core::MsgBoxType::Question,
               .callback = Guard([this](bool yes) {
                 if (!yes) return;
                 LeaveForShop();
                 core::Use<ShopLinks>().Scroll(kCoinSection);
               })});
}

void PlayerInfoUI::ShowPostInfo() {
  if (!Player || !PlayerPost) return;
  // A post whose enum name is OH uses the keys "PostOHTitle" and "PostOHInfo", so a new post needs
  // both texts.
  const std::string post = "Post" + std::string(engine::EnumName(Player->post));
  PopupHandler::Instance->InfoTooltip->Show(post + "Title", post + "Info",
                                            PlayerPost->node().CanvasBounds().Center(),
                                            InfoTooltipArrowPosition::DownCenter);
}

void PlayerInfoUI::ShowRarityInfo() { PopupHandler::Instance->FaqItemPopup->ShowPopup("Rarity"); }

void PlayerInfoUI::ShowPlayerPowerInfo() { PopupHandler::Instance->FaqItemPopup->ShowPopup("PlayerPowers"); }

void PlayerInfoUI::CloseMenu() {
  DeactiveUIPlayer();
  UiHandler::Instance->HideMenu(node());
}

void PlayerInfoUI::DeactiveUIPlayer() { UIPlayer->Deactive(); }

// Goes through the lineup, which hides its own panel, whereas CloseMenu hides the node through the
// UI handler.
void PlayerInfoUI::Close() {
  if (LineupMenu* lineup = UiHandler::Instance->LineupMenu) lineup->HideInfo(*this);
  core::PlaySound(SoundEffects::ClosePopup);
}

engine::ImagePtr PlayerInfoUI::GetPlayerCardBackground() const {
  return Choose(BackgruondSpriteCollection, "PlayerInfo" + RarityName(Player->rarity));
}

engine::ImagePtr PlayerInfoUI::GetPlayerCardLevelBar() const {
  return Choose(LevelBarSpriteCollection, "PlayerInfoLevelBar" + RarityName(Player->rarity));
}

engine::ImagePtr PlayerInfoUI::GetPlayerCardCircle() const {
  return Choose(LevelCircleSpriteCollection, "Circle" + RarityName(Player->rarity));
}

engine::ImagePtr PlayerInfoUI::GetPlayerCardPowerBar() const {
  return Choose(PowerBarSpriteCollection, "PlayerPowerBar" + RarityName(Player->rarity));
}

// A player missing from the string table is shown by the name in the record, passed as literal
// text instead of a key.
void PlayerInfoUI::ShowName() const {
  if (world().strings().Find("PlayerTable", Player->id)) {
    Name->SetEntry("PlayerTable", Player->id);
  } else {
    Name->SetText(engine::Literal(Player->name));
  }
}

// None also stands for meta data that is not loaded yet. Refresh then shows the bare card count,
// and LevelUp refuses.
std::optional<model::PlayerLevelDataResponse> PlayerInfoUI::LevelData() const {
  if (!model::MetaHandler::Instance) return std::nullopt;
  const model::PlayerLevelDataResponse data = model::Meta().GetPlayerLevelData(Player->rarity, Player->level);
  // A missing row asks for more cards than anyone holds and cannot be reached; a need of none is met at once.
  if (data.card < 0 || data.card == std::numeric_limits<int>::max()) return std::nullopt;
  return data;
}

void PlayerInfoUI::ShowRating(int rating) const {
  // A count still running would keep writing to the same label. After the stop, the new count
  // starts from the number now on screen, so a change from 70 to 73 runs on without a jump.
  engine::tween::KillAll(*OverallRating);
  engine::tween::Value(
      *OverallRating, static_cast<float>(ShownNumber(*OverallRating)), static_cast<float>(rating),
      kCountSeconds,
      [text = OverallRating](float value) { text->SetText(std::to_string(static_cast<int>(value))); })
      .Unscaled();
}

// The base sets Player and already calls this class's SlideIn; the tree is filled afterwards, and
// only if the card had a player.
void PlayerInfoMenu::Init(PlayerCardUI& _player) {
  PlayerInfoUI::Init(_player);
  if (Player) SkillTree->Init(*Player);
}

void PlayerInfoMenu::SlideIn() {
  UiHandler::Instance->ShowMenu(node(), AnimationMode::Simple, Guard([this] { Arrived(); }));
}

// Leaving for the shop also passes through here, so the card is redrawn on that way out too.
void PlayerInfoMenu::CloseMenu() {
  PlayerInfoUI::CloseMenu();
  // The card it was opened from shows what a level-up here changed, while it still shows this player.
  PlayerCardUI* card = Card;
  if (card && Player && card->Player == Player)
    card->Init(Player, card->IsInCourt, card->IsUnLocked, true, true);
}

void PlayerInfoMenu::LeaveForShop() {
  // The menu lies above the main menus: the shop would open out of sight behind it.
  CloseMenu();
  // Named with its class on purpose: a plain call would come back to this override without end.
  PlayerInfoUI::LeaveForShop();
}

}  // namespace screens
