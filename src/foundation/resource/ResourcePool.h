#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/Material.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Texture.h"
#include "foundation/Singleton.h"

namespace engine {
class Sprite;
class TextureWidget;
}  // namespace engine

// The shipped art by name, in the version of the board on screen: an event
// scene may carry its own template, atlas, texture or material in its event
// folder and falls back to the common one when it has none, so an event only
// ships what it changes. Templates, atlases and textures are kept for the
// process once loaded (misses are not kept, so a later call tries again);
// materials are loaded afresh every time.
//
// The version is chosen from the level LevelManager last looked up. The
// template cache key does not name the event scene, so the three event
// scenes share their templates; atlas and texture keys carry the event
// folder and stay apart.
class ResourcePool : public Singleton<ResourcePool> {
 public:
  static constexpr const char* DEFAULT_PREFAB_FOLD = "Prefabs/Main/";
  static constexpr const char* DEFAULT_TEXTURE_PATH = "Atlas/Texture/Common/";
  static constexpr const char* DEFALT_MATERIAL_PATH = "Atlas/Material/Common/";
  static constexpr const char* DEFAULT_ATLAS_PATH = "Atlas/Common/";
  static constexpr const char* EVENT_PREFAB_FOLD = "Prefabs/Event/";
  static constexpr const char* EVENT_SPACE_FOLDER = "Event_Space";
  static constexpr const char* EVENT_WAR_FOLDER = "Event_War";
  static constexpr const char* EVENT_REVOLUTION_FOLDER = "Event_Revolution";
  static constexpr const char* EVENT_ATLAS_PATH = "Atlas/Event/";
  static constexpr const char* EVENT_TEXTURE_PATH = "Atlas/Texture/";
  static constexpr const char* EVENT_MATERIAL_PATH = "Atlas/Material/";

  static constexpr const char* ENGLISH_FONT_PATH = "Font/CarterOne";
  static constexpr const char* CHINESE_FONT_PATH = "Font/汉仪超粗圆简";
  static constexpr const char* JAPANESE_FONT_PATH = "Font/Japanese";

  // How the pool reaches the engine's resources, one loader per kind; each
  // gives null (a font: "") for a missing asset. A font is the asset path a
  // label takes as its font name.
  struct Loaders {
    std::function<std::shared_ptr<const engine::ObjectTemplate>(std::string_view)> prefab;
    std::function<std::shared_ptr<const engine::Atlas>(std::string_view)> atlas;
    std::function<std::shared_ptr<const engine::Texture>(std::string_view)> texture;
    std::function<std::shared_ptr<engine::Material>(std::string_view)> material;
    std::function<std::string(std::string_view)> font;
  };
  static Loaders EngineLoaders();
  // Test seam: the loaders the pool uses from now on (the fonts are loaded
  // with the ones set when the pool is created).
  static void SetLoaders(Loaders loaders);

  std::shared_ptr<const engine::ObjectTemplate> LoadPrefab(const std::string& name);
  std::shared_ptr<const engine::Atlas> LoadAtlas(const std::string& name);
  std::shared_ptr<const engine::Texture> LoadTexture(const std::string& name);
  std::shared_ptr<engine::Material> LoadMaterial(const std::string& name);
  // Always the common version; not kept.
  std::shared_ptr<const engine::Atlas> LoadMainSceneAtlas(const std::string& name);

  // Gives the sprite the board's version of the atlas it holds now (or none
  // when that atlas is found nowhere). A sprite without an atlas is left alone.
  void SetAtlas(engine::Sprite& sprite);
  void SetAtlas(const std::vector<engine::Ref<engine::Sprite>>& sprites);
  // The pop-up background texture ("backGround") onto the widget.
  void SetBgTexture(engine::TextureWidget& widget);

  const std::string& GetEnglishFont() const { return _EnglishFont; }
  const std::string& GetChineseFont() const { return _ChineseFont; }
  const std::string& GetJapaneseFont() const { return _JanpaneseFont; }

  // base + the event folder + "/" in an event scene; "" in the main scene.
  std::string GetCurrentSceneResourcePath(const std::string& base) const;

 private:
  friend class foundation::BasicSingleton<ResourcePool, foundation::GameSingletonFamily>;
  ResourcePool();

  static Loaders& CurrentLoaders();
  static bool InMainScene();

  std::string _EnglishFont;
  std::string _ChineseFont;
  std::string _JanpaneseFont;
  std::map<std::string, std::shared_ptr<const engine::ObjectTemplate>> prefabDic;
  std::map<std::string, std::shared_ptr<const engine::Atlas>> atalsDic;
  std::map<std::string, std::shared_ptr<const engine::Texture>> textureDic;
};
