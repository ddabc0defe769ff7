/// The recipes of shelves, goods, doors and conveyors.
#pragma once

namespace shelfwise {

class ConveyorShelf;
class MatchableItemBase;
class MatchableRenderer;
class SceneObject;
class Shelf;
struct Mesh;

/// The templates "Shelf", "ShelfSingle" and "MatchItemBase".
void RegisterBoardTemplates();
void BuildShelf(SceneObject& object);
void BuildShelfSingle(SceneObject& object);
void BuildMatchItem(SceneObject& object);

void BuildDoor(SceneObject& object);
void BuildConveyor(SceneObject& object);
/// A new child of `parent` that shows one good.
MatchableRenderer& BuildGoodsModel(SceneObject& parent, const Mesh& mesh);

/// For a template with a variant of the component: adds the rest of a three-slot shelf, or of a good, to its object.
void EquipShelf(Shelf& shelf);
void EquipMatchItem(MatchableItemBase& item);

}  // namespace shelfwise
