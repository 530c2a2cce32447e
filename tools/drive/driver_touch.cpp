/*
 * Finds nodes by path and plays a finger and a keyboard on them. A path is looked up afresh in the
 * live scene, then Reach waits until a finger could land on the node and gives the point to press.
 * Touches go through Send, which queues one event and runs one frame. The last point of each
 * finger is kept in fingers_, so Release lifts it where it was last put down or moved to.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/msg_box.h"
#include "tools/drive/driver.h"

namespace drive {
using engine::Node;
using engine::Vec2;
using Event = engine::InputEvent::Type;

namespace {

// Goes depth first in sibling order, which is the order that an index such as Card[2] counts in. A
// hidden node or a disabled canvas shuts out its whole subtree, and `inside` itself is not tested.
void CollectShowing(const Node& inside, std::string_view name, std::vector<Node*>& found) {
  for (int i = 0; i < inside.ChildCount(); ++i) {
    Node& child = inside.Child(i);
    const auto* canvas = child.Get<ui::Canvas>();
    if (!child.ActiveInHierarchy() || (canvas && !canvas->Enabled())) continue;
    if (child.Name() == name) found.push_back(&child);
    CollectShowing(child, name, found);
  }
}

// "Card[2]/Buy" gives the name Card, the index 2 and the rest Buy, which is looked for inside the
// third showing Card.
Node* FindIn(const Node& inside, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::size_t bracket = step.find('[');
  std::vector<Node*> found;
  CollectShowing(inside, step.substr(0, bracket), found);
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (bracket != std::string_view::npos && i != std::stoul(std::string(step.substr(bracket + 1)))) continue;
    // Without an index, a match that lacks the rest of the path is passed over and the next one
    // tried.
    if (Node* node = slash == std::string_view::npos ? found[i] : FindIn(*found[i], path.substr(slash + 1)))
      return node;
  }
  return nullptr;
}

// Views that already show the node's centre stay put, so calling this again on later frames does
// not disturb them.
void ScrollTo(const Node& node) {
  for (const Node* outer = node.Parent(); outer; outer = outer->Parent()) {
    auto* view = outer->Get<ui::ScrollView>();
    if (view && !outer->CanvasBounds().Contains(node.CanvasBounds().Center()))
      view->SetOffset(view->OffsetOf(node));
  }
}

}  // namespace

Node* Driver::Find(std::string_view path) { return FindIn(world().root(), path); }

Node& Driver::Await(std::string_view path, float most_seconds) {
  RunUntil([&] { return Shows(path); }, std::string(path), most_seconds);
  return *Find(path);
}

void Driver::AwaitGone(std::string_view path, float most_seconds) {
  RunUntil([&] { return !Shows(path); }, std::string(path) + " to go", most_seconds);
}

std::string Driver::TextOf(std::string_view path) {
  const auto* text = Await(path).GetInChildren<ui::Text>();
  if (!text) throw std::runtime_error("No text in " + std::string(path));
  return text->GetText();
}

std::string Driver::AwaitMessage() { return Await("MsgBox").Get<screens::MsgBox>()->Shown().description; }

// The screens: what stands two levels under a canvas.
std::string Driver::WhatShows() {
  std::string names;
  for (const ui::Canvas* canvas : game_->canvases().Shown()) {
    for (const Node* layer : canvas->node().Children()) {
      for (const Node* screen : layer->Children())
        names += screen->ActiveInHierarchy() ? screen->Name() + " " : "";
    }
  }
  return Shows("MsgBox") ? names + "(" + AwaitMessage() + ")" : names;
}

Vec2 Driver::Reach(Node& node) {
  constexpr float kStill = 1;
  const engine::Ref<Node> target = &node;
  // So far off that the first look cannot pass the stillness test: the node must be reachable and
  // have moved less than kStill since the look before.
  Vec2 point(-1e6f);
  RunUntil(
      [&] {
        if (!target || !node.ActiveInHierarchy()) return false;
        ScrollTo(node);
        const Vec2 before = std::exchange(point, node.CanvasBounds().Center());
        const Node* hit = game_->canvases().HitTest(point);
        // A label is reached through the button it lies in, but a button only by itself or what is in it.
        const bool reached =
            hit && (hit->IsInside(node) || (!node.Get<ui::PointerTarget>() && node.IsInside(*hit)));
        return reached && glm::distance(before, point) < kStill;
      },
      "a finger to reach " + node.Path());
  return point;
}

void Driver::Send(engine::InputEvent event) {
  world().input().Push(std::move(event));
  Step();
}

void Driver::PressAt(Vec2 point, int finger) { Send({Event::PointerDown, finger, fingers_[finger] = point}); }

void Driver::MoveTo(Vec2 point, int finger) { Send({Event::PointerMove, finger, fingers_[finger] = point}); }

void Driver::Release(int finger) { Send({Event::PointerUp, finger, fingers_[finger]}); }

void Driver::Press(std::string_view path, int finger) { PressAt(Reach(Await(path)), finger); }

void Driver::Tap(Node& node) { TapAt(Reach(node)); }

void Driver::TapAt(Vec2 point) {
  PressAt(point);
  Release();
}

void Driver::Drag(Node& from, Node& to) {
  constexpr int kMoves = 8;
  const Vec2 start = Reach(from);
  PressAt(start);
  for (int move = 1; move <= kMoves; ++move) {
    // The target's centre is read anew at each move, so the last one, at 8/8, lands on it even if
    // it has shifted. The cast keeps the division from giving 0 until then.
    MoveTo(glm::mix(start, to.CanvasBounds().Center(), static_cast<float>(move) / kMoves));
  }
  Step();
  Release();
  Step();
}

void Driver::PressKey(engine::Key key) {
  Send({.type = Event::KeyDown, .key = key});
  Send({.type = Event::KeyUp, .key = key});
}

void Driver::Type(std::string_view path, const std::string& text) {
  Tap(path);
  const ui::InputField* field = game_->canvases().Focus();
  if (!field) throw std::runtime_error("No field took the focus at " + std::string(path));
  // Queued without a step, so clearing and typing fall in one frame: for a field holding "abc",
  // End, three Backspaces, then the new text.
  world().input().Push({.type = Event::KeyRepeat, .key = engine::Key::End});
  for (std::size_t left = field->GetText().size(); left > 0; --left) {
    world().input().Push({.type = Event::KeyRepeat, .key = engine::Key::Backspace});
  }
  Send({.type = Event::Text, .text = text});
}

}  // namespace drive
