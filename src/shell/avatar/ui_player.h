/// The 3D figure of a player inside a menu: `ui::Widget<UIPlayer>().Size(360, 520).Bind(avatar)`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/image.h"
#include "engine/ui/element.h"

namespace match {
class Body;
}
namespace model {
class GameItemMetaClass;
class PlayerAppearanceClass;
class PlayerClass;
}  // namespace model

namespace screens {

/// The figure stands at the bottom of the widget's rectangle, with room above for raised arms.
class UIPlayer final : public engine::Component {
 public:
  using Look = std::shared_ptr<model::PlayerAppearanceClass>;
  using Kit = std::shared_ptr<const model::GameItemMetaClass>;

  /// Where the camera stands, in metres from the figure's feet, and which way the figure faces.
  struct Framing {
    engine::Vec3 lens;
    engine::Vec3 aim;
    float focal_length = 0;
    /// About the vertical; 180 faces the camera.
    float heading = 0;
    /// Drawn once, for a figure that holds a pose.
    bool still = false;
  };
  /// A figure standing at ease, from its shoes to just above its head.
  static const Framing kStanding;

  /// The caller's own record: the keys of the gear that is worn are written into it.
  Look appearance;
  Kit HomeKitId;
  Kit AwayKitId;
  /// The colour word of the kit that is worn.
  std::string BaseColor;
  engine::ImagePtr KitHTextureModel;
  engine::ImagePtr KitATextureModel;
  engine::Ref<match::Body> body;
  bool withanim = false;

  /// Builds the figure in the home kit, in place of any earlier one.
  void init(Look look, Kit home_kit, Kit away_kit, bool with_animation);
  /// Shows the look of a card, which is kept alive meanwhile.
  void init(const std::shared_ptr<model::PlayerClass>& card, Kit home_kit, Kit away_kit, bool with_animation);
  void Deactive();

  /// Swaps between the home and away kits.
  void ChangeKit();
  /// Tries a kit on; the home and away kits stay as they are.
  void ChangeKit(const Kit& kit);

  void Dance();
  void goIdleAnim();
  void Active();
  /// Stops the figure `seconds` into a motion, as a photograph would, until it dances or idles again.
  void HoldPose(std::string_view state, float seconds);

 private:
  friend ui::Element Layout(UIPlayer& avatar, const Framing& framing);

  void BuildFigure();
  void Wear(const engine::ImagePtr& texture, const Kit& kit);
  void SettleIn();
  void Run(engine::Task routine);
  engine::Task IdleLoop();
  engine::Task Celebrate();

  engine::Node* stand_ = nullptr;
  engine::TaskHandle routine_;
};

ui::Element Layout(UIPlayer& avatar, const UIPlayer::Framing& framing = UIPlayer::kStanding);

}  // namespace screens
