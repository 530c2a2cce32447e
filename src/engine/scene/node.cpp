/*
 * Keeps a tree in which each parent owns its children, and carries switching, moving and
 * destroying through it. Changing parent, changing sibling order and destroying all take the node
 * out with Detach and hand its ownership on. Switching and changing parent both end in
 * RefreshActive, which settles the active flags of the whole branch before any component is told.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

Node::Node(World& world, std::string name) : world_(world), name_(std::move(name)) {}

// Last made, first gone: what is made later may lean on what was made before it.
Node::~Node() {
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

// The topmost node's name is left out unless it is the one asked: Button in Menu under the root
// gives "Menu/Button".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

Node& Node::AddChild(std::string name, bool active) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(world_, std::move(name)));
  child.parent_ = this;
  child.active_self_ = active;
  child.active_ = active && active_;
  if (!Alive()) child.EndLife();
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::FindChild(std::string_view name) const {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [&](const auto& child) { return child->name_ == name; });
  return found == children_.end() ? nullptr : found->get();
}

// Goes depth first: an earlier child's whole branch is searched before the next child's own name.
Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void Node::Visit(const std::function<void(const Node&)>& visitor) const {
  visitor(*this);
  for (const auto& child : children_) child->Visit(visitor);
}

void Node::SetParent(Node& parent, bool keep_world) {
  // The new parent must not be this node or lie below it, or the branch would end up owning
  // itself.
  if (!Alive() || !parent.Alive() || parent.IsInside(*this)) return;
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  std::unique_ptr<Node> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  // Forgets where the old layout put it, so that the next layout sees its slot as changed.
  frame_.slot = Frame().slot;
  if (keep_world) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 inherited = parent.Scale();
    // World scale 2 under a parent of scale 4 gives 0.5. If the parent is flat on one axis there
    // is nothing to divide by, and the local scale stays.
    if (inherited.x * inherited.y * inherited.z != 0) scale_ = scale / inherited;
  }
  RefreshActive();
}

int Node::SiblingIndex() const {
  for (int i = 0; parent_ && i < parent_->ChildCount(); ++i) {
    if (&parent_->Child(i) == this) return i;
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!Alive() || !parent_) return;
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // Detach has already shortened the list: moving the first of three to index 3 clamps to 2, which
  // is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void Node::SetActive(bool active) {
  if (active_self_ == active || !Alive()) return;
  active_self_ = active;
  RefreshActive();
}

// Every component wakes before any is enabled, so that each finds its neighbours ready.
void Node::RefreshActive() {
  std::vector<Component*> changed;
  PropagateActive(changed);
  for (Component* component : changed) {
    if (!component->node().active_) component->StopAllTasks();
  }
  for (Component* component : changed) component->WakeIfDue();
  for (Component* component : changed) component->RefreshEnabled();
}

void Node::PropagateActive(std::vector<Component*>& changed) {
  const bool active = active_self_ && (!parent_ || parent_->active_);
  // Only this flag is passed down, so where it is unchanged nothing below can change and the walk
  // stops.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->PropagateActive(changed);
}

void Node::Destroy() {
  if (!Alive() || !parent_) return;
  SetActive(false);
  // An OnDisable may have destroyed this node already, and going on would detach it a second time.
  if (!Alive()) return;
  EndLives();
  world_.Bury(Detach());
}

void Node::EndLives() {
  EndLife();
  for (const auto& component : components_) component->EndLife();
  for (const auto& child : children_) child->EndLives();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  // On a dead node the component is ended first, so that WakeIfDue and RefreshEnabled both pass it
  // by.
  if (!Alive()) added.EndLife();
  added.WakeIfDue();
  added.RefreshEnabled();
  return added;
}

}  // namespace engine
