/*
 * Holds the working parts of four independent probes. The appearance preview keeps one cursor for
 * each feature, and any step rebuilds all its avatars and labels from the tables below. The JSON
 * probe parses once at its start. The turning probe aims a child pivot at the target in each
 * update and lets a coroutine bring the node's own heading up to the pivot's, with two heading
 * helpers doing the angle arithmetic. The crowd probe passes its clips on to an animator.
 */
#include "devtools/probes/small_probes.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/ui/graphics/text.h"
#include "model/items/game_item.h"
#include "model/player/player_appearance.h"
#include "shell/avatar/ui_player.h"

namespace devtools {

namespace {

using Ids = std::vector<std::string>;

// Heads, body colours, kits and kit colours are indexed by avatar, without a check, so each needs
// at least as many entries as there are avatars. The other lists are indexed by the cursors.
const Ids kHeads = {"Head_01", "Head_02", "Head_03", "Head_04", "Head_05", "Head_05", "Head_05"};
const Ids kEyebrows = {"E_01", "E_02", "E_03", "E_04", "E_05", "E_06", "E_07"};
const Ids kHair = {"H_01", "H_02", "H_03", "H_04", "H_05", "H_06", "H_07", "H_08", "none"};
const Ids kBeards = {"B_01", "B_02", "B_03", "B_04", "B_05", "B_06", "M_01", "M_02", "M_03", "none"};
const Ids kBodyColours = {"Asia", "Europe2", "Iran", "Europe", "BlackL", "BlackM", "BlackH", "none"};
const Ids kKits = {"Cloth_01", "Cloth_02", "Cloth_03", "Cloth_04",
                   "Cloth_05", "Cloth_06", "Cloth_01", "Cloth_02"};
const Ids kKitColours = {"01", "02", "03", "04", "05", "06", "01", "02"};
const Ids kHairColours = {"Black", "Brown", "Yellow"};
/// The dark body colours have heads of their own.
constexpr int kFirstDarkHead = 4;
const Ids kDarkHeads = {"HeadColor_BlackL", "HeadColor_BlackM", "HeadColor_BlackH"};

constexpr float kTurnSpeed = 200;
constexpr float kCloseEnough = 1;

// Stops at the ends instead of wrapping: with three hair colours, cursor 2 stepped by 1 stays 2,
// and cursor 0 stepped by -1 stays 0. An empty list would break the clamp's range.
int Step(int cursor, int by, const Ids& ids) {
  return std::clamp(cursor + by, 0, static_cast<int>(ids.size()) - 1);
}

}  // namespace

float HeadingGap(float from, float to) {
  // The remainder lies between -360 and 360, so one correction is enough. From 350 to 10 the
  // difference is -340, which becomes 20, the short way round; from 10 to 350 it is -20.
  float gap = std::fmod(to - from, 360.0f);
  if (gap > 180) gap -= 360;
  if (gap < -180) gap += 360;
  return gap;
}

float HeadingOf(const engine::Node& node) {
  const engine::Vec3 forward = node.Forward();
  // With x first and z second, a heading of 0 looks along z and 90 along x.
  return glm::degrees(std::atan2(forward.x, forward.z));
}

model::PlayerAppearanceClass RNDCharacterGenerator::Look(int i) const {
  const auto index = static_cast<std::size_t>(i);
  model::PlayerAppearanceClass look;
  look.Body = "Body_Base";
  look.Id = "Generation02";
  look.BodyColor = kBodyColours[index];
  // Avatar 4 has body colour "BlackL" and takes "HeadColor_BlackL", the first dark head. The
  // avatars before it keep the head colour a new look starts with.
  if (i >= kFirstDarkHead) look.HeadColor = kDarkHeads[index - kFirstDarkHead];
  look.Head = kHeads[index];
  look.Eyebrow = kEyebrows[static_cast<std::size_t>(Eindex)];
  look.Hair = kHair[static_cast<std::size_t>(Hindex)];
  look.Beard = kBeards[static_cast<std::size_t>(Bindex)];
  look.HairColor = kHairColours[static_cast<std::size_t>(hireColorindex)];
  // Beard and eyebrows follow the hair cursor: "Brown" hair gives "Eyebrow_Brown".
  look.BeardColor = look.HairColor;
  look.EyebrowColor = "Eyebrow_" + look.HairColor;
  return look;
}

void RNDCharacterGenerator::newPlayer() {
  for (std::size_t i = 0; i < allp.size(); ++i) {
    // Slots and labels may be unbound, so each is tested before use.
    if (!allp[i]) continue;
    allp[i]->Deactive();
    auto kit = std::make_shared<model::GameItemMetaClass>();
    kit->itemId = kKits[i];
    kit->colorId = kKitColours[i];
    kit->assetId = kKits[i];
    allp[i]->init(std::make_shared<model::PlayerAppearanceClass>(Look(static_cast<int>(i))), kit, kit, false);
  }
  if (hirename) hirename->SetText(kHair[static_cast<std::size_t>(Hindex)]);
  if (breadname) breadname->SetText(kBeards[static_cast<std::size_t>(Bindex)]);
  if (Ename) Ename->SetText(kEyebrows[static_cast<std::size_t>(Eindex)]);
  if (HireColor) HireColor->SetText(kHairColours[static_cast<std::size_t>(hireColorindex)]);
}

void RNDCharacterGenerator::ChangeH(int index) {
  Hindex = Step(Hindex, index, kHair);
  newPlayer();
}

void RNDCharacterGenerator::ChangeB(int index) {
  Bindex = Step(Bindex, index, kBeards);
  newPlayer();
}

void RNDCharacterGenerator::ChangeE(int index) {
  Eindex = Step(Eindex, index, kEyebrows);
  newPlayer();
}

void RNDCharacterGenerator::ChaneHairColor(int index) {
  hireColorindex = Step(hireColorindex, index, kHairColours);
  newPlayer();
}

void testJson::Start() {
  // A null in the text leaves the member at its default, so a null id reads as 0.
  xxx = engine::json::Read<Test>(txt, {.nulls = engine::json::Nulls::KeepDefault});
  engine::LogInfo("{}", xxx.id);
}

void testM::Start() {
  // As a child the pivot is carried along when the node turns; the next update aims it at the
  // target again.
  Pivot = &node().AddChild("Pivot");
  Pivot->SetLocalPosition(engine::Vec3(0));
}

void testM::Update() {
  if (Pivot && target) Pivot->LookAt(target->Position());
}

void testM::rotate(engine::Vec3 /*pos*/) {
  if (anim) anim->SetTrigger("rot");
  StartTask(Turn());
}

engine::Task testM::Turn() {
  inrotate = true;
  // The pivot faces the target from its first frame on.
  co_await engine::NextFrame();
  // Both headings are read afresh each frame, so a moving target is followed. Losing the pivot or
  // the target ends the turn.
  while (Pivot && target && std::abs(HeadingGap(HeadingOf(node()), HeadingOf(*Pivot))) >= kCloseEnough) {
    dis = glm::distance(node().Position(), target->Position());
    engine::LogInfo("{}", dis);
    const float gap = HeadingGap(HeadingOf(node()), HeadingOf(*Pivot));
    const float most = kTurnSpeed * world().DeltaTime();
    // The clamp limits the speed without overshooting. At 0.02 seconds a frame the most is 4
    // degrees: a gap of 45 turns by 4, and a gap of 2.5 turns by exactly 2.5.
    const float turn = std::clamp(gap, -most, most);
    // Only the turn about the vertical is kept.
    node().SetEulerAngles({0, HeadingOf(node()) + turn, 0});
    co_await engine::NextFrame();
  }
  inrotate = false;
}

void testAnim2D::Start() {
  // An animator assigned beforehand wins over the one on the node.
  if (!_Anim2D) _Anim2D = node().Get<screens::AnimTile2D>();
  if (_Anim2D) _Anim2D->setClip(clips, texture);
}

}  // namespace devtools
