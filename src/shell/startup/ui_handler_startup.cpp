/*
 * Takes the game from its first frame to the home menu: `Start` opens the splash,
 * `GetInitialConfig` brings the clock, the game's data and the live options, `GetProfile` fetches
 * the player, and `EarlyLaunch` readies the services before the home menu opens. Each request can
 * end in a retry box that runs the same request again, or in the ban notice, which stops the
 * launch. The steps lean on the ones before them, so their order matters.
 */
#include <exception>

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/music_menu_handler.h"
#include "core/services/sound_effect_handler.h"
#include "core/services/unix_time_ctrl.h"
#include "engine/base/log.h"
#include "engine/ui/graphics/text.h"
#include "match/manager/match_handler.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "platform/system.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/startup/splash_menu.h"
#include "shell/startup/startup_links.h"
#include "shell/startup/update_popup_ui.h"

namespace screens {
using core::GameAnalyticsHandler;
using core::LiveOptions;
using engine::Action;
using platform::Severity;

namespace {

core::NewFolder& Client() { return *core::NewFolder::Instance; }
core::UserClass& Account() { return Client().CurrentUser; }

/// Nothing for an explicit null; a missing key gives a record of defaults.
std::optional<core::TimeDataResponse> ReadTimeData() {
  const core::ConfigClass& config = Client().RemoteConfig;
  if (config.GetKeyString("time_data").empty()) return core::TimeDataResponse{};
  return config.TryGetKey<core::TimeDataResponse>("time_data");
}

/// A saved record that no longer reads is left for what saves it next.
template <class Record>
std::optional<Record> ReadSaved(const std::string& key) {
  const platform::Preferences& preferences = platform::Prefs();
  // A missing record and an unreadable one both give nothing, but just the second is logged.
  if (!preferences.HasKey(key)) return std::nullopt;
  auto record = engine::json::TryRead<Record>(preferences.GetString(key));
  if (!record) engine::LogWarning("The saved \"{}\" is not readable", key);
  return record;
}

}  // namespace

void UiHandler::Start() {
  Publish(Instance);
  world().Provide<match::OfferPrompt>(*this, this);
  world().display().keep_screen_awake = true;
  const core::Server server = Client().Server;
  if (AlarmServer) {
    // The server's name is shown on all servers but `RemoteServer1`; the label itself may be
    // absent.
    AlarmServer->node().SetActive(server != core::Server::RemoteServer1);
    AlarmServer->SetText(std::string(engine::EnumName(server)));
  }
  // Before the splash opens, so that the saved settings are live by the time it plays a sound.
  core::Use<SettingsLinks>().LoadSettings();
  ChangeMenu(MenuNameEnum::Splash);
}

// `done` runs once, as soon as the first answer is dealt with, and does not wait for a retry box.
// The retries pass no `done`, so a ban found by one of them is handled by `StopIfBanned` here.
void UiHandler::GetInitialConfig(Action done) {
  Client().RemoteConfig.GetInitialConfig(Guard([this, done](const core::HttpResponse<>& answer) {
    // The saved login's road checks the ban in `done`.
    if (!Account().isActive) {
      // Looked at before the answer's success, so a ban is not taken for a failed connection.
      if (!done) StopIfBanned();
      return engine::Call(done);
    }
    if (!answer.Succeeded()) {
      ShowRetry("ConnectionFailed GetInitialConfig", [this] { GetInitialConfig(); });
      return engine::Call(done);
    }
    if (!SetTimeData()) {
      // The empty text keeps `ShowRetry` from sending an analytics error, as the request itself
      // succeeded.
      ShowRetry("", [this] { GetInitialConfig(); });
      return engine::Call(done);
    }
    model::Meta().LoadRemoteConfig();
    LiveOptions& options = *LiveOptions::Instance;
    options.UIData = Client().RemoteConfig.GetKey<core::UIDataClass>("UIData");
    options.AdsOption = Client().RemoteConfig.GetKey<core::AdsOptionClass>("AdsOption");
    // A speed that would stop or reverse the game is taken for the normal one.
    if (!(options.UIData.timeScale > 0)) options.UIData.timeScale = 1;
    options.TimeScale = options.UIData.timeScale;
    // The splash counts its stay in real time, so this speed does not shorten or lengthen it.
    world().SetTimeScale(options.TimeScale);
    // When the version is not accepted, the profile is not fetched and the launch does not go on
    // to the home menu, though `done` still runs.
    if (PopupHandler::Instance->UpdatePopup->IsVersionOk()) GetProfile();
    engine::Call(done);
  }));
}

// False when the config holds an explicit null for the time; a missing key starts the clock from
// the defaults.
bool UiHandler::SetTimeData() {
  const std::optional<core::TimeDataResponse> record = ReadTimeData();
  if (!record) return false;
  core::UnixTimeCtrl::ins->init(*record);
  return true;
}

void UiHandler::GetProfile() {
  model::ProfileHandler::Instance->GetProfile(Guard([this](const auto& answer) {
    // The ban comes first here too: the retry box below would only bring a banned player back to
    // the same answer.
    if (StopIfBanned()) return;
    if (!answer.Succeeded()) return ShowRetry("ConnectionFailed GetProfile", [this] { GetProfile(); });
    EarlyLaunch();
    ChangeMenu(MenuNameEnum::Home);
  }));
}

void UiHandler::EarlyLaunch() {
  // A first launch, or a record that does not read, starts from defaults.
  OfferMetaData = ReadSaved<model::OfferMetaDataClass>("OfferMetaData").value_or(model::OfferMetaDataClass{});
  StoreLinks& store = core::Use<StoreLinks>();
  // The store is set up before its items are asked for as the catalogue's packs further down.
  store.Init();
  core::Use<HomeLinks>().InitHeader(true);
  match::MatchHandler::Instance->init();
  core::MusicMenuHandler::Instance->init();
  model::ProfileClass& profile = model::UserProfile();
  model::GameItemDataControl& items = model::Meta().GameItemDataControl;
  profile.gameItem.AddRangeToInventory(items.GetFreeGameItems());
  profile.gameItem.AddDefaultsToInventory(profile.team);
  items.SetPackList(store.ShopItems());
  core::Use<HomeLinks>().InitRatingCounters();
  // Cleared before the splash closes, since the chain after it opens the offer's detail if the
  // collection is not empty.
  profile.offer.ClearExpiredOffer();
  EventLinks& events = core::Use<EventLinks>();
  events.InitQuests();
  events.InitLiveOps();
  events.InitStories();
  // If the splash has already stood its time, this starts the chain of banners and prompts at
  // once, so the store, header, quests and live operations have to be ready above. Otherwise it
  // returns and closes later.
  SplashMenu->Deactive();
  try {
    // A failure here is reported and goes no further, so that the launch still reaches the home
    // menu.
    profile.CheckNeedUpdateMMR();
  } catch (const std::exception& failure) {
    GameAnalyticsHandler::SendFailure(failure.what(), "UiHandler::EarlyLaunch");
  }
  if (!profile.activeTest.empty()) GameAnalyticsHandler::SetDemensionTestName(profile.activeTest);
  GameAnalyticsHandler::SetDemensionBuyer(profile.purchase.IsBuyer());
}

// The retry box; the analytics error goes out when it is answered.
void UiHandler::ShowRetry(const std::string& failure, Action retry) {
  // The box cannot be closed, so a retry is the one way on, and the callback does not look at
  // which answer came.
  ShowMessage({.description = "ConnectionFailed",
               .ok = "Retry",
               .closable = false,
               .callback = Guard([failure, retry](bool) {
                 if (!failure.empty()) GameAnalyticsHandler::SendError(Severity::Critical, failure);
                 engine::Call(retry);
               })});
}

// An account the server has found inactive would never get past a retry.
bool UiHandler::StopIfBanned() {
  if (Account().isActive) return false;
  // Both panels are hidden, so that neither the spinner nor the login buttons stay behind the
  // notice.
  if (SplashMenu) {
    SplashMenu->LoadingPanel->SetActive(false);
    SplashMenu->LoginPanel->SetActive(false);
  }
  BanUser(Account().username);
  return true;
}

void UiHandler::BanUser(const std::string& username) {
  // The link is made now and captured by value, so the answer does not depend on the account as it
  // is by then.
  const std::string link = SupportMailLink(model::Meta().SupportMail, username);
  ShowMessage({.description = "YouAreBanned", .ok = "Support", .callback = Guard([link](bool support) {
                                                                 // Closing the notice without choosing support opens
                                                                 // no mail.
                                                                 if (!support) return;
                                                                 platform::CurrentDevice().urls->Open(link);
                                                                 core::PlaySound(core::SoundEffects::Button);
                                                               })});
}

}  // namespace screens
