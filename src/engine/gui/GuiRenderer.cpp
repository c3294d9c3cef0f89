/*
 * Replays the triangles of the last GUI pass through SDL. Draw uploads the font atlas when it has
 * no texture for it, moves the vertices into the view's coordinates and issues one geometry call
 * per clip rectangle. The renderer's clip state is put back afterwards.
 */
#include "engine/gui/GuiRenderer.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/gui/ImmediateGui.h"
#include "engine/render/SceneRenderer.h"

namespace engine::gui {

// SDL frees a renderer's textures along with it, so this object has to go before the renderer
// does.
GuiRenderer::~GuiRenderer() {
  if (atlas_ != nullptr) SDL_DestroyTexture(atlas_);
}

void GuiRenderer::Draw(const ImmediateGui* gui, const DrawView& view) {
  if (gui == nullptr || gui->LastFrame().Empty()) return;
  // A GUI made anew (a new runtime) brings its own atlas.
  if (atlas_ != nullptr && atlasOf_ != &gui->Atlas()) {
    SDL_DestroyTexture(atlas_);
    atlas_ = nullptr;
  }
  if (atlas_ == nullptr) {
    const GuiAtlas& atlas = gui->Atlas();
    atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas.width, atlas.height);
    if (atlas_ == nullptr) return;
    // The last argument is the length of a row in bytes, four for each RGBA pixel.
    SDL_UpdateTexture(atlas_, nullptr, atlas.rgba.data(), atlas.width * 4);
    SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
    atlasOf_ = &atlas;
  }
  const GuiFrame& frame = gui->LastFrame();
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(frame.vertices.size());
  for (const GuiVertex& v : frame.vertices) {
    SDL_Vertex out;
    out.position = SDL_FPoint{view.offsetX + v.x * view.scale, view.offsetY + v.y * view.scale};
    out.color = SDL_Color{v.r, v.g, v.b, v.a};
    out.tex_coord = SDL_FPoint{v.u, v.v};
    vertices.push_back(out);
  }
  SDL_Rect keptClip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &keptClip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const GuiDrawCommand& cmd : frame.commands) {
    // Rounds outwards so that pixels partly covered are kept. With offset 10 and scale 0.5, a clip
    // from 5 to 21 maps to 12.5 and 20.5 and becomes 12 to 21.
    const float x0 = std::floor(view.offsetX + cmd.clipX0 * view.scale);
    const float y0 = std::floor(view.offsetY + cmd.clipY0 * view.scale);
    const float x1 = std::ceil(view.offsetX + cmd.clipX1 * view.scale);
    const float y1 = std::ceil(view.offsetY + cmd.clipY1 * view.scale);
    if (x1 <= x0 || y1 <= y0) continue;
    const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
    // Indices count from the start of the frame's vertices, so each call gets the whole array and
    // only the index range differs.
    SDL_RenderGeometry(renderer_, atlas_, vertices.data(), static_cast<int>(vertices.size()),
                       frame.indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
  }
  // Null switches clipping off, which differs from restoring an empty rectangle.
  SDL_RenderSetClipRect(renderer_, clipped == SDL_TRUE ? &keptClip : nullptr);
}

}  // namespace engine::gui
