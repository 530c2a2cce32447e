/*
 * Builds the two showcase pieces and binds their images, texts and figure to the fields that the
 * components' `Init` methods write through. The ball gets a 3D view of its own, apart from the
 * captain's figure.
 */
#include "engine/assets/model_instance.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/view3d.h"
#include "shell/avatar/ui_player.h"
#include "shell/theme/parts.h"
#include "squad/club/club_parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr engine::Vec2 kAvatar{260, 360};
constexpr float kBallView = 110;

/// The ball alone on a little stage of its own, turning slowly.
class TurningBall : public engine::Component {
  void Update() override {
    // The turn builds up from real frame time, so its speed does not depend on the frame rate.
    angle_ += kTurn * world().RealDeltaTime();
    node().SetLocalEulerAngles({0, angle_, 0});
  }
  static constexpr float kTurn = 40;
  float angle_ = 0;
};

Element CaptainsBall(ClubCapitanUI& captain) {
  return Element().Named("BallView").Size(kBallView).With<View3D>([&captain](View3D& view) {
    engine::Node& ball = BallStage(view);
    ball.Add<TurningBall>();
    // `Ball` is set only if the model could be made; otherwise it stays null, which `ShowBall`
    // checks before it sets a texture.
    if (engine::InstantiateModel(ball, "Ball")) captain.Ball = &ball;
  });
}

}  // namespace

Element Layout(ClubCapitanUI& captain) {
  // The rays centre on the middle of the figure: 360 * 0.5 puts them 180 above the foot.
  return Group("ClubCapitanUI", Rays(480, kTurquoise).Opacity(0.3f).CenterAt(kBottom, 0, kAvatar.y * 0.5f),
               Widget<UIPlayer>().Size(kAvatar.x, kAvatar.y).Anchor(kBottom).Bind(captain.Player),
               CaptainsBall(captain).Anchor(kBottomLeft, -20, 0),
               Pill("icon/t-shirt-fill").Named("Kit").Anchor(kTop, 0, 0).Bind(captain.Kit))
      .Size(kAvatar.x + 100, kAvatar.y + 30);
}

Element Layout(ClubTeamUI& plate) {
  return Row(kSmallGap, Picture().Named("Logo").Size(64).Bind(plate.Logo),
             Label(kHeading).Named("TeamName").Bind(plate.TeamName),
             IconButton("ChangeTeamName", kQuiet, "icon/pencil-simple-fill")
                 .Size(kTouch - 8)
                 .OnClick(plate, &ClubTeamUI::ChangeTeamName))
      .Named("ClubTeamUI")
      .Padding({kGap, 6, kSmallGap, 6})
      .Height(84)
      .Background(kGlass);
}

}  // namespace screens
