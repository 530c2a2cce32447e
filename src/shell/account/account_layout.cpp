/*
 * Builds the frame and the submit button that the account forms have in common. A popup's layout
 * takes `Form`, adds its own fields and ends with `Submit`.
 */
#include "shell/account/account_layout.h"

namespace screens::account {
using namespace ui;
using namespace theme;

namespace {

constexpr float kPictureSide = 76;

}  // namespace

Element Form(std::string name, const std::string& title_key, engine::Action close, const std::string& picture,
             const std::string& hint_key) {
  const Element advice =
      Row(kGap, Icon(picture, kPictureSide), Passage(kBody, hint_key).Named("Hint").FillWidth())
          .Padding({kGap, kSmallGap})
          .FillWidth()
          .Background(kWell);
  return Dialog(std::move(name), kFormWidth, title_key, std::move(close)).Children(advice);
}

Element Submit(const BoxStyle& style, const std::string& key, const std::string& icon,
               engine::Action action) {
  // As wide as two wide buttons with the gap between them: 268 + 268 = 536, plus `kGap`.
  return TextButton("Submit", style, key, icon)
      .Width(kWideButton + kGap + kWideButton)
      .OnClick(std::move(action));
}

}  // namespace screens::account
