/*
 * Fills a dialog with a player's picture, name and a line of text, then shows it until Ok is
 * pressed. Layout binds the three widgets that Init writes to, so it has to run first.
 */
#include "shell/popups/dialog_box.h"

#include "engine/text/string_tables.h"
#include "model/player/player_class.h"
#include "shell/controller/ui_handler.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

void DialogBox::Init(const model::PlayerClass& player, const std::string& text) {
  Character->SetSprite(Catalogue().GetPlayerPicture(player));
  // A name is drawn as it is spelled, never read as markup.
  Title->SetText(engine::Literal(player.name));
  Description->SetText(text);
  UiHandler::Instance->ShowPopup(node());
}

void DialogBox::Close() { UiHandler::Instance->HidePopup(node()); }

Element Layout(DialogBox& box) {
  const Element speech =
      Row(kGap, Picture().Size(180).Bind(box.Character), Paragraph(kLead).Bind(box.Description));
  // The title starts without text, as Init sets it for each player; the Ok button only hides the
  // popup and reports nothing back.
  return Dialog("DialogBox", 720, Label(kTitle).Bind(box.Title))
      .Children(speech.Padding({kWideGap, kGap, kGap, 0}).FillWidth().Background(kWell),
                TextButton("Ok", kPrimary, "Ok", "icon/check-bold").OnClick(box, &DialogBox::Close));
}

}  // namespace screens
