/// The complaint about another user: a subject and a message.
#pragma once

#include <memory>

#include "engine/json/enum_names.h"
#include "engine/ui/element.h"
#include "model/profile/profile_class.h"

namespace ui {
class InputField;
class Text;
}  // namespace ui

namespace screens {

class DropdownUI;

class ReportPopupUI : public engine::Component {
 public:
  /// Sent as its number.
  enum class ReportSubject { Harassment = 2, Cheating = 3, OffensiveContent = 4, Other = 5 };
  BOOST_DESCRIBE_NESTED_ENUM(ReportSubject, Harassment, Cheating, OffensiveContent, Other)

  void ShowPopup(const model::ProfileClass& reportedUser);
  void CreateReport();
  void Close();

  /// The subject of the dropdown's choice; `Other` when it names none.
  ReportSubject Subject() const;

  ui::InputField* InputField = nullptr;
  DropdownUI* Dropdown = nullptr;
  /// Names the reported team.
  ui::Text* About = nullptr;
  std::unique_ptr<model::ProfileClass> ReportedUser = std::make_unique<model::ProfileClass>();
};

ui::Element Layout(ReportPopupUI& popup);

}  // namespace screens
