/*
 * Pins the order in which the resource pool tries folders for each kind of asset, and what it
 * keeps afterwards. The fixture replaces the pool's loaders with ones that succeed only for paths
 * in present and log each path in requested. A test enters a scene, fills present, clears
 * requested and then calls the pool. The returned object shows which folder won, and the list of
 * requests shows which folders were tried and whether a kept copy was used.
 */
#include "foundation/resource/ResourcePool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourceConst.h"
#include "foundation/scene/LevelManager.h"

namespace {

// Serves the assets named in `present` and records every path asked for.
class ResourcePoolTest : public testing::Test {
 protected:
  // The loaders go in before a test first asks for the pool, because creating the pool already
  // loads the fonts through them.
  void SetUp() override {
    ResourcePool::Loaders loaders;
    loaders.prefab = [this](std::string_view path) -> std::shared_ptr<const engine::ObjectTemplate> {
      if (!Serve(path)) return nullptr;
      auto made = std::make_shared<engine::ObjectTemplate>();
      made->path = std::string(path);
      return made;
    };
    loaders.atlas = [this](std::string_view path) -> std::shared_ptr<const engine::Atlas> {
      return Serve(path) ? std::make_shared<engine::Atlas>(std::string(path)) : nullptr;
    };
    loaders.texture = [this](std::string_view path) -> std::shared_ptr<const engine::Texture> {
      return Serve(path) ? std::make_shared<engine::Texture>(std::string(path), 1, 1, std::vector<std::uint8_t>(4))
                         : nullptr;
    };
    loaders.material = [this](std::string_view path) -> std::shared_ptr<engine::Material> {
      return Serve(path) ? std::make_shared<engine::Material>(std::string(path), engine::MaterialEffect::Tint)
                         : nullptr;
    };
    // A font is handed over as its path, so a miss is an empty string here and not a null pointer
    // as with the other loaders.
    loaders.font = [this](std::string_view path) { return Serve(path) ? std::string(path) : std::string(); };
    ResourcePool::SetLoaders(loaders);
  }

  // A scene is registered with an empty builder the first time only, so a test can come back to a
  // scene it has already entered. The level returned at the end is dropped; the call is made for
  // its effect on the level manager after the scene change.
  void EnterScene(const std::string& name) {
    auto& scenes = host.runtime().Scenes();
    if (!scenes.IsRegistered(name)) scenes.Register(name, [] {});
    ASSERT_TRUE(scenes.LoadSceneNow(name));
    LevelManager::Instance().GetCurrentLevel();
  }

  bool Serve(std::string_view path) {
    // The path is noted before it is looked up, so failed attempts show in requested too and the
    // tests can check the whole search order.
    requested.emplace_back(path);
    return present.count(std::string(path)) != 0;
  }

  engine::HeadlessHost host;
  std::set<std::string> present;
  std::vector<std::string> requested;
};

TEST_F(ResourcePoolTest, MainSceneTemplateLoadsFromTheMainFolderOnceUnderItsName) {
  EnterScene("MainScene");
  present = {"Prefabs/Main/Item/ClubItem"};
  ResourcePool& pool = ResourcePool::Instance();
  // Creating the pool has just asked for its three fonts; without this they would stand in front
  // of the paths under test.
  requested.clear();

  auto first = pool.LoadPrefab(ResourceConst::CLUB_ITEM);
  auto second = pool.LoadPrefab(ResourceConst::CLUB_ITEM);

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->path, "Prefabs/Main/Item/ClubItem");
  EXPECT_EQ(first, second);
  // Two calls gave one request, so the second was answered from the pool.
  EXPECT_EQ(requested, std::vector<std::string>{"Prefabs/Main/Item/ClubItem"});
}

TEST_F(ResourcePoolTest, EventScenesShareTemplatesFoundOnlyInTheCommonFolder) {
  EnterScene("WarEventScene");
  present = {"Prefabs/Main/PlaneMainView"};
  ResourcePool& pool = ResourcePool::Instance();
  requested.clear();

  auto inWar = pool.LoadPrefab("PlaneMainView");
  // In an event scene the event folder is tried first, and the main folder only after that misses.
  EXPECT_EQ(requested, (std::vector<std::string>{"Prefabs/Event/PlaneMainView", "Prefabs/Main/PlaneMainView"}));

  EnterScene("SpaceEventScene");
  requested.clear();
  // The scene has changed from one event to another, yet the same object comes back with no
  // request: event scenes share one kept copy of a template.
  EXPECT_EQ(pool.LoadPrefab("PlaneMainView"), inWar);
  EXPECT_TRUE(requested.empty());

  EnterScene("MainScene");
  auto inMain = pool.LoadPrefab("PlaneMainView");
  // The main scene does not use the copy kept for events. It loads the same path again, and since
  // the loader makes a new template for each request, the two pointers differ.
  EXPECT_EQ(requested, std::vector<std::string>{"Prefabs/Main/PlaneMainView"});
  EXPECT_NE(inMain, inWar);
}

