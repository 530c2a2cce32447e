/// The version gate: below the server's oldest allowed version the game stops at this popup; below its
/// newest it offers the update and goes on.
#pragma once

#include <optional>
#include <string>

#include "engine/json/record.h"
#include "engine/ui/element.h"

namespace screens {

/// The remote record "version".
struct VersionResponse {
  float lastVersion = 0;
  float minVersion = 0;
  std::string changeLog;
};
BOOST_DESCRIBE_STRUCT(VersionResponse, (), (lastVersion, minVersion, changeLog))

/// A version text read as a decimal number, so "1.10" is 1.1 and below "1.9"; none when it is not one.
std::optional<float> ReadVersion(const std::string& text);

class UpdatePopupUI : public engine::Component {
 public:
  /// True lets the start-up go on to the profile.
  bool IsVersionOk();
  void ShowPopup(bool isClose);
  void Close() { SetActive(false); }
  /// Opens the store's page; the popup stays.
  void Click();

  engine::Node* CloseButton = nullptr;
  ui::Text* Description = nullptr;
  ui::Text* CurrentVersion = nullptr;
  ui::Text* LastVersion = nullptr;
  ui::Text* ChangeLog = nullptr;

  std::optional<VersionResponse> version;
  float applicationCurrentVersion = 0;
};

ui::Element Layout(UpdatePopupUI& popup);

}  // namespace screens
