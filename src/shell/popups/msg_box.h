/// The one box through which the whole game reports failures and asks yes-or-no questions.
#pragma once

#include "core/upward.h"
#include "engine/ui/element.h"

namespace screens {

class MsgBox : public engine::Component, public core::MessageBox {
 public:
  /// While it is open, this replaces its texts, buttons and callback; the replaced callback is never called.
  void Show(const core::Message& message) override;

  void YesClick() { Answer(true); }
  void NoClick() { Answer(false); }
  void OkClick() { Answer(true); }
  void CloseClick() { Answer(false); }

  /// What it was last asked to show.
  const core::Message& Shown() const { return message_; }

  ui::Text* Title = nullptr;
  ui::Text* Description = nullptr;
  engine::Node* CloseBtn = nullptr;
  engine::Node* BtnYes = nullptr;
  engine::Node* BtnNo = nullptr;
  engine::Node* BtnOk = nullptr;

 private:
  void ShowButtons(core::MsgBoxType type) const;
  void Answer(bool yes);

  core::Message message_;
};

ui::Element Layout(MsgBox& box);

/// `ShowMessage({"ConnectionFailed"})` is a closable notice.
void ShowMessage(const core::Message& message);

}  // namespace screens
