/// The side bar of the home hub: settings, social channels, support and gift codes, slid in and out by a
/// toggle.
#pragma once

#include "engine/ui/element.h"

namespace screens {

class AlarmUI;

class LeftSidebarUI : public engine::Component {
 public:
  /// Marks the bar while a social channel's prize is untaken.
  void Init();
  void Click();
  void HideSideBar();
  void ShowSideBar();

  void GoToSettingMenu();
  void ShowSocialMediaPopup();
  void GoToSupport();
  void GoToGiftCodePopup();

  engine::Node* ButtonPanel = nullptr;
  /// Its arrow points the way the bar will slide.
  engine::Node* Toggle = nullptr;
  bool isHide = false;
  AlarmUI* Alarm = nullptr;

 private:
  void SlideTo(float x);
  void PointToggle(bool hidden);
};

ui::Element Layout(LeftSidebarUI& bar);

}  // namespace screens
