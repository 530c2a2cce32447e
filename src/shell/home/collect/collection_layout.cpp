/*
 * Builds the nodes of the collect effect. The controller's layer gets its settings and its default
 * start point here, and each running effect gets a layer whose inner node is kept as the parent
 * for its icons.
 */
#include "engine/ui/elements.h"
#include "shell/home/collect/collection_controller.h"

namespace screens {
using namespace ui;

namespace {

/// The icon of each kind, and how the cloud scatters and flies.
Collecting::Settings MenuEffect() {
  Collecting::Settings settings{
      .duration = 0.7f, .delayCollecting = 0.35f, .minX = -110, .maxX = 110, .minY = -70, .maxY = 70};
  // The sprite key is the enumerator's own name, so Gem gives "currency/Gem". A kind left out of
  // this list has no template.
  for (TypeParticle type :
       {TypeParticle::Coin, TypeParticle::Gem, TypeParticle::Cup, TypeParticle::Point, TypeParticle::Ball,
        TypeParticle::Xp, TypeParticle::CPoint, TypeParticle::VelmoraPoint})
    settings.objManager.objCollection.AddData(type, "currency/" + std::string(engine::EnumName(type)));
  return settings;
}

}  // namespace

Element Layout(Collecting& effect, Collecting::Settings settings) {
  effect.settings = std::move(settings);
  return Layer("Collecting", Layer("Coins").Bind(effect.coinParent));
}

Element Layout(CollectionController& controller) {
  controller.effect = MenuEffect();
  return Layer("CollectionController", Group("DefultPositionStart").Size(1).CenterAt(kCenter, 0, -40))
      .Do([&controller](engine::Node& node) {
        // Found by name, so this string must stay equal to the one given to Group.
        controller.DefultPositionStart = node.FindChild("DefultPositionStart");
      });
}

}  // namespace screens
