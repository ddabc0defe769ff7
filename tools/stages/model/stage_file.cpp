/*
 * Turns a stage file's JSON into a Stage, and a Stage back into text. Reading descends from
 * ReadStage through ParseStage to shelves, rows and entries; a missing required member throws,
 * while a missing optional one takes a default. Writing composes the text from small formatters
 * instead of dumping JSON, which gives it control of the line breaks. Both directions spell out
 * the member names separately, so a renamed member has to change in both.
 */
#include "tools/stages/model/stage_file.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace shelfwise::stages {
namespace {

using Json = nlohmann::json;

constexpr int kTimeObjective = 1;
constexpr int kMoveObjective = 2;
constexpr size_t kLineWidth = 118;

GridPoint ParsePoint(const Json& json) { return {json.at(0).get<double>(), json.at(1).get<double>()}; }

// Takes both forms that FormatEntry writes: a bare id, or an object where the entry is colourless.
Entry ParseEntry(const Json& json) {
  if (json.is_string()) return {json.get<std::string>()};
  return {json.at("id").get<std::string>(), json.value("_isColorless", false)};
}

ShelfPlan ParseShelf(const Json& json) {
  // The members read with value() may be absent, and their defaults here must match what
  // FormatShelf leaves out. An absent lock becomes an empty object, whose amount is then 0.
  ShelfPlan shelf{.style = static_cast<ShelfStyle>(json.value("type", 0)),
                  .grid = ParsePoint(json.at("positionGrid")),
                  .lock = json.value("shelfLock", Json::object()).value("lockAmount", 0),
                  .web = json.value("_webAmount", 0),
                  .door = json.value("_door", 0) > 0,
                  .belt = json.value("_conveyorId", 0)};
  for (const Json& row : json.at("rowsData")) {
    auto& entries = shelf.rows.emplace_back();
    for (const Json& entry : row) entries.push_back(ParseEntry(entry));
  }
  return shelf;
}

Stage ParseStage(const Json& json, int number) {
  Stage stage{.number = number};
  for (const Json& objective : json.value("objectives", Json::array())) {
    const int type = objective.value("stageType", 0);
    // The int default makes value() return an int, so 90.5 in a file becomes 90. Objectives of
    // other types are ignored, and the last of a repeated type wins.
    if (type == kTimeObjective) stage.seconds = objective.value("floatValue", 0);
    if (type == kMoveObjective) stage.moveLimit = objective.value("floatValue", 0);
  }
  for (const Json& shelf : json.at("shelfData")) stage.shelves.push_back(ParseShelf(shelf));
  for (const Json& belt : json.value("_conveyorData", Json::array())) {
    stage.belts.push_back(
        {belt.value("_id", 0), ParsePoint(belt.at("_scrollSpeed")), ParsePoint(belt.at("_positionGrid"))});
  }
  for (const Json& map : json.value("_matchableSetMaps", Json::array())) {
    stage.setMaps.push_back(map.at("_itemIds").get<std::vector<std::string>>());
  }
  return stage;
}

// T is deduced from the list and the formatter alike, so the formatter has to take its element by
// const reference.
template <typename T>
std::vector<std::string> FormatEach(const std::vector<T>& values, std::string (*format)(const T&)) {
  std::vector<std::string> texts;
  for (const T& value : values) texts.push_back(format(value));
  return texts;
}

/// `head` and then a list, broken between elements where a line grows too long.
std::string WrappedList(const std::string& head, const std::vector<std::string>& elements) {
  // One more than the head, for the bracket, so that later lines start right under the first
  // element.
  const std::string indent(head.size() + 1, ' ');
  std::string text;
  std::string line = head + "[";
  for (size_t i = 0; i < elements.size(); ++i) {
    // The 2 is for the comma and space. A line of 100 takes an element of 15, making 117 with room
    // for a closing comma or bracket, but not one of 16. The first element stays beside the head
    // however long it is.
    if (i > 0 && line.size() + elements[i].size() + 2 >= kLineWidth) {
      text += line + ",\n";
      line = indent;
    } else if (i > 0) {
      line += ", ";
    }
    line += elements[i];
  }
  return text + line + "]";
}

// The g format drops trailing zeros and keeps six significant digits: 2.0 becomes 2, and 1.5 stays
// 1.5.
std::string FormatPoint(GridPoint point) { return fmt::format("[{:g}, {:g}]", point.x, point.y); }

std::string FormatId(const std::string& id) { return '"' + id + '"'; }

std::string FormatEntry(const Entry& entry) {
  return entry.colourless ? fmt::format(R"({{"id": "{}", "_isColorless": true}})", entry.id) : FormatId(entry.id);
}

std::string FormatRow(const std::vector<Entry>& row) {
  return fmt::format("[{}]", fmt::join(FormatEach(row, FormatEntry), ", "));
}

std::string FormatShelf(const ShelfPlan& shelf) {
  // Ends in a comma, as does each optional member below, because the rows always follow.
  std::string text =
      fmt::format(R"(    {{"type": {}, "positionGrid": {},)", static_cast<int>(shelf.style), FormatPoint(shelf.grid));
  if (shelf.lock > 0) text += fmt::format(R"( "shelfLock": {{"lockAmount": {}}},)", shelf.lock);
  if (shelf.web > 0) text += fmt::format(R"( "_webAmount": {},)", shelf.web);
  if (shelf.door) text += R"( "_door": 1,)";
  if (shelf.belt != 0) text += fmt::format(R"( "_conveyorId": {},)", shelf.belt);
  return text + "\n" + WrappedList(R"(     "rowsData": )", FormatEach(shelf.rows, FormatRow)) + "}";
}

std::string FormatBelt(const Belt& belt) {
  return fmt::format(R"(    {{"_id": {}, "_scrollSpeed": {}, "_positionGrid": {}}})", belt.id, FormatPoint(belt.speed),
                     FormatPoint(belt.grid));
}

std::string FormatSetMap(const std::vector<std::string>& ids) {
  return WrappedList(R"(    {"_itemIds": )", FormatEach(ids, FormatId)) + "}";
}

std::string FormatObjectives(const Stage& stage) {
  std::vector<std::string> objectives;
  for (const auto& [type, value] : {std::pair{kTimeObjective, stage.seconds}, {kMoveObjective, stage.moveLimit}}) {
    if (value > 0) objectives.push_back(fmt::format(R"({{"stageType": {}, "floatValue": {}}})", type, value));
  }
  // Written even when empty, as the members after it rely on something standing before their
  // leading comma.
  return WrappedList(R"(  "objectives": )", objectives);
}

/// A further member of the file's object, or nothing for an empty list.
std::string ListMember(std::string_view name, const std::vector<std::string>& lines) {
  if (lines.empty()) return "";
  return fmt::format(",\n  \"{}\": [\n{}\n  ]", name, fmt::join(lines, ",\n"));
}

}  // namespace

std::filesystem::path StagePath(const std::filesystem::path& assets, int number) {
  return assets / "StageData" / fmt::format("Stage_{}.json", number);
}

Stage ReadStage(const std::filesystem::path& assets, int number) {
  const auto path = StagePath(assets, number);
  std::ifstream file(path);
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  try {
    // Syntax errors and missing or mistyped members all derive from this exception type, so one
    // handler adds the path to each. The stage number comes from the caller, not from the file.
    return ParseStage(Json::parse(file), number);
  } catch (const Json::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

std::string FormatStage(const Stage& stage) {
  return "{\n" + FormatObjectives(stage) + ListMember("shelfData", FormatEach(stage.shelves, FormatShelf)) +
         ListMember("_conveyorData", FormatEach(stage.belts, FormatBelt)) +
         ListMember("_matchableSetMaps", FormatEach(stage.setMaps, FormatSetMap)) + "\n}\n";
}

}  // namespace shelfwise::stages
