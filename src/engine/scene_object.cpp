/*
 * Implements the tree of objects: ownership, the waking of components, and transforms. Nothing
 * wakes while an object or one above it is being built; when the outermost builder finishes, the
 * whole subtree is refreshed. Active flags are pushed down the tree when they change, whereas
 * world matrices are only marked stale and worked out when asked for. Component callbacks may
 * change the tree, so walks that call them go over collected references instead of the live lists.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/player.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace shelfwise {

// The new object enters itself in its parent's list, and from then on the parent deletes it.
// Copying the parent's hierarchy flag is enough, because `activeSelf` starts true.
SceneObject::SceneObject(std::string name, SceneObject* parent) : name(std::move(name)), parent(parent) {
  ++detail::World::Get().objectCount;
  if (!parent) return;
  layer = parent->layer;
  activeInHierarchy = parent->activeInHierarchy;
  parent->children.push_back(this);
}

// Each deleted child erases itself from `children` in its own destructor, which is what ends the
// loop over them. Children go before this object's own components, the last first.
SceneObject::~SceneObject() {
  Expire();
  while (!children.empty()) delete children.back();
  while (!components.empty()) {
    const auto last = std::move(components.back());  // Out of the list before its destructor runs.
    components.pop_back();
  }
  if (parent) std::erase(parent->children, this);
  --detail::World::Get().objectCount;
}

Scene& SceneObject::GetScene() const { return parent ? parent->GetScene() : *scene; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) == active) return;
  const bool wasActive = activeInHierarchy;
  UpdateActiveFlags();
  // Switching an object on under an inactive parent changes only its own flag, so there is nothing
  // to refresh. The flags of the whole subtree are settled before the first callback runs.
  if (wasActive != activeInHierarchy) RefreshComponents();
}

void SceneObject::UpdateActiveFlags() {
  activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
  for (SceneObject* child : children) child->UpdateActiveFlags();
}

void SceneObject::Collect(std::vector<Ref<Component>>& out) const {
  for (const auto& component : components) out.emplace_back(component.get());
  for (const SceneObject* child : children) child->Collect(out);
}

void SceneObject::RefreshComponents() {
  // FinishBuilding refreshes the same components once the builder is done.
  if (IsBeingBuilt()) return;
  std::vector<Ref<Component>> all;  // A copy, because their callbacks may change the tree.
  Collect(all);
  for (const auto& component : all) {
    if (component) component->Refresh();
  }
}

void SceneObject::WakeChildren() {
  for (const auto& child : std::vector<Ref<SceneObject>>(children.begin(), children.end())) {
    if (child) child->RefreshComponents();
  }
}

void SceneObject::Destroy() {
  if (!std::exchange(destroying, true)) detail::World::Get().QueueDestroy(*this);
}

void SceneObject::KeepAcrossScenes() {
  SceneObject& root = Scenes::Persistent().Root();
  // An object deeper in the persistent scene is moved too, up to directly below its root.
  if (parent != &root) SetParent(&root);
}

bool SceneObject::IsBeingBuilt() const { return building || (parent && parent->IsBeingBuilt()); }

void SceneObject::Attach(std::unique_ptr<Component> component, bool ticks) {
  Component& added = *components.emplace_back(std::move(component));
  // The component is already in the list and knows its object before its first callback, so it can
  // find itself and its neighbours from there. `added` refers to the component, not to its place
  // in the list, and so survives a callback that adds more.
  added.object = this;
  added.ticks = ticks;
  added.OnAdded();
  added.Refresh();
}

SceneObject& SceneObject::AddChild(std::string childName) { return *new SceneObject(std::move(childName), this); }

SceneObject& SceneObject::BuildChild(std::string childName, const std::function<void(SceneObject&)>& build) {
  SceneObject& child = AddChild(std::move(childName));
  child.building = true;
  try {
    build(child);
  } catch (...) {
    child.Destroy();  // Half wired, so it never wakes.
    throw;
  }
  child.FinishBuilding();
  return child;
}

void SceneObject::FinishBuilding() {
  // Only the outermost builder validates, so each component is checked once, when everything is
  // wired and before the refresh below can wake it.
  if (Player::IsDevelopmentBuild() && !(parent && parent->IsBeingBuilt())) {
    std::vector<Ref<Component>> all;
    Collect(all);
    for (const auto& component : all) Guarded([&] { component->OnValidate(); });
  }
  // Must be cleared before the refresh, which does nothing during a build. Inside an outer builder
  // it still does nothing, and the outer one wakes this subtree later.
  building = false;
  RefreshComponents();
}

// Depth first: a match below the first child wins over the second child itself.
SceneObject* SceneObject::Find(std::string_view descendantName) const {
  for (SceneObject* child : children) {
    if (child->name == descendantName) return child;
    if (SceneObject* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  if (!newParent) newParent = &GetScene().Root();
  if (newParent == parent) return;
  // A scene's root has to stay a root, and moving an object below itself would close a loop that
  // the recursive walks never leave.
  if (!parent || newParent->IsChildOf(*this)) {
    Log::Error("'{}' cannot become a child of '{}'", name, newParent->name);
    return;
  }

  // Read while the old parent is still in place, because all three are derived from it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  std::erase(parent->children, this);
  parent = newParent;
  parent->children.push_back(this);
  InvalidateMatrix();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent->WorldScale();
    // With a world scale of 2 under a parent scaled by 4, the local scale becomes 0.5. A parent
    // flattened on some axis would mean dividing by zero, so the local scale is then kept.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }

  // Flags come first, so that the callbacks below see the new state. Awake components hear of the
  // move before the refresh acts on any change of activity.
  UpdateActiveFlags();
  AnnounceHierarchyChange();
  RefreshComponents();
}

void SceneObject::AnnounceHierarchyChange() {
  std::vector<Ref<Component>> all;
  Collect(all);
  for (const auto& component : all) {
    if (component && component->awake) Guarded([&] { component->OnHierarchyChanged(); });
  }
}

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // The limit is taken after the removal: among three siblings two are left, so an index of 5
  // becomes 2, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  AnnounceHierarchyChange();
}

bool SceneObject::IsChildOf(const SceneObject& other) const {
  return this == &other || (parent && parent->IsChildOf(other));
}

void SceneObject::InvalidateMatrix() {
  if (std::exchange(matrixStale, true)) return;  // All below a stale object are stale already.
  for (SceneObject* child : children) child->InvalidateMatrix();
}

const Mat4& SceneObject::WorldMatrix() const {
  if (!matrixStale) return worldMatrix;
  Mat4 local = glm::mat4_cast(localRotation);
  // Scaling the columns of the rotation gives rotation times scale, so a point is scaled first,
  // then turned, then moved.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vec4(localPosition, 1);
  // Asking the parent also brings everything above up to date. No fresh object is thus left below
  // a stale one, which is what lets InvalidateMatrix stop early.
  worldMatrix = parent ? parent->WorldMatrix() * local : local;
  matrixStale = false;
  return worldMatrix;
}

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) InvalidateMatrix();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (std::exchange(localRotation, value) != value) InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) InvalidateMatrix();
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }
Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetRotation(Quat value) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(WorldMatrix());
  // Rejects a determinant that is zero, subnormal, infinite or NaN, for which the inverse would be
  // useless. Otherwise, for an unrotated object at x = 10 with scale 2, the world point x = 14
  // gives the local x = 2.
  if (!std::isnormal(glm::determinant(axes))) return Vec3(0);
  return glm::inverse(axes) * (worldPoint - Position());
}

}  // namespace shelfwise
