/*
 * Builds an atlas's sprite list from two places: the folder's source files decide which sprites
 * there are and in what order, and the build's packed pages supply them where they are recent
 * enough. Load runs inside a cache: it resolves the folder, reads the sources, tries LoadPacked,
 * then makes each sprite through FromPage or FromOwnFile. Sprites of one page share its Texture,
 * so a page lives on through them after the load's PackedAtlas is gone. Find and Add search the
 * list by name, and PixelAt maps a sprite's pixel to its texture.
 */
#include "engine/resource/Atlas.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/resource/AtlasPageIndex.h"
#include "engine/resource/AtlasSources.h"
#include "engine/resource/ResourceCache.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

void SetBorderAndPivot(SpriteData& sprite, const std::array<int, 4>& border, const std::array<float, 2>& pivot) {
  sprite.borderLeft = border[0];
  sprite.borderBottom = border[1];
  sprite.borderRight = border[2];
  sprite.borderTop = border[3];
  sprite.pivotX = pivot[0];
  sprite.pivotY = pivot[1];
}

// When the file gives no texture the sprite still joins the atlas at size 0 x 0, so Find knows its
// name and PixelAt answers clear.
SpriteData FromOwnFile(const AtlasSourceSprite& source) {
  SpriteData sprite;
  sprite.name = source.name;
  sprite.texture = Texture::ReadFile(source.file, source.name);
  if (sprite.texture) {
    sprite.width = sprite.texture->Width();
    sprite.height = sprite.texture->Height();
  }
  SetBorderAndPivot(sprite, source.border, source.pivot);
  return sprite;
}

SpriteData FromPage(const AtlasPageIndex::Sprite& packed, std::shared_ptr<const Texture> page) {
  SpriteData sprite;
  sprite.name = packed.name;
  sprite.width = packed.width;
  sprite.height = packed.height;
  sprite.x = packed.x;
  sprite.y = packed.y;
  SetBorderAndPivot(sprite, packed.border, packed.pivot);
  sprite.texture = std::move(page);
  return sprite;
}

// The build's pages of the atlas, checked; none (an error naming the atlas
// when they are broken) sends every sprite to its own file.
struct PackedAtlas {
  std::map<std::string, std::size_t> sprites;  // name -> entry of the index
  std::vector<std::shared_ptr<const Texture>> pages;
  fs::file_time_type madeAt;
  AtlasPageIndex index;
};

std::optional<PackedAtlas> LoadPacked(std::string_view path, const std::string& atlasName) {
  const auto& root = Resources::PackedRoot();
  if (!root) return std::nullopt;
  const fs::path indexFile = *root / std::string(path) / AtlasPageIndex::kFileName;
  std::error_code ec;
  // An atlas without an index is an ordinary case and gives nothing without a log line; an index
  // that is there but refused is logged.
  if (!fs::is_regular_file(indexFile, ec)) return std::nullopt;
  std::string error;
  auto index = AtlasPageIndex::Read(indexFile, error);
  if (!index) {
    Log::Error("Atlas '" + std::string(path) + "' can't use its packed pages: " + error);
    return std::nullopt;
  }
  PackedAtlas packed;
  packed.madeAt = fs::last_write_time(indexFile, ec);
  packed.index = std::move(*index);
  for (const auto& page : packed.index.pages) {
    packed.pages.push_back(std::make_shared<const Texture>(atlasName + "/" + page.file, page.width, page.height,
                                                           indexFile.parent_path() / page.file));
  }
  // emplace keeps the first entry when a name occurs twice in the index.
  for (std::size_t i = 0; i < packed.index.sprites.size(); ++i) packed.sprites.emplace(packed.index.sprites[i].name, i);
  return packed;
}
}  // namespace

// Bounds are those of the sprite, not the texture, since on a page the next pixel may be a
// neighbour's. A sprite at x = 130, y = 4 reads (132, 7) for its pixel (2, 3).
Color SpriteData::PixelAt(int px, int py) const {
  if (!texture || px < 0 || py < 0 || px >= width || py >= height) return Color::Clear();
  return texture->PixelAt(x + px, y + py);
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view path) {
  static ResourceCache<const Atlas> cache;
  return cache.Get(path, [](std::string_view p) -> std::shared_ptr<const Atlas> {
    auto folder = Resources::ResolveFolder(p);
    if (!folder) return nullptr;
    const auto slash = p.rfind('/');
    auto atlas = std::make_shared<Atlas>(std::string(slash == std::string_view::npos ? p : p.substr(slash + 1)));
    atlas->path_ = std::string(p);
    const AtlasSources sources = AtlasSources::Read(*folder);
    for (const std::string& problem : sources.problems) Log::Error("Atlas '" + atlas->name_ + "': " + problem);
    const auto packed = LoadPacked(p, atlas->name_);
    for (const AtlasSourceSprite& source : sources.sprites) {
      const AtlasPageIndex::Sprite* onPage = nullptr;
      if (packed) {
        auto it = packed->sprites.find(source.name);
        std::error_code ec;
        // A picture newer than the index is not taken from the page. On failure last_write_time
        // returns the earliest time there is, which would pass the comparison, so ec is tested
        // after it and the sprite goes to its own file.
        if (it != packed->sprites.end() && fs::last_write_time(source.file, ec) <= packed->madeAt && !ec) {
          onPage = &packed->index.sprites[it->second];
        }
      }
      atlas->sprites_.push_back(onPage ? FromPage(*onPage, packed->pages[static_cast<std::size_t>(onPage->page)])
                                       : FromOwnFile(source));
    }
    return atlas;
  });
}

// The pointer is into sprites_, so an Add that grows the vector can leave it dangling.
const SpriteData* Atlas::Find(std::string_view spriteName) const {
  for (const auto& s : sprites_) {
    if (s.name == spriteName) return &s;
  }
  return nullptr;
}

// Replacing happens in place, so the sprite keeps its position in Sprites(); a new name goes to
// the end.
void Atlas::Add(SpriteData sprite) {
  for (auto& s : sprites_) {
    if (s.name == sprite.name) {
      s = std::move(sprite);
      return;
    }
  }
  sprites_.push_back(std::move(sprite));
}

}  // namespace engine