TEST_F(ResourcePoolTest, EventAtlasComesFirstAndIsKeptPerEventScene) {
  present = {"Atlas/Event/Event_War/ObtainAtlas", "Atlas/Common/ObtainAtlas"};
  EnterScene("WarEventScene");
  ResourcePool& pool = ResourcePool::Instance();
  requested.clear();

  auto war = pool.LoadAtlas(ResourceConst::OBTAIN_ATLAS);
  ASSERT_NE(war, nullptr);
  EXPECT_EQ(war->Name(), "Atlas/Event/Event_War/ObtainAtlas");
  EXPECT_EQ(pool.LoadAtlas(ResourceConst::OBTAIN_ATLAS), war);

  EnterScene("RevolutionEventScene");
  auto revolution = pool.LoadAtlas(ResourceConst::OBTAIN_ATLAS);
  ASSERT_NE(revolution, nullptr);
  EXPECT_EQ(revolution->Name(), "Atlas/Common/ObtainAtlas");
  // Three calls made three requests. The first found the War atlas at once and never tried the
  // common folder, the second was served from the pool, and the third tried the Revolution folder
  // before falling back to the common one.
  EXPECT_EQ(requested, (std::vector<std::string>{"Atlas/Event/Event_War/ObtainAtlas",
                                                 "Atlas/Event/Event_Revolution/ObtainAtlas",
                                                 "Atlas/Common/ObtainAtlas"}));
}

TEST_F(ResourcePoolTest, MissesAreNotKeptSoTheNextCallTriesAgain) {
  EnterScene("MainScene");
  ResourcePool& pool = ResourcePool::Instance();
  requested.clear();

  EXPECT_EQ(pool.LoadTexture("nowhere"), nullptr);
  // The asset turns up only after the first miss. Had the pool remembered the null, the next call
  // would still return it.
  present.insert("Atlas/Texture/Common/nowhere");
  EXPECT_NE(pool.LoadTexture("nowhere"), nullptr);
  EXPECT_EQ(requested, (std::vector<std::string>{"Atlas/Texture/Common/nowhere", "Atlas/Texture/Common/nowhere"}));
}

TEST_F(ResourcePoolTest, MaterialsLookInTheEventFolderOnlyOutsideTheMainSceneAndAreNeverKept) {
  present = {"Atlas/Material/Common/coins"};
  EnterScene("MainScene");
  ResourcePool& pool = ResourcePool::Instance();
  requested.clear();
  EXPECT_NE(pool.LoadMaterial(ResourceConst::MATERIAL_COINS), nullptr);
  EXPECT_EQ(requested, std::vector<std::string>{"Atlas/Material/Common/coins"});

  EnterScene("SpaceEventScene");
  requested.clear();
  EXPECT_NE(pool.LoadMaterial(ResourceConst::MATERIAL_COINS), nullptr);
  EXPECT_NE(pool.LoadMaterial(ResourceConst::MATERIAL_COINS), nullptr);
  // Two calls each miss in the event folder and then hit the common one, which gives 2 x 2 = 4
  // requests. A kept material would have left only the first two.
  EXPECT_EQ(requested, (std::vector<std::string>{"Atlas/Material/Event_Space/coins", "Atlas/Material/Common/coins",
                                                 "Atlas/Material/Event_Space/coins", "Atlas/Material/Common/coins"}));
}

TEST_F(ResourcePoolTest, MainSceneAtlasIsTheCommonOneEvenInAnEventScene) {
  // Both versions are present, so a lookup that wrongly preferred the event folder would return
  // the wrong name and not merely null.
  present = {"Atlas/Event/Event_Space/PlaneAtlas", "Atlas/Common/PlaneAtlas"};
  EnterScene("SpaceEventScene");
  auto atlas = ResourcePool::Instance().LoadMainSceneAtlas(ResourceConst::PLANES_ATLAS);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->Name(), "Atlas/Common/PlaneAtlas");
}

