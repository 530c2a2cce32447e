/// The part lists of an athlete's body and head models.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace match {

inline constexpr std::string_view kBaseBody = "Body_Base";
/// The height in centimetres of a body at scale 1.
inline constexpr float kBodyHeight = 170;

/// On the root of a head model. Heads are rigid and follow the body's head bone, so they have no animator.
class Head final : public engine::Component {
 public:
  engine::Node* Face = nullptr;
  /// `Hair` and `Beard` are where those models go, and the models themselves once they are there.
  engine::Node* Hair = nullptr;
  engine::Node* Eyes = nullptr;
  engine::Node* Eyebrow = nullptr;
  engine::Node* Beard = nullptr;
};

/// On the root of a body model, beside its animator.
class Body final : public engine::Component {
 public:
  /// An undressed body as a new child of `parent`, with its shadow, drawn in one call. Null when there is
  /// no such body model.
  static Body* Create(engine::Node& parent, std::string_view key);

  match::Head* Head = nullptr;
  engine::Node* Cloth = nullptr;
  engine::Node* Skin = nullptr;
  /// The protectors; the bones of the same names are reached through the animator.
  engine::Node* LeftHand = nullptr;
  engine::Node* RightHand = nullptr;
  engine::Node* LeftFoot = nullptr;
  engine::Node* RightFoot = nullptr;
  engine::Node* LeftSocks = nullptr;
  engine::Node* RightSocks = nullptr;
  engine::Node* Shoes = nullptr;

  engine::Animator& animator() const { return *animator_; }
  /// Follows the head bone from the first time it is asked for.
  engine::Node& headBone() const;

  /// Fixes a head model to the head bone. False when there is no such model.
  bool AttachHead(std::string_view key);

 private:
  engine::Animator* animator_ = nullptr;
};

}  // namespace match
