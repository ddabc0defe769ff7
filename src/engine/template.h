/// A recipe for an object with its components and children, made anew at each use.
#pragma once

#include <functional>
#include <string>

#include "engine/scene_object.h"

namespace shelfwise {

class Template {
 public:
  using Builder = std::function<void(SceneObject&)>;

  Template() = default;
  Template(std::string name, Builder builder) : name(std::move(name)), builder(std::move(builder)) {}

  /// Makes the template loadable at a resource path.
  static void Register(const std::string& path, Builder builder);
  static bool IsRegistered(const std::string& path);
  /// Logs an error and answers an empty template when the path has none.
  static Template Load(const std::string& path);

  explicit operator bool() const { return builder != nullptr; }
  const std::string& Name() const { return name; }

  /// Builds one under `parent` (the active scene's root when null), lets `adjust` change it, then wakes it. An empty
  /// template raises `NullReferenceError`.
  SceneObject& Instantiate(SceneObject* parent = nullptr, const Builder& adjust = nullptr) const;

  /// The same, answering the new object's `T`.
  template <class T>
  T& Instantiate(SceneObject* parent = nullptr, const Builder& adjust = nullptr) const {
    if (T* component = Instantiate(parent, adjust).Get<T>()) return *component;
    throw NullReferenceError("The template lacks the component asked for");
  }

 private:
  std::string name;
  Builder builder;
};

}  // namespace shelfwise
