/*
 * Puts the plain elements together from a named node, one component and a way of sizing. They only
 * describe: the lambdas run when the element is built, and modifiers chained on later can still
 * override what is set here.
 */
#include "engine/ui/elements.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/particles.h"

namespace ui {
namespace {

Element Fitted(std::string name) { return Element().Named(std::move(name)).FitWidth().FitHeight(); }

// The content has to be the first child, where `ScrollView` looks for it; `Clip` adds the mask
// that hides what has scrolled out.
Element Scroller(int axis, const Element& content) {
  return Group("Scroll", content).Fill().Clip().With<ScrollView>([axis](ScrollView& view) {
    view.axis = axis;
  });
}

}  // namespace

Element CanvasRoot(std::string name, int order) {
  return Element().Named(std::move(name)).Do([order](engine::Node& node) {
    node.SetSize(node.world().screen().CanvasSize());
    node.Add<Canvas>(order);
  });
}

Element Linear(int axis, float spacing) {
  return Fitted(axis == 0 ? "Row" : "Column").With<LinearLayout>([=](LinearLayout& layout) {
    layout.axis = axis;
    layout.spacing = spacing;
  });
}

Element Grid(engine::Vec2 cell, engine::Vec2 spacing, int columns) {
  const Element grid = Fitted("Grid").With<GridLayout>([=](GridLayout& layout) {
    layout.cell = cell;
    layout.spacing = spacing;
    layout.columns = columns;
  });
  // The later `FillWidth` replaces the fitted width, while the height still fits the cells.
  return columns > 0 ? grid : grid.FillWidth();
}

Element Spacer() { return Element().Named("Spacer").Fill(); }

// Square, so it serves in a row and a column alike.
Element Gap(float length) { return Element().Named("Gap").Size(length); }

Element Label(const TextStyle& style) {
  return Fitted("Label").With<Text>([style](Text& text) { text.SetStyle(style); });
}

Element Paragraph(const TextStyle& style) {
  // The second `With` finds the label's own `Text`, so the style stays.
  return Label(style).FillWidth().With<Text>([](Text& text) { text.SetWrap(true); });
}

Element Picture(std::string sprite) {
  return Fitted("Picture").With<Image>([sprite = std::move(sprite)](Image& image) {
    if (!sprite.empty()) image.SetSprite(sprite);
  });
}

Element Panel(const BoxStyle& style) { return Element().Named("Panel").Background(style); }

Element Emitter(const ParticleStyle& style) {
  return Element().Named("Particles").With<Particles>([style](Particles& particles) {
    particles.SetStyle(style);
  });
}

// `Anchor` sets both axes, so `StretchWidth` must follow it or the span would be lost.
Element ScrollColumn(const Element& content) { return Scroller(1, content.Anchor(kTop).StretchWidth()); }

Element ScrollRow(const Element& content) { return Scroller(0, content.Anchor(kRight).StretchHeight()); }

}  // namespace ui
