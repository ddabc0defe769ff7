/*
 * Collects the path of each resource that the game's sources and data mention, together with who
 * mentioned it first. Quoted texts are picked out of the source lines, then come the names that
 * are composed at run time. Each new name passes through Add, which opens the JSON file behind it,
 * if there is one, and follows the names inside. The map of results also serves as the record of
 * what has been visited.
 */
#include "tests/content/named_resources.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "board/look/shelf_skin.h"
#include "board/score/combo_effect.h"
#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "content/shop/skin_data.h"

namespace shelfwise {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<std::string_view>;

constexpr int kDailyQuestSets = 3;

/// A quoted name that follows this code on its line is a resource of these folders.
const std::map<std::string_view, Folders> kFoldersByCode = {
    {"PlaySfx(", {"Sounds/Sfx/"}},
    {"Sound[] = ", {"Sounds/Sfx/"}},
    {"Sfx = ", {"Sounds/Sfx/"}},
    {"PlayBgm(", {"Sounds/Bgm/"}},
    {"Put(", {"Home/"}},
    {"AddStep(canvas, ", {"Tutorials/"}},
    {"LoadQuestData(", {"Quest/QuestData/"}},
    {"LoadQuestTaskTypeData(", {"Quest/TaskType/"}},
    {"WindowGoods k", {"MatchItems/"}},
    {"const char* kDefaultTheme = ", {"Themes/"}},
    {"const char* kAutumnTheme = ", {"Themes/"}},
    {"auto PU_", {"PowerupData/", "ShopData/"}},
    {"auto LifeTicket = ", {"ShopData/"}},
    {"Resources::Load<", {""}},
    {" kPath", {""}},
    {" SettingsFile = ", {""}},
    {" kShippedFile = ", {""}},
};

/// The texts under a data member of this name, at any depth, are resources of this folder.
const std::map<std::string_view, std::string_view> kFolderByMember = {
    {"rowsData", "MatchItems/"},
    {"_itemIds", "MatchItems/"},
    {"instrument", "Sounds/Instruments/"},
    {"Quests", "Quest/QuestData/"},
    {"TaskType", "Quest/TaskType/"},
    {"BuyTask", "Quest/TaskType/"},
    {"_onUsedTasks", "Quest/TaskType/"},
    {"Subtype", "InventoryItemIcons/"},
    {"Icon", ""},
    {"icon", ""},
    {"picture", ""},
    {"SkinMaterial", ""},
    {"SkinThumbnail", ""},
    {"displayObject", ""},
};

/// As "Icons/coin" does, and an include, a sentence or the beginning of a name does not.
bool LooksLikeResource(const std::string& path) {
  // The path must not be empty, since front() is read first. "Sounds/Sfx/Combo_" is turned down
  // for its last character, and "engine/random.h" for its small first letter.
  return std::isupper(path.front()) && path.find(' ') == path.npos && !path.ends_with('_');
}

// Call ReadSource for all sources before AddComposedNames, which looks up names that the sources
// have given.
class Collector {
 public:
  explicit Collector(fs::path assets) : assets(std::move(assets)) {}

  // From the resource's path to the file, or the phrase, that named it first; later mentions
  // change nothing.
  std::map<std::string, std::string> named;

