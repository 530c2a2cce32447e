/// A description of a piece of interface, from which nodes are built. Each modifier returns a new element.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"

namespace ui {

/// Points of a parent's rectangle.
inline constexpr engine::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr engine::Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr engine::Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

class Element {
 public:
  /// What one node is being built with.
  struct Site {
    engine::Node& node;
    /// Off while a clone is built: the fields that were bound belong to the original.
    bool binds = true;
    bool hidden = false;
    bool is_widget = false;
  };

  /// A bare node with no size.
  Element() = default;

  /// Adds it to `parent`; its components wake once all of it stands.
  engine::Node& Build(engine::Node& parent, bool binds = true) const;
  void ApplyTo(Site& site) const;

  Element Named(std::string name) const;
  Element Hidden() const;
  /// Undoes `Hidden`, for a part that is hidden by itself and shown with what holds it.
  Element Shown() const;
  Element Tagged(std::string tag) const;

  Element Size(float width, float height) const { return Width(width).Height(height); }
  Element Size(float side) const { return Size(side, side); }
  Element Width(float width) const;
  Element Height(float height) const;
  /// Takes the room that a row or column has left, shared by weight; elsewhere, the parent's size.
  Element FillWidth(float weight = 1) const;
  Element FillHeight(float weight = 1) const;
  Element Fill() const { return FillWidth().FillHeight(); }
  /// As large as its text, picture or children: the default of labels, pictures, rows and columns.
  Element FitWidth() const;
  Element FitHeight() const;

  // These three take it out of the flow of a row or column.
  /// Puts its own `point` on the parent's, moved by (x, y), y up.
  Element Anchor(engine::Vec2 point, float x = 0, float y = 0) const;
  /// Puts its centre on the parent's `point`, moved by (x, y): for what is scaled or turned.
  Element CenterAt(engine::Vec2 point, float x = 0, float y = 0) const;
  Element Stretch(Insets insets = {}) const;
  /// After `Anchor`: spans the parent along one axis.
  Element StretchWidth(float left = 0, float right = 0) const;
  Element StretchHeight(float top = 0, float bottom = 0) const;
  Element Pivot(engine::Vec2 pivot) const;
  Element Scaled(float scale) const;
  Element Mirrored() const;
  Element Rotated(float degrees) const;
  Element Opacity(float opacity) const;

  // Of a row, column or grid.
  Element Padding(Insets padding) const;
  Element Justify(Alignment along) const;
  Element Align(Alignment across) const;
  Element LeftToRight() const;

  // Of a label.
  Element Entry(std::string table, std::string key, std::vector<std::string> arguments = {}) const;
  Element Says(std::string text) const;
  Element Align(TextAlign align) const;

  // Of a picture or box.
  Element Tint(engine::Color color) const;
  Element Mode(ImageMode mode) const;
  Element Filled(FillOrigin origin, float fill = 0) const;
  Element Additive() const;

  /// A box under the node's children, or a new style for the one it has.
  Element Background(const BoxStyle& style) const;
  Element Clip(Insets insets = {}) const;
  Element BlocksPointer() const;
  /// Makes it a button.
  Element OnClick(engine::Action action) const;
  template <class Owner, class Method>
  Element OnClick(Owner& owner, Method method) const {
    return OnClick([&owner, method] { (owner.*method)(); });
  }
  /// Takes taps without looking like a button.
  Element OnTap(engine::Action action) const;

  /// Elements, or vectors of them; later ones are drawn over earlier ones.
  template <class... More>
  Element Children(const More&... children) const {
    std::vector<Element> all;
    (Collect(all, children), ...);
    return AddChildren(std::move(all));
  }

  /// Stores the node, or the first `T` on it or in it, in a field of the screen.
  Element Bind(engine::Node*& field) const;
  Element Bind(std::vector<engine::Node*>& list) const;
  template <class T>
  Element Bind(T*& field) const {
    return WhenBinding([&field](engine::Node& node) { field = node.GetInChildren<T>(); });
  }
  template <class T>
  Element Bind(std::vector<T*>& list) const {
    return WhenBinding([&list](engine::Node& node) { list.push_back(node.GetInChildren<T>()); });
  }

  /// Adds a `T` unless the node has one, and lets `configure` set it up.
  template <class T, class Configure>
  Element With(Configure configure) const {
    return Do([configure](engine::Node& node) {
      T* existing = node.Get<T>();
      configure(existing ? *existing : node.Add<T>());
    });
  }
  template <class T>
  Element With() const {
    return With<T>([](T&) {});
  }
  Element Do(std::function<void(engine::Node&)> step) const;
  Element Then(std::function<void(Site&)> step) const;

 private:
  struct Step;

  static void Collect(std::vector<Element>& all, const Element& child);
  static void Collect(std::vector<Element>& all, const std::vector<Element>& children);
  Element AddChildren(std::vector<Element> children) const;
  Element WhenBinding(std::function<void(engine::Node&)> step) const;
  Element Sized(int axis, engine::Sizing sizing) const;
  Element Span(int axis, float low, float high) const;

  std::shared_ptr<const Step> last_;
};

/// A node with a `T` on it that looks as `Layout(T&)`, declared beside `T`, says.
template <class T, class... Args>
Element Widget(Args... layout_arguments) {
  return Element().Then([=](Element::Site& site) {
    const bool binds = std::exchange(site.binds, true);
    Layout(site.node.Add<T>(), layout_arguments...).ApplyTo(site);
    site.binds = binds;
    site.is_widget = true;
  });
}

/// Builds a new widget under `parent` and returns it.
template <class T, class... Args>
T& Spawn(engine::Node& parent, Args... layout_arguments) {
  return *Widget<T>(layout_arguments...).Build(parent).template Get<T>();
}

engine::Node& CloneNode(const engine::Node& widget, engine::Node& parent);

/// A fresh widget like `original` as it was first built, switched on or off as that is now.
template <class T>
T& Clone(const T& original, engine::Node* parent = nullptr) {
  return *CloneNode(original.node(), parent ? *parent : *original.node().Parent()).template Get<T>();
}

/// Clones the first of `widgets` until there are `count`, then shows that many and hides the rest.
template <class T>
void Resize(std::vector<T*>& widgets, std::size_t count) {
  while (widgets.size() < count) widgets.push_back(&Clone(*widgets.front()));
  for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i]->SetActive(i < count);
}

}  // namespace ui
