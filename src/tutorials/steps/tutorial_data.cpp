/*
 * Reads the id that completions are counted under; an empty one is logged but still returned.
 */
#include "tutorials/steps/tutorial_data.h"

#include "engine/log.h"

namespace shelfwise {

const std::string& TutorialData::Id() const {
  if (id.empty()) Log::Error("Tutorial data's ID is required");
  return id;
}

}  // namespace shelfwise
