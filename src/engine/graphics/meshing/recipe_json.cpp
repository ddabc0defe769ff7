/*
 * Builds a mesh from a JSON recipe. `ReadGroup` walks a list of parts; `AddPart` reads the one
 * shape of each part, places its copies and hands them to a `MeshRecipe`. A shape may itself be a
 * list of parts, so the readers call one another recursively. Bad input is reported by throwing,
 * and each level puts the number of the part in front of the message.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/graphics/mesh_recipe.h"
#include "engine/graphics/meshing/outline.h"
#include "engine/graphics/meshing/require.h"

namespace shelfwise {
namespace {

using Json = nlohmann::ordered_json;
using meshing::Require;

constexpr int kMostCount = 64;
constexpr float kDefaultGloss = 0.6F;
// Members that `ReadShape` passes over because other readers pick them up. An option missing from
// this list is refused as an unknown member.
constexpr std::array<std::string_view, 19> kOptions{"name",   "color", "gloss",  "at",      "rotate", "scale", "mirror",
                                                    "around", "axis",  "sides",  "stripes", "ribs",   "blend", "crease",
                                                    "steps",  "arc",   "radius", "depth",   "bevel"};

int ReadCount(const Json& part, const char* key, int otherwise) {
  // Read as a double so that the range is checked before the cast, which a huge number would
  // overflow. A fraction is cut off: 2.9 counts as 2, while 0.5 and 64.5 are refused.
  const double count = part.value(key, static_cast<double>(otherwise));
  Require(count >= 1 && count <= kMostCount, "a count is out of range");
  return static_cast<int>(count);
}

Color ReadColor(const Json& json) {
  const auto color = Color::Parse(json.get<std::string>());
  Require(color.has_value(), "a colour is not #rrggbb");
  return *color;
}

/// The colour that may follow the `numbers` of a point.
std::optional<Color> ReadBand(const Json& point, std::size_t numbers) {
  // The colour sits right behind the numbers, at index `numbers`: third in a lathe point, fifth in
  // a tube point.
  return point.size() > numbers ? std::optional(ReadColor(point.at(numbers))) : std::nullopt;
}

Vec2 ReadVec2(const Json& json) { return {json.at(0).get<float>(), json.at(1).get<float>()}; }

/// z may be left out.
Vec3 ReadVec3(const Json& json, float z = 0) { return {ReadVec2(json), json.size() > 2 ? json.at(2).get<float>() : z}; }

std::vector<Vec2> ReadPoints(const Json& list) {
  std::vector<Vec2> points;
  for (const Json& point : list) points.push_back(ReadVec2(point));
  return points;
}

meshing::Outline ReadOutline(const Json& json, const Json& part) {
  // A bare number is a circle, a list of numbers an oval and a list of lists the points
  // themselves. The first element decides, so an empty list throws.
  if (json.is_number()) return shapes::Oval(Vec2(json.get<float>()), ReadCount(part, "sides", 8));
  if (json.is_array() && json.at(0).is_number()) return shapes::Oval(ReadVec2(json), ReadCount(part, "sides", 8));
  if (json.is_array()) return ReadPoints(json);
  // Calls itself, so roundings can be nested: four points become 8, then 16. `part` goes along
  // because "sides" stands there and not in the outline.
  if (json.contains("rounded")) return meshing::Rounded(ReadOutline(json.at("rounded"), part));
  if (json.contains("symmetric")) return meshing::Symmetric(ReadPoints(json.at("symmetric")));
  if (json.contains("line")) return meshing::Stroke(ReadPoints(json.at("line")), json.at("width").get<float>());
  Require(json.contains("star"), "an outline is of no known kind");
  const Vec2 radii = ReadVec2(json.at("radii"));
  // The number of tips is the value of "star" itself.
  return shapes::Star(ReadCount(json, "star", 0), radii.x, radii.y);
}

shapes::Round ReadRound(const Json& part, int sides) {
  shapes::Round round{.sides = ReadCount(part, "sides", sides),
                      .crease = part.value("crease", shapes::kDefaultCrease),
                      .ribs = part.value("ribs", 0.0F),
                      .blend = part.value("blend", false)};
  // Each stripe is a colour of its own; without the member the list stays empty.
  for (const Json& color : part.value("stripes", Json::array())) round.stripes.push_back(ReadColor(color));
  return round;
}

Mesh ReadLathe(const Json& points, const Json& part) {
  std::vector<shapes::ProfilePoint> profile;
  for (const Json& point : points) {
    const Vec2 place = ReadVec2(point);
    profile.push_back({place.x, place.y, ReadBand(point, 2)});
  }
  return shapes::Lathe(profile, ReadRound(part, 14));
}

Mesh ReadSphere(const Json& radius, const Json& part) {
  return shapes::Sphere(radius.get<float>(), ReadRound(part, 12));
}

Mesh ReadTorus(const Json& json, const Json& part) {
  const Vec2 radii = ReadVec2(json);
  return shapes::Torus(radii.x, radii.y, part.value("arc", 360.0F), ReadCount(part, "steps", 12), ReadRound(part, 6));
}

Mesh ReadTube(const Json& points, const Json& part) {
  std::vector<shapes::PathPoint> path;
  // The part's radius holds until a point gives a fourth number, which then holds for the points
  // after it. With 0.5 on the part and 1 on the third point, the first two get 0.5 and the rest 1.
  float radius = part.value("radius", 0.0F);
  for (const Json& point : points) {
    if (point.size() > 3) radius = point.at(3).get<float>();
    // A coloured point must state its radius too, since the colour is looked for behind four
    // numbers.
    path.push_back({ReadVec3(point), radius, ReadBand(point, 4)});
  }
  return shapes::Tube(path, ReadRound(part, 6));
}

Mesh ReadBox(const Json& size, const Json& part) {
  return shapes::RoundedBox(ReadVec3(size), part.value("radius", 0.0F), ReadCount(part, "steps", 1));
}

Mesh ReadExtrusion(const Json& outline, const Json& part) {
  // Depth has no default, so an extrusion without one throws.
  return shapes::Extrusion(ReadOutline(outline, part), part.at("depth").get<float>(), part.value("bevel", 0.0F),
                           part.value("crease", shapes::kDefaultCrease));
}

Mesh ReadSheet(const Json& outline, const Json& part) { return shapes::Sheet(ReadOutline(outline, part)); }

// Declared ahead because the table below needs it, while its body reaches that table again through
// `AddPart` and `ReadShape`.
Mesh ReadGroup(const Json& parts, const Json& group);

// Links a member's name to its reader. The reader gets the member's value as `measures` and the
// whole object as `part`, for the options beside it.
struct ShapeKind {
  std::string_view key;
  Mesh (*read)(const Json& measures, const Json& part);
};

// "print" is read just like "sheet"; the difference is made in `AddPart`, which calls `Print`
// instead of `Add`.
constexpr std::array<ShapeKind, 9> kShapeKinds{{{"lathe", ReadLathe},
                                                {"sphere", ReadSphere},
                                                {"torus", ReadTorus},
                                                {"tube", ReadTube},
                                                {"box", ReadBox},
                                                {"extrude", ReadExtrusion},
                                                {"sheet", ReadSheet},
                                                {"print", ReadSheet},
                                                {"parts", ReadGroup}}};

Mesh ReadShape(const Json& part) {
  Require(part.is_object(), "not an object");
  std::optional<Mesh> shape;
  for (const auto& member : part.items()) {
    if (std::ranges::find(kOptions, member.key()) != kOptions.end()) continue;
    const auto* kind = std::ranges::find(kShapeKinds, member.key(), &ShapeKind::key);
    // Refusing unknown names makes a misspelt option an error instead of a silent default.
    if (kind == kShapeKinds.end()) throw std::invalid_argument(fmt::format("unknown member \"{}\"", member.key()));
    Require(!shape, "more than one shape");
    shape = kind->read(member.value(), part);
  }
  Require(shape.has_value(), "no shape");
  return *shape;
}

/// One for each place that "at" lists.
std::vector<MeshPart> ReadPlacements(const Json& part) {
  MeshPart placement;
  if (part.contains("color")) placement.color = ReadColor(part.at("color"));
  // A group without a gloss of its own leaves the placement's gloss unset, where any other part
  // gets the default.
  if (part.contains("gloss") || !part.contains("parts")) placement.gloss = part.value("gloss", kDefaultGloss);
  if (const auto rotate = part.find("rotate"); rotate != part.end()) {
    // A single number turns the part about z, in the plane of the screen.
    placement.rotate = rotate->is_number() ? Vec3(0, 0, rotate->get<float>()) : ReadVec3(*rotate);
  }
  if (const auto scale = part.find("scale"); scale != part.end()) {
    // A single number scales all three axes, while a list of two leaves the depth at 1.
    placement.scale = scale->is_number() ? Vec3(scale->get<float>()) : ReadVec3(*scale, 1);
  }
  const Json at = part.value("at", Json::array({0, 0}));
  std::vector<MeshPart> placements;
  // Tells one place from a list of places by its first element, and wraps a single place so that
  // the loop serves both. [1, 2] gives one copy, [[1, 2], [3, 4]] gives two.
  for (const Json& place : at.at(0).is_array() ? at : Json::array({at})) {
    placement.at = ReadVec3(place);
    placements.push_back(placement);
  }
  return placements;
}

void AddPart(MeshRecipe& recipe, const Json& part) {
  // Read once and shared by all the placements.
  const Mesh shape = ReadShape(part);
  const Vec3 axis = part.contains("axis") ? ReadVec3(part.at("axis")) : Vec3(0, 1, 0);
  for (const MeshPart& placement : ReadPlacements(part)) {
    const Mesh placed = MeshRecipe().AddAround(shape, placement, ReadCount(part, "around", 1), axis).Build();
    const auto add = [&](const Mesh& copy) { part.contains("print") ? recipe.Print(copy) : recipe.Add(copy); };
    add(placed);
    // Mirrors the placed copies, not the shape, so a part at x 2 gets its twin at x -2.
    if (part.value("mirror", false)) add(MeshRecipe().Add(placed, {.scale = {-1, 1, 1}}).Build());
  }
}

Mesh ReadGroup(const Json& parts, const Json& /*group*/) {
  Require(parts.is_array() && !parts.empty(), "no parts");
  MeshRecipe recipe;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    try {
      AddPart(recipe, parts[i]);
    } catch (const std::exception& error) {
      // Counts from 1 and nests with the groups, as in "part 2: part 1: no shape". Errors of the
      // JSON library are caught here as well.
      throw std::invalid_argument(fmt::format("part {}: {}", i + 1, error.what()));
    }
  }
  return recipe.Build();
}

