/*
 * Turns a bare asset name into a loaded asset by building an event path and a common path from the
 * current level and trying them in that order. Templates, atlases and textures go through one
 * shared cache routine, while materials and the main-scene atlas call their loader directly. Every
 * load goes through one static set of loaders, which can be replaced before the pool is created.
 * The sprite and widget helpers are built on the same load methods.
 */
#include "foundation/resource/ResourcePool.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourceConst.h"
#include "foundation/scene/LevelManager.h"

namespace {

// The five steps shared by every cached kind: the cache, the event version
// (only outside the main scene), then the common version; only a hit is kept.
template <typename T, typename Load>
std::shared_ptr<T> CachedLoad(std::map<std::string, std::shared_ptr<T>>& cache, const std::string& key,
                              bool inMainScene, const std::string& eventPath, const std::string& commonPath,
                              const Load& load) {
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<T> loaded;
  if (!inMainScene) loaded = load(eventPath);
  if (!loaded) loaded = load(commonPath);
  // A common asset found as the fallback is kept under the event key, so later calls in that event
  // skip the failed event lookup.
  if (loaded) cache.emplace(key, loaded);
  return loaded;
}

}  // namespace

ResourcePool::Loaders ResourcePool::EngineLoaders() {
  Loaders loaders;
  loaders.prefab = [](std::string_view path) { return engine::Resources::LoadTemplate(path); };
  loaders.atlas = [](std::string_view path) { return engine::Atlas::Load(path); };
  loaders.texture = [](std::string_view path) { return engine::Texture::Load(path); };
  loaders.material = [](std::string_view path) { return engine::Material::Load(path); };
  loaders.font = [](std::string_view path) -> std::string {
    // The font is not loaded here: a matching .ttf or .otf file only has to exist, and the path
    // goes back as given, without an extension.
    if (!engine::Resources::ResolveFile(path, {".ttf", ".otf"})) return {};
    return std::string(path);
  };
  return loaders;
}

ResourcePool::Loaders& ResourcePool::CurrentLoaders() {
  // Built on the first call, so SetLoaders works before any pool exists.
  static Loaders loaders = EngineLoaders();
  return loaders;
}

void ResourcePool::SetLoaders(Loaders loaders) { CurrentLoaders() = std::move(loaders); }

ResourcePool::ResourcePool() {
  const Loaders& load = CurrentLoaders();
  if (_ChineseFont.empty()) _ChineseFont = load.font(CHINESE_FONT_PATH);
  if (_EnglishFont.empty()) _EnglishFont = load.font(ENGLISH_FONT_PATH);
  if (_JanpaneseFont.empty()) _JanpaneseFont = load.font(JAPANESE_FONT_PATH);
}

bool ResourcePool::InMainScene() { return LevelManager::Instance().IsMainScene(); }

std::string ResourcePool::GetCurrentSceneResourcePath(const std::string& base) const {
  // The folder is joined straight onto base, so base must end in a slash: "Atlas/Event/" gives
  // "Atlas/Event/Event_War/" in the war event.
  const LevelManager& levels = LevelManager::Instance();
  if (levels.IsSpaceEvent()) return base + EVENT_SPACE_FOLDER + "/";
  if (levels.IsWarEvent()) return base + EVENT_WAR_FOLDER + "/";
  if (levels.IsRevolutionEvent()) return base + EVENT_REVOLUTION_FOLDER + "/";
  return {};
}

std::shared_ptr<const engine::ObjectTemplate> ResourcePool::LoadPrefab(const std::string& name) {
  const bool main = InMainScene();
  // The prefix keeps an event's template apart from the main one of the same name, as both live in
  // one map.
  const std::string key = main ? name : "Event/" + name;
  return CachedLoad(prefabDic, key, main, EVENT_PREFAB_FOLD + name, DEFAULT_PREFAB_FOLD + name,
                    CurrentLoaders().prefab);
}

std::shared_ptr<const engine::Atlas> ResourcePool::LoadAtlas(const std::string& name) {
  const bool main = InMainScene();
  // The key doubles as the event path. In the war event "BadgeAtlas" is tried as
  // "Atlas/Event/Event_War/BadgeAtlas", then as "Atlas/Common/BadgeAtlas". In the main scene the
  // key is the bare name and the event path goes unused.
  const std::string key = GetCurrentSceneResourcePath(EVENT_ATLAS_PATH) + name;
  return CachedLoad(atalsDic, key, main, key, DEFAULT_ATLAS_PATH + name, CurrentLoaders().atlas);
}

std::shared_ptr<const engine::Texture> ResourcePool::LoadTexture(const std::string& name) {
  const bool main = InMainScene();
  const std::string key = GetCurrentSceneResourcePath(EVENT_TEXTURE_PATH) + name;
  return CachedLoad(textureDic, key, main, key, DEFAULT_TEXTURE_PATH + name, CurrentLoaders().texture);
}

std::shared_ptr<engine::Material> ResourcePool::LoadMaterial(const std::string& name) {
  const auto& load = CurrentLoaders().material;
  if (!InMainScene()) {
    if (auto found = load(GetCurrentSceneResourcePath(EVENT_MATERIAL_PATH) + name)) return found;
  }
  return load(DEFALT_MATERIAL_PATH + name);
}

std::shared_ptr<const engine::Atlas> ResourcePool::LoadMainSceneAtlas(const std::string& name) {
  // Goes past the cache in both directions, so the result never lands under a key that LoadAtlas
  // reads.
  return CurrentLoaders().atlas(DEFAULT_ATLAS_PATH + name);
}

void ResourcePool::SetAtlas(engine::Sprite& sprite) {
  const auto& held = sprite.GetAtlas();
  if (!held) return;
  // The old atlas's name is the lookup key, so it has to be the bare name that LoadAtlas expects,
  // without a folder.
  sprite.SetAtlas(LoadAtlas(held->Name()));
}

void ResourcePool::SetAtlas(const std::vector<engine::Ref<engine::Sprite>>& sprites) {
  for (const auto& sprite : sprites) {
    // A reference whose sprite is gone gives null and is skipped; the others are still updated.
    if (engine::Sprite* alive = sprite.Get()) SetAtlas(*alive);
  }
}

void ResourcePool::SetBgTexture(engine::TextureWidget& widget) {
  widget.SetTexture(LoadTexture(ResourceConst::TEXTURE_POP_UP_BG));
}
