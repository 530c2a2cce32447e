/*
 * Fills a player's card from the model and passes its clicks and drags to the card host. `Init`
 * and `Clone` both reset the card, store the player and the flags, look up the level, fill in
 * pictures and texts, and only then dim a locked card. The level data found on the way decides the
 * card count and whether the card is full. Drags arrive through a handler on the same node, and
 * its enabled state together with `IsUnLocked` decides whether they reach the host.
 */
#include "squad/cards/player_card_ui.h"

#include <algorithm>

#include "core/http/new_folder.h"
#include "core/services/sound_effect_handler.h"
#include "core/upward.h"
#include "engine/json/enum_names.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/meta_handler.h"
#include "shell/widgets/pointer_relays.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using core::SoundEffects;
using engine::Color;

namespace {

constexpr Color kClear{1, 1, 1, 0};
// Its alpha also sets the opacity of the info button in `DimOuterMarks`, so a change here moves
// both.
constexpr Color kDimmed{0, 0, 0, 0.8f};
constexpr Color kGreyed{0.5f, 0.5f, 0.5f, 1};

// The first sprite serves as the default for a name the list lacks; an empty list gives null.
engine::ImagePtr Choose(const SpriteList& sprites, const std::string& name) {
  const auto found = std::ranges::find(sprites, name, &NamedSprite::name);
  if (found != sprites.end()) return found->sprite;
  return sprites.empty() ? nullptr : sprites.front().sprite;
}

// A card may lack some of its parts: null is passed over.
void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void Show(ui::Graphic* graphic, bool shown) {
  if (graphic) graphic->SetActive(shown);
}

bool TestMode() { return core::NewFolder::Instance && core::NewFolder::Instance->TEST; }

}  // namespace

std::string RarityName(model::PlayerRarity rarity) { return std::string(engine::EnumName(rarity)); }

void PlayerCardUI::Init(model::PlayerPtr _player, bool _isInCourt, bool _isUnLocked, bool _isDragable,
                        bool withAnimation, bool withCollection) {
  ResetUi();
  // Comes before the early return for a missing player. A locked card is wired here too, until
  // `LockCard` disables the handler.
  if (_isDragable) WireDrag();
  Player = std::move(_player);
  IsInCourt = _isInCourt;
  IsUnLocked = _isUnLocked;
  // Must precede the `Show` calls below, which pass over buttons that are still null.
  if (TestMode() && !BuyTest) core::Use<CardTestButtons>().Attach(*this);
  Show(BuyTest, TestMode() && !IsUnLocked);
  Show(AddCardTest, TestMode() && IsUnLocked);
  Show(PlayerInfoTest, TestMode());
  Show(PlayerInfoMenuButton, _isDragable && Player != nullptr);
  // Cleared ahead of the early return, so that a card without a player keeps no level from the one
  // before.
  levelData.reset();
  if (!Player) {
    // A card that the data names but the catalogue lacks: the picture of a player not yet revealed.
    Show(UnknownPlayerImage, true);
    Show(Picture, false);
    Show(OverallRating, false);
    Show(PlayerPost, false);
    Show(Name, false);
    Show(Country, false);
    SetNormalColors();
    return;
  }
  // Needs the new `Player`, and has to run before `ShowCardCount` and `Reached`, which read its
  // result.
  LookUpLevel();

  Background->SetSprite(GetPlayerCardBackground());
  LevelBarImage->SetSprite(GetPlayerCardLevelBar());
  LevelCircle->SetSprite(GetPlayerCardCircle());
  // The overlay and the selection mark borrow the background's sprite to cover the same shape, so
  // the background is set first.
  DeactiveImage->SetSprite(Background->Sprite());
  SelectedBackground->SetSprite(Background->Sprite());

  Picture->SetSprite(Options.GetPlayerPicture(*Player));
  OverallRating->SetText(std::to_string(Player->OverallRating()));
  PlayerPost->SetSprite(Options.GetPost(Player->post));
  ShowName();
  Country->SetSprite(Options.GetFlag(Player->nationality));
  // A nationality without a flag hides the image.
  Show(Country, Country->Sprite() != nullptr);
  LevelText->SetText(std::to_string(Player->ShowLevel()));

  ShowCardCount(withAnimation);
  // `withAnimation` does more than move the bar: without it the upgrade mark stays hidden even
  // when there are enough cards.
  UpgradeImage->SetActive(Reached() && withAnimation && withCollection);
  // Cards collected towards the next level mean something only for the user's own players.
  Show(LevelBarImage, withCollection);
  Show(&PlayerCards->node(), withCollection);

  DeactiveAvailableCard();
  SetNormalColors();
  Show(ExtraInfo, Player->IsNew);
  if (!IsUnLocked) {
    // Has to follow `SetNormalColors`, which would clear the dimming again.
    LockCard();
  } else if (_isDragable) {
    WireDrag();
  }
}

