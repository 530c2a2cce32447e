/*
 * Builds the account dialog from three rows of facts, a heading and a block of four doors. The
 * `Bind` calls tie the values and two of the doors to the popup's pointers, which `ShowPopup` uses
 * unchecked, so the layout has to be built before the popup is shown.
 */
#include "engine/ui/graphics/text.h"
#include "shell/account/account_layout.h"
#include "shell/account/account_popup.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 720;
constexpr float kMarkSide = 36;
constexpr float kNameWidth = 150;
// Two doors stand side by side: 2 * 316 = 632, which leaves 88 of the dialog's 720 for the gap and
// the margins.
constexpr float kDoorWidth = 316;

/// One fact of the account: its picture, its name and its value, which is drawn as it was written.
/// `unknown_key` is shown until there is a value.
Element Fact(std::string name, const std::string& icon, const std::string& key, Text*& value,
             const std::string& unknown_key = "") {
  const auto literal = [](Text& text) { text.SetLiteral(true); };
  const Element label = Label(kBodyStrong).Named("Value").Align(TextAlign::Right).With<Text>(literal);
  // `value` is a reference to the popup's own pointer, so binding it fills that member and not a
  // local copy. An empty `unknown_key` leaves the label without a table entry.
  return Row(kGap, Icon(icon, kMarkSide).Tint(kTurquoise), Caption(kCaption, key).Width(kNameWidth),
             (unknown_key.empty() ? label : label.Entry("UiTable", unknown_key)).FillWidth().Bind(value))
      .Named(std::move(name))
      .Padding({kGap, 0})
      .Height(kTouch)
      .FillWidth()
      .Background(kWell);
}

Element Door(std::string name, const BoxStyle& style, const std::string& key, const std::string& icon,
             engine::Action open) {
  return TextButton(std::move(name), style, key, icon).Width(kDoorWidth).OnClick(std::move(open));
}

}  // namespace

Element Layout(AccountPopupUI& popup) {
  // Offers the popup to the world as its `core::SignOut`, so that code knowing only that interface
  // can log the player out.
  popup.world().Provide<core::SignOut>(popup, &popup);
  const Element user_id = Fact("UserIdRow", "icon/identification-card-fill", "AccountUserId", popup.UserId)
                              .Children(IconButton("Copy", kSecondary, "icon/copy-fill")
                                            .OnClick(popup, &AccountPopupUI::CopyToClipboard));
  const Element email =
      Fact("EmailRow", "icon/envelope-simple-fill", "EmailField", popup.Email, "AccountNoEmail");
  // Only the register and password doors are bound, because `ShowPopup` switches just these
  // between open and closed. The actions hold the popup by reference, so it must outlive the
  // elements.
  const Element doors = Column(
      kGap,
      Row(kGap,
          Door("Register", kConfirm, "RegisterTitle", "icon/user-plus-fill", [&popup] { popup.Register(); })
              .Bind(popup.RegisterButton),
          Door("SubmitEmail", kSecondary, "SubmitEmailTitle", "icon/envelope-simple-fill",
               [&popup] { popup.SubmitEmail(); })),
      Row(kGap,
          Door("ChangePassword", kSecondary, "ChangePasswordTitle", "icon/key-fill",
               [&popup] { popup.ChangePassword(); })
              .Bind(popup.ChangePasswordButton),
          Door("SignOut", kDanger, "SignOut", "icon/sign-out-bold", [&popup] { popup.SignOut(); })));
  return Dialog("AccountPopupUI", kWidth, "AccountTitle", [&popup] { popup.Close(); })
      .Children(user_id, Fact("UsernameRow", "icon/user-fill", "UsernameField", popup.Username), email,
                Caption(kSubheading, "AccountManage").Named("Manage"), doors);
}

}  // namespace screens
