/*
 * Builds interface nodes by replaying a chain of recorded steps. Each modifier wraps the present
 * element and one function in a new link, so elements can branch without changing one another, and
 * no node is touched until `Build` runs the chain. Steps run in the order they were written, so a
 * later one overrides an earlier one that sets the same thing. A `Site` carries the node and its
 * flags along the chain. A widget's node keeps its element, which `CloneNode` replays.
 */
#include "engine/ui/element.h"

#include <stdexcept>

#include "engine/ui/controls/button.h"

namespace ui {
using engine::Node;
using engine::Sizing;
using engine::Vec2;

namespace {

/// Remembers what a widget was built from, for its clones.
struct Recipe : engine::Component {
  explicit Recipe(Element built_from) : element(std::move(built_from)) {}
  Element element;
};

// Throws while the node is being built, not where the modifier is chained: a `Tint` on a node
// without a graphic fails only in `Build`.
template <class T>
T& Needed(Node& node) {
  T* component = node.Get<T>();
  if (!component) throw std::logic_error("A modifier does not suit the element " + node.Path());
  return *component;
}

}  // namespace

// Holding the earlier element by value costs one shared pointer; chains that branch from it share
// its links.
struct Element::Step {
  Element earlier;
  std::function<void(Site&)> apply;
};

Node& Element::Build(Node& parent, bool binds) const {
  Site site{parent.AddChild("Node", false), binds};
  ApplyTo(site);
  // `*this` is the whole chain, with the modifiers that follow `Widget`, so a clone gets those
  // too. Clones also pass through here and can be cloned in turn.
  if (site.is_widget) site.node.Add<Recipe>(*this);
  // Read only after all steps have run, so the last `Hidden` or `Shown` in the chain decides.
  site.node.SetActive(!site.hidden);
  return site.node;
}

// Recurses to the oldest link before it applies its own step, one call deep for each step; the
// bare element ends it.
void Element::ApplyTo(Site& site) const {
  if (!last_) return;
  last_->earlier.ApplyTo(site);
  last_->apply(site);
}

Node& CloneNode(const Node& widget, Node& parent) {
  const auto* recipe = widget.Get<Recipe>();
  if (!recipe) throw std::logic_error("Only a widget can be cloned, not " + widget.Path());
  Node& clone = recipe->element.Build(parent, false);
  // `Build` has just set this from the recipe; the widget's present state replaces it.
  clone.SetActive(widget.ActiveSelf());
  return clone;
}

Element Element::Then(std::function<void(Site&)> step) const {
  Element next;
  next.last_ = std::make_shared<const Step>(Step{*this, std::move(step)});
  return next;
}

Element Element::Do(std::function<void(Node&)> step) const {
  return Then([step = std::move(step)](Site& site) { step(site.node); });
}

// Skipped for a clone, or the field would leave the original for the copy. Inside a widget's own
// `Layout` binding is on even then, because `Widget` turns it on for the fields of the new
// component.
Element Element::WhenBinding(std::function<void(Node&)> step) const {
  return Then([step = std::move(step)](Site& site) {
    if (site.binds) step(site.node);
  });
}

// Keeps a reference, so the field must still exist at each build that binds; the latest such build
// wins.
Element Element::Bind(Node*& field) const {
  return WhenBinding([&field](Node& node) { field = &node; });
}

Element Element::Bind(std::vector<Node*>& list) const {
  return WhenBinding([&list](Node& node) { list.push_back(&node); });
}

void Element::Collect(std::vector<Element>& all, const Element& child) { all.push_back(child); }

void Element::Collect(std::vector<Element>& all, const std::vector<Element>& children) {
  all.insert(all.end(), children.begin(), children.end());
}

Element Element::AddChildren(std::vector<Element> children) const {
  return Then([children = std::move(children)](Site& site) {
    // Handing `binds` down keeps the children of a clone from binding as well.
    for (const Element& child : children) child.Build(site.node, site.binds);
  });
}

Element Element::Named(std::string name) const {
  return Do([name = std::move(name)](Node& node) { node.SetName(name); });
}

Element Element::Tagged(std::string tag) const {
  return Do([tag = std::move(tag)](Node& node) { node.SetTag(tag); });
}

Element Element::Hidden() const {
  return Then([](Site& site) { site.hidden = true; });
}

Element Element::Shown() const {
  return Then([](Site& site) { site.hidden = false; });
}

Element Element::Width(float width) const {
  return Do([width](Node& node) { node.SetWidth(width); });
}

Element Element::Height(float height) const {
  return Do([height](Node& node) { node.SetHeight(height); });
}

Element Element::Sized(int axis, Sizing sizing) const {
  return Do([=](Node& node) { node.frame().sizing[axis] = sizing; });
}

// The frame has one `grow` for both axes: `FillWidth(2).FillHeight(1)` ends with a weight of 1.
Element Element::FillWidth(float weight) const {
  return Sized(0, Sizing::Fill).Do([weight](Node& node) { node.frame().grow = weight; });
}

Element Element::FillHeight(float weight) const {
  return Sized(1, Sizing::Fill).Do([weight](Node& node) { node.frame().grow = weight; });
}

Element Element::FitWidth() const { return Sized(0, Sizing::Fit); }

Element Element::FitHeight() const { return Sized(1, Sizing::Fit); }

Element Element::Anchor(Vec2 point, float x, float y) const { return CenterAt(point, x, y).Pivot(point); }

Element Element::CenterAt(Vec2 point, float x, float y) const {
  return Do([=](Node& node) {
    engine::Frame& frame = node.frame();
    frame.anchor_min = frame.anchor_max = point;
    frame.pivot = kCenter;
    frame.floating = true;
    node.SetAnchoredPosition({x, y});
  });
}

// Anchors at 0 and 1 tie the length to the parent's, less the margins. In a parent 100 wide, `low`
// 10 and `high` 30 give a `size_delta` of -40, so 60 wide, and a centre moved by -10 to 40: it
// runs from 10 to 70. The other axis keeps the anchors that `Anchor` gave it, which is why
// `Anchor` must come first.
Element Element::Span(int axis, float low, float high) const {
  return Sized(axis, Sizing::Fixed).Do([=](Node& node) {
    engine::Frame& frame = node.frame();
    frame.anchor_min[axis] = 0;
    frame.anchor_max[axis] = 1;
    frame.pivot[axis] = 0.5f;
    frame.size_delta[axis] = -(low + high);
    frame.floating = true;
    Vec2 position = node.AnchoredPosition();
    position[axis] = (low - high) / 2;
    node.SetAnchoredPosition(position);
  });
}

Element Element::StretchWidth(float left, float right) const { return Span(0, left, right); }

// Y points up, so the bottom margin is the low one.
Element Element::StretchHeight(float top, float bottom) const { return Span(1, bottom, top); }

Element Element::Stretch(Insets insets) const {
  return StretchWidth(insets.left, insets.right).StretchHeight(insets.top, insets.bottom);
}

Element Element::Pivot(Vec2 pivot) const {
  return Do([pivot](Node& node) { node.frame().pivot = pivot; });
}

Element Element::Scaled(float scale) const {
  return Do([scale](Node& node) { node.SetLocalScale(scale); });
}

// Flips the scale it finds, so it belongs after `Scaled`, which sets the scale anew.
Element Element::Mirrored() const {
  return Do([](Node& node) { node.SetLocalScale(node.LocalScale() * engine::Vec3(-1, 1, 1)); });
}

Element Element::Rotated(float degrees) const {
  return Do([degrees](Node& node) { node.SetLocalEulerAngles({0, 0, degrees}); });
}

Element Element::Opacity(float opacity) const {
  return Do([opacity](Node& node) { node.frame().opacity = opacity; });
}

Element Element::Padding(Insets padding) const {
  return Do([padding](Node& node) { Needed<LayoutGroup>(node).padding = padding; });
}

Element Element::Justify(Alignment along) const {
  return Do([along](Node& node) { Needed<LinearLayout>(node).justify = along; });
}

Element Element::Align(Alignment across) const {
  return Do([across](Node& node) { Needed<LinearLayout>(node).align = across; });
}

Element Element::LeftToRight() const {
  return Do([](Node& node) { Needed<LayoutGroup>(node).left_to_right = true; });
}

Element Element::Entry(std::string table, std::string key, std::vector<std::string> arguments) const {
  return Do([table = std::move(table), key = std::move(key), arguments = std::move(arguments)](Node& node) {
    Needed<Text>(node).SetEntry(table, key, arguments);
  });
}

Element Element::Says(std::string text) const {
  return Do([text = std::move(text)](Node& node) { Needed<Text>(node).SetText(text); });
}

Element Element::Align(TextAlign align) const {
  return Do([align](Node& node) { Needed<Text>(node).align = align; });
}

Element Element::Tint(engine::Color color) const {
  return Do([color](Node& node) { Needed<Graphic>(node).color = color; });
}

Element Element::Mode(ImageMode mode) const {
  return Do([mode](Node& node) { Needed<Image>(node).mode = mode; });
}

Element Element::Filled(FillOrigin origin, float fill) const {
  return Do([=](Node& node) {
    Needed<Fillable>(node).fill_origin = origin;
    Needed<Fillable>(node).fill = fill;
  });
}

Element Element::Additive() const {
  return Do([](Node& node) { Needed<Image>(node).additive = true; });
}

Element Element::Background(const BoxStyle& style) const {
  return With<Box>([style](Box& box) { box.style = style; });
}

Element Element::Clip(Insets insets) const {
  return With<Mask>([insets](Mask& mask) { mask.insets = insets; });
}

Element Element::BlocksPointer() const { return With<PointerTarget>(); }

Element Element::OnClick(engine::Action action) const {
  return With<Button>([action = std::move(action)](Button& button) { button.on_click = action; });
}

// `OnClick` has made the button by then; the second `With` finds that one and changes only
// `sinks`.
Element Element::OnTap(engine::Action action) const {
  return OnClick(std::move(action)).With<Button>([](Button& button) { button.sinks = false; });
}

}  // namespace ui
