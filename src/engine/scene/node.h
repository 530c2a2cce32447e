/// A named place in a scene: a transform, children, and the components that give it behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

/// How a row or column sizes a child along one axis.
enum class Sizing {
  Fixed,  ///< The size it was given.
  Fit,    ///< The size of its content.
  Fill,   ///< A share of the room that is left.
};

/// The rectangle of a node on the canvas, y up. Anchors are fractions of the parent's rectangle.
struct Frame {
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  /// The size beyond the span between the anchors: the size itself where the anchors meet.
  Vec2 size_delta{0};
  Sizing sizing[2] = {Sizing::Fixed, Sizing::Fixed};
  /// The weight of a `Fill` child.
  float grow = 1;
  /// Placed by its own anchors even inside a row, column or grid.
  bool floating = false;
  /// Where a layout last put it. A layout moves a child only when this changes, so tweens are left alone.
  Vec2 slot{-1e9f};
  /// Multiplies the opacity of everything drawn at and below this node.
  float opacity = 1;
};

class Node final : public Tracked {
 public:
  Node(World& world, std::string name);
  ~Node();

  World& world() const { return world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// The names from the scene down to here, joined by "/".
  std::string Path() const;

  Node& AddChild(std::string name, bool active = true);
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  /// A copy of the list, safe to walk while the children change.
  std::vector<Node*> Children() const;
  Node* FindChild(std::string_view name) const;
  /// The first node of that name at any depth below.
  Node* FindDescendant(std::string_view name) const;
  bool IsInside(const Node& ancestor) const;
  /// Becomes the last child of `parent`, keeping its local transform unless `keep_world` is set.
  void SetParent(Node& parent, bool keep_world = false);
  /// Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  /// Its own switch, and whether every ancestor's is on too.
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_; }
  void SetActive(bool active);
  /// Leaves the scene at once with everything below it; the memory stays until the frame ends.
  void Destroy();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Searches this node, then upwards.
  template <class T>
  T* GetInParent() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }
  /// Searches this node, then downwards, inactive nodes included.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    Visit([&](const Node& node) {
      if (T* match = node.Get<T>()) found.push_back(match);
    });
    return found;
  }
  /// Visits this node and everything below it, parents first.
  void Visit(const std::function<void(const Node&)>& visitor) const;

  Vec3 LocalPosition() const { return offset_ + Vec3(AnchorOrigin(), 0); }
  void SetLocalPosition(Vec3 position) { offset_ = position - Vec3(AnchorOrigin(), 0); }
  void SetLocalX(float x) { offset_.x = x - AnchorOrigin().x; }
  void SetLocalY(float y) { offset_.y = y - AnchorOrigin().y; }
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation) { rotation_ = rotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { rotation_ = FromEuler(degrees); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  void SetLocalScale(float scale) { scale_ = Vec3(scale); }
  Mat4 LocalMatrix() const { return ComposeMatrix(LocalPosition(), rotation_, scale_); }

  /// In the world: metres for 3D nodes, canvas units from the screen's centre for UI nodes.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  /// Turns towards a world point; stays as it is when standing on it.
  void LookAt(Vec3 point);
  Mat4 WorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Frame& frame() { return frame_; }
  const Frame& frame() const { return frame_; }
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return offset_; }
  void SetAnchoredPosition(Vec2 position) { offset_ = Vec3(position, offset_.z); }
  Vec2 Size() const;
  /// These also fix the size, so that a layout keeps it.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  /// Sets one axis (0 or 1) and leaves the way it is sized.
  void Resize(int axis, float length);
  /// The rectangle around the pivot, and on the canvas.
  Bounds LocalBounds() const;
  Bounds CanvasBounds() const;

 private:
  friend class World;

  Vec2 AnchorOrigin() const;
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& changed);
  void EndLives();

  World& world_;
  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 offset_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  Frame frame_;
  bool active_self_ = true;
  bool active_ = true;
};

}  // namespace engine
