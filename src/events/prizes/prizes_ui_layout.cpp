#include "events/prizes/prizes_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

/// A picture with its number beneath, as one named group.
Element Entry(std::string name, const std::string& sprite, float size, engine::Node*& group, ui::Text*& text,
              ui::Image** image = nullptr) {
  Element picture = Picture(sprite).Named("Image").Size(size);
  if (image) picture = picture.Bind(*image);
  return Column(2, picture, Label(kNumber).Named("Text").Bind(text))
      .Named(std::move(name))
      .Hidden()
      .Bind(group);
}

}  // namespace

Element Layout(PrizesUI& view, bool without_sign, float size) {
  view.WithoutSign = without_sign;
  return Row(kGap,
             Entry("Point", "currency/VelmoraPoint", size, view.Point, view.PointText, &view.PointImage),
             Entry("CPoint", "currency/CPoint", size, view.CPoint, view.CPointText),
             Entry("QPoint", "currency/QPoint", size, view.QPoint, view.QPointText),
             Entry("Gem", "currency/Gem", size, view.Gem, view.GemText),
             Entry("Coin", "currency/Coin", size, view.Coin, view.CoinText),
             Entry("Pack1", "", size, view.Pack1, view.Pack1Text, &view.Pack1Image),
             Entry("Pack2", "", size, view.Pack2, view.Pack2Text, &view.Pack2Image),
             Entry("Card1", "", size, view.Card1, view.Card1Text, &view.Card1Image),
             Entry("Card2", "", size, view.Card2, view.Card2Text, &view.Card2Image))
      .Named("PrizesUI");
}

Element Layout(SinglePrizeUi& view, float size) {
  const auto icon = [size](std::string name, const std::string& sprite) {
    return Picture(sprite).Named(std::move(name)).Size(size).Hidden();
  };
  return Column(2,
                Group("Icons", icon("Coin", "currency/Coin").Bind(view.Coin),
                      icon("Gem", "currency/Gem").Bind(view.Gem), icon("Pack", "").Bind(view.Pack),
                      icon("Card", "").Bind(view.Card))
                    .Size(size),
                Label(kNumber).Named("Value").Bind(view.value))
      .Named("SinglePrizeUi");
}

}  // namespace screens
