/*
 * Pages through a list of sprites with wrap-around and hands control back through a callback when
 * the menu closes. With a single picture both arrows are hidden.
 */
#include "shell/home/popups/promote_banner_ui.h"

#include "engine/ui/graphics/image.h"
#include "shell/controller/ui_handler.h"

namespace screens {

void PromoteBannerUI::Show(std::vector<engine::ImagePtr> sprites, engine::Action close) {
  Sprites = std::move(sprites);
  CallBack = std::move(close);
  if (Sprites.empty()) return engine::Call(CallBack);
  ShowBanner(0);
  NextButton->SetActive(Sprites.size() > 1);
  PreviousButton->SetActive(Sprites.size() > 1);
  UiHandler::Instance->ShowMenu(node(), AnimationMode::Simple);
}

void PromoteBannerUI::ShowBanner(int index) {
  const int count = static_cast<int>(Sprites.size());
  // The added count keeps the index in range when paging back: with 3 sprites, -1 gives (-1 + 3) %
  // 3 = 2, and 3 gives 0. The list must not be empty here.
  BannerIndex = (index % count + count) % count;
  Banner->SetSprite(Sprites[static_cast<std::size_t>(BannerIndex)]);
}

void PromoteBannerUI::NextBanner() { ShowBanner(BannerIndex + 1); }

void PromoteBannerUI::PreviousBanner() { ShowBanner(BannerIndex - 1); }

void PromoteBannerUI::Close() { UiHandler::Instance->HideMenu(node(), AnimationMode::Simple, CallBack); }

}  // namespace screens
