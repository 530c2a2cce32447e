/*
 * Fills the showcase from a team: the captain's figure, kit label and ball, and the plate with
 * logo and name. `Team` must be set before either `Init`, which reads it unchecked. The name comes
 * from the user's profile instead, so it does not follow the working copy. The other calls redraw
 * one part each and leave the team unchanged.
 */
#include "squad/club/club_parts.h"

#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "model/profile/profile_handler.h"
#include "model/team/team_class.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/popups/team_name_popup_ui.h"

namespace screens {

void ClubCapitanUI::Init() {
  model::PlayerPtr captain = Team->GetPlayer(Team->capitan);
  // Without a captain any player of the squad stands in; an empty squad leaves the figure switched
  // off.
  if (!captain && !Team->playerCollection.empty()) {
    captain = world().cosmetic_random().Pick(Team->playerCollection);
  }
  if (captain) {
    Player->init(captain, Team->homeKit, Team->awayKit, true);
  } else {
    Player->Deactive();
  }
  ShowBall(Team->ball.get());
  ChangekitTab(1);
}

// Changes the label only; the figure changes clothes through `Wear`.
void ClubCapitanUI::ChangekitTab(int _kit) { Kit->SetEntry("UiTable", _kit == 1 ? "Kit1" : "Kit2"); }

void ClubCapitanUI::Wear(const model::GameItemPtr& kit) {
  if (kit) Player->ChangeKit(kit);
}

void ClubCapitanUI::ShowBall(const model::GameItemMetaClass* ball) {
  if (Ball) match::SetBallTexture(*Ball, ball);
}

void ClubCapitanUI::Close() { Player->Deactive(); }

void ClubTeamUI::Init() {
  Option = &Catalogue();
  ChangeLogo();
  // The name is the user's own words.
  TeamName->SetText(engine::Literal(model::UserProfile().team.name));
}

void ClubTeamUI::ChangeTeamName() {
  PopupHandler::Instance->TeamNamePopup->ShowPopup(Guard([this] { Init(); }));
}

void ClubTeamUI::ChangeLogo() { ChangeLogo(Team->logo); }

void ClubTeamUI::ChangeLogo(int _logoId) { Logo->SetSprite(Option->GetTeamLogo(_logoId)); }

}  // namespace screens