TEST_F(ResourcePoolTest, SetAtlasSwapsInTheBoardsVersionOfTheHeldAtlas) {
  present = {"Atlas/Event/Event_Space/PlaneAtlas"};
  EnterScene("SpaceEventScene");
  engine::GameObject* holder = engine::GameObject::Create("Sprites");
  auto* plane = holder->AddComponent<engine::Sprite>();
  // The held atlas serves only by its name: PlaneAtlas is looked up again and found as
  // Atlas/Event/Event_Space/PlaneAtlas.
  plane->SetAtlas(std::make_shared<engine::Atlas>("PlaneAtlas"));
  auto* lost = holder->AddComponent<engine::Sprite>();
  // No folder has this atlas, so the sprite must end up with none instead of keeping the one it
  // held.
  lost->SetAtlas(std::make_shared<engine::Atlas>("GoneAtlas"));
  auto* bare = holder->AddComponent<engine::Sprite>();

  // The third sprite holds no atlas and the fourth reference is empty. Both must be passed over
  // without stopping the others.
  ResourcePool::Instance().SetAtlas({engine::Ref<engine::Sprite>(plane), engine::Ref<engine::Sprite>(lost),
                                     engine::Ref<engine::Sprite>(bare), engine::Ref<engine::Sprite>()});

  ASSERT_NE(plane->GetAtlas(), nullptr);
  EXPECT_EQ(plane->GetAtlas()->Name(), "Atlas/Event/Event_Space/PlaneAtlas");
  EXPECT_EQ(lost->GetAtlas(), nullptr);
  EXPECT_EQ(bare->GetAtlas(), nullptr);
}

TEST_F(ResourcePoolTest, BackgroundTextureIsThePopUpBackground) {
  present = {"Atlas/Texture/Common/backGround"};
  EnterScene("MainScene");
  auto* widget = engine::GameObject::Create("Bg")->AddComponent<engine::TextureWidget>();

  ResourcePool::Instance().SetBgTexture(*widget);

  ASSERT_NE(widget->GetTexture(), nullptr);
  EXPECT_EQ(widget->GetTexture()->Name(), "Atlas/Texture/Common/backGround");
}

TEST_F(ResourcePoolTest, EventFolderPathIsEmptyInTheMainScene) {
  EnterScene("MainScene");
  // An empty result means that the scene has no event folder. In an event scene the given root is
  // extended by the scene's folder and a closing slash, ready for a file name.
  EXPECT_EQ(ResourcePool::Instance().GetCurrentSceneResourcePath("Atlas/Event/"), "");
  EnterScene("RevolutionEventScene");
  EXPECT_EQ(ResourcePool::Instance().GetCurrentSceneResourcePath("Atlas/Event/"), "Atlas/Event/Event_Revolution/");
}

TEST_F(ResourcePoolTest, FontsAreLoadedOnceAtCreationChineseFirst) {
  present = {ResourcePool::ENGLISH_FONT_PATH, ResourcePool::JAPANESE_FONT_PATH};
  // The log is not cleared here, since the requests made by creating the pool are what is checked.
  // The getters below add none.
  ResourcePool& pool = ResourcePool::Instance();

  EXPECT_EQ(requested, (std::vector<std::string>{ResourcePool::CHINESE_FONT_PATH, ResourcePool::ENGLISH_FONT_PATH,
                                                 ResourcePool::JAPANESE_FONT_PATH}));
  EXPECT_EQ(pool.GetEnglishFont(), "Font/CarterOne");
  // The missing Chinese font reads as empty text and does not keep the two after it from loading.
  EXPECT_EQ(pool.GetChineseFont(), "");
  EXPECT_EQ(pool.GetJapaneseFont(), "Font/Japanese");
}

// Runs without the fixture and with the engine's own loaders, so the three paths must exist among
// the real assets.
TEST(ResourcePoolAssets, TheGameShipsItsThreeFonts) {
  ResourcePool::SetLoaders(ResourcePool::EngineLoaders());
  ResourcePool& pool = ResourcePool::Instance();
  EXPECT_EQ(pool.GetEnglishFont(), "Font/CarterOne");
  EXPECT_EQ(pool.GetChineseFont(), "Font/汉仪超粗圆简");
  EXPECT_EQ(pool.GetJapaneseFont(), "Font/Japanese");
}

}  // namespace
