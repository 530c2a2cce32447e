/// Owns the signed-in user's profile: loads it, and writes everything earned or spent into it.
#pragma once

#include <optional>
#include <string>

#include "core/upward.h"
#include "engine/scene/component.h"
#include "model/profile/profile_class.h"

namespace model {

/// The preference that holds the played-games count up to which matches are steered the user's way.
inline constexpr char kForceLossKey[] = "ForceLoss";

class ProfileHandler : public engine::Component, public core::ActiveTestSource {
 public:
  static inline ProfileHandler* Instance = nullptr;

  /// Empty until the first load; later loads fill the same object.
  ProfileClass Profile;

  /// Calls back whatever the outcome; a failure also shows a message and leaves the profile as it was.
  void GetProfile(core::ResponseCallback<GetProfileResponse> result = {});
  /// Offers the level-up that the user's xp has earned. `end` runs once it is confirmed, or at once.
  void UserLevelCheck(engine::Action end = {});
  void UserLevelUp();
  /// Whether the user can pay; says so when coins or gems are short. Deducts nothing.
  bool CheckCurrency(CurrencyType type, int amount);

  // The caller applies what was earned.
  void TakeRemotePrize(int id, core::ResponseCallback<TakeRemotePrizeResponse> result);
  void TakeSocialMediaPrize(std::string media, core::ResponseCallback<ItemList> result);

  /// Updates the profile and the headers. An entry, with all its copies, takes effect only once, so whoever
  /// shows a reward may apply it without knowing whether somebody else already has.
  void ApplyItem(const ItemResponse& item, bool show_particle = true);
  void ApplyItem(const ItemList& items, bool show_particle);
  /// Plain currencies fly to the header; a list that holds anything else opens the pack popup instead.
  void ApplyItem(const ItemList& items);

  std::string ActiveTest() const override { return Profile.activeTest; }

 protected:
  void Awake() override;

 private:
  void TakeProfile(const GetProfileResponse& answer);
  void ApplyCounter(const ItemResponse& item);
  void ApplyPossession(const ItemResponse& item);
  void ApplyCard(const ItemExtradataResponse& card, std::optional<int> count);
  PlayerPtr AddCard(const ItemExtradataResponse& card);
};

/// The signed-in user's profile; the menu scene must be loaded.
inline ProfileClass& UserProfile() { return ProfileHandler::Instance->Profile; }

}  // namespace model
