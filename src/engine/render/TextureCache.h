#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

// The GPU-side copies the renderer draws with: one SDL texture per engine
// texture (an atlas page or a picture), one per rendered text run, and the
// opened fonts. A steady frame finds everything here, so it creates no
// textures; CreatedTextures() counts every creation. A file-backed picture
// gives up its decoded pixels once uploaded, and its copy here is dropped
// when it has not been drawn for a while, so art that is off screen costs
// no memory; other copies go when their engine texture is gone.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);
  bool Holds(const Texture* texture) const { return textures_.count(texture) != 0; }
  // Pictures uploaded at half their size (each pixel the mean of four), for
  // output drawn at half the target's size or less (the default window):
  // copies then run at their native size, several times quicker in the
  // software renderer, and smoother than skipping every other pixel.
  // Changing it drops what is held; pictures upload anew when drawn.
  void SetHalfSize(bool half);
  bool HalfSize() const { return half_; }
  // True for an uploaded picture without a single see-through pixel: drawn
  // untinted it may be copied instead of blended, which costs a fraction.
  bool IsOpaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }

  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::size_t lastUsedFrame = 0;
  };
  // White text (tinted when drawn); `outline` in pixels draws the outline face.
  TextTexture GetText(const std::string& fontFile, int size, bool bold, int outline, const std::string& utf8);

  // Told of each texture about to be destroyed while the cache lives (the
  // turned copies made of it go with it).
  void SetOnDestroy(std::function<void(SDL_Texture*)> onDestroy) { onDestroy_ = std::move(onDestroy); }

  std::size_t CreatedTextures() const { return created_; }
  // Pictures held here now.
  std::size_t HeldTextures() const { return textures_.size(); }
  // Called once a frame: drops copies of engine textures that no longer
  // exist and text runs not drawn for a while (labels that count change
  // their text all the time).
  void EndFrame();

 private:
  TTF_Font* Font(const std::string& file, int size, bool bold, int outline);
  void Destroy(SDL_Texture* texture);

  struct Entry {
    std::weak_ptr<const Texture> source;
    SDL_Texture* texture = nullptr;
    std::size_t lastUsedFrame = 0;
    bool fileBacked = false;
  };
  SDL_Renderer* renderer_;
  std::map<const Texture*, Entry> textures_;
  std::set<SDL_Texture*> opaque_;
  std::map<std::tuple<std::string, int, bool, int, std::string>, TextTexture> texts_;
  std::map<std::tuple<std::string, int, bool, int>, TTF_Font*> fonts_;
  std::size_t created_ = 0;
  std::size_t uploadedBytes_ = 0;  // since the last trim
  static constexpr std::size_t kTrimAfterBytes = 4u << 20;
  std::size_t frame_ = 0;
  bool half_ = false;
  std::function<void(SDL_Texture*)> onDestroy_;
};

}  // namespace engine
