/*
 * Builds one "CoreServices" node with a child for each service, and beside it a node of its own
 * for the menu music. The backend client is constructed from the current world's settings while
 * the tree is being built.
 */
#include "core/core_services.h"

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/ads_handler.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/music_menu_handler.h"
#include "core/services/notification_handler.h"
#include "core/services/scenes_manager.h"
#include "core/services/sound_effect_handler.h"
#include "core/services/unix_time_ctrl.h"

namespace core {

void AddCoreServices(engine::Node& scene) {
  engine::Node& services = scene.AddChild("CoreServices");
  services.SetTag(kPublicTag);
  services.AddChild("Options").Add<LiveOptions>();
  services.AddChild("Analytics").Add<GameAnalyticsHandler>();
  // Settings() throws when the world has none. The client copies what it needs, so a later change
  // of server in the settings does not reach it.
  services.AddChild("Backend").Add<NewFolder>(Settings());
  services.AddChild("Clock").Add<UnixTimeCtrl>();
  services.AddChild("Ads").Add<AdsHandler>();
  services.AddChild("Notifications").Add<NotificationHandler>();
  services.AddChild("SoundEffects").Add<SoundEffectHandler>();
  services.AddChild("Scenes").Add<ScenesManager>();
  // Not public: the music is switched off with the menus during a match.
  scene.AddChild("MenuMusic").Add<MusicMenuHandler>();
}

}  // namespace core
