/// The reward collect effect: icons of a currency pop up at a point and fly one after another to the counter
/// that shows it, each landing with the coin sound. Decoration only: it never changes the profile.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/json/enum_names.h"
#include "engine/ui/element.h"
#include "shell/home/collect/parametr_generic.h"

namespace screens {

BOOST_DEFINE_ENUM_CLASS(TypeParticle, Coin, Gem, Cup, Point, Ball, Xp, CPoint, VelmoraPoint)

/// One request, filled by the caller.
struct NodeInstantiateCollecting {
  TypeParticle Type = TypeParticle::Coin;
  /// Decides the number of icons.
  int AddCount = 0;
  /// Where the icons pop up; the controller fills in its default start when absent.
  std::optional<engine::Vec3> StartPos;
  /// What they fly to, as a rule the icon of a header counter.
  engine::Ref<engine::Node> endPos;
  /// A counter text whose count-up the landing would hold; no caller gives one.
  engine::Ref<ui::Text> TextTarget;

  NodeInstantiateCollecting() = default;
  NodeInstantiateCollecting(TypeParticle type, int count, std::optional<engine::Vec3> start,
                            engine::Node* target, ui::Text* text = nullptr)
      : Type(type), AddCount(count), StartPos(start), endPos(target), TextTarget(text) {}
};

/// The icon templates by kind: sprite keys.
class ObjectTakeParticle {
 public:
  /// Empty when there is no template for the kind.
  std::string GetObject(TypeParticle type) const;

  CollectionParametrGeneric<TypeParticle, std::string> objCollection;
};

class CollectionController;

/// One running effect; it destroys itself when its last icon has landed.
class Collecting : public engine::Component {
 public:
  struct Settings {
    ObjectTakeParticle objManager;
    /// Seconds of one icon's flight, and between the spawning and the first flight.
    float duration = 1;
    float delayCollecting = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    float icon_side = 56;
  };

  /// The number of icons for an amount: at most 30.
  static int CulcCountParticle(int amount);
  /// `text` with every occurrence of each of `remove` taken out, in order.
  static std::string RemoveCharecter(std::string text, const std::vector<std::string>& remove);

  void Init(const NodeInstantiateCollecting& request);
  void Init(TypeParticle type, int count, std::optional<engine::Vec3> start, engine::Node* target);

  Settings settings;
  engine::Node* coinParent = nullptr;
  NodeInstantiateCollecting nodeInstantiateCollecting;
  TypeParticle typeParticle = TypeParticle::Coin;
  int AddCount = 0;
  engine::Vec3 spawnLocation{0};
  engine::Ref<engine::Node> endPosition;
  /// The live icons, in creation order.
  std::vector<engine::Node*> coins;
  engine::Ref<CollectionController> collectionController;
  bool IsAnimText = false;
  static constexpr const char* strSintax = "###,###,###";

 private:
  engine::Task Play(std::string sprite, int count);
  void Spawn(const std::string& sprite);
  void Fly(engine::Node& icon);
  void Land(engine::Node& icon);
  void End();
};

ui::Element Layout(Collecting& effect, Collecting::Settings settings);

/// One on each effect layer. Requests made while the layer is off wait for it to be switched on.
class CollectionController : public engine::Component {
 public:
  void AddTask(NodeInstantiateCollecting request);
  void Init(NodeInstantiateCollecting request);
  void Init(std::vector<NodeInstantiateCollecting> requests);
  void RemoveTask(Collecting& effect);
  void ChangeActive(bool active) const;
  void ForceValue(const NodeInstantiateCollecting& /*request*/) {}

  /// Running effects, in start order.
  const std::vector<Collecting*>& Running() const { return running_; }

  Collecting::Settings effect;
  engine::Node* StartPosButtonStartGamePlay = nullptr;
  engine::Node* DefultPositionStart = nullptr;
  std::vector<NodeInstantiateCollecting> TaskCollection;

 protected:
  void OnEnable() override;

 private:
  std::vector<Collecting*> running_;
};

/// A layer that lets fingers through, with the default start in its middle.
ui::Element Layout(CollectionController& controller);

}  // namespace screens
