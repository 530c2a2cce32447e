/*
 * Turns the JSON text of the settings into a checked record and answers which backend address is
 * in force. Load reads the file and passes its text to Parse, which refuses unknown members, a
 * malformed address and an absent ad placement. UseServer can replace the choice afterwards.
 */
#include "core/config/build_settings.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"

namespace core {
namespace {

void CheckAddress(const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://")) return;
  throw std::runtime_error(
      fmt::format("the server address \"{}\" must begin with http:// or https://", address));
}

}  // namespace

BuildSettings BuildSettings::Load(const std::string& path) {
  const std::string text = engine::ReadFile(path);
  try {
    return Parse(text);
  } catch (const std::runtime_error& fault) {
    // Parse sees only text, so the path is put in front of its message here.
    throw std::runtime_error(fmt::format("{}: {}", path, fault.what()));
  }
}

BuildSettings BuildSettings::Parse(std::string_view text) {
  auto settings = engine::json::Read<BuildSettings>(text, {.refuse_unknown = true});
  // An empty address is accepted for FileServer and RemoteServer1 alone; under the other two
  // choices it fails this check.
  if (settings.Server != Server::FileServer && !settings.NeedsStandIn())
    CheckAddress(settings.ServerAddress());
  // Walks the enum, not the map, so a new AdsType member makes each settings file without it fail
  // to load.
  for (const auto& offer : engine::kEnumMembers<AdsType>) {
    if (settings.Ads.Placements.contains(offer.value)) continue;
    throw std::runtime_error(fmt::format("Ads: Placements: {} is missing", offer.name));
  }
  return settings;
}

std::string BuildSettings::ServerAddress() const {
  switch (Server) {
    case Server::LocalServerWindows: return WindowsLocalServerAddress;
    case Server::RemoteServer1: return RemoteServerAddress;
    case Server::RemoteServerTest: return RemoteServerTestAddress;
    case Server::FileServer: break;
  }
  return "";
}

void BuildSettings::UseServer(std::string address) {
  while (address.ends_with('/')) address.pop_back();
  CheckAddress(address);
  Server = Server::RemoteServer1;
  RemoteServerAddress = std::move(address);
}

const BuildSettings& Settings() {
  const auto* settings = engine::World::Current().Service<BuildSettings>();
  if (!settings) throw std::logic_error("The world has no build settings");
  return *settings;
}

}  // namespace core
