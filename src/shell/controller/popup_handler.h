/// The popups that every screen shares.
#pragma once

#include "engine/scene/component.h"

namespace screens {

// Plain declarations are enough for the pointers below and spare users of this header the popups'
// own headers. Code that calls into a popup must include that popup's definition itself.
class AboutUsPopupUI;
class AccountPopupUI;
class AssistantAnalysor;
class AssistantCoach;
class AssistantMask;
class ChallengeCalendarPopupUI;
class ChooseLogoPopupUI;
class ChangePasswordPopupUI;
class DialogBox;
class FaqItemPopupUI;
class FaqPopupUI;
class FeedbackPopupUI;
class ForgetPasswordPopupUI;
class GiftCodePopupUI;
class InfoTooltipUI;
class JoinLeaguePopupUI;
class LastLeaguePopupUI;
class LeagueInfoPopupUI;
class LeaderBoardPopupUI;
class LeaguePopupUI;
class LeagueResultPopupUI;
class LevelupPopupUI;
class LoadingUI;
class LoginPopupUI;
class MsgBox;
class PromoteBannerUI;
class RatingPopupUI;
class RegisterPopupUI;
class ReportPopupUI;
class ResetPasswordPopupUI;
class SocialMediaPopupUI;
class StandInPrompt;
class SubmitEmailPopupUI;
class TeamNamePopupUI;
class UiTooltipUI;
class UpdatePopupUI;
class VerifyEmailPopupUI;

// Gives screens one place to reach a shared popup, through `Instance` and then the member. The
// pointers start null and are filled from outside; the class does not create, own or destroy what
// they point to.
class PopupHandler : public engine::Component {
 public:
  // Null until a handler's `Awake` has run, so code that may run earlier has to check it.
  static inline PopupHandler* Instance = nullptr;

  screens::LoadingUI* Loading = nullptr;
  // The member has the same name as its type, so from here on plain `MsgBox` inside the class
  // means the pointer. The `screens::` prefix still reaches the type; `DialogBox`, `StandInPrompt`
  // and the three assistants depend on it in the same way.
  screens::MsgBox* MsgBox = nullptr;
  screens::UiTooltipUI* UiTooltip = nullptr;
  screens::InfoTooltipUI* InfoTooltip = nullptr;
  screens::LevelupPopupUI* LevelupPopup = nullptr;
  screens::LoginPopupUI* LoginPopup = nullptr;
  screens::ForgetPasswordPopupUI* ForgetPasswordPopup = nullptr;
  screens::ResetPasswordPopupUI* ResetPasswordPopup = nullptr;
  screens::SubmitEmailPopupUI* SubmitEmailPopup = nullptr;
  screens::VerifyEmailPopupUI* VerifyEmailPopup = nullptr;
  screens::AccountPopupUI* AccountPopup = nullptr;
  screens::RegisterPopupUI* RegisterPopup = nullptr;
  screens::ChangePasswordPopupUI* ChangePasswordPopup = nullptr;
  screens::TeamNamePopupUI* TeamNamePopup = nullptr;
  screens::RatingPopupUI* RatingPopup = nullptr;
  screens::PromoteBannerUI* PromoteBanner = nullptr;
  screens::FeedbackPopupUI* FeedbackPopup = nullptr;
  screens::AboutUsPopupUI* AboutUsPopup = nullptr;
  screens::FaqPopupUI* FaqPopup = nullptr;
  // `BallBasketUI::ShowInfo` calls through this pointer without a null check, so it must be set
  // before that button can be pressed.
  screens::FaqItemPopupUI* FaqItemPopup = nullptr;
  screens::GiftCodePopupUI* GiftCodePopup = nullptr;
  screens::UpdatePopupUI* UpdatePopup = nullptr;
  screens::LeaderBoardPopupUI* LeaderBoardPopup = nullptr;
  screens::LeagueResultPopupUI* LeagueResultPopup = nullptr;
  screens::JoinLeaguePopupUI* JoinLeaguePopup = nullptr;
  screens::LeaguePopupUI* LeaguePopup = nullptr;
  screens::LeagueInfoPopupUI* LeagueInfoPopup = nullptr;
  screens::LastLeaguePopupUI* LastLeaguePopup = nullptr;
  screens::ReportPopupUI* ReportPopup = nullptr;
  screens::SocialMediaPopupUI* SocialMediaPopup = nullptr;
  screens::ChallengeCalendarPopupUI* ChallengeCalendarPopup = nullptr;
  screens::DialogBox* DialogBox = nullptr;
  screens::StandInPrompt* StandInPrompt = nullptr;
  screens::ChooseLogoPopupUI* ChooseLogoPopup = nullptr;
  screens::AssistantCoach* AssistantCoach = nullptr;
  screens::AssistantMask* AssistantMask = nullptr;
  screens::AssistantAnalysor* AssistantAnalysor = nullptr;

 private:
  // Private, since it is meant to be called through the base class's virtual function and not by
  // screens.
  void Awake() override { Publish(Instance); }
};

}  // namespace screens
