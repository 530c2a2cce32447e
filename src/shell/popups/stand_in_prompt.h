/// Stands where a rewarded video or the store's own payment screen would be, says plainly that it is a
/// stand-in, and lets the player pick how it ends.
#pragma once

#include "engine/ui/element.h"
#include "platform/stand_ins/prompt.h"

namespace screens {

class StandInPrompt : public engine::Component, public platform::Prompt {
 public:
  /// A second question while one is open fails the first, which was never answered.
  void Ask(Kind kind, const std::string& subject, Reply reply) override;

  void FinishClick() { Answer(Outcome::Finish); }
  void CancelClick() { Answer(Outcome::Cancel); }
  void FailClick() { Answer(Outcome::Fail); }

  ui::Text* Title = nullptr;
  ui::Image* Picture = nullptr;
  ui::Text* Hint = nullptr;
  ui::Text* Subject = nullptr;
  engine::Node* BtnFinish = nullptr;

 protected:
  void OnDestroy() override;

 private:
  void Answer(Outcome outcome);

  Reply reply_;
};

ui::Element Layout(StandInPrompt& prompt);

}  // namespace screens
