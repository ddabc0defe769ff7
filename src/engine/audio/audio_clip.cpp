#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/resources.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

/// Everyone who holds a path's clip holds the same one, so its samples are made once.
const RunLocal<std::map<std::string, std::weak_ptr<const AudioClip>>> clipsInUse;

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
  const auto* recipe = Resources::LoadIfPresent<SoundRecipe>(path);
  if (!recipe) return nullptr;

  std::weak_ptr<const AudioClip>& inUse = (*clipsInUse)[std::string(path)];
  if (AudioClipPtr clip = inUse.lock()) return clip;
  const std::string name(path.substr(path.rfind('/') + 1));
  auto clip = std::make_shared<const AudioClip>(AudioClip{name, *recipe});
  inUse = clip;
  return clip;
}

}  // namespace shelfwise
