/*
 * Runs the opening of packs as a chain of taps. OpenPacks applies one pack of a list, shows it and
 * hands ShowPopup a callback that opens the next, until none is left and the caller's action runs.
 * Within a pack, Click acts on the state it finds: the first tap starts the tearing, whose
 * completion calls Click again to bring out a reward; later taps move index through Pack, and when
 * it runs out Skip swaps the opening page for the grid. A tap on the grid closes the popup and
 * runs End. ShowPopup must come first, as it sets the state Click reads.
 */
#include "squad/packs/pack_popup_ui.h"

#include <algorithm>

#include "core/services/music_menu_handler.h"
#include "core/services/sound_effect_handler.h"
#include "core/util/extention.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/particles.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/packs/reward_item_ui.h"

namespace screens {
namespace tween = engine::tween;
using core::SoundEffects;
using engine::Vec3;

namespace {

constexpr std::size_t kMostPacks = 3;
// The three phases of the tearing, played in this order: 0.5 + 1 + 0.5 makes the 2 s that
// CutTopOfPack promises.
constexpr float kGather = 0.5f;
constexpr float kTear = 1;
constexpr float kTornFade = 0.5f;
constexpr float kBounceStep = 0.2f;
constexpr engine::Color kTornGrey{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kClearWhite{1, 1, 1, 0};
constexpr int kBurstSparks = 60;
constexpr float kWobbleEvery = 1.1f;
constexpr float kWobble = 0.45f;

void Empty(engine::Node& root) {
  // Counts down, so that a child leaving the list cannot shift those still to be visited.
  for (int i = root.ChildCount() - 1; i >= 0; --i) root.Child(i).Destroy();
}

float Width(const ui::Image& image) { return image.node().Size().x; }

void MoveY(engine::Node* node, const engine::Node* marker) {
  if (node && marker) node->SetLocalPosition({node->LocalPosition().x, marker->LocalPosition().y, 0});
}

}  // namespace

// Must run before anything moves the parts: these are the places Deactive puts them back to,
// matched by their order in MovingParts.
void PackOpenUI::Awake() {
  const std::array parts = MovingParts();
  for (std::size_t i = 0; i < parts.size(); ++i) rest_[i] = parts[i]->AnchoredPosition();
}

void PackOpenUI::Init(model::ShopSku _sku) {
  SetActive(true);
  const std::string name(engine::EnumName(_sku));
  const UIOption& pictures = Catalogue();
  PackImage->SetSprite(pictures.GetShopItemPicture("Opened" + name));
  Top->SetSprite(pictures.GetShopItemPicture("Top" + name));
  TornTop->SetSprite(pictures.GetShopItemPicture("Top" + name));
}

// An inset of 0 shows the whole top; an inset of the picture's width hides all of it.
void PackOpenUI::SetCut(float left_inset) const { TopMask->insets.left = left_inset; }

void PackOpenUI::ResetPack() {
  Top->node().SetActive(true);
  TornTop->node().SetActive(true);
  // The top lies inside its mask and the copy on the pack: they meet where the top is drawn, not at the same
  // local numbers.
  TornTop->node().SetPosition(Top->node().Position());
  TornTop->color = kTornGrey;
  SetCut(0);
  if (Flash) Flash->color = kClearWhite;
}

// One round lasts 1.1 s of rest and 0.45 s of shaking. The old sequence is stopped first, so a
// second call does not leave two of them turning the same node.
void PackOpenUI::Wobble() {
  StopWobble();
  wobbleSequence = tween::Sequence(*this)
                       .Unscaled()
                       .AppendInterval(kWobbleEvery)
                       .Append(tween::ShakeRotation(*PackUI, {0, 0, 7}, kWobble, 12))
                       .Join(tween::PunchScale(*PackUI, Vec3(0.06f), kWobble, 6))
                       .SetLoops(engine::kForever);
}

void PackOpenUI::StopWobble() {
  // A kill can land in mid-shake, so the turn and the scale are put straight by hand.
  wobbleSequence.Kill();
  PackUI->SetLocalEulerAngles(Vec3(0));
  PackUI->SetLocalScale(1);
}

engine::Tween PackOpenUI::CutTopOfPack() {
  core::PlaySound(SoundEffects::OpenPack);
  StopWobble();
  ResetPack();
  // Measured after ResetPack, which has just laid the copy on the top; read earlier, top_x could
  // be where the last tearing left it.
  const float width = Width(*Top);
  const float top_x = TornTop->node().LocalPosition().x;
  cutTopOfPackSequence.Kill();
  cutTopOfPackSequence = tween::Sequence(*this).Unscaled();
  // The pack and both hints move together first. Then the copy slides two widths to the right
  // while the mask closes over the top from the left by one width, so the strip seems to come
  // away; the copy fades last.
  cutTopOfPackSequence.Append(tween::LocalMoveY(*OpenPackTextUI, OutsidePosition->LocalPosition().y, kGather))
      .Join(tween::LocalMoveY(*PackUI, PackPosition->LocalPosition().y, kGather))
      .Join(tween::LocalMoveY(*ContinueUI, ContinuePosition->LocalPosition().y, kGather))
      .AppendCallback([this] {
        if (Burst) Burst->Emit(kBurstSparks);
        if (Flash) {
          // This fade is started on its own and is not part of the sequence, so it plays beside
          // the slide and goes on if the sequence is killed.
          Flash->color = engine::kWhite;
          tween::Fade(*Flash, 0, kTear).Unscaled();
        }
      })
      .Append(tween::LocalMoveX(TornTop->node(), top_x + 2 * width, kTear).SetEase(engine::Ease::InQuad))
      .Join(tween::Value(*this, 0, width, kTear, [this](float inset) { SetCut(inset); }).Unscaled())
      .Append(tween::Fade(*TornTop, 0, kTornFade));
  return cutTopOfPackSequence;
}

// Sets by hand what the sequence would have reached, so a change to the end of either must be made
// in both.
void PackOpenUI::PutAtEnd() const {
  MoveY(OpenPackTextUI, OutsidePosition);
  MoveY(PackUI, PackPosition);
  MoveY(ContinueUI, ContinuePosition);
  // Laid back on the top before the offset is added, since the copy may be in mid-slide. With a
  // width of 330 and a start at x 0 it ends at 660; adding to a halfway x of 200 would give 860.
  TornTop->node().SetPosition(Top->node().Position());
  const Vec3 top = TornTop->node().LocalPosition();
  TornTop->node().SetLocalPosition({top.x + 2 * Width(*Top), top.y, 0});
  SetCut(Width(*Top));
  TornTop->color = kClearWhite;
}

void PackOpenUI::KillCutTopOfPackSequense() {
  if (!cutTopOfPackSequence.IsActive()) return;
  PutAtEnd();
  // Completing instead would call PackPopupUI::Click again and use up one more reward.
  cutTopOfPackSequence.Kill();
}

void PackOpenUI::DeactiveTopOfPack() const {
  Top->node().SetActive(false);
  TornTop->node().SetActive(false);
}

void PackOpenUI::KillShowRewardItemSequense() {
  showRewardItemSequence.Kill();
  // The bounce may be cut off while the pack is squashed.
  PackImage->node().SetLocalScale(1);
}

bool PackOpenUI::ShowRewardItem(const model::ItemResponse& _packItem) {
  core::PlaySound(SoundEffects::ShowRewardItem);
  Empty(*RewardItemRoot);
  const ui::Element* view = Catalogue().GetRewardTemplate(_packItem.type, true);
  if (!view) return false;
  engine::Node& shown = view->Build(*RewardItemRoot);
  // Placed before Init, because the animated views start Reveal there, which lifts them from this
  // height to 0. The marker is at -150 - 70 = -220, so under a root at 70 the reward starts at
  // -150 on the page.
  shown.SetLocalPosition(RewardItemPosition->LocalPosition());
  if (auto* reward = shown.Get<RewardItemUI>()) reward->Init(_packItem);
  engine::Node& pack = PackImage->node();
  showRewardItemSequence = tween::Sequence(*this)
                               .Unscaled()
                               .Append(tween::Scale(pack, {1.1f, 0.9f, 1}, kBounceStep))
                               .Append(tween::Scale(pack, {0.9f, 1.1f, 1}, kBounceStep))
                               .Append(tween::Scale(pack, Vec3(1), kBounceStep));
  return true;
}

void PackOpenUI::Deactive() {
  StopWobble();
  Empty(*RewardItemRoot);
  // Back where the layout put them, ready for the next pack: the tearing moves them from there.
  const std::array parts = MovingParts();
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->SetAnchoredPosition(rest_[i]);
  SetActive(false);
}

void PackResultUI::Init(const model::ItemList& _rewards) {
  SetActive(true);
  // Named after the pack, since it may have come as a gift or a prize rather than from the shop.
  const std::string sku = _rewards.empty() ? std::string() : _rewards.front().name;
  const std::string name = core::Extention::GetLocalizedStringOrText("UiTable", sku);
  // A name equal to the sku means the table has no entry for it; the general title is used then,
  // and for an empty list.
  if (Title && !sku.empty() && name != sku) {
    Title->SetEntry("UiTable", "PackContentsTitle", {name});
  } else if (Title) {
    Title->SetEntry("UiTable", "PackRewardsTitle");
  }
  Empty(*RewardRoot);
  int shown = 0;
  for (const model::ItemResponse& reward : _rewards) {
    const ui::Element* view = Catalogue().GetRewardTemplate(reward.type, false);
    // Left out of the count too, so that the rows are balanced for what the grid really holds.
    if (!view) continue;
    ++shown;
    if (auto* item = view->Build(*RewardRoot).Get<RewardItemUI>()) item->Init(reward);
  }
  BalanceRows(shown);
}

void PackResultUI::BalanceRows(int shown) const {
  auto* grid = RewardRoot->Get<ui::GridLayout>();
  if (!grid) return;
  // As many columns as the rows need, so that a short row stands in the middle under the title rather
  // than at the start of a wide one.
  grid->columns = 0;
  const int fit = grid->Columns();
  // Both divisions round up. If 8 fit, 10 rewards need 2 rows and get 5 columns, while 3 stay in
  // one row of 3. The lower bound of 1 keeps an empty grid from dividing by zero below.
  const int rows = std::max(1, (shown + fit - 1) / fit);
  grid->columns = std::max(1, (shown + rows - 1) / rows);
}

void PackResultUI::Close() { Empty(*RewardRoot); }

void PackPopupUI::Awake() { AddRewardTemplates(UiHandler::Instance->Option); }

bool PackPopupUI::IsOpen() const { return node().ActiveInHierarchy(); }

void PackPopupUI::ShowMultiPackPopup(const model::ItemList& _pack, engine::Action _callback) {
  std::vector<model::ItemList> packs = model::ItemResponseHandler(_pack).GetPacks();
  if (packs.size() > kMostPacks) packs.resize(kMostPacks);
  OpenPacks(std::move(packs), 0, std::move(_callback));
}

void PackPopupUI::OpenPacks(std::vector<model::ItemList> packs, std::size_t next, engine::Action done) {
  if (next >= packs.size()) return engine::Call(done);
  // A copy, since packs is moved into the callback within the same call that passes this pack on.
  const model::ItemList pack = packs[next];
  // Each entry takes effect once, however many times it is applied.
  model::ProfileHandler::Instance->ApplyItem(pack, false);
  ShowPopup(
      model::GetSku(pack.front().name), pack,
      [this, packs = std::move(packs), next, done = std::move(done)] { OpenPacks(packs, next + 1, done); });
}

void PackPopupUI::ShowPopup(model::ShopSku _sku, const model::ItemList& _pack, engine::Action _callback) {
  SetActive(true);
  node().SetSiblingIndex(node().Parent()->ChildCount() - 1);
  Pack = _pack;
  start = true;
  PackOpenPage->Init(_sku);
  SkipButton->SetActive(true);
  PackResultPage->SetActive(false);
  PackOpenPage->ResetPack();
  PackOpenPage->Wobble();
  index = 0;
  Continue = [this](const model::ItemResponse& item) { return PackOpenPage->ShowRewardItem(item); };
  if (auto* music = core::MusicMenuHandler::Instance) music->StopMusic();
  End = std::move(_callback);
}

void PackPopupUI::Click() {
  if (PackResultPage->ActiveSelf()) return Close();
  if (start) {
    start = false;
    // By then start is false, so this second Click goes on to the first reward without another
    // tap.
    PackOpenPage->CutTopOfPack().OnComplete([this] { Click(); });
    return;
  }
  // A tap may come while the top is still tearing or the pack still bouncing; both are brought to
  // rest before the next reward comes out.
  PackOpenPage->DeactiveTopOfPack();
  PackOpenPage->KillCutTopOfPackSequense();
  PackOpenPage->KillShowRewardItemSequense();
  // A reward without a view is passed over, here rather than by tapping again from inside the reveal.
  while (index < Pack.size()) {
    // The index moves on before the outcome is known, so a reward without a view is not tried
    // again. If the second of three has none, the tap after the first shows the third, and the
    // next one leads to the grid.
    if (Continue(Pack[index++])) return;
  }
  Skip();
}

void PackPopupUI::Skip() {
  start = false;
  // Stopped before the grid appears: a tearing that completed later would call Click, which closes
  // the popup once the grid is up. It must also precede Deactive, which undoes the positions this
  // sets.
  PackOpenPage->KillCutTopOfPackSequense();
  PackResultPage->Init(Pack);
  PackOpenPage->Deactive();
  SkipButton->SetActive(false);
}

void PackPopupUI::Close() {
  PackResultPage->Close();
  SetActive(false);
  if (auto* music = core::MusicMenuHandler::Instance) music->ResumeMusic();
  // Runs after the popup is off and the music is back, because it may open the next pack at once;
  // switching off afterwards would hide that pack.
  engine::Call(End);
  if (OnboardingHandler* guide = OnboardingHandler::Instance) guide->EndPack();
}

}  // namespace screens
