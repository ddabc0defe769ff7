/// Puts the tutorials into the gameplay and home scenes.
#pragma once

namespace shelfwise {

class GameSortManager;
class SceneObject;
struct PowerupParts;

/// After the counters and the powerups, at which the steps point.
void AddStageTutorials(SceneObject& root, GameSortManager& board, const PowerupParts& powerups);
void AddHomeTutorial(SceneObject& root, SceneObject& questButton);

}  // namespace shelfwise
