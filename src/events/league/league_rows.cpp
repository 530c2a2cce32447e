/*
 * Fills the rows of a league table and the strip that shows which tier a league is in, and
 * animates what has changed since the user last looked. LeagueMemberUI::Init draws one member and
 * returns a sequence, which for the user's own row holds the score's count. LeagueInfoUI::Init
 * places the tier strip, sliding it if the level has changed, while InitLastResult sets it at once
 * for a finished league. Both components keep their running tween and kill it before they are
 * filled again.
 */
#include "events/league/league_rows.h"

#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/league/league_table.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/popups/msg_box.h"
#include "shell/theme/theme.h"
#include "squad/profile/profile_popup_ui.h"

namespace screens {
namespace tween = engine::tween;

namespace {

constexpr float kCount = 1;
constexpr float kCountDelay = 1.5f;
constexpr float kProfileDelay = 0.35f;
constexpr float kSlideWait = 2;
constexpr float kSlide = 1;
constexpr float kTimerBack = 0.25f;
/// The picture of any rank but the first three.
constexpr int kOtherRank = 4;

// Current and finished leagues share a sprite. For a type that isn't listed the result is null,
// and the row keeps the picture it has.
const char* PointSprite(const std::string& type) {
  if (type == "d" || type == "ld") return "DailyPoint";
  if (type == "w" || type == "lw") return "StarsPoint";
  if (type == "t") return "TotalRating";
  return nullptr;
}

const std::vector<model::LeagueDataResponse>& Tiers(bool daily) {
  return daily ? model::Meta().LeagueConfig.daily : model::Meta().LeagueConfig.stars;
}

}  // namespace

model::LeagueMemberClass MemberOfUser(const model::LeagueClass& league) {
  const model::ProfileClass& profile = model::UserProfile();
  return {.id = 0,
          .user = profile.id,
          .teamName = profile.team.name,
          .teamLogo = profile.team.logo,
          .level = profile.level,
          .point = league.userPoint,
          .rank = league.userRank};
}

// Leaves one gap above the list and, below it, room for the pinned row with a gap on either side.
// With a gap of 8 and a row 76 high, bottom is 92: a window stretched over its parent loses 100 in
// height and moves by 42, which leaves 8 above and 92 below. The pinned row must have its final
// size and visibility before this call.
void EndListAbovePinned(engine::Node& window, const engine::Node& pinned) {
  const float gap = theme::kSmallGap;
  const float bottom = pinned.ActiveSelf() ? pinned.Size().y + 2 * gap : gap;
  window.frame().size_delta.y = -(bottom + gap);
  window.SetAnchoredPosition({window.AnchoredPosition().x, (bottom - gap) / 2});
}

engine::Tween LeagueMemberUI::Init(const model::LeagueMemberClass& member, const std::string& type,
                                   bool isMenu, int prizePoint) {
  Member = member;
  // Rows are filled more than once, and an earlier count still running would go on writing over
  // the new score.
  counter_.Kill();
  engine::Tween sequence = tween::Sequence(*this);
  if (Button) {
    // A row that takes no tap is still drawn as the others, never greyed as a button that is switched off.
    auto& button = *Button->Get<ui::Button>();
    button.interactable = isMenu;
    button.sinks = isMenu;
  }
  if (Promotion) Promotion->SetActive(false);
  if (Relegation) Relegation->SetActive(false);
  // The medals of the first three stand in the place of their rank; every other rank has its number on a
  // plain disc.
  if (Background) {
    const bool medal = member.rank >= 1 && member.rank <= 3;
    Background->SetSprite(
        world().assets().Sprite("ranks/" + std::to_string(medal ? member.rank : kOtherRank)));
    Background->node().SetActive(true);
  }
  if (const char* sprite = PointSprite(type); sprite && PointImage)
    PointImage->SetSprite(Catalogue().GetpointLogo(sprite));
  Rank->SetText(std::to_string(member.rank));
  // Ranks 1 to 3 are told by their medal. A rank below 1 has none, so its number shows.
  Rank->node().SetActive(member.rank < 1 || member.rank > 3);
  Logo->SetSprite(Catalogue().GetTeamLogo(member.teamLogo));
  Level->SetText(std::to_string(member.level));

  const bool own = member.user == model::UserProfile().id;
  // What another user typed is drawn as it stands, never read as markup or localised digits.
  TeamName->SetText(own ? engine::Literal(member.teamName)
                              .insert(0, core::Extention::GetLocalizedStringOrText("UiTable", "You") + " ")
                        : engine::Literal(member.teamName));
  if (Highlight) Highlight->SetActive(own);
  if (UserBackground) UserBackground->SetActive(own);
  if (!own) {
    Score->SetText(std::to_string(member.point));
  } else {
    // For 120 points with 30 of them just won, the row first reads 90, and the count towards 120
    // starts after kCountDelay.
    Score->SetText(prizePoint <= 0 ? "0" : std::to_string(member.point - prizePoint));
    if (member.lastRank != 0 && member.lastRank != member.rank) {
      // A smaller rank is better: from 7 to 4 is a promotion and reads "+3", from 4 to 7 a
      // relegation and reads "-3". A lastRank of 0 means there is nothing to compare with, so no
      // badge shows.
      engine::Node* badge = member.rank < member.lastRank ? Promotion : Relegation;
      if (badge) {
        badge->SetActive(true);
        const int change = member.lastRank - member.rank;
        badge->GetInChildren<ui::Text>()->SetText(
            engine::LeftToRight(change > 0 ? "+" + std::to_string(change) : std::to_string(change)));
      }
    }
    // The last score seen wins over the prize as the starting point, whenever it isn't 0.
    const int from = member.lastPoint != 0 ? member.lastPoint : member.point - prizePoint;
    counter_ = CountOn(*Score, from, member.point, kCount, prizePoint > 0 ? kCountDelay : 0,
                       [](int value) { return std::to_string(value); });
    sequence.Append(counter_);
  }
  node().SetActive(true);
  return sequence;
}

// The user's own profile opens at once; another's has to be fetched first. The answer's handler
// uses nothing of this row, so the row may be refilled or gone by then.
void LeagueMemberUI::ShowProfile() {
  ProfilePopupUI& popup = *UiHandler::Instance->ProfilePopup;
  if (Member.user == model::UserProfile().id) return popup.Init(nullptr, kProfileDelay, true);
  model::Backend().Send(model::api::kGetOthersProfile, {.user_id = Member.user},
                        [](const core::HttpResponse<model::GetProfileResponse>& answer) {
                          if (!answer.Succeeded()) return ShowMessage({.description = "ConnectionFailed"});
                          auto other = std::make_shared<model::ProfileClass>();
                          other->Set(answer.SerializedBody, model::Meta().GameItemDataControl);
                          // The popup gets a bare pointer. The callback that does nothing holds
                          // the shared one, and so keeps the profile alive for as long as the
                          // popup keeps that callback.
                          UiHandler::Instance->ProfilePopup->Init(other.get(), kProfileDelay, false,
                                                                  [other] {});
                        });
}

// The strip is used in two places, and the parent it finds decides which overview opens.
void LeagueInfoUI::GoToLeagueOverview() {
  if (auto* menu = node().GetInParent<LeagueMenu>()) return menu->ShowLeagueInfoPopup(1);
  if (auto* popup = node().GetInParent<LeaguePopupUI>()) popup->ShowLeagueInfoPopup();
}

void LeagueInfoUI::SetLogos(bool daily) {
  const auto& tiers = Tiers(daily);
  ui::Image* logos[] = {BronzeLeagueLogo, SilverLeagueLogo, GoldLeagueLogo};
  // Expects the tiers in the order bronze, silver, gold. A missing image or a shorter list leaves
  // that logo as it is.
  for (std::size_t i = 0; i < 3; ++i)
    if (logos[i] && i < tiers.size()) logos[i]->SetSprite(Catalogue().GetLeagueLogo(tiers[i].logo));
}

// The strip is centred on level 2, with one window height per tier: for a height of 100 the levels
// 1, 2 and 3 give -100, 0 and 100. The parent must already have its size.
float LeagueInfoUI::PlaceOf(int level) const {
  const float height = ScrollableLeagueTypePanel->Parent()->Size().y;
  return static_cast<float>(level - 2) * height;
}

void LeagueInfoUI::Init(const model::LeaguePtr& league, int last_level) {
  if (!league) return;
  League = league;
  slide_.Kill();
  const bool cup = league->type == "t" || league->type == "lt";
  if (Banner) Banner->SetActive(cup);
  LeagueLevel->SetActive(!cup);
  // A cup has no tiers, so the banner stands in for the strip and the rest is skipped.
  if (cup) return;
  SetLogos(league->type.find('d') != std::string::npos);
  TimerText->SetEntry("UiTable", "RemainingTime");
  const auto place = [this](int level) {
    if (level < 1 || level > 3) return;
    engine::Vec3 position = ScrollableLeagueTypePanel->LocalPosition();
    position.y = PlaceOf(level);
    ScrollableLeagueTypePanel->SetLocalPosition(position);
  };
  // A last_level of 0 means that no earlier tier is known, so the strip goes straight to its
  // place, as it does when the level is unchanged.
  if (last_level == 0 || last_level == league->level) return place(league->level);
  // The time is shrunk away while the strip moves and grows back as the last step of the sequence.
  Time->SetLocalScale(engine::Vec3(0));
  place(last_level);
  for (ui::Image* highlight : {PromotionHighlight, RelegationHighlight})
    if (highlight) highlight->node().frame().opacity = 0;
  // Rests on the old tier for 2 seconds, slides for 1 and brings the time back in 0.25.
  slide_ = tween::Sequence(*this)
               .AppendInterval(kSlideWait)
               .Append(tween::LocalMoveY(*ScrollableLeagueTypePanel, PlaceOf(league->level), kSlide))
               .Append(tween::Scale(*Time, 1, kTimerBack));
  const bool promoted = last_level < league->level;
  ui::Image* highlight = promoted ? PromotionHighlight : RelegationHighlight;
  if (!highlight) return;
  engine::Node& shine = highlight->node();
  engine::Tween glow = tween::Sequence(*this).AppendInterval(1);
  if (promoted)
    glow.Append(tween::Opacity(shine, 0.6f, 1)).AppendInterval(2).Append(tween::Opacity(shine, 0, 1));
  else
    glow.Append(tween::Opacity(shine, 0.75f, 1))
        .Append(tween::Opacity(shine, 0.5f, 0.75f))
        .Append(tween::Opacity(shine, 0.75f, 0.75f))
        .Append(tween::Opacity(shine, 0, 1));
  // Joined into one tween, the slide and the glow run side by side, and the Kill at the start of
  // the next Init stops both.
  slide_ = tween::Sequence(*this).Join(slide_).Join(glow);
}

void LeagueInfoUI::InitLastResult(const model::LeaguePtr& league) {
  if (!league || (league->type != "ld" && league->type != "lw")) return;
  League = league;
  slide_.Kill();
  if (Banner) Banner->SetActive(false);
  LeagueLevel->SetActive(true);
  // A finished league has no time left to count down.
  Time->SetActive(false);
  SetLogos(league->type == "ld");
  if (league->level < 1 || league->level > 3) return;
  // The tiers stand one above the other in this strip, so the finished one is brought into its window the
  // way the table's own strip does it.
  engine::Vec3 position = ScrollableLeagueTypePanel->LocalPosition();
  position.y = PlaceOf(league->level);
  ScrollableLeagueTypePanel->SetLocalPosition(position);
}

void LeagueInfoUI::Update() {
  if (!League || !Timer) return;
  // The end time and the clock are both in whole seconds, so the difference can go straight to
  // ToTime. From 0 downwards the caption changes to "EndTime", and it is Init that sets it back
  // for a new league.
  const int remaining = League->endTime - core::UnixTimeCtrl::ins->Now_unix;
  if (remaining <= 0) {
    Timer->SetText("");
    TimerText->SetEntry("UiTable", "EndTime");
  } else {
    Timer->SetText(core::Extention::ToTime(remaining));
  }
}

}  // namespace screens
