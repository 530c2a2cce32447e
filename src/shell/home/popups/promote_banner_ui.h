/// The pictures of coming challenges that follow the splash, paged by two arrows.
#pragma once

#include <vector>

#include "engine/assets/image.h"
#include "engine/ui/element.h"

namespace ui {
class Image;
}

namespace screens {

class PromoteBannerUI : public engine::Component {
 public:
  /// With no picture `close` runs at once and nothing shows.
  void Show(std::vector<engine::ImagePtr> sprites, engine::Action close);
  void NextBanner();
  void PreviousBanner();
  void Close();

  ui::Image* Banner = nullptr;
  engine::Node* NextButton = nullptr;
  engine::Node* PreviousButton = nullptr;
  std::vector<engine::ImagePtr> Sprites;
  engine::Action CallBack;
  int BannerIndex = 0;

 private:
  void ShowBanner(int index);
};

ui::Element Layout(PromoteBannerUI& view);

}  // namespace screens
