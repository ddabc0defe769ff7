/*
 * Puts the game together in one constructor, in a fixed order: host services, templates, scenes,
 * app services, advertising, and last the first scene. Each step may rely on the ones before it,
 * so a new step belongs after whatever it uses. The `live` option chooses between real and silent
 * sound and is passed on to the local services.
 */
#include "app/game.h"

#include "ads/facade/ad_cover.h"
#include "ads/facade/ad_services.h"
#include "app/catalogue.h"
#include "engine/scene.h"
#include "engine/service.h"
#include "host/audio/sdl_audio_output.h"
#include "host/audio/silent_audio_output.h"
#include "host/headless_device.h"
#include "host/local/local_services.h"
#include "host/pictures/sdl_svg_rasterizer.h"
#include "host/storage/shipped_assets.h"
#include "host/storage/sqlite_preferences.h"
#include "host/text/freetype_typeface.h"
#include "services/app_services.h"

namespace shelfwise {
namespace {

// Takes a copy, so the caller's options keep their own list. The shipped folder goes last and is
// therefore searched last.
PlayerSettings WithShippedAssets(PlayerSettings settings) {
  settings.assetFolders.push_back(ShippedAssets());
  return settings;
}

void ProvideHost(const GameOptions& options) {
  const auto preferencesFile = options.player.dataFolder / SqlitePreferences::kFileName;
  Provide<PreferenceBackend>(std::make_shared<SqlitePreferences>(preferencesFile));
  Provide<Device>(std::make_shared<HeadlessDevice>());
  Provide<Typeface>(std::make_shared<FreeTypeTypeface>());
  Provide<SvgRasterizer>(std::make_shared<SdlSvgRasterizer>());
  Provide<AudioOutput>(options.live ? OpenAudioOutput() : std::make_unique<SilentAudioOutput>());
  ProvideLocalServices(options.live);
}

}  // namespace

// `dataFolder` is declared before `player`, so it is built first: a folder that cannot be used
// raises before the preferences file inside it is opened.
Game::Game(GameOptions options) : dataFolder(options.player.dataFolder), player(WithShippedAssets(options.player)) {
  ProvideHost(options);
  RegisterTemplates();
  RegisterScenes();
  StartAppServices();
  StartAdTracking();
  AdCover::HoldPlayClock();
  if (!options.firstScene.empty()) Scenes::Load(options.firstScene);
}

}  // namespace shelfwise
