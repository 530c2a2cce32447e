/*
 * Keeps the canvases sorted by order, fits them to the screen, and draws their node trees bottom
 * first into one list of quads. Awake registers each canvas, and layout and painting both go
 * through Shown, which passes over those that are gone or not running.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/layout/layout.h"

namespace ui {
using engine::Node;

namespace {

template <class Work>
void ForEachVisual(const Node& node, Work work) {
  for (const auto& component : node.Components()) {
    const auto* visual = dynamic_cast<const Visual*>(component.get());
    if (visual && visual->Enabled()) work(*visual);
  }
}

// The painter comes by value, so what a node changes reaches its children but not its siblings.
void PaintTree(const Node& node, Painter painter) {
  painter.Enter(node);
  if (painter.tint.a <= 0) return;
  // Every visual prepares before one draws, so a tint or clip holds for the whole node whatever
  // the order of its components.
  ForEachVisual(node, [&](const Visual& visual) { visual.Prepare(painter); });
  if (painter.clip.Empty()) return;
  ForEachVisual(node, [&](const Visual& visual) { visual.Draw(painter); });
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).ActiveSelf()) PaintTree(node.Child(i), painter);
  }
}

}  // namespace

void Canvas::Awake() {
  node().SetSize(world().screen().CanvasSize());
  if (auto* canvases = world().Service<Canvases>()) canvases->Add(*this);
}

Canvases::Canvases(engine::World& world) : world_(world) {
  world.Provide<Canvases>(*this, this);
  world.input().OnEvent.Subscribe(*this, [this](const engine::InputEvent& event) { Handle(event); });
}

void Canvases::Add(Canvas& canvas) {
  // Empty references must go first, as the search reads the order of each entry.
  std::erase(canvases_, nullptr);
  const auto above = std::find_if(canvases_.begin(), canvases_.end(),
                                  [&](const Canvas* other) { return other->Order() > canvas.Order(); });
  // Among equal orders the newcomer lands on top.
  canvases_.emplace(above, &canvas);
}

std::vector<Canvas*> Canvases::Shown() const {
  std::vector<Canvas*> shown;
  for (Canvas* canvas : canvases_) {
    if (canvas && canvas->IsRunning()) shown.push_back(canvas);
  }
  return shown;
}

void Canvases::LayOut() {
  for (Canvas* canvas : Shown()) {
    canvas->node().SetSize(world_.screen().CanvasSize());
    Rebuild(canvas->node());
  }
}

void Canvases::Paint(engine::QuadList& list) const {
  const engine::Vec2 half = world_.screen().CanvasSize() / 2.0f;
  list.clear();
  for (const Canvas* canvas : Shown())
    PaintTree(canvas->node(), {&list, world_.screen().PixelsPerUnit(), {-half, half}});
}

}  // namespace ui
