/*
 * Takes pictures of the account popups in two runs of the game. The first stays on the splash and
 * only fills in the login and password forms, without submitting them. The second starts at home
 * and really registers a guest and attaches an e-mail address, because the later popups build on
 * that account. Each message box has to be answered before the next popup is used.
 */
#include "shell/account/account_popup.h"
#include "shell/account/password_popups.h"
#include "shell/controller/popup_handler.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// The login and the forgotten password from the splash, then the account of a player who is signed in.
void TourAccount(Tour& tour) {
  tour.Launch();
  tour.Tap("SplashMenu/LoginPanel/Login");
  tour.Type("LoginPopupUI/Username", "Sara.Ahmadi");
  tour.Type("LoginPopupUI/Password", "spike2025");
  tour.Snap("LoginPopupUI");
  tour.Tap("LoginPopupUI/ForgetPassword");
  tour.Type("ForgetPasswordPopupUI/Email", "sara.ahmadi@example.com");
  tour.Snap("ForgetPasswordPopupUI");
  tour.Tap("ForgetPasswordPopupUI/Close");

  // Opened through the handler and not by a tap, as the forgotten-password form was closed without
  // being sent.
  screens::PopupHandler::Instance->ResetPasswordPopup->ShowPopup();
  tour.Type("ResetPasswordPopupUI/VerificationCode", "482915");
  tour.Type("ResetPasswordPopupUI/Password", "block2026");
  tour.Snap("ResetPasswordPopupUI");
  tour.Tap("ResetPasswordPopupUI/Close");

  // A guest registers, attaches an e-mail address and opens the password screen.
  tour.LaunchAtHome();
  // Fetched after the second launch, so it refers to the popups of the run that is now on screen.
  screens::PopupHandler& popups = *screens::PopupHandler::Instance;
  popups.AccountPopup->ShowPopup();
  tour.Tap("AccountPopupUI/Register");
  tour.Type("RegisterPopupUI/Username", "Sara.Ahmadi");
  tour.Type("RegisterPopupUI/Password", "spike2025");
  tour.Type("RegisterPopupUI/ConfirmPassword", "spike2025");
  tour.Snap("RegisterPopupUI");
  tour.Tap("RegisterPopupUI/Submit");
  tour.AwaitMessage();
  tour.Snap("MsgBox_registered");
  tour.Tap("MsgBox/Ok");

  popups.AccountPopup->ShowPopup();
  tour.Tap("AccountPopupUI/SubmitEmail");
  tour.Type("SubmitEmailPopupUI/Email", "sara.ahmadi@example.com");
  tour.Snap("SubmitEmailPopupUI");
  tour.Tap("SubmitEmailPopupUI/Submit");
  tour.AwaitMessage();
  tour.Tap("MsgBox/Ok");
  // The code comes from the newest mail in the backend's outbox, so the address must have been
  // submitted first.
  tour.Type("VerifyEmailPopupUI/VerificationCode", tour.backend().Outbox().back().code);
  tour.Snap("VerifyEmailPopupUI");
  tour.Tap("VerifyEmailPopupUI/Submit");
  tour.AwaitMessage();
  tour.Tap("MsgBox/Ok");

  popups.AccountPopup->ShowPopup();
  tour.Snap("AccountPopupUI");
  tour.Tap("AccountPopupUI/ChangePassword");
  // Has to match the password registered above if this form is ever submitted; here it is only
  // pictured.
  tour.Type("ChangePasswordPopupUI/Password", "spike2025");
  tour.Type("ChangePasswordPopupUI/NewPassword", "block2026");
  tour.Snap("ChangePasswordPopupUI");
}

}  // namespace drive
