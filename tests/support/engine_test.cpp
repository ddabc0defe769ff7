/*
 * Builds a player for each test and moves it on by hand, a sixtieth of a second per frame, so its
 * frames run only when a test asks for them.
 */
#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/service.h"
#include "host/pictures/sdl_svg_rasterizer.h"
#include "host/storage/shipped_assets.h"
#include "host/text/freetype_typeface.h"

namespace shelfwise {

constexpr double kFramesPerSecond = 60;

void EngineTest::Restart(bool development) {
  // The old run ends before the next is constructed, so two players never exist together.
  player.reset();
  player.emplace(PlayerSettings{.dataFolder = data.Path(),
                                .assetFolders = {assets.Path(), ShippedAssets()},
                                .development = development,
                                .wallClockStart = ParseLocalTime("2026-03-01T09:00:00"),
                                .printFrom = LogType::Warning});
  // What the recorder kept from earlier runs stays until a test clears it.
  log.Listen();
  Provide<Typeface>(std::make_shared<FreeTypeTypeface>());
  Provide<SvgRasterizer>(std::make_shared<SdlSvgRasterizer>());
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) player->Frame(1 / kFramesPerSecond);
}

// Rounded to whole frames: 0.45 seconds makes 27.
void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

}  // namespace shelfwise
