/// A node of a scene: a name, a transform, components and children.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace shelfwise {

class Scene;

/// Owned by its parent, and destroyed only at the end of a frame or with its scene.
class SceneObject final : public Owner {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// From 0 to 31, for screen queries; a child starts on its parent's layer.
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  Scene& GetScene() const;

  // Life cycle.

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  /// Destroys this and all below it at the end of the frame.
  void Destroy();
  bool IsDestroying() const { return destroying; }
  /// Moves this to the scene that is never unloaded.
  void KeepAcrossScenes();
  /// True inside the builder of its scene or template, where nothing wakes.
  bool IsBeingBuilt() const;
  /// Wakes all below this now, for an `Awake` that needs it before their turn comes.
  void WakeChildren();

  // Components.

  /// Inside a builder the component wakes when the builder is done; on a live object it wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::Ticks<T>());
    return added;
  }

  /// The first component that is a `T` (which may be an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
  }
  /// On this or the nearest object above that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// On this or below it, in tree order, inactive objects included.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all = GetAll<T>();
    for (const SceneObject* child : children) {
      for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // The tree.

  /// Null for a scene's root.
  SceneObject* Parent() const { return parent; }
  std::span<SceneObject* const> Children() const { return children; }
  /// A new, empty last child.
  SceneObject& AddChild(std::string childName = {});
  /// A new last child that `build` fills and wires whole before any of it wakes.
  SceneObject& BuildChild(std::string childName, const std::function<void(SceneObject&)>& build);
  /// The first object of that name below this one, in tree order, or null.
  SceneObject* Find(std::string_view descendantName) const;
  /// Makes this the last child of `newParent`, or of its scene's root when that is null.
  void SetParent(SceneObject* newParent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// True for `other` itself too.
  bool IsChildOf(const SceneObject& other) const;

  // The transform.

  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat value);
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// The origin when the object is scaled to nothing.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Scene;
  friend class detail::World;

  SceneObject(std::string name, SceneObject* parent);
  void Attach(std::unique_ptr<Component> component, bool ticks);
  void FinishBuilding();
  void UpdateActiveFlags();
  void RefreshComponents();
  void AnnounceHierarchyChange();
  void InvalidateMatrix();
  /// The components of this and all below it, in tree order.
  void Collect(std::vector<Ref<Component>>& out) const;

  std::string name;
  SceneObject* parent;
  Scene* scene = nullptr;  ///< Set on roots only.
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable bool matrixStale = true;
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool building = false;
  bool destroying = false;
};

}  // namespace shelfwise
