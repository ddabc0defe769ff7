/*
 * Shows the saved games as a card of buttons and reports the player's choice through a callback.
 * `Build` reads the folder once and makes a row for each name. Picking a game or closing the card
 * ends in `Finish`, while deleting leaves the card open.
 */
#include "host/local/saved_game_picker.h"

#include "engine/interface/layout_group.h"
#include "engine/scene.h"
#include "host/local/plain_card.h"

namespace shelfwise {
namespace {

using namespace plain;

constexpr float kDeleteWidth = 220;

class SavedGamePicker : public Component {
 public:
  SavedGamePicker(SavedGameFolder folder, SavedGames::PickerCallback done)
      : folder(std::move(folder)), done(std::move(done)) {}

  void Build(const SavedGamePickerOptions& options) {
    SceneObject& card = AddCard(Object(), options.title);
    const auto names = folder.List();
    if (names.empty()) AddLabel(card, "No saved games", kWidth);
    // Names come sorted, so a limit of 3 shows the first three alphabetically. A limit of zero or
    // less shows no rows, and no "No saved games" label either if the folder has some.
    for (int i = 0; i < std::ssize(names) && i < options.maxEntries; ++i) AddRow(card, names[i], options.allowDelete);
    AddButton(card, "ClosePicker", "Close", kWidth).onClick.Subscribe(this, [this] {
      Finish(SelectUIStatus::UserClosedUI, nullptr);
    });
  }

 private:
  void AddRow(SceneObject& card, const std::string& name, bool allowDelete) {
    SceneObject& row = card.AddChild("Row");
    row.Add<LayoutGroup>(
        LayoutGroup::Settings{.flow = LayoutGroup::Flow::Row, .spacing = kGap, .fitWidth = true, .fitHeight = true});
    // The parts fill the row exactly: 840 - 220 - 24 leaves 596 for the name.
    const float width = allowDelete ? kWidth - kDeleteWidth - kGap : kWidth;
    AddButton(row, "Pick_" + name, name, width).onClick.Subscribe(this, [this, name] {
      Finish(SelectUIStatus::SavedGameSelected, std::make_shared<SavedGameMetadata>(SavedGameMetadata{name}));
    });
    if (!allowDelete) return;
    AddButton(row, "Delete_" + name, "Delete", kDeleteWidth).onClick.Subscribe(this, [this, name, shown = Ref(row)] {
      // Deletes straight from the folder, so the "cloudWrite" behaviour has no say here. The list
      // is not read again, and a name beyond the limit does not move up.
      folder.Delete(name);
      shown->SetActive(false);
    });
  }

  void Finish(SelectUIStatus status, SavedGameHandle game) {
    Object().Destroy();
    std::exchange(done, nullptr)(status, std::move(game));
  }

  SavedGameFolder folder;
  SavedGames::PickerCallback done;
};

}  // namespace

void ShowSavedGamePicker(const SavedGameFolder& folder, const SavedGamePickerOptions& options,
                         const SavedGames::PickerCallback& done) {
  // The builder captures by reference and so has to run within this call. The component keeps its
  // own copies of `folder` and `done`.
  Scenes::Persistent().Root().BuildChild(
      "SavedGamePicker", [&](SceneObject& root) { root.Add<SavedGamePicker>(folder, done).Build(options); });
}

}  // namespace shelfwise
