/// Puts a copy of a model into a scene.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class AnimationSet;
class Node;

/// A new child of `parent` named by the key, or null when there is no such model. The model's nodes stand
/// below it under their own names, each surface a `MeshRenderer` with a material of its own. Bones get no
/// nodes (see `Animator::Socket`). A model with a skin or with clips has an `Animator` on the new child.
Node* InstantiateModel(Node& parent, std::string_view key);
Node& InstantiateModel(Node& parent, const std::shared_ptr<const AnimationSet>& animated_model);

}  // namespace engine
