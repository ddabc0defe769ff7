/// The rule that a service's first component stays for the run and later copies go.
#pragma once

#include "engine/scene_object.h"

namespace shelfwise {

/// Makes `candidate` the `instance` and keeps it across scenes. False, with the candidate's object destroyed, when
/// another one already is.
template <class T>
bool ClaimSoleInstance(Ref<T>& instance, T& candidate) {
  if (instance && instance != &candidate) {
    candidate.Object().Destroy();
    return false;
  }
  instance = candidate;
  candidate.Object().KeepAcrossScenes();
  return true;
}

}  // namespace shelfwise