// Copies the sprites and most texts as the other card shows them, while the level, the name and
// the count are worked out again from the player. The drag is wired to this card, not to the
// source.
void PlayerCardUI::Clone(const PlayerCardUI& _player) {
  ResetUi();
  WireDrag();
  Player = _player.Player;
  IsInCourt = _player.IsInCourt;
  IsUnLocked = _player.IsUnLocked;
  Show(BuyTest, false);
  Show(AddCardTest, false);
  Show(PlayerInfoTest, false);
  Show(PlayerInfoMenuButton, false);
  LookUpLevel();

  Background->SetSprite(_player.Background->Sprite());
  LevelBarImage->SetSprite(_player.LevelBarImage->Sprite());
  LevelCircle->SetSprite(_player.LevelCircle->Sprite());
  DeactiveImage->SetSprite(_player.DeactiveImage->Sprite());
  SelectedBackground->SetSprite(_player.SelectedBackground->Sprite());
  Picture->SetSprite(_player.Picture->Sprite());
  PlayerPost->SetSprite(_player.PlayerPost->Sprite());
  Country->SetSprite(_player.Country->Sprite());
  OverallRating->SetText(_player.OverallRating->GetText());
  LevelText->SetText(_player.LevelText->GetText());
  if (Player) ShowName();
  Show(Country, Country->Sprite() != nullptr);

  ShowCardCount(false);
  UpgradeImage->SetActive(Reached());
  Show(LevelBarImage, true);
  Show(&PlayerCards->node(), true);
  DeactiveAvailableCard();
  Show(ExtraInfo, false);
  SetNormalColors();
  if (!IsUnLocked) LockCard();
}

// Tries the lookup again when no level is held, for instance because `MetaHandler` had no instance
// earlier. If there is still none, the card does not count as full.
bool PlayerCardUI::IsFull() {
  if (!levelData) LookUpLevel();
  return Reached();
}

// Brings back what an earlier `Init` without a player hid, so that a card can be filled again.
// `Init` and `Clone` set the test buttons anew afterwards.
void PlayerCardUI::ResetUi() const {
  Show(UnknownPlayerImage, false);
  Show(BuyTest, true);
  Show(AddCardTest, true);
  Show(Picture, true);
  Show(OverallRating, true);
  Show(PlayerPost, true);
  Show(Name, true);
  Show(Country, true);
}

// The sprite is found by a prefix and the name of the rarity's enumerator, so the names in the
// collection must match both. `Player` must not be null, here and in the two methods below.
engine::ImagePtr PlayerCardUI::GetPlayerCardBackground() const {
  return Choose(BackgruondSpriteCollection, "PlayerCard" + RarityName(Player->rarity));
}

engine::ImagePtr PlayerCardUI::GetPlayerCardLevelBar() const {
  return Choose(LevelBarSpriteCollection, "LevelBar" + RarityName(Player->rarity));
}

engine::ImagePtr PlayerCardUI::GetPlayerCardCircle() const {
  return Choose(LevelCircleSpriteCollection, "Circle" + RarityName(Player->rarity));
}

void PlayerCardUI::SelectCard() const {
  DeactiveImage->color = kDimmed;
  LevelCircle->color = kGreyed;
  DimOuterMarks(true);
}

void PlayerCardUI::DeselectCard() const { SetNormalColors(); }

// Unlike `SelectCard`, leaves the level circle its colour and turns the drag off. `WireDrag` would
// turn it on again, so locking comes after it.
void PlayerCardUI::LockCard() const {
  DeactiveImage->color = kDimmed;
  DimOuterMarks(true);
  if (auto* drag = node().Get<DragAndDropEventHandler>()) drag->SetEnabled(false);
}

void PlayerCardUI::ActiveAvailableCard() const { SelectedObject->SetActive(true); }

void PlayerCardUI::DeactiveAvailableCard() const { SelectedObject->SetActive(false); }

// The drag returns with the next `WireDrag`, but neither `Init` nor `Clone` enables the button
// again.
void PlayerCardUI::MakeStill() const {
  if (auto* button = node().Get<ui::Button>()) button->SetEnabled(false);
  // Nor does it open the full page: a still card stands in another view, such as a profile.
  Show(PlayerInfoMenuButton, false);
  if (auto* drag = node().Get<DragAndDropEventHandler>()) drag->SetEnabled(false);
}

void PlayerCardUI::Click() { core::Use<CardHost>().GetSelectedCard(*this); }

void PlayerCardUI::OpenPlayerInfoMenu() { core::Use<CardHost>().OpenPlayerInfo(*this); }

void PlayerCardUI::DragBegin() {
  // The handler raises its events a frame late, so the card may have been locked or made still
  // since the pointer moved.
  if (!Draggable()) return;
  core::Use<CardHost>().DragBegin(*this);
  core::PlaySound(SoundEffects::Drag);
}

