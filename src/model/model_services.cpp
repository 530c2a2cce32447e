/*
 * Hangs one tagged node under the given root, with a child node each for the static data and the
 * profile, added in that order.
 */
#include "model/model_services.h"

#include "core/services/scenes_manager.h"
#include "engine/scene/node.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"

namespace model {

void AddModelServices(engine::Node& root) {
  engine::Node& services = root.AddChild("ModelServices");
  services.SetTag(core::kPublicTag);
  services.AddChild("MetaHandler").Add<MetaHandler>();
  services.AddChild("ProfileHandler").Add<ProfileHandler>();
}

}  // namespace model
