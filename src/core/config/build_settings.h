/// What differs from build to build, read from resources/settings.json; docs/settings.md explains each.
#pragma once

#include <map>

#include "core/services/ads_type.h"
#include "engine/json/record.h"

namespace core {

enum class Server { LocalServerWindows, RemoteServer1, RemoteServerTest, FileServer };
BOOST_DESCRIBE_ENUM(Server, LocalServerWindows, RemoteServer1, RemoteServerTest, FileServer)

enum class ApkType { Bazar, Myket };
BOOST_DESCRIBE_ENUM(ApkType, Bazar, Myket)

struct AdsSettings {
  std::string AppId;
  std::map<AdsType, std::string> Placements;
};
BOOST_DESCRIBE_STRUCT(AdsSettings, (), (AppId, Placements))

/// The application identifier is appended to each of the three links.
struct StoreSettings {
  std::string PublicKey;
  std::string Package;
  std::string WebPagePrefix;
  std::string CommentLink;
  std::string DeveloperLink;
};
BOOST_DESCRIBE_STRUCT(StoreSettings, (), (PublicKey, Package, WebPagePrefix, CommentLink, DeveloperLink))

struct BuildSettings {
  core::Server Server = core::Server::LocalServerWindows;
  std::string WindowsLocalServerAddress;
  std::string RemoteServerAddress;
  std::string RemoteServerTestAddress;
  std::string FileBaseServerTxt = "offline_answers.json";
  std::string AssetAddress;

  ApkType ApkName = ApkType::Bazar;
  std::string ApplicationId;
  /// "DEBUG" and "TEST" in the file; those spellings would collide with macros in the line below.
  bool Debug = false;
  bool Test = false;
  bool NotificationTest = false;
  bool Development = false;

  AdsSettings Ads;
  StoreSettings Store;
  std::string SupportMail;
  std::string DiscordUrl;
  std::string InstagramUrl;
  std::string TelegramUrl;
  std::string RubikaUrl;

  /// Both throw std::runtime_error, with one line that says what is wrong.
  static BuildSettings Load(const std::string& path);
  static BuildSettings Parse(std::string_view text);

  /// The address that `Server` chooses; empty for `FileServer`.
  std::string ServerAddress() const;
  /// The production backend is chosen but has no address: the game starts its own.
  bool NeedsStandIn() const { return Server == core::Server::RemoteServer1 && RemoteServerAddress.empty(); }
  /// Overrides the file's choice; throws unless `address` is an http or https address.
  void UseServer(std::string address);
};
BOOST_DESCRIBE_STRUCT(BuildSettings, (),
                      (Server, WindowsLocalServerAddress, RemoteServerAddress, RemoteServerTestAddress,
                       FileBaseServerTxt, AssetAddress, ApkName, ApplicationId, Debug, Test, NotificationTest,
                       Development, Ads, Store, SupportMail, DiscordUrl, InstagramUrl, TelegramUrl,
                       RubikaUrl))

/// The settings that were provided to the current world; throws when there are none.
const BuildSettings& Settings();

}  // namespace core
