#include "shell/popups/stand_in_prompt.h"

#include "core/http/new_folder.h"
#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "shell/controller/ui_handler.h"

namespace screens {
namespace {

struct Wording {
  const char* title;
  const char* picture;
  const char* hint;
  const char* subject;
  const char* finish;
};

constexpr Wording kAd{"StandInAdTitle", "emoji/clapper-board", "StandInAdHint", "StandInAdSubject",
                      "StandInAdFinish"};
constexpr Wording kPurchase{"StandInPurchaseTitle", "emoji/shopping-cart", "StandInPurchaseHint",
                            "StandInPurchaseSubject", "StandInPurchaseFinish"};

void SetText(ui::Text* text, const std::string& entry, const std::vector<std::string>& arguments = {}) {
  core::Extention::SetLocalizedStringOrText(text, "UiTable", entry, arguments);
}

}  // namespace

void StandInPrompt::Ask(Kind kind, const std::string& subject, Reply reply) {
  if (Reply unanswered = std::exchange(reply_, {})) unanswered(Outcome::Fail);
  reply_ = std::move(reply);
  const Wording& wording = kind == Kind::RewardedAd ? kAd : kPurchase;
  SetText(Title, wording.title);
  Picture->SetSprite(wording.picture);
  SetText(Hint, wording.hint);
  // The placement or product id tells a tester what asked; to a player it is a meaningless code.
  const bool tester = core::NewFolder::Instance && core::NewFolder::Instance->TEST;
  Subject->SetActive(tester);
  SetText(Subject, tester ? wording.subject : "", {engine::Literal(subject)});
  SetText(BtnFinish->GetInChildren<ui::Text>(), wording.finish);
  UiHandler::Instance->ShowPopup(node());
}

void StandInPrompt::Answer(Outcome outcome) {
  Reply reply = std::exchange(reply_, {});
  UiHandler::Instance->HidePopup(node());
  if (reply) reply(outcome);
}

void StandInPrompt::OnDestroy() {
  // The caller is waiting for one answer; going away without one is a failure, as a closed store would be.
  if (Reply reply = std::exchange(reply_, {})) reply(Outcome::Fail);
}

}  // namespace screens
