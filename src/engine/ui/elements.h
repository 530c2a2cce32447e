/// The plain elements from which every layout is put together.
#pragma once

#include "engine/ui/element.h"

namespace ui {

struct ParticleStyle;

/// A node that covers the screen; see `Canvas`.
Element CanvasRoot(std::string name, int order);

/// Covers its parent; its children place themselves by their anchors.
template <class... Children>
Element Layer(std::string name, const Children&... children) {
  return Element().Named(std::move(name)).Stretch().Children(children...);
}

/// Like a layer, but to be given a size.
template <class... Children>
Element Group(std::string name, const Children&... children) {
  return Element().Named(std::move(name)).Children(children...);
}

Element Linear(int axis, float spacing);

/// From the right, centred both ways, as large as its children.
template <class... Children>
Element Row(float spacing, const Children&... children) {
  return Linear(0, spacing).Children(children...);
}

/// From the top, centred both ways, as large as its children.
template <class... Children>
Element Column(float spacing, const Children&... children) {
  return Linear(1, spacing).Children(children...);
}

/// Cells from the upper right. With 0 columns it fills its parent's width with as many as fit.
Element Grid(engine::Vec2 cell, engine::Vec2 spacing, int columns = 0);

/// Takes up the spare room of a row or column.
Element Spacer();
/// A fixed gap in a row or column.
Element Gap(float length);

/// One line, as large as its text.
Element Label(const TextStyle& style);
/// Wrapped to the width of its parent, and as high as it needs.
Element Paragraph(const TextStyle& style);

/// At the sprite's own size; given one side, the other follows. An empty key leaves the sprite to the code.
Element Picture(std::string sprite = "");
Element Panel(const BoxStyle& style);
Element Emitter(const ParticleStyle& style);

/// Both fill their parent. The content is a column or grid, or a row.
Element ScrollColumn(const Element& content);
Element ScrollRow(const Element& content);

}  // namespace ui
