/*
 * Lays out the gift code dialog: a picture with a hint, the field for the code, and buttons to
 * redeem it or to find one. The field is bound to GiftCode, which the component reads when
 * redeeming and empties when opening and closing.
 */
#include "engine/ui/controls/input_field.h"
#include "shell/settings/gift_code_popup.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

Element Layout(GiftCodePopupUI& popup) {
  const Element field = TextField("GiftCode", "GiftCodeField", "icon/ticket-fill")
                            .Width(460)
                            .With<InputField>([](InputField& input) {
                              // The length is limited here alone; RedeemGiftCode checks only that
                              // the field is not empty.
                              input.max_length = 32;
                              // Its hint asks for the code rather than naming the field: it goes once typed.
                              input.filled_label = nullptr;
                            })
                            .Bind(popup.GiftCode);
  return Dialog("GiftCodePopupUI", 700, "GiftCodeTitle", [&popup] { popup.Close(); })
      .Children(Row(kWideGap, Icon("emoji/wrapped-gift", 120), Passage(kLead, "GiftCodeHint").FillWidth())
                    .FillWidth(),
                field,
                Row(kGap,
                    TextButton("Redeem", kPrimary, "GiftCodeRedeem", "icon/gift-fill")
                        .Width(280)
                        .OnClick(popup, &GiftCodePopupUI::RedeemGiftCode),
                    TextButton("Find", kQuiet, "GiftCodeFind").OnClick(popup, &GiftCodePopupUI::Click)));
}

}  // namespace screens
