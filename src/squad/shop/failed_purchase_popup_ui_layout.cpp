/*
 * Builds the dialog of the failed-purchase popup: the explaining words beside the product's
 * picture and name, with the Apply button below.
 */
#include "shell/theme/parts.h"
#include "squad/shop/failed_purchase_popup_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

// Bind ties the picture and the label to the fields that ShowPopup fills. The close handler holds
// popup by reference, so the popup must outlive the element.
Element Layout(FailedPurchasePopupUI& popup) {
  const Element pack = Column(kSmallGap, Picture().Size(200).Named("SkuImage").Bind(popup.SkuImage),
                              Label(kHeading).Named("Sku").Bind(popup.Sku))
                           .Padding({kWideGap, kGap})
                           .Background(kWell);
  // The heading stands over the middle of the words it heads, as they are set.
  const Element words = Column(kGap, Caption(kSubheading, "FailedPurchaseTitle").Named("Heading"),
                               Passage(kLead, "FailedPurchaseInfo").Named("Info"))
                            .Align(Alignment::Center)
                            .FillWidth();
  // Closing the dialog goes through Close, so the waiting caller hears false instead of hearing
  // nothing.
  return Dialog("FailedPurchasePopupUI", 820, "FailedPurchaseHeading", [&popup] { popup.Close(); })
      .Children(Row(kWideGap, words, pack).Padding({kWideGap, kGap}).FillWidth(),
                TextButton("Apply", kPrimary, "FailedPurchaseApply", "icon/check-bold")
                    .Width(kButtonWidth + 80)
                    .OnClick(popup, &FailedPurchasePopupUI::Apply));
}

}  // namespace screens
