/// Invites the user to the game's channels, pays each channel's prize once, and shares an invitation.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "events/social/social_media_prize.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class AlarmUI;
class UIPlayer;

class SinglePrizeUi;

class SocialMediaPopupUI : public engine::Component {
 public:
  /// The text that goes with the shared banner; the store link follows it.
  static constexpr const char* kShareText =
      " سلام من دارم بازی Velmora و بازی میکنم. پیشنهاد میکنم تو هم این بازی و نصب کنی و لذت ببری";

  void ShowPopup();
  /// Shows the popup once a run, at the login counts the UI flags list; true when it did.
  bool AutoShow();
  void GoToInstagram();
  void GoToTelegram();
  void GoToDiscord();
  void GoToRubika();
  void GoToShare();
  void Close();

  /// An empty name draws every channel.
  void UpdateButtons(const std::string& name);

  ui::Image* BannerBazzar = nullptr;
  /// The game's own spiker and his ball in the banner's window, over the arena; there only while the popup
  /// is open.
  UIPlayer* Spiker = nullptr;
  engine::Node* BallView = nullptr;
  /// Where the ball's model goes in its view.
  engine::Node* Ball = nullptr;
  SinglePrizeUi* InstagramPrizes = nullptr;
  SinglePrizeUi* TelegramPrizes = nullptr;
  SinglePrizeUi* DiscordPrizes = nullptr;
  SinglePrizeUi* RubikaPrizes = nullptr;
  engine::Node* InstagramIco = nullptr;
  engine::Node* TelegramIco = nullptr;
  engine::Node* DiscordIco = nullptr;
  engine::Node* RubikaIco = nullptr;
  AlarmUI* InstagramAlarm = nullptr;
  AlarmUI* TelegramAlarm = nullptr;
  AlarmUI* DiscordAlarm = nullptr;
  AlarmUI* RubikaAlarm = nullptr;

  /// The profile's list, which the server fills and a claim extends.
  std::vector<std::string>* TakenPrize = nullptr;
  bool autoShow = false;
  std::optional<SocialMediaPrize> socialMediaPrize;

 private:
  struct Channel {
    SinglePrizeUi* prizes;
    engine::Node* icon;
    AlarmUI* alarm;
  };

  void OnDisable() override { PutAwayFigure(); }
  void StandFigure();
  void PutAwayFigure();
  Channel ChannelNamed(std::string_view name) const;
  bool Taken(std::string_view name) const;
  void Visit(const std::string& link, const std::string& event, const std::string& name);

  /// Channels whose claim has been sent and not yet answered: a second tap must not ask again.
  std::set<std::string, std::less<>> claiming_;
};

ui::Element Layout(SocialMediaPopupUI& popup);

/// The name of a shared banner: "yyyy-MM-dd-HHmmss.png", though it holds a JPEG.
std::string ShareFileName(std::chrono::local_seconds now);

}  // namespace screens
