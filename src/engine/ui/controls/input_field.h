/// A text that the user types or pastes, with a caret.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/controls/pointer.h"

namespace ui {

class Text;

class InputField : public PressHandler {
 public:
  std::string GetText() const;
  /// Does not raise `on_change`.
  void SetText(std::string_view text);

  void Focus();
  bool Focused() const;
  /// A key or text event, while it has the focus.
  void Edit(const engine::InputEvent& event);
  void OnPointerDown(const PointerEvent& event) override;

  /// The label is the caret's parent, and lies inside a mask.
  Text* label = nullptr;
  Text* placeholder = nullptr;
  /// May be null. Shown in place of the placeholder once something is typed, so that a filled field still
  /// says what it holds.
  Text* filled_label = nullptr;
  engine::Node* caret = nullptr;
  bool masked = false;
  bool multiline = false;
  /// In UTF-16 units.
  std::size_t max_length = 128;
  engine::Action on_change;
  /// Enter, in a field of one line.
  engine::Action on_submit;

 private:
  void LateUpdate() override;
  void Insert(std::string_view typed);
  void PressKey(engine::Key key);
  /// The place one whole character before (-1) or after (1) the caret.
  std::size_t Neighbour(int direction) const;
  void Show();

  std::u16string text_;
  std::size_t caret_ = 0;
  double last_edit_ = 0;
};

}  // namespace ui
