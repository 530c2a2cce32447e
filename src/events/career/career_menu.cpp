/*
 * Draws the trophy road and lets the user claim its prizes in order. CareerMenu::Init reads the
 * remote step list and the profile, then gives each step view its own data, the next step's trophy
 * and the number of steps already taken. A claim starts in a step view and ends by running
 * CareerMenu::Init again, so the whole road is redrawn from the profile and no view is patched on
 * its own.
 */
#include "events/career/career_menu.h"

#include <algorithm>
#include <array>

#include "core/services/sound_effect_handler.h"
#include "core/util/extention.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/api/endpoints.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/home/header_ui.h"
#include "shell/popups/msg_box.h"

namespace screens {

namespace {

constexpr float kScrollSeconds = 2;
// Has to match the number of pack pictures in a view, since ShowPrize uses it to bound its index
// into them.
constexpr std::size_t kPackViews = 3;

}  // namespace

void CareerPrizeUI::Init(const model::CareerDataResponse& data, int nextTrophy, int highestTrophy, int step,
                         bool last) {
  const int trophy = data.trophy;
  LineHolder->SetActive(!last);
  Trophy->SetText(Grouped(trophy) + "   <sprite name=Total>");
  // Prize parts are hidden first because ShowPrize only switches parts on; a redrawn view would
  // otherwise keep what it showed before.
  for (ui::Image* pack : {Pack1, Pack2, Pack3}) pack->SetActive(false);
  CoinHolder->SetActive(false);
  GemHolder->SetActive(false);
  const bool taken = step >= data.step;
  Circle->SetSprite(taken ? CircleOn : CircleOff);
  const bool reached = highestTrophy >= trophy;
  Lock->SetActive(!reached);
  // The second test avoids a division by zero, as the last step gets its own trophy as
  // `nextTrophy`. With steps at 200 and 300 and a highest total of 250, the line fills to 50 / 100
  // = 0.5; from 300 on it is capped at 1.
  if (reached && trophy < nextTrophy) {
    Line->fill =
        std::min(1.0f, static_cast<float>(highestTrophy - trophy) / static_cast<float>(nextTrophy - trophy));
  }
  // With 3 steps taken only step 4 can be claimed, and only once its trophy is reached; step 5
  // waits even if the cups suffice.
  claimable_ = data.step == step + 1 && reached;
  Disable->SetActive(!claimable_);
  Current->SetActive(claimable_);
  Taken->SetActive(taken);
  // Each state looks its own: a locked step covers its dead button with what it needs.
  TakenMark->SetActive(taken);
  ReadyMark->SetActive(reached && !taken);
  LockPlate->SetActive(!reached);
  core::Extention::SetLocalizedStringOrText(LockText, "UiTable", "CareerLocked", {Grouped(trophy)});
  ShowPrize(data.earn);
  SetActive(true);
}

void CareerPrizeUI::ShowPrize(const model::EarnShopClass& earn) const {
  const std::array packs{Pack1, Pack2, Pack3};
  for (std::size_t i = 0; i < std::min(kPackViews, earn.pack.size()); ++i) {
    packs.at(i)->SetSprite(Catalogue().GetShopItemPicture(earn.pack[i]));
    packs.at(i)->SetActive(true);
  }
  if (earn.coin > 0) {
    CoinHolder->SetActive(true);
    Coin->SetText("×" + Grouped(earn.coin));
  }
  if (earn.gem > 0) {
    GemHolder->SetActive(true);
    Gem->SetText("×" + Grouped(earn.gem));
  }
}

void CareerPrizeUI::TakePrize() {
  if (!claimable_) return;
  // One request a step: a second tap before the answer would ask for the step after.
  claimable_ = false;
  model::UserProfile().career.TakePrize(Guard([](const std::optional<model::CareerPrizeResponse>& answer) {
    if (!answer) {
      ShowMessage({.description = "PrizeFailed"});
      // The redraw works out `claimable_` afresh from the profile, so a step whose claim failed
      // can be tried again.
      UiHandler::Instance->CareerMenu->Init();
      return;
    }
    model::ProfileHandler::Instance->ApplyItem(answer->career_prize, true);
    UiHandler::Instance->CareerMenu->Init();
  }));
}

CareerMenu::CareerMenu() = default;
CareerMenu::~CareerMenu() = default;

void CareerMenu::ShowMenu() {
  // Comes first because the scroll below depends on the `Step` it reads.
  Init();
  Header = UiHandler::Instance->Header;
  Header->Init(false);
  UiHandler::Instance->ShowMenu(node());
  // A scroll left from an earlier opening would go on moving the road after the reset.
  scroll_.Kill();
  Road->SetOffset(0);
  if (Step <= 0) return;
  const float from = Road->Offset();
  scroll_ = engine::tween::Value(*this, from, ScrollTarget(Step), kScrollSeconds, [this](float offset) {
              Road->SetOffset(offset);
            }).SetEase(engine::Ease::OutCubic);
}

float CareerMenu::ScrollTarget(int step) {
  // The step last taken stands one view in from the road's start, with what comes next ahead of it.
  return static_cast<float>(step - 1) * kStepPitch - kStepWidth;
}

void CareerMenu::Init() {
  CareerData =
      core::NewFolder::Instance->RemoteConfig.GetKey<std::vector<model::CareerDataResponse>>("careerData");
  const model::ProfileClass& profile = model::UserProfile();
  HighestTrophy = profile.userMetaData.highestTrophy;
  Step = profile.career.step;
  CupCount->SetText(Grouped(HighestTrophy));
  // One view a step, so that the loop below can use the same index for both lists.
  ui::Resize(Steps, CareerData.size());
  for (CareerPrizeUI* view : Steps) view->SetActive(false);
  for (std::size_t i = 0; i < CareerData.size(); ++i) {
    const bool last = i + 1 == CareerData.size();
    const int next = last ? CareerData[i].trophy : CareerData[i + 1].trophy;
    Steps[i]->Init(CareerData[i], next, HighestTrophy, Step, last);
  }
}

void CareerMenu::Close() {
  scroll_.Kill();
  Road->SetOffset(0);
  UiHandler::Instance->HideMenu(node());
}

}  // namespace screens