void PlayerCardUI::Drag() {
  if (Draggable()) core::Use<CardHost>().Drag(*this);
}

void PlayerCardUI::DragEnd() {
  if (!Draggable()) return;
  core::Use<CardHost>().DragEnd(*this);
  core::PlaySound(SoundEffects::Drop);
}

void PlayerCardUI::WireDrag() {
  auto* drag = node().Get<DragAndDropEventHandler>();
  if (!drag) drag = &node().Add<DragAndDropEventHandler>();
  drag->SetEnabled(true);
  // `Init` can come here twice in one call; without clearing, the host would hear of each drag
  // twice. Listeners added from elsewhere are dropped as well.
  drag->onBeginDrag.Clear();
  drag->onDrag.Clear();
  drag->onEndDrag.Clear();
  drag->onBeginDrag.Subscribe(*this, [this] { DragBegin(); });
  drag->onDrag.Subscribe(*this, [this] { Drag(); });
  drag->onEndDrag.Subscribe(*this, [this] { DragEnd(); });
}

// Leaves `levelData` empty when there is no player or no `MetaHandler`, which its readers allow
// for.
void PlayerCardUI::LookUpLevel() {
  levelData.reset();
  if (Player && model::MetaHandler::Instance) {
    levelData = model::Meta().GetPlayerLevelData(Player->rarity, Player->level);
  }
}

void PlayerCardUI::ShowName() const {
  const std::string* entry = world().strings().Find("PlayerTable", Player->id);
  // The table's entry goes first; a player it lacks is shown by the model's own name as literal
  // text. Either way the text is set before `Overflows` measures it.
  if (entry) {
    Name->SetEntry("PlayerTable", Player->id);
  } else {
    Name->SetText(engine::Literal(Player->name));
  }
  // A small card has no room for a long name at a readable size: it keeps the family name.
  if (!Name->Overflows()) return;
  const std::string& full = entry ? *entry : Player->name;
  // Keeps what follows the last space: "First Middle Last" becomes "Last". A name without a space
  // stays whole, even if it overflows.
  const std::size_t space = full.find_last_of(' ');
  if (space != std::string::npos) Name->SetText(engine::Literal(full.substr(space + 1)));
}

void PlayerCardUI::ShowCardCount(bool withAnimation) const {
  // Missing level data also gives a need of 0, but the check on `levelData` below keeps it apart
  // from a level that asks for no cards: it goes on to an empty range and so an empty bar.
  const int need = levelData ? levelData->card : 0;
  const int card = Player ? Player->card : 0;
  // A level that asks for no cards is reached at once: its bar stands full and says it is ready, rather than
  // "0/0". The card has room for a word only; the info view says why.
  if (levelData && need == 0) {
    // One out of one fills the bar. The counter's entry is set afterwards, because `SetAmount`
    // writes its own count there.
    PlayerCards->SetAmount(0, 1, 1, 1, ActiveBar::Upgrade, false, 0);
    if (PlayerCards->AmountText) PlayerCards->AmountText->SetEntry("UiTable", "CardsReady");
    return;
  }
  // Beyond the need the bar stands full, but the count says how many there are, as the info view does: the
  // cards left over count towards the level after.
  const bool beyond = levelData && card > need;
  // Beyond the need nothing is animated, since a running count would write over the text set
  // below.
  PlayerCards->SetAmount(0, static_cast<float>(need), static_cast<float>(card), static_cast<float>(card),
                         Reached() ? ActiveBar::Upgrade : ActiveBar::Fill, withAnimation && !beyond, 0);
  // `SetAmount` clamps the count: 14 cards for a need of 10 come out as 10/10, and this replaces
  // it with 14/10.
  if (beyond && PlayerCards->AmountText)
    PlayerCards->AmountText->SetText(engine::LeftToRight(std::to_string(card) + "/" + std::to_string(need)));
}

void PlayerCardUI::SetNormalColors() const {
  DeactiveImage->color = kClear;
  LevelCircle->color = engine::kWhite;
  DimOuterMarks(false);
}

// With the overlay at an alpha of 0.8 the button keeps an opacity of 0.2.
void PlayerCardUI::DimOuterMarks(bool dimmed) const {
  // The way to the player's page stands over the card's frame, outside the dimming overlay: it is dimmed as
  // much as the overlay darkens the rest.
  if (PlayerInfoMenuButton) PlayerInfoMenuButton->frame().opacity = dimmed ? 1 - kDimmed.a : 1;
}

// False without level data; a need of 0 is met by any count from 0 up.
bool PlayerCardUI::Reached() const { return Player && levelData && Player->card >= levelData->card; }

// `LockCard` and `MakeStill` stop a drag by disabling the handler, so its presence alone is not
// enough.
bool PlayerCardUI::Draggable() const {
  const auto* drag = node().Get<DragAndDropEventHandler>();
  return IsUnLocked && drag && drag->Enabled();
}

}  // namespace screens
