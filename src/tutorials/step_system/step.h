/// A tutorial step that code creates, starts and kills by its id. See `TutorialStepSystem`.
#pragma once

#include <string>

#include "engine/ref.h"

namespace shelfwise {

class Step : public Owner {
 public:
  const std::string& Id() const { return id; }
  void SetId(std::string value) { id = std::move(value); }
  /// A killed step waits in the registry to be used again.
  bool IsKill() const { return isKill; }
  bool IsInit() const { return isInit; }

  virtual void InitStep() = 0;
  /// From the beginning. False for a step that is killed or was never registered.
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  /// Goes on after `Pause`.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  /// False when it was killed already.
  virtual bool Kill() = 0;

 protected:
  std::string id;
  bool isKill = false;
  bool isInit = false;
};

}  // namespace shelfwise
