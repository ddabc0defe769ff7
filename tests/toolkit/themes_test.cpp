/*
 * Checks how the current theme changes pictures, texts and objects. The fixture writes a small
 * Winter theme as assets, and StartWith restarts the engine and stores a theme name before
 * ThemeManager is asked for the current theme. Themed components are then added and take on the
 * theme within a frame.
 */
#include "engine/interface/image.h"
#include "engine/preferences.h"
#include "tests/support/engine_test.h"
#include "toolkit/themes/themed_image.h"
#include "toolkit/themes/themed_object.h"
#include "toolkit/themes/themed_text.h"

namespace shelfwise {
namespace {

class ThemesTest : public EngineTest {
 protected:
  ThemesTest() {
    // Heart is in the Snow atlas and in the list, gift in the list alone, and the atlas Absent has
    // no files, so a test can tell which source gave a picture.
    assets.Write("Themes/Winter.json", R"({"spriteAtlasPaths": ["Absent", "Snow"], "SpritePaths": [
        {"spriteName": "heart", "path": "Icons/bell"}, {"spriteName": "gift", "path": "Icons/cloud"}]})");
    assets.Write("ThemedSpriteAtlases/Winter/Snow/heart.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30"></svg>)");
  }

  void StartWith(const std::string& storedTheme) {
    Restart();
    ThemeManager::RegisterTemplate();
    // An empty name leaves the key unset, as on a first start.
    if (!storedTheme.empty()) Preferences::SetString(ThemeManager::prefKeyCurrentTheme, storedTheme);
  }

  static Image& NewThemedImage(const char* path) {
    auto& image = NewObject().Add<Image>();
    image.SetPicture(path);
    image.Object().Add<ThemedImage>();
    return image;
  }
};

TEST_F(ThemesTest, AStoredNameThatIsNoThemeGivesTheDefault) {
  // Names written as paths are turned down like unknown ones, such as ./Autumn for the theme
  // Autumn.
  for (const std::string name : {"Spring", "../Themes/Autumn", "/etc/passwd", "./Autumn"}) {
    StartWith(name);
    EXPECT_EQ(ThemeManager::CurrentTheme()->name, kDefaultTheme);
    EXPECT_EQ(log.errors.back(), "No theme exists at path Themes/" + name);
  }
}

TEST_F(ThemesTest, AnImageTakesTheAtlasPictureThenTheListedFileThenKeepsItsOwn) {
  StartWith("Winter");
  const Image& inBoth = NewThemedImage("Icons/heart");
  const Image& renamed = NewThemedImage("Icons/key");
  const Image& inNeither = NewThemedImage("Icons/lock");
  auto& property = renamed.Object().Get<ThemedImage>()->For("Winter");
  // The custom name replaces key in the search: gift is not in the atlas, so the list gives
  // Icons/cloud.
  property.CustomImageFileName = "gift";
  property.AnchoredPosition = {5, 6};
  Frames();
  EXPECT_EQ(inBoth.GetPicture().Path(), "ThemedSpriteAtlases/Winter/Snow/heart");
  EXPECT_EQ(inBoth.Transform().Size(), Vec2(40, 30));
  EXPECT_EQ(renamed.GetPicture().Path(), "Icons/cloud");
  EXPECT_EQ(renamed.Transform().AnchoredPosition(), Vec2(5, 6));
  EXPECT_EQ(inNeither.GetPicture().Path(), "Icons/lock");
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(ThemesTest, ATextChangesOnlyUnderAThemeItHasAPropertyFor) {
  StartWith("");
  auto& text = NewObject().Add<Text>();
  text.Object().Add<ThemedText>().For("Winter").Color = kClear;
  Frames();
  EXPECT_EQ(text.Tint(), kWhite);
  EXPECT_FALSE(Preferences::HasKey(ThemeManager::prefKeyCurrentTheme));

  ThemeManager::Instance().SetTheme("Winter", true);
  EXPECT_EQ(text.Tint(), kClear);
}

TEST_F(ThemesTest, TheDefaultObjectsStandInForAThemeWithNoEntry) {
  // Winter has no object of its own here, so the flowers of the default appear. The leaves appear
  // under Autumn alone.
  for (const std::string theme : {kDefaultTheme, kAutumnTheme, "Winter"}) {
    StartWith(theme);
    SceneObject& flowers = NewObject();
    SceneObject& leaves = NewObject();
    Scenes::Active().Root().BuildChild("Decoration", [&](SceneObject& object) {
      auto& themed = object.Add<ThemedObject>();
      themed.AddObject(kDefaultTheme, flowers);
      themed.AddObject(kAutumnTheme, leaves);
    });
    EXPECT_EQ(leaves.ActiveSelf(), theme == kAutumnTheme);
    EXPECT_EQ(flowers.ActiveSelf(), theme != kAutumnTheme);
  }
}

}  // namespace
}  // namespace shelfwise
