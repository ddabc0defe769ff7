/*
 * Keeps this run's table of templates by resource path and turns a template into an object in the
 * scene.
 */
#include "engine/template.h"

#include <map>

#include "engine/run_local.h"
#include "engine/scene.h"

namespace shelfwise {
namespace {

const RunLocal<std::map<std::string, Template>> registered;

}  // namespace

// The name is what follows the last slash: "ui/Card" gives "Card". Without a slash, `npos + 1`
// wraps to 0 and the whole path is the name.
void Template::Register(const std::string& path, Builder builder) {
  (*registered)[path] = Template(path.substr(path.rfind('/') + 1), std::move(builder));
}

bool Template::IsRegistered(const std::string& path) { return registered->contains(path); }

Template Template::Load(const std::string& path) {
  if (IsRegistered(path)) return registered->at(path);
  Log::Error("There is no template at '{}'", path);
  return {};
}

SceneObject& Template::Instantiate(SceneObject* parent, const Builder& adjust) const {
  if (!builder) throw NullReferenceError("The template to instantiate is missing");
  return (parent ? *parent : Scenes::Active().Root()).BuildChild(name, [&](SceneObject& object) {
    // `adjust` comes second so that it can override what the recipe set.
    builder(object);
    if (adjust) adjust(object);
  });
}

}  // namespace shelfwise
