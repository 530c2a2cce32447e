/*
 * Fills the reward views from an item response and plays their entrance. The Init methods build on
 * one another: the base writes the amount, the plain view adds its card, balance or picture, and
 * the animated view calls the plain one, adds its own texts if it has them and ends in Reveal. The
 * card view does more than display: it may add the player to the user's team, and it keeps the
 * player and team that AddToArrange later works on, so Init must come before that.
 */
#include "squad/packs/reward_item_ui.h"

#include <algorithm>

#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "squad/cards/player_card_ui.h"

namespace screens {
namespace tween = engine::tween;
using model::PlayerRarity;

namespace {

// Two of these make up kArrive, so the spin ends just as the view reaches its place and full size.
constexpr float kHalfTurn = 0.25f;
constexpr float kArrive = 0.5f;
constexpr float kEffectFade = 0.5f;
constexpr float kSpread = 0.5f;
/// Where the texts and the card end up, either side of the view's middle.
constexpr float kInfoX = 210;
constexpr float kCardX = -82;

// The sprite is set just when the image is shown; a hidden one keeps its old picture.
void ShowIf(ui::Image* image, bool shown, engine::ImagePtr sprite = nullptr) {
  if (!image) return;
  image->node().SetActive(shown);
  if (shown) image->SetSprite(std::move(sprite));
}

// A null key hides the label, which is how the label functions below report a kind that has no
// name.
void SetLabel(ui::Text* text, const char* key, engine::Color color = engine::kWhite) {
  if (!text) return;
  text->node().SetActive(key != nullptr);
  if (!key) return;
  text->SetEntry("UiTable", key);
  text->color = color;
}

const char* RarityLabel(PlayerRarity rarity) {
  switch (rarity) {
    case PlayerRarity::Str: return "SuperStarCard";
    case PlayerRarity::Pro: return "ProCard";
    case PlayerRarity::Rki: return "RookieCard";
    default: return nullptr;
  }
}

const char* GameItemLabel(model::GameItemType type) {
  switch (type) {
    case model::GameItemType::Ball: return "Ball";
    case model::GameItemType::Logo: return "Logo";
    case model::GameItemType::Kit: return "Kit";
    default: return nullptr;
  }
}

}  // namespace

engine::Color RarityColor(PlayerRarity rarity) {
  switch (rarity) {
    case PlayerRarity::Str: return {1, 0.9f, 0, 1};
    case PlayerRarity::Pro: return {0.15f, 0.9f, 0.6f, 1};
    case PlayerRarity::Rki: return {0, 0.85f, 1, 1};
    default: return engine::kWhite;
  }
}

void RewardItemUI::Init(const model::ItemResponse& _reward) {
  // Grouped as the totals beside it are.
  if (AddedAmount) AddedAmount->SetText("×" + Grouped(_reward.amount));
}

// Sets the starting pose first, so a repeated call begins afresh: the texts have no width, the
// card is in the middle and the view has no size. The view's height is left as the caller set it,
// and the flight ends at 0. The whole takes 0.5 s to arrive, 0.5 s to fade the effect if there is
// one, and 0.5 s to spread.
void RewardItemUI::Reveal() {
  engine::Node& view = node();
  if (InfoTransform) {
    InfoTransform->SetLocalPosition(engine::Vec3(0));
    InfoTransform->SetLocalScale({0, 1, 1});
  }
  if (CardTransform) CardTransform->SetLocalPosition(engine::Vec3(0));
  view.SetLocalScale(0);
  sequence.Kill();
  sequence = tween::Sequence(*this).Unscaled();
  // Two half turns, each going on from the last: one whole turn while it flies in and grows.
  sequence
      .Append(tween::LocalRotateBy(view, {0, 180, 0}, kHalfTurn)
                  .SetLoops(2, engine::LoopType::Incremental)
                  .SetEase(engine::Ease::Linear))
      .Join(tween::LocalMoveY(view, 0, kArrive))
      .Join(tween::Scale(view, 1, kArrive).SetEase(engine::Ease::OutBack));
  if (Effect) sequence.Append(tween::Fade(*Effect, 0, kEffectFade));
  if (InfoTransform) {
    sequence.Append(tween::Scale(*InfoTransform, engine::Vec3(1), kSpread))
        .Join(tween::LocalMoveX(*InfoTransform, kInfoX, kSpread));
  }
  if (CardTransform) {
    const engine::Tween slide = tween::LocalMoveX(*CardTransform, kCardX, kSpread);
    // Joined, the card slides while the texts unfold. Without texts there is no such step to join,
    // and the slide would start together with the fade or the arrival, so it is appended instead.
    if (InfoTransform) {
      sequence.Join(slide);
    } else {
      sequence.Append(slide);
    }
  }
}

void CardRewardItemUI::Init(const model::ItemResponse& _reward) {
  RewardItemUI::Init(_reward);
  Team = &model::UserProfile().team;
  SetActive(true);
  // Cleared so that a reward without card data does not show the player of an earlier Init.
  player = nullptr;
  if (_reward.extra_data) {
    const model::ItemExtradataResponse& card = *_reward.extra_data;
    // The team is asked first, so a card it already holds under this pk is not added twice: the
    // grid shows the same reward again after the reveal has added it.
    player = Team->GetPlayer(card.pk);
    if (!player && !card.pk.empty()) {
      // A copy: the catalogue's record is shared by every screen and must not take this pk.
      player = model::CopyOf(model::Meta().PlayerDataControl.GetPlayer(card.player_id));
      if (player) {
        player->pk = card.pk;
        Team->AddPlayer(player);
      }
    }
    if (player) player->IsNew = card.is_new;
  }
  const bool is_new = player && player->IsNew;
  if (AddedAmount && player) AddedAmount->color = RarityColor(player->rarity);
  if (Card) {
    Card->Init(player, false, true, false, true);
    Card->MakeStill();
    if (Card->ExtraInfo) Card->ExtraInfo->SetActive(is_new);
  }
  if (AddToArrangeButton) {
    // Offered for a new card, and not before the tutorial has ended.
    AddToArrangeButton->SetActive(is_new && model::UserProfile().userMetaData.IsTutorialEnd());
  }
}

void CardRewardItemUI::AddToArrange() {
  if (!player || !Team) return;
  const model::PlayerPtr replaced = Team->GetPlayerInArea(player->post, true);
  if (replaced) Team->Substitution(player, replaced);
  // Hidden even when nobody held the post and no swap took place, so the offer is taken up once.
  if (AddToArrangeButton) AddToArrangeButton->SetActive(false);
  // The change is passed on just when the line-up as it now stands is valid.
  if (Team->IsArrangeValid()) Team->ChangeArrange();
}

void CardRewardItemAnimatedUI::Init(const model::ItemResponse& _reward) {
  CardRewardItemUI::Init(_reward);
  if (Name) {
    Name->node().SetActive(player != nullptr);
    if (player) core::Extention::SetLocalizedStringOrText(Name, "PlayerTable", player->id);
    // Text equal to the id means the table has no entry for this player, so the name from the
    // player's own record is shown.
    if (player && Name->GetText() == player->id) Name->SetText(engine::Literal(player->name));
  }
  const PlayerRarity rarity = player ? player->rarity : PlayerRarity::None;
  // Without a player the rarity is None, which has no label, so the description is hidden.
  SetLabel(Description, RarityLabel(rarity), RarityColor(rarity));
  Reveal();
}

void CurrencyRewardItemUI::Init(const model::ItemResponse& _reward) {
  RewardItemUI::Init(_reward);
  if (CurrentAmount) {
    // The response carries the balance after the reward, so the amount is taken off again: 500
    // with a reward of 100 shows 400. A balance below the amount, such as 50 with 80, shows 0 and
    // not -30.
    const std::int64_t before =
        std::max<std::int64_t>(0, std::int64_t{_reward.current_value} - _reward.amount);
    CurrentAmount->SetText(Grouped(before));
  }
}

void CurrencyRewardItemAnimatedUI::Init(const model::ItemResponse& _reward) {
  CurrencyRewardItemUI::Init(_reward);
  Reveal();
}

void GameItemRewardItemUI::Init(const model::ItemResponse& _reward) {
  RewardItemUI::Init(_reward);
  // Replaces the amount the base has just written: a club item counts as one.
  if (AddedAmount) AddedAmount->SetText("×1");
  // All three pictures go off first, so a view filled again does not keep the last item's picture,
  // and an item of no known type shows none.
  ShowIf(KitImage, false);
  ShowIf(LogoImage, false);
  ShowIf(BallImage, false);
  SetLabel(Type,
           GameItemLabel(_reward.game_item_data ? _reward.game_item_data->type : model::GameItemType::None));
  if (!_reward.game_item_data) return;
  const UIOption& pictures = Catalogue();
  const std::string& id = _reward.game_item_data->item_id;
  switch (_reward.game_item_data->type) {
    case model::GameItemType::Ball: ShowIf(BallImage, true, pictures.GetBall(id)); break;
    case model::GameItemType::Logo: ShowIf(LogoImage, true, pictures.GetTeamLogo(id)); break;
    case model::GameItemType::Kit: ShowIf(KitImage, true, pictures.GetKit(id)); break;
    default: break;
  }
}

void GameItemRewardItemAnimatedUI::Init(const model::ItemResponse& _reward) {
  GameItemRewardItemUI::Init(_reward);
  const model::GameItemType type =
      _reward.game_item_data ? _reward.game_item_data->type : model::GameItemType::None;
  // The label function serves as a test here: an item without a type name gets no description
  // either.
  SetLabel(Description, GameItemLabel(type) ? "ForBranding" : nullptr);
  Reveal();
}

}  // namespace screens