  void ReadSource(const fs::path& file) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
      // Drops a trailing comment, so that names in it do not count. Without one, find gives npos
      // and substr keeps the whole line.
      const std::string_view code = std::string_view(line).substr(0, line.find("//"));
      ReadLine(code, file.filename());
    }
  }

  /// The names that the game puts together as it runs.
  void AddComposedNames() {
    for (int stage = 1; stage <= GameConst::LIMIT_STAGE; ++stage) {
      Add(fmt::format("StageData/Stage_{}", stage), "the stages");
    }
    for (int day = 0; day < kDailyQuestSets; ++day) {
      Add("Quest/QuestData/" + AssetLoadWrapper::GetDailyQuestId(day), "the daily quests");
    }
    const ComboEffect effect;
    for (int combo = effect.minComboCount; combo <= effect.maxComboCount; ++combo) {
      Add(fmt::format("Sounds/Sfx/{}{}", ComboEffect::SoundPathPrefix, combo), "the combo effect");
    }
    // Added by its id, whether or not the folder below has a file for it; a second mention does no
    // harm.
    AddSkin(GameConst::DEFAULT_SKIN_ID);
    for (const auto& entry : fs::directory_iterator(assets / AssetLoadWrapper::SKIN_DATA_PATH)) {
      if (entry.is_regular_file()) AddSkin(entry.path().stem());
    }
    // A theme may replace any picture of the home screen.
    for (const auto& entry : fs::recursive_directory_iterator(assets / "ThemedSpriteAtlases")) {
      // Works only once the sources have been read, as the "Home/" names come from there. Pictures
      // in a theme that match none of them are left out.
      if (!named.contains("Home/" + entry.path().stem().string())) continue;
      Add(entry.path().lexically_relative(assets).replace_extension(), "its theme");
    }
  }

 private:
  void ReadLine(std::string_view code, const std::string& file) {
    std::size_t open = code.find('"');
    // All quoted texts on a line share the code before the first quote, so both names in
    // PlaySfx(won ? "a" : "b") are found as sounds.
    const std::string_view lead = code.substr(0, open);
    while (open != code.npos) {
      const std::size_t close = code.find('"', open + 1);
      if (close == code.npos) return;
      ReadQuoted(lead, std::string(code.substr(open + 1, close - open - 1)), file);
      open = code.find('"', close + 1);
    }
  }

  void ReadQuoted(std::string_view lead, const std::string& text, const std::string& file) {
    if (text.empty() || text.ends_with('/')) return;
    // A text with a slash is taken as a full path and never goes through the table of codes.
    if (text.find('/') != text.npos) {
      if (LooksLikeResource(text) && !fs::is_directory(assets / text)) Add(text, file);
      return;
    }
    if (file == "items_id.h") Add("InventoryItemIcons/" + text, file);
    for (const auto& [code, folders] : kFoldersByCode) {
      if (lead.find(code) == lead.npos) continue;
      // A code with several folders names a resource in each: "magnet" after "auto PU_" gives both
      // PowerupData/magnet and ShopData/magnet. An extension is cut off, because Add appends its
      // own.
      for (const std::string_view folder : folders) Add((fs::path(folder) / text).replace_extension(), file);
    }
  }

  void AddSkin(const std::string& id) {
    for (const char* folder : {AssetLoadWrapper::SKIN_DATA_PATH, SkinData::FRAME_MATERIAL_PATH,
                               SkinData::BG_SPRITE_PATH, SkinData::PREVIEW_SPRITE_PATH}) {
      Add(AssetLoadWrapper::Join(folder, id), "its skin");
    }
    const std::string beside = AssetLoadWrapper::Join(SkinData::BG_SPRITE_PATH, id) + ShelfSkin::kBesideSuffix;
    // This backdrop is optional, so it is named only when its file exists and can never be
    // reported as missing.
    if (fs::exists(assets / (beside + ".svg"))) Add(beside, "its skin's backdrop");
  }

  void Add(const std::string& path, const std::string& namer) {
    // Registered templates are not recorded at all. Stopping at a name already in the map also
    // ends the recursion when data files name each other in a circle.
    if (Template::IsRegistered(path) || !named.emplace(path, namer).second) return;
    // Reading starts without a folder, so texts outside the known members are ignored.
    if (std::ifstream data(assets / (path + ".json")); data) ReadData(Json::parse(data), std::nullopt, path);
  }

  void ReadData(const Json& value, std::optional<std::string_view> folder, const std::string& file) {
    if (value.is_string()) {
      const auto name = value.get<std::string>();
      if (folder && !name.empty()) Add(std::string(*folder) + name, file);
    } else if (value.is_structured()) {
      for (const auto& [member, inner] : value.items()) {
        const auto known = kFolderByMember.find(member);
        // An unknown member keeps the folder of the one around it, and array elements come with
        // their index as the member. In "rowsData": [["apple"]] the folder thus lasts through both
        // arrays and gives MatchItems/apple.
        ReadData(inner, known == kFolderByMember.end() ? folder : known->second, file);
      }
    }
  }

  fs::path assets;
};

}  // namespace

std::map<std::string, std::string> NamedResources(const fs::path& source, const fs::path& assets) {
  Collector collector(assets);
  // Directories are walked in no fixed order, so which of several files counts as the first to
  // name a resource may vary.
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp") collector.ReadSource(entry.path());
  }
  collector.AddComposedNames();
  // Moved explicitly, because returning a member of a local object would otherwise copy the map.
  return std::move(collector.named);
}

}  // namespace shelfwise
