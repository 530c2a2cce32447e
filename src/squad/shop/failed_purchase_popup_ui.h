/// Offers to credit a store purchase that the server never confirmed.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/element.h"

namespace ui {
class Image;
}

namespace screens {

class FailedPurchasePopupUI : public engine::Component {
 public:
  void ShowPopup(const std::string& _sku, std::function<void(bool)> _callBack);
  /// True when no purchase of the profile holds this token.
  static bool IsPurchaseFailed(const std::string& _token);
  void Apply();
  void Close();

  ui::Text* Sku = nullptr;
  ui::Image* SkuImage = nullptr;
  std::function<void(bool)> callBack;
};

ui::Element Layout(FailedPurchasePopupUI& popup);

}  // namespace screens
