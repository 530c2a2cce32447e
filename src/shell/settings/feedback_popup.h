/// Where the user writes to the game's staff about one part of the game, and reads their answer.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/element.h"
#include "model/profile/feedback.h"

namespace ui {
class InputField;
}

namespace screens {

class AlarmUI;

/// The preference of the staff answer last read in a category: this followed by the category's name.
inline constexpr char kReadResponseKey[] = "ReadResponse";
std::string ReadResponseKey(model::Categories category);

/// Opens the popup of its category; its badge tells of an answer not yet read.
class FeedbackButtonUI : public engine::Component {
 public:
  void ShowPopup();

  model::Categories Category = model::Categories::Game;
  /// The category's title, a key of "UiTable".
  std::string Text;
  AlarmUI* Alert = nullptr;
  /// As it was when the button started.
  std::optional<model::FeedbackClass> feedback;

 private:
  void Start() override;
};

/// The labelled button of the settings.
ui::Element Layout(FeedbackButtonUI& button, model::Categories category, const std::string& title_key);
/// The round button that a screen puts in its bar for its own category, named "Feedback".
ui::Element FeedbackButton(model::Categories category);

class FeedbackPopupUI : public engine::Component {
 public:
  /// Without an earlier `text` the field is open for writing; with one it is locked until Edit.
  void ShowPopup(model::Categories category, const std::string& title_key,
                 const std::optional<std::string>& text, const std::optional<std::string>& response);
  void EditFeedback();
  void SendFeedback();
  void Close();

  ui::InputField* Feedback = nullptr;
  ui::Text* Response = nullptr;
  /// The answer's box, shown only when there is one.
  engine::Node* ResponseLine = nullptr;
  ui::Text* Text = nullptr;
  engine::Node* SendButton = nullptr;
  engine::Node* EditButton = nullptr;
  model::Categories Category = model::Categories::Game;

 private:
  void Editable(bool editable) const;
};

ui::Element Layout(FeedbackPopupUI& popup);

}  // namespace screens
