/*
 * Builds the scene nodes of a model in one pass over its node list. The overload taking a key
 * stops with null if no model is found, and otherwise passes the loaded animation set to the
 * second, which does the building.
 */
#include "engine/assets/model_instance.h"

#include "engine/animation/animator.h"
#include "engine/render/figure/skeleton.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {

Node* InstantiateModel(Node& parent, std::string_view key) {
  Assets& assets = parent.world().assets();
  const std::shared_ptr<const Model> model = FindModel(assets, key);
  return model ? &InstantiateModel(parent, AnimationSet::Load(assets, model)) : nullptr;
}

Node& InstantiateModel(Node& parent, const std::shared_ptr<const AnimationSet>& animated_model) {
  const Model& model = animated_model->model();
  Node& root = parent.AddChild(model.key);
  const bool skinned = !model.joints.empty();
  Animator* animator = skinned || !animated_model->Empty() ? &root.Add<Animator>(animated_model) : nullptr;
  // The skeleton is built on the animator, so the animator has to be added first.
  Skeleton* skeleton = skinned ? &root.Add<Skeleton>(*animator) : nullptr;

  std::vector<Node*> made(model.nodes.size());
  // Parents must come before their children in the list, since a child reads its parent's entry in
  // `made`.
  for (int i = 0; i < static_cast<int>(made.size()); ++i) {
    const ModelNode& source = model.nodes[i];
    if (source.bone) continue;
    // If node 0 is a bone and node 1 its child, `made[0]` stays null, so node 1 hangs from the
    // animator's mount.
    const bool on_bone = source.parent >= 0 && model.nodes[source.parent].bone;
    Node& holder = on_bone ? animator->Mount(model.nodes[source.parent].name)
                           : (source.parent < 0 ? root : *made[source.parent]);
    Node& node = *(made[i] = &holder.AddChild(source.name));
    (on_bone ? LocalPose::FromMatrix(source.rest_matrix) : source.rest).ApplyTo(node);
    if (!on_bone && animated_model->Animates(i)) animator->Drive(i, node);
    for (const Surface& surface : source.surfaces) {
      node.Add<MeshRenderer>(surface.mesh, surface.material, source.skinned ? skeleton : nullptr);
    }
  }
  return root;
}

}  // namespace engine
