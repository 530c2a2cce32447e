#include "events/prizes/prizes_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

/// Packs and cards are tall and narrow: stacked among round currency icons, they are drawn this much larger
/// so that one tells them apart.
constexpr float kStackedPackScale = 1.5f;

/// A picture with its number beneath, or beside it, as one named group.
Element Entry(std::string name, const std::string& sprite, float size, PrizesForm form, engine::Node*& group,
              ui::Text*& text, ui::Image** image = nullptr) {
  const bool stacked = form == PrizesForm::Stacked;
  // The packs' and cards' pictures are chosen by the bundle; the currencies' are fixed.
  const bool tall = sprite.empty();
  Element picture = Picture(sprite).Named("Image").Size(stacked && tall ? size * kStackedPackScale : size);
  if (image) picture = picture.Bind(*image);
  const Element number = Label(stacked ? kTag : kNumber).Named("Text").Bind(text);
  // Stacked, the pictures stand in one column at the reading edge and the numbers follow them.
  const Element entry = stacked ? Row(4, picture, number).FillWidth().Justify(Alignment::Start)
                        : form == PrizesForm::Beside ? Row(4, picture, number)
                                                     : Column(2, picture, number);
  return entry.Named(std::move(name)).Hidden().Bind(group);
}

}  // namespace

Element Layout(PrizesUI& view, bool without_sign, float size, bool stacked) {
  return Layout(view, without_sign, size, stacked ? PrizesForm::Stacked : PrizesForm::Under);
}

Element Layout(PrizesUI& view, bool without_sign, float size, PrizesForm form) {
  view.WithoutSign = without_sign;
  const auto entry = [&](std::string name, const std::string& sprite, engine::Node*& group, ui::Text*& text,
                         ui::Image** image = nullptr) {
    return Entry(std::move(name), sprite, size, form, group, text, image);
  };
  return (form == PrizesForm::Stacked ? Column(4) : Row(kGap))
      .Children(entry("Point", "currency/VelmoraPoint", view.Point, view.PointText, &view.PointImage),
                entry("CPoint", "currency/CPoint", view.CPoint, view.CPointText),
                entry("QPoint", "currency/QPoint", view.QPoint, view.QPointText),
                entry("Gem", "currency/Gem", view.Gem, view.GemText),
                entry("Coin", "currency/Coin", view.Coin, view.CoinText),
                entry("Pack1", "", view.Pack1, view.Pack1Text, &view.Pack1Image),
                entry("Pack2", "", view.Pack2, view.Pack2Text, &view.Pack2Image),
                entry("Card1", "", view.Card1, view.Card1Text, &view.Card1Image),
                entry("Card2", "", view.Card2, view.Card2Text, &view.Card2Image))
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
