/// How the advertising layers are put into a run.
#pragma once

namespace shelfwise {

class SceneObject;

/// The managers' and adapters' templates.
void RegisterAdTemplates();
/// Subscribes the revenue and error tracking. Call once, when the app loads.
void StartAdTracking();
/// The start-up scene's advertising objects: the placement settings, the game's hooks and the resume advertisement.
void AddAdObjects(SceneObject& parent);

}  // namespace shelfwise
