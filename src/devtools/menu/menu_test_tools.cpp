/*
 * Adds test buttons to the menus and carries out what they do. `AddMenuTestTools` is the way in:
 * with the test setting on, it adds the card tools, which register themselves as a service in
 * `Awake`, and then the home panel if the scene has one. The card buttons send a request first and
 * change the local team only in the callback of a successful answer, then redraw an open lineup so
 * that it shows the change.
 */
#include "devtools/menu/menu_test_tools.h"

#include <fmt/core.h>

#include <cmath>

#include "core/config/build_settings.h"
#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/scenes_manager.h"
#include "devtools/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/elements.h"
#include "engine/ui/graphics/text.h"
#include "match/manager/match_handler.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/model_services.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"
#include "shell/theme/parts.h"
#include "squad/lineup/lineup_menu.h"

namespace devtools {
using namespace ui;
using namespace theme;
using namespace screens;

namespace {

constexpr float kStep = 0.01f;
constexpr float kHundredths = 100;
constexpr float kTestButtonHeight = 52;

void RedrawLineup() {
  // A lineup that is not open draws itself when it opens; one never opened has no team to draw yet.
  LineupMenu* lineup = UiHandler::Instance ? UiHandler::Instance->LineupMenu : nullptr;
  if (lineup && lineup->node().ActiveSelf()) lineup->Refresh();
}

Element SmallTool(std::string name, const BoxStyle& style, const std::string& caption, float width) {
  return ToolButton(std::move(name), style, caption, width).Height(kTestButtonHeight);
}

}  // namespace

void HomeTestActions::SetActiveTest() {
  if (!core::NewFolder::Instance) return;
  core::NewFolder::Instance->RemoteConfig.SetActiveTest(
      [] { engine::World::Current().LoadScene(core::kMenuScene); });
}

void HomeTestActions::Win() {
  if (match::MatchHandler::Instance) match::MatchHandler::Instance->EndMatch(3, 0);
}

// The step is added, then rounded to hundredths: from 1.00 one step down gives about 0.99, which
// becomes 99 and then 0.99 again, so float errors do not pile up over many presses.
void HomeTestActions::StepTimeScale(int steps) {
  // Whole hundredths, so that a hundred presses come back to where they started and the label stays short.
  const float scale =
      std::round((world().TimeScale() + static_cast<float>(steps) * kStep) * kHundredths) / kHundredths;
  // At 0 a step down gives -0.01, which is held at 0.
  const float kept = std::max(scale, 0.0f);
  world().SetTimeScale(kept);
  // The clock and the stored factor must get the same number, or the end of a pause would undo the
  // step.
  core::LiveOptions::Instance->TimeScale = kept;
  if (HomeMenu* home = UiHandler::Instance ? UiHandler::Instance->HomeMenu : nullptr;
      home && home->TimeScaleLabel)
    home->TimeScaleLabel->SetText(fmt::format("Time Scale: {}", kept));
}

Element Layout(HomeTestActions& actions) {
  return Line(kSmallGap, SmallTool("Win", kConfirm, "Win 3-0", 130).OnClick(actions, &HomeTestActions::Win),
              SmallTool("TimeScaleDown", kSecondary, "-0.01", 90)
                  .OnClick(actions, &HomeTestActions::TimeScaleDown),
              SmallTool("TimeScaleUp", kSecondary, "+0.01", 90)
                  .OnClick(actions, &HomeTestActions::TimeScaleUp))
      .Named("HomeTestActions")
      .Tagged(kTechnicalTag)
      .Padding(kSmallGap)
      .Background(kGlass)
      .Anchor(kBottomLeft, kMargin, kMargin);
}

// Registered under the interface type, so a lookup of `CardTestButtons` finds it without knowing
// this class.
void CardTestTools::Awake() { world().Provide<screens::CardTestButtons>(*this, this); }

void CardTestTools::Attach(PlayerCardUI& card) {
  // On the portrait's lower edge, over the shirt: clear of the name, which starts 61 units of the card's 200
  // over its foot, and of the face.
  const float over_name = card.node().Size().y * 61 / 200 + 2;
  // Both buttons take the same place on the card and start hidden; `Bind` ties each to its own
  // member of the card. On a card 200 units high they sit 61 + 2 = 63 units up. The click handler
  // keeps a reference to the card and reads its player only when pressed, so it acts on whichever
  // player is shown then.
  const auto button = [&card, over_name](std::string name, const BoxStyle& style, const std::string& caption,
                                         void (*action)(const PlayerCardUI&)) {
    return ToolButton(std::move(name), style, caption, 110)
        .Height(44)
        .Tagged(kTechnicalTag)
        .Anchor(kBottom, 0, over_name)
        .Hidden()
        .OnClick([&card, action] { action(card); });
  };
  button("BuyTest", kConfirm, "Buy", &CardTestTools::BuyPlayer).Bind(card.BuyTest).Build(card.node());
  button("AddCardTest", kSecondary, "+ Card", &CardTestTools::AddCard)
      .Bind(card.AddCardTest)
      .Build(card.node());
}

void CardTestTools::BuyPlayer(const PlayerCardUI& card) {
  // A card without a player sends nothing.
  if (!card.Player) return;
  const model::PlayerClass& shown = *card.Player;
  model::Backend().Send(
      model::api::kBuyPlayer,
      {.player_id = shown.id, .level = shown.level, .card = shown.card, .rarity = shown.rarity},
      [](const core::HttpResponse<model::PlayerResponse>& answer) {
        if (!answer.Succeeded()) return ShowMessage({"ConnectionFailed"});
        const model::PlayerResponse& made = answer.SerializedBody;
        // The answer carries ids, level and card; the remaining data comes from the local template
        // with that `player_id`.
        const model::ConstPlayerPtr model_player = model::Meta().PlayerDataControl.GetPlayer(made.player_id);
        auto player = std::make_shared<model::PlayerClass>();
        // The template is cloned because the level and card set below belong to this one copy. If
        // it is unknown or cannot be cloned, the team stays as it was and the user sees the same
        // message as for a failed request.
        if (!model_player || !player->Clone(*model_player)) return ShowMessage({"ConnectionFailed"});
        // `pk` names the user's own copy, while `player_id` names the template. `AddCard` later
        // sends this `pk` and finds the player by it.
        player->pk = made.id;
        // Level and card are set after `Clone`, so the server's values replace those of the
        // template.
        player->SetLevel(made.level);
        player->SetCard(made.card);
        // Appended as it is: a second copy of the same template is the server's business.
        model::UserProfile().team.playerCollection.push_back(player);
        RedrawLineup();
      });
}

void CardTestTools::AddCard(const PlayerCardUI& card) {
  if (!card.Player) return;
  // The callback captures nothing of the card, which may be gone or show another player when the
  // answer comes. It finds the player by the answer's `id` instead.
  model::Backend().Send(model::api::kAddCard, {.id = card.Player->pk},
                        [](const core::HttpResponse<model::PlayerResponse>& answer) {
                          if (!answer.Succeeded()) return ShowMessage({"ConnectionFailed"});
                          for (const model::PlayerPtr& player : model::UserProfile().team.playerCollection) {
                            // Empty entries are skipped. If no `pk` matches, nothing is changed or
                            // redrawn.
                            if (!player || player->pk != answer.SerializedBody.id) continue;
                            // The answer's value replaces the local one; nothing is added up here.
                            player->SetCard(answer.SerializedBody.card);
                            RedrawLineup();
                            return;
                          }
                        });
}

void AddMenuTestTools(engine::Node& scene) {
  if (!core::Settings().Test) return;
  // Added before the home screen is looked for, so the card buttons work even in a scene without a
  // home test panel.
  scene.AddChild("TestTools").Add<CardTestTools>();
  HomeMenu* home = scene.GetInChildren<HomeMenu>();
  if (!home || !home->TestPanel) return;
  // Beside the home's own test panel, which shows the active test and the time scale.
  HomeTestActions& actions = Spawn<HomeTestActions>(home->node());
  // The caption that shows the active test is the switch's button.
  home->TestButton->node().Add<ui::Button>().on_click = [&actions] { actions.SetActiveTest(); };
}

}  // namespace devtools
