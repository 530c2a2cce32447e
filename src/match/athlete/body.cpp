/*
 * Builds an athlete from two models: Create makes the body with its animator, shadow and mesh
 * merger, and AttachHead mounts a head on the body's head bone. Both look up their parts by name
 * through FindParts and give up on a model that lacks one.
 */
#include "match/athlete/body.h"

#include "engine/animation/animator.h"
#include "engine/assets/model_instance.h"
#include "engine/render/effects/floor_shadow.h"
#include "engine/render/figure/mesh_merger.h"

namespace match {
namespace {

using engine::Node;

constexpr std::string_view kHeadBone = "Head";
constexpr float kShadowRadius = 0.5f;
/// Short enough to be over before any contact.
constexpr float kPoseSmoothing = 0.1f;

/// Fills a part list; a model that lacks one of the parts is not of that kind, and is destroyed.
bool FindParts(Node& model, std::initializer_list<std::pair<Node**, std::string_view>> parts) {
  // Destroying the model also takes the component whose fields are being filled, so after false a
  // caller must not touch either.
  for (const auto& [field, name] : parts) {
    *field = model.FindDescendant(name);
    if (*field) continue;
    model.Destroy();
    return false;
  }
  return true;
}

}  // namespace

Body* Body::Create(Node& parent, std::string_view key) {
  Node* model = engine::InstantiateModel(parent, key);
  if (!model) return nullptr;
  // Added before the lookup because the part list points at the component's own fields.
  Body& body = model->Add<Body>();
  if (!FindParts(*model, {{&body.Cloth, "Cloth"},
                          {&body.Skin, "Skin"},
                          {&body.LeftHand, "LeftHand"},
                          {&body.RightHand, "RightHand"},
                          {&body.LeftFoot, "LeftFoot"},
                          {&body.RightFoot, "RightFoot"},
                          {&body.LeftSocks, "LeftSocks"},
                          {&body.RightSocks, "RightSocks"},
                          {&body.Shoes, "Shoes"}})) {
    return nullptr;
  }
  // Used unchecked: a body model must carry an animator on its root.
  body.animator_ = model->Get<engine::Animator>();
  body.animator_->SetPoseSmoothing(kPoseSmoothing);
  model->Add<engine::FloorShadow>(kShadowRadius);
  model->Add<engine::MeshMerger>();
  return &body;
}

Node& Body::headBone() const { return animator_->Socket(kHeadBone); }

bool Body::AttachHead(std::string_view key) {
  Node* model = engine::InstantiateModel(animator_->Mount(kHeadBone), key);
  if (!model) return false;
  auto& head = model->Add<match::Head>();
  if (!FindParts(*model, {{&head.Face, "Face"},
                          {&head.Hair, "Hair"},
                          {&head.Eyes, "Eyes"},
                          {&head.Eyebrow, "Eyebrow"},
                          {&head.Beard, "Beard"}})) {
    return false;
  }
  // Set only once all parts are found, so a failed attempt never leaves Head pointing into a
  // destroyed model.
  Head = &head;
  return true;
}

}  // namespace match