/// As large as fits the width and height of `room`, flattened to its depth if need be, standing on the origin.
Mesh Fitted(const Mesh& mesh, Vec3 room) {
  Require(room.x > 0 && room.y > 0 && room.z > 0, "\"fit\" needs a width, a height and a depth");
  const Vec3 size = mesh.Size();
  Require(size.x > 0 && size.y > 0 && size.z > 0, "a flat mesh cannot be fitted");
  Vec3 scale(std::min(room.x / size.x, room.y / size.y));
  // Depth can only be reduced against the common scale. A mesh of 2 x 4 x 1 in a room of 4 x 4 x
  // 0.5 gets a scale of 1 for width and height and 0.5 for depth.
  scale.z = std::min(scale.z, room.z / size.z);
  const Vec3 foot(mesh.Center().x, mesh.boundsMin.y, mesh.Center().z);
  // The foot is the middle of the underside, multiplied by the scale because it is the scaled mesh
  // that moves.
  return MeshRecipe().Add(mesh, {.at = -foot * scale, .scale = scale}).Build();
}

}  // namespace

Mesh Mesh::FromJson(const Json& recipe, std::string_view name) {
  try {
    const Mesh mesh = ReadGroup(recipe.at("parts"), recipe);
    // Fits the finished mesh as a whole. A "fit" of two numbers has a depth of 0 and is refused.
    return recipe.contains("fit") ? Fitted(mesh, ReadVec3(recipe.at("fit"))) : mesh;
  } catch (const std::exception& error) {
    throw std::invalid_argument(fmt::format("Mesh recipe {}: {}", name, error.what()));
  }
}

}  // namespace shelfwise
