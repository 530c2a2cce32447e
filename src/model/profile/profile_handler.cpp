/*
 * Loads the signed-in user's profile, runs the level-up cycle and checks whether a price can be
 * paid. Server answers arrive in callbacks: a loaded profile is spread over the user record, the
 * profile and the prize queue, while a level-up goes through ApplyItem and then checks the level
 * again. The two prize requests pass the answer straight to their caller and leave the profile
 * alone.
 */
#include "model/profile/profile_handler.h"

#include "model/api/endpoints.h"
#include "model/menu_links.h"
#include "model/meta_handler.h"

namespace model {
namespace {

using core::Use;

void ShowConnectionFailed() { Use<core::MessageBox>().Show({.description = "ConnectionFailed"}); }

void OfferCoinShop() {
  Use<core::MessageBox>().Show({.description = "NotEnoughCoin",
                                .yes = "GoToShop",
                                .no = "NotNow",
                                .type = core::MsgBoxType::Question,
                                .callback = [](bool yes) {
                                  if (yes) Use<CoinShop>().OpenCoinSection();
                                }});
}

}  // namespace

void ProfileHandler::Awake() {
  Publish(Instance);
  world().Provide<core::ActiveTestSource>(*this, this);
}

void ProfileHandler::GetProfile(core::ResponseCallback<GetProfileResponse> result) {
  Backend().Send(api::kGetProfile,
                 Guard([this, result](const core::HttpResponse<GetProfileResponse>& answer) {
                   // The profile is filled before the caller's callback runs, so the callback can
                   // already read the new values.
                   answer.Succeeded() ? TakeProfile(answer.SerializedBody) : ShowConnectionFailed();
                   engine::Call(result, answer);
                 }));
}

void ProfileHandler::TakeProfile(const GetProfileResponse& answer) {
  Backend().CurrentUser.Set(answer.id, answer.username, answer.is_guest, answer.links);
  Profile.Set(answer, Meta().GameItemDataControl);
  Use<PrizeQueue>().SetPrizes(answer.profile.remote_prize);
}

// Having exactly the required xp is enough: with 100 needed, 99 ends at once and 100 shows the
// prompt.
void ProfileHandler::UserLevelCheck(engine::Action end) {
  if (Profile.xp < Meta().GetUserLevelXp(Profile.level)) return engine::Call(end);
  Use<LevelUpPrompt>().ShowPopup(Guard([this, end] {
    UserLevelUp();
    // Runs once the request has been handed over, without being tied to its answer, so `end` must
    // not count on the new level.
    engine::Call(end);
  }));
}

void ProfileHandler::UserLevelUp() {
  Backend().Send(api::kUserLevelUp, Guard([this](const core::HttpResponse<ProfileResponse>& answer) {
                   if (!answer.Succeeded()) return ShowConnectionFailed();
                   // The level has to be written before the xp is applied, because ApplyCounter
                   // looks up the header's xp target from Profile.level.
                   Profile.level = answer.SerializedBody.level;
                   ApplyItem(ItemResponse(CurrencyType::Xp, answer.SerializedBody.xp));
                   // Checks again with the new level and xp, so a user who has earned several
                   // levels is prompted for them one after another. The cycle stops when the xp
                   // falls below the next target or a request fails.
                   UserLevelCheck();
                   Use<LiveEvents>().SetState();
                 }));
}

// A balance equal to the price passes: 50 gems pay for 50. Types other than gems and coins have no
// balance check here and return true.
bool ProfileHandler::CheckCurrency(CurrencyType type, int amount) {
  if (type == CurrencyType::Gem && Profile.gem < amount) {
    Use<core::MessageBox>().Show({.description = "NotEnoughGem"});
    return false;
  }
  if (type == CurrencyType::Coin && Profile.coin < amount) {
    OfferCoinShop();
    return false;
  }
  return true;
}

void ProfileHandler::TakeRemotePrize(int id, core::ResponseCallback<TakeRemotePrizeResponse> result) {
  Backend().Send(api::kTakeRemotePrize, {id}, std::move(result));
}

void ProfileHandler::TakeSocialMediaPrize(std::string media, core::ResponseCallback<ItemList> result) {
  Backend().Send(api::kTakeSocialMediaPrize, {std::move(media)}, std::move(result));
}

}  // namespace model
