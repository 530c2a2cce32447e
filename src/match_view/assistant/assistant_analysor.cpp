/*
 * Examines a team's line-up and shows the coach's remarks on it in a popup, one a page. Analys
 * looks up the players by position and gathers notes from two sets of checks; Init keeps them,
 * picks one to open with and reports it to analytics. Next and Back move the index, and Show
 * redraws the page from the notes and that index. An empty list of notes means that the team is
 * fine and has a text of its own.
 */
#include "match_view/assistant/assistant_analysor.h"

#include <algorithm>

#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/settings/faq_popups.h"

namespace screens {
using Note = AssistantAnalysor::AnalysNote;

namespace {

// An empty position counts as having no star.
bool IsStar(const model::PlayerPtr& player) { return player && player->rarity == model::PlayerRarity::Str; }

model::PlayerRarity RarityOf(const model::PlayerPtr& player) {
  return player ? player->rarity : model::PlayerRarity::None;
}

}  // namespace

// The names serve as log text, as part of the analytics event and as the key of the localized
// text. A changed spelling therefore has to be changed in the string table as well. A value
// outside the enum gives an empty name.
std::string AssistantAnalysor::NoteName(AnalysNote note) {
  switch (note) {
    case Note::NotAblePassForMB: return "NotAblePassForMB";
    case Note::LowChansePassForMB: return "LowChansePassForMB";
    case Note::SetterNotStar: return "SetterNotStar";
    case Note::NoPassTargetCritical: return "NoPassTargetCritical";
    case Note::BadBalance: return "BadBalance";
    case Note::WidoutCriticalHitter: return "WidoutCriticalHitter";
    case Note::LBSubVeryWeak: return "LBSubVeryWeak";
    case Note::NoWayResiveCritical: return "NoWayResiveCritical";
  }
  return {};
}

std::vector<Note> AssistantAnalysor::Analysor::Analys(const model::TeamClass& team, bool sortPariroti) {
  Analys_team = &team;
  const model::TeamArrangeClass& arrange = team.arrange;
  // An empty key names nobody, whatever the squad holds.
  const auto player = [&team](const std::string& pk) { return pk.empty() ? nullptr : team.GetPlayer(pk); };
  // The checks read these members instead of taking arguments, so all seven must be set before the
  // first check runs. A position without a key becomes null.
  Setter = player(arrange.S);
  OH1 = player(arrange.OH1);
  Mb = player(arrange.MB);
  OP = player(arrange.OP);
  OH2 = player(arrange.OH2);
  L = player(arrange.L);
  Out = player(arrange.Out);
  std::vector<Note> notes = AnalysForUsable();
  std::ranges::copy(AnalysForPower(), std::back_inserter(notes));
  // Sorts by the enum's values, so these decide which note comes first. Without sorting, the notes
  // keep the order of the checks.
  if (sortPariroti) std::ranges::stable_sort(notes);
  return notes;
}

// Compares who is a star at which position. With Mb as the only star and a setter of rarity Rki,
// it gives LBSubVeryWeak, NotAblePassForMB, SetterNotStar and NoWayResiveCritical, in that order.
std::vector<Note> AssistantAnalysor::Analysor::AnalysForUsable() const {
  std::vector<Note> notes;
  const bool hitters = IsStar(Mb) || IsStar(Out) || IsStar(OH1) || IsStar(OH2) || IsStar(OP);
  if (IsStar(Setter) && !hitters) notes.push_back(Note::NoPassTargetCritical);
  // Only a difference counts: two stars, or none, bring no note. The next check works the same
  // way.
  if (IsStar(OH1) != IsStar(OP)) notes.push_back(Note::BadBalance);
  if (IsStar(Mb) != IsStar(Out)) notes.push_back(Note::LBSubVeryWeak);
  if (IsStar(Mb) || IsStar(Out) || IsStar(OH2)) {
    // A missing setter has rarity None and so gets neither of these two notes, only SetterNotStar.
    if (RarityOf(Setter) == model::PlayerRarity::Pro) notes.push_back(Note::LowChansePassForMB);
    if (RarityOf(Setter) == model::PlayerRarity::Rki) notes.push_back(Note::NotAblePassForMB);
  }
  if (!IsStar(Setter)) notes.push_back(Note::SetterNotStar);
  if (!IsStar(L)) notes.push_back(Note::NoWayResiveCritical);
  return notes;
}

void AssistantAnalysor::Init(const model::TeamClass& team, bool _opp) {
  opp = _opp;
  allCorn = Analys(team);
  for (std::size_t i = 0; i < allCorn.size(); ++i)
    engine::LogInfo("[{0}]='{1}'", i + 1, NoteName(allCorn[i]));
  // Opens on a random note, so that the same team does not always get the same remark first. Show
  // and the analytics event both read this index, so it has to be set before them.
  index = allCorn.empty() ? 0 : world().cosmetic_random().Range(0, static_cast<int>(allCorn.size()));
  Show();
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
  core::GameAnalyticsHandler::SendEvent(allCorn.empty() ? std::string("AssistantAnalysor:TeamOk")
                                                        : "AssistantAnalysor:" + NoteName(allCorn[index]));
}

void AssistantAnalysor::Show() {
  const std::string prefix = opp ? "Opp" : "";
  // For an opponent the key gets a prefix: BadBalance becomes "OppBadBalance", and a team without
  // notes "OppTeamOk". The string table needs both forms.
  const std::string key =
      allCorn.empty() ? prefix + "TeamOk" : prefix + NoteName(allCorn[static_cast<std::size_t>(index)]);
  core::Extention::SetLocalizedStringOrText(txt, "AssistantCoach", key);
  const int count = static_cast<int>(allCorn.size());
  if (Page) {
    // The number is hidden unless there are two notes or more, so the "1/0" of an empty list is
    // not seen.
    Page->node().SetActive(count > 1);
    Page->SetText(engine::LeftToRight(std::to_string(index + 1) + "/" + std::to_string(count)));
  }
  // Kept in place at either end, so that the row does not jump. The list does not wrap around: there the
  // button that leads nowhere is greyed and does nothing.
  if (NextBtn) NextBtn->SetActive(count > 1);
  if (BackBtn) BackBtn->SetActive(count > 1);
  // With 3 notes and index 0 the page reads "1/3", Next works and Back is greyed; at index 2 it is
  // the other way round.
  if (NextBtn) NextBtn->Get<ui::Button>()->interactable = index + 1 < count;
  if (BackBtn) BackBtn->Get<ui::Button>()->interactable = index > 0;
}

void AssistantAnalysor::Next() {
  // Stops at the last note, and stays at 0 when there are none, so Show never reads past the list.
  if (index + 1 < static_cast<int>(allCorn.size())) ++index;
  Show();
}

void AssistantAnalysor::Back() {
  if (index > 0) --index;
  Show();
}

void AssistantAnalysor::Close() { UiHandler::Instance->HidePopup(node(), AnimationMode::Simple); }

void AssistantAnalysor::ShowFaq() {
  // This popup is told to hide before the FAQ opens with its full list of entries.
  UiHandler::Instance->HidePopup(node(), AnimationMode::Simple);
  FaqPopupUI& faq = *PopupHandler::Instance->FaqPopup;
  faq.ShowPopup(faq.AllInfs);
}

}  // namespace screens
