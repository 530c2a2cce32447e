/*
 * Fills one row for each shot from the running match's table, with the match paused, and writes
 * the rows back when the panel closes. A row's active flag doubles as the mark that it holds a
 * shot.
 */
#include "devtools/tuning/shot_panel.h"

#include "devtools/fields.h"
#include "devtools/tuning/tuning_panel.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/text.h"
#include "match/game/game_handler.h"

namespace devtools {

void RuntimeGamePhysicEditObject::init(const match::ShootPhysicParametrs& param) {
  // The whole record is kept, so parts without a field, such as the name, come back unchanged.
  shown_ = param;
  Name->SetText(engine::Literal(param.name));
  ShowNumber(V, param.v);
  ShowNumber(A, param.a);
  ShowNumber(G, param.g);
}

match::ShootPhysicParametrs RuntimeGamePhysicEditObject::apply() const {
  match::ShootPhysicParametrs shot = shown_;
  shot.v = ReadFloat(V).value_or(shown_.v);
  shot.a = ReadFloat(A).value_or(shown_.a);
  shot.g = ReadFloat(G).value_or(shown_.g);
  return shot;
}

void RuntimeGamePhysicEdit::Show() {
  gameHandler = match::GameHandler::ins;
  if (!gameHandler) return;
  PauseMatch();
  // Showing the panel twice must not replace the list: the controls are already inactive then, and
  // an empty list would leave them hidden for good.
  if (hidden_.empty()) hidden_ = HideTouchControls();
  SetActive(true);
  for (RuntimeGamePhysicEditObject* row : all) row->SetActive(false);
  const std::vector<match::ShootPhysicParametrs>& shots = gameHandler->GamePhysicParametrs.list;
  // More shots than rows: the rest cannot be edited here.
  for (std::size_t i = 0; i < shots.size() && i < all.size(); ++i) {
    all[i]->init(shots[i]);
    all[i]->SetActive(true);
  }
}

void RuntimeGamePhysicEdit::ApplayAndClose() {
  ResumeMatch();
  ShowTouchControls(std::exchange(hidden_, {}));
  if (gameHandler) {
    for (const RuntimeGamePhysicEditObject* row : all) {
      // Unused rows are inactive and may hold an older shot, so they are skipped.
      if (row->node().ActiveSelf()) gameHandler->GamePhysicParametrs.applay(row->apply());
    }
  }
  SetActive(false);
}

}  // namespace devtools
