/*
 * Fills the match's notices from what the caller hands in: a player's statistics, a substitution
 * and a line call. Texts and pictures are set before the node is activated. The substitution
 * notice hides itself on a timer, while the other two stay up until Hide is called. Their Skip
 * only raises a flag on the game handler.
 */
#include "match_view/hud/boards.h"

#include "engine/text/string_tables.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "model/player/player_class.h"
#include "model/team/team_class.h"
#include "shell/catalogue/ui_option.h"

namespace screens {

namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kNoticeSeconds = 3;

void SetSkipped() {
  if (match::GameHandler::ins) match::GameHandler::ins->IsSkiped = true;
}

}  // namespace

void PlayerStaticsUI::Init(match::PlayerHandler& player) {
  Picture->SetSprite(UIOption().GetPlayerPicture(*player.Player));
  const match::PlayerStatics* statics = player.TeamHandler->PlayerStaticCtrl.GetStatics(player.Player->id);
  if (!statics) return;
  Name->SetText(engine::Literal(player.Player->name));
  Point->SetText(std::to_string(statics->Point()));
  Ace->SetText(std::to_string(statics->Ace()));
  Spike->SetText(std::to_string(statics->Spike()));
  Block->SetText(std::to_string(statics->Block()));
  Error->SetText(std::to_string(statics->Error()));
  // An opening still running from an earlier call would go on driving the scale, so it ends before
  // the board is folded to no width.
  engine::tween::KillAll(*Board);
  Board->SetLocalScale({0, 1, 1});
  node().SetActive(true);
  engine::tween::Scale(*Board, engine::Vec3(1), kOpenSeconds);
}

void PlayerStaticsUI::Skip() { SetSkipped(); }

void SubstitutionUI::init(const model::PlayerClass& player_in, const model::PlayerClass& player_out) {
  PlayerInText->SetText(engine::Literal(player_in.name));
  PlayerOutText->SetText(engine::Literal(player_out.name));
  PlayerInPicture->SetSprite(UIOption().GetPlayerPicture(player_in));
  PlayerOutPicture->SetSprite(UIOption().GetPlayerPicture(player_out));
  if (Scoreboard) {
    // The offset counts from the parent's centre: a left end at 100 under a centre of 640 gives
    // -540.
    const float centre = node().Parent()->CanvasBounds().Center().x;
    node().SetAnchoredPosition({Scoreboard->CanvasBounds().min.x - centre, node().AnchoredPosition().y});
  }
  node().SetActive(true);
  // A second substitution within the 3 s drops the first timer, which would otherwise hide the new
  // notice early.
  CancelInvoke();
  Invoke(kNoticeSeconds, [this] { Hide(); });
}

void VideoCheckUI::Show(const model::TeamClass& team) {
  Logo->SetSprite(UIOption().GetTeamLogo(team.logo));
  Result->SetEntry("UiTable", "BallInOut");
  if (Verdict) Verdict->SetActive(false);
  node().SetActive(true);
}

void VideoCheckUI::ShowResult(bool is_in) {
  Result->SetEntry("UiTable", is_in ? "BallIn" : "BallOut");
  if (Verdict) Verdict->SetActive(true);
  node().SetActive(true);
}

void VideoCheckUI::Skip() { SetSkipped(); }

}  // namespace screens
