#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/OverlayHole.h"
#include "engine/render/StillLayer.h"
#include "engine/render/DrawableRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TurnedCopies.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/Fonts.h"
#include "engine/resource/Material.h"
#include "engine/resource/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Maps local points of one object to the SDL target (origin top-left). The
// view is kept by value: callers pass temporaries such as DrawView{}.
class Projector {
 public:
  Projector(const Transform& t, const DrawView& view) : transform_(t), view_(view) {}
  SDL_FPoint operator()(Vec2 local) const { return ToTarget(view_, Screen::WorldToScreen(transform_.TransformPoint(local))); }
  static SDL_FPoint ToTarget(const DrawView& view, Vec2 screen) {
    return {screen.x * view.scale + view.offsetX, (Screen::Height() - screen.y) * view.scale + view.offsetY};
  }

 private:
  const Transform& transform_;
  DrawView view_;
};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The smallest box of output pixels holding the points added.
class Bounds {
 public:
  void Add(float x, float y) {
    xMin_ = std::min(xMin_, x);
    yMin_ = std::min(yMin_, y);
    xMax_ = std::max(xMax_, x);
    yMax_ = std::max(yMax_, y);
  }
  void Add(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    Add(static_cast<float>(r.x), static_cast<float>(r.y));
    Add(static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h));
  }
  PixelRect Pixels() const {
    if (xMax_ < xMin_ || yMax_ < yMin_) return {};
    const int x = static_cast<int>(std::floor(xMin_)), y = static_cast<int>(std::floor(yMin_));
    return {x, y, static_cast<int>(std::ceil(xMax_)) - x, static_cast<int>(std::ceil(yMax_)) - y};
  }

 private:
  float xMin_ = 1e30f, yMin_ = 1e30f, xMax_ = -1e30f, yMax_ = -1e30f;
};

// Collects triangles for one draw call.
class Mesh {
 public:
  // Texture coordinates given from here to the next Draw are of this part of
  // the texture (a sprite's rectangle on its atlas page).
  void SetUvFrame(Rect frame) { frame_ = frame; }
  // Turned copies are drawn from kept copies where there are (null: never).
  void SetTurnedCopies(TurnedCopies* turned) { turned_ = turned; }

  // Large quads are cut into tiles: the software rasteriser's fixed-point
  // maths goes wrong on triangles of a few hundred pixels and more.
  void Quad(const Projector& p, Rect local, Rect uv, SDL_Color color) {
    uv = {Lerp(frame_.xMin, frame_.xMax, uv.xMin), Lerp(frame_.yMin, frame_.yMax, uv.yMin),
          Lerp(frame_.xMin, frame_.xMax, uv.xMax), Lerp(frame_.yMin, frame_.yMax, uv.yMax)};
    // A quad that stays a rectangle on screen (any rotation, no shear) is a
    // plain copy: much cheaper than triangles in the software renderer, whose
    // single-quad shortcut also ignores quarter turns of the texture.
    const SDL_FPoint bl = p({local.xMin, local.yMin}), br = p({local.xMax, local.yMin});
    const SDL_FPoint tl = p({local.xMin, local.yMax});
    const float ex = br.x - bl.x, ey = br.y - bl.y, fx = tl.x - bl.x, fy = tl.y - bl.y;
    const float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
    if (w > 0.0f && h > 0.0f && std::fabs(ex * fx + ey * fy) <= 1e-3f * w * h) {
      // Screen y runs down, so an unmirrored quad turns its edges clockwise.
      const bool mirrored = ex * fy - ey * fx > 0.0f;
      const float cx = bl.x + (ex + fx) * 0.5f, cy = bl.y + (ey + fy) * 0.5f;
      blits_.push_back({{cx - w * 0.5f, cy - h * 0.5f, w, h},
                        uv,
                        color,
                        uv.xMin > uv.xMax,
                        (uv.yMin > uv.yMax) != mirrored,
                        std::atan2(ey, ex) * 180.0 / 3.14159265358979});
      return;
    }
    constexpr float kMaxTile = 192.0f;
    const SDL_FPoint a = p({local.xMin, local.yMin}), b = p({local.xMax, local.yMax});
    const SDL_FPoint c = p({local.xMin, local.yMax});
    const float spanX = std::hypot(b.x - c.x, b.y - c.y);
    const float spanY = std::hypot(c.x - a.x, c.y - a.y);
    const int nx = std::clamp(static_cast<int>(std::ceil(spanX / kMaxTile)), 1, 64);
    const int ny = std::clamp(static_cast<int>(std::ceil(spanY / kMaxTile)), 1, 64);
    if (nx == 1 && ny == 1) {
      Tile(p, local, uv, color);
      return;
    }
    for (int i = 0; i < nx; ++i) {
      for (int j = 0; j < ny; ++j) {
        const float x0 = static_cast<float>(i) / nx, x1 = static_cast<float>(i + 1) / nx;
        const float y0 = static_cast<float>(j) / ny, y1 = static_cast<float>(j + 1) / ny;
        Tile(p, {Lerp(local.xMin, local.xMax, x0), Lerp(local.yMin, local.yMax, y0), Lerp(local.xMin, local.xMax, x1),
                 Lerp(local.yMin, local.yMax, y1)},
             {Lerp(uv.xMin, uv.xMax, x0), Lerp(uv.yMin, uv.yMax, y0), Lerp(uv.xMin, uv.xMax, x1),
              Lerp(uv.yMin, uv.yMax, y1)},
             color);
      }
    }
  }
  void Tile(const Projector& p, Rect local, Rect uv, SDL_Color color) {
    const int base = static_cast<int>(vertices_.size());
    // uv: y up in the engine, SDL's texture v runs downwards.
    vertices_.push_back({p({local.xMin, local.yMin}), color, {uv.xMin, 1.0f - uv.yMin}});
    vertices_.push_back({p({local.xMin, local.yMax}), color, {uv.xMin, 1.0f - uv.yMax}});
    vertices_.push_back({p({local.xMax, local.yMax}), color, {uv.xMax, 1.0f - uv.yMax}});
    vertices_.push_back({p({local.xMax, local.yMin}), color, {uv.xMax, 1.0f - uv.yMin}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }
  void Triangle(const Projector& p, std::array<Vec2, 3> local, std::array<Vec2, 3> uv, SDL_Color color) {
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 3; ++i) {
      const float u = Lerp(frame_.xMin, frame_.xMax, uv[i].x), v = Lerp(frame_.yMin, frame_.yMax, uv[i].y);
      vertices_.push_back({p(local[i]), color, {u, 1.0f - v}});
    }
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
  }
  void GradientQuad(const Projector& p, Rect local, SDL_Color left, SDL_Color right) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({p({local.xMin, local.yMin}), left, {0, 0}});
    vertices_.push_back({p({local.xMin, local.yMax}), left, {0, 0}});
    vertices_.push_back({p({local.xMax, local.yMax}), right, {0, 0}});
    vertices_.push_back({p({local.xMax, local.yMin}), right, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }
  // Corners already in world space.
  void WorldQuad(const std::array<Vec2, 4>& corners, SDL_Color color, const DrawView& view) {
    const int base = static_cast<int>(vertices_.size());
    const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
      vertices_.push_back(
          {Projector::ToTarget(view, Screen::WorldToScreen(corners[static_cast<std::size_t>(i)])), color, uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }
  // Widens `bounds` (output pixels) to hold everything collected so far,
  // and adds to `whole` the copies a clip must not cut. A clipped scaled
  // copy is sampled from where its clipped part starts, rounded to a whole
  // source pixel: near its own size that moves the picture by under half a
  // pixel, but a strongly stretched one (the middle of a nine-slice) shifts
  // or vanishes, and turned or flipped ones are cut wrong.
  static constexpr float kCutScaleMin = 0.5f, kCutScaleMax = 1.5f;
  void AddBounds(SDL_Texture* texture, Bounds& bounds, std::vector<PixelRect>& whole) const {
    int tw = 1, th = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    for (const Blit& b : blits_) {
      if (b.dest.w <= 0.0f || b.dest.h <= 0.0f) continue;
      const double r = b.angle * 3.14159265358979 / 180.0;
      const float c = std::fabs(static_cast<float>(std::cos(r))), sn = std::fabs(static_cast<float>(std::sin(r)));
      const float hw = 0.5f * (b.dest.w * c + b.dest.h * sn), hh = 0.5f * (b.dest.w * sn + b.dest.h * c);
      const float cx = b.dest.x + b.dest.w * 0.5f, cy = b.dest.y + b.dest.h * 0.5f;
      bounds.Add(cx - hw, cy - hh);
      bounds.Add(cx + hw, cy + hh);
      if (!texture) continue;
      const SDL_Rect src = Source(b, tw, th);
      if (turned_ && Turned(b)) {
        // A kept copy lands on whole pixels, its box a little wider.
        const PixelRect at = TurnedCopies::PlaceOf(LookOf(b, texture, src), cx, cy);
        bounds.Add(SDL_Rect{at.x, at.y, at.w, at.h});
        whole.push_back(at.Grown(1));
      }
      const float sx = b.dest.w / static_cast<float>(src.w), sy = b.dest.h / static_cast<float>(src.h);
      const bool nearlyAsIs = std::fabs(b.angle) < 0.01 && !b.flipX && !b.flipY && sx > kCutScaleMin &&
                              sx < kCutScaleMax && sy > kCutScaleMin && sy < kCutScaleMax;
      if (!nearlyAsIs) {
        Bounds piece;
        piece.Add(cx - hw, cy - hh);
        piece.Add(cx + hw, cy + hh);
        whole.push_back(piece.Pixels().Grown(2));
      }
    }
    for (const SDL_Vertex& v : vertices_) bounds.Add(v.position.x, v.position.y);
  }
  // Drops what was collected without drawing it.
  void Discard() {
    frame_ = {0, 0, 1, 1};
    blits_.clear();
    vertices_.clear();
    indices_.clear();
  }
  void Draw(SDL_Renderer* renderer, SDL_Texture* texture) {
    frame_ = {0, 0, 1, 1};
    if (!blits_.empty()) DrawBlits(renderer, texture);
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
  }

 private:
  struct Blit {
    SDL_FRect dest;
    Rect uv;
    SDL_Color color;
    bool flipX;
    bool flipY;
    double angle;  // degrees, clockwise on screen
  };

  void DrawBlits(SDL_Renderer* renderer, SDL_Texture* texture) {
    int tw = 1, th = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    for (const Blit& b : blits_) {
      if (b.dest.w <= 0.0f || b.dest.h <= 0.0f) continue;
      if (!texture) {
        if (std::fabs(b.angle) < 0.01) {
          SDL_SetRenderDrawColor(renderer, b.color.r, b.color.g, b.color.b, b.color.a);
          SDL_RenderFillRectF(renderer, &b.dest);
        } else {
          FillTurned(renderer, b);
        }
        continue;
      }
      const SDL_Rect src = Source(b, tw, th);
      if (turned_ && Turned(b) && DrawKeptCopy(renderer, texture, b, src)) continue;
      SDL_SetTextureColorMod(texture, b.color.r, b.color.g, b.color.b);
      SDL_SetTextureAlphaMod(texture, b.color.a);
      const int flip = (b.flipX ? SDL_FLIP_HORIZONTAL : 0) | (b.flipY ? SDL_FLIP_VERTICAL : 0);
      const SDL_FRect dest = AsIsWhenNearly(b, src);
      SDL_RenderCopyExF(renderer, texture, &src, &dest, b.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (texture) {
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
    blits_.clear();
  }

  static bool Turned(const Blit& b) { return std::fabs(b.angle) >= 0.01; }
  static TurnedCopies::Look LookOf(const Blit& b, SDL_Texture* texture, const SDL_Rect& src) {
    return {texture,
            src.x,
            src.y,
            src.w,
            src.h,
            static_cast<int>(std::lround(b.dest.w)),
            static_cast<int>(std::lround(b.dest.h)),
            b.flipX,
            b.flipY,
            b.angle};
  }
  // A turned copy drawn one to one from its kept copy, tinted and blended
  // as the picture would be; false when none is kept yet.
  bool DrawKeptCopy(SDL_Renderer* renderer, SDL_Texture* texture, const Blit& b, const SDL_Rect& src) {
    const TurnedCopies::Look look = LookOf(b, texture, src);
    SDL_Texture* copy = turned_->Find(look);
    if (!copy) return false;
    const PixelRect at = TurnedCopies::PlaceOf(look, b.dest.x + b.dest.w * 0.5f, b.dest.y + b.dest.h * 0.5f);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(copy, blend == SDL_BLENDMODE_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(copy, b.color.r, b.color.g, b.color.b);
    SDL_SetTextureAlphaMod(copy, b.color.a);
    const SDL_Rect dest{at.x, at.y, at.w, at.h};
    SDL_RenderCopy(renderer, copy, nullptr, &dest);
    return true;
  }

  // An upright copy within a pixel of its source's size is made exactly
  // that size, about the same centre. The software renderer cuts a copy's
  // place to whole pixels and scales whenever the size then differs by a
  // single pixel: a half-size page's sprite or a line of text, meant one to
  // one, would be stretched through scratch pictures, blurred and several
  // times slower.
  static SDL_FRect AsIsWhenNearly(const Blit& b, const SDL_Rect& src) {
    const float w = static_cast<float>(src.w), h = static_cast<float>(src.h);
    const bool cutToOther = static_cast<int>(b.dest.w) != src.w || static_cast<int>(b.dest.h) != src.h;
    if (std::fabs(b.angle) >= 0.01) return b.dest;
    if (!cutToOther || std::fabs(b.dest.w - w) > 1.0f || std::fabs(b.dest.h - h) > 1.0f) {
      // The software renderer cuts a copy's place and size to whole pixels
      // apart, which can leave a column between copies that share an edge
      // (a nine-slice's parts). Cut both edges the same way instead.
      const float x0 = std::trunc(b.dest.x), y0 = std::trunc(b.dest.y);
      return {x0, y0, std::trunc(b.dest.x + b.dest.w) - x0, std::trunc(b.dest.y + b.dest.h) - y0};
    }
    return {std::round(b.dest.x + (b.dest.w - w) * 0.5f), std::round(b.dest.y + (b.dest.h - h) * 0.5f), w, h};
  }

  // The texture pixels a blit copies.
  static SDL_Rect Source(const Blit& b, int tw, int th) {
    const float u0 = std::min(b.uv.xMin, b.uv.xMax), u1 = std::max(b.uv.xMin, b.uv.xMax);
    const float v0 = 1.0f - std::max(b.uv.yMin, b.uv.yMax), v1 = 1.0f - std::min(b.uv.yMin, b.uv.yMax);
    return {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
            std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
            std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
  }

  // A plain-coloured turned rectangle, as two triangles.
  static void FillTurned(SDL_Renderer* renderer, const Blit& b) {
    const double r = b.angle * 3.14159265358979 / 180.0;
    const float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    const float cx = b.dest.x + b.dest.w * 0.5f, cy = b.dest.y + b.dest.h * 0.5f;
    SDL_Vertex v[4];
    const float hx[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, hy[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 4; ++i) {
      const float x = hx[i] * b.dest.w, y = hy[i] * b.dest.h;
      v[i] = {{cx + x * c - y * s, cy + x * s + y * c}, b.color, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
  }

  Rect frame_{0, 0, 1, 1};
  TurnedCopies* turned_ = nullptr;
  std::vector<Blit> blits_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

Rect FlipUv(Rect uv, SpriteFlip flip) {
  if (flip == SpriteFlip::Horizontally || flip == SpriteFlip::Both) std::swap(uv.xMin, uv.xMax);
  if (flip == SpriteFlip::Vertically || flip == SpriteFlip::Both) std::swap(uv.yMin, uv.yMax);
  return uv;
}

// A point on the rectangle's edge in the direction of `angle` (radians,
// clockwise from straight up), as fractions (0..1) of the rectangle.
Vec2 EdgePoint(float angle) {
  const float dx = std::sin(angle);
  const float dy = std::cos(angle);
  const float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + 0.5f * dx * t, 0.5f + 0.5f * dy * t};
}

void AddSprite(Mesh& mesh, const Projector& p, const Sprite& sprite, const SpriteData& data, SDL_Color color) {
  const Rect r = sprite.LocalRect();
  const Rect fullUv{0, 0, 1, 1};
  switch (sprite.Type()) {
    case SpriteType::Sliced: {
      if (!data.HasBorder()) break;
      const float w = static_cast<float>(std::max(1, data.width));
      const float h = static_cast<float>(std::max(1, data.height));
      // Borders never take more than the widget has.
      const float scaleX = std::min(1.0f, r.Width() / std::max(1.0f, float(data.borderLeft + data.borderRight)));
      const float scaleY = std::min(1.0f, r.Height() / std::max(1.0f, float(data.borderBottom + data.borderTop)));
      const float xs[4] = {r.xMin, r.xMin + data.borderLeft * scaleX, r.xMax - data.borderRight * scaleX, r.xMax};
      const float ys[4] = {r.yMin, r.yMin + data.borderBottom * scaleY, r.yMax - data.borderTop * scaleY, r.yMax};
      const float us[4] = {0, data.borderLeft / w, 1 - data.borderRight / w, 1};
      const float vs[4] = {0, data.borderBottom / h, 1 - data.borderTop / h, 1};
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          mesh.Quad(p, {xs[i], ys[j], xs[i + 1], ys[j + 1]},
                    FlipUv({us[i], vs[j], us[i + 1], vs[j + 1]}, sprite.Flip()), color);
        }
      }
      return;
    }
    case SpriteType::Filled: {
      const float amount = std::clamp(sprite.FillAmount(), 0.0f, 1.0f);
      if (amount <= 0.0f) return;
      if (sprite.GetFillDirection() == FillDirection::Radial) {
        constexpr int kSegments = 48;
        const int count = std::max(1, static_cast<int>(std::ceil(kSegments * amount)));
        const float sweep = amount * 2.0f * 3.14159265f;
        const Vec2 c{0.5f, 0.5f};
        auto toLocal = [&](Vec2 f) { return Vec2{Lerp(r.xMin, r.xMax, f.x), Lerp(r.yMin, r.yMax, f.y)}; };
        for (int i = 0; i < count; ++i) {
          const float a0 = sweep * i / count, a1 = sweep * (i + 1) / count;
          // Counter-clockwise sweeps run from the top the other way.
          const float s = sprite.InvertFill() ? -1.0f : 1.0f;
          const Vec2 e0 = EdgePoint(s * a0), e1 = EdgePoint(s * a1);
          mesh.Triangle(p, {toLocal(c), toLocal(e0), toLocal(e1)}, {c, e0, e1}, color);
        }
        return;
      }
      Rect part = r;
      Rect uv = fullUv;
      if (sprite.GetFillDirection() == FillDirection::Horizontal) {
        if (sprite.InvertFill()) {
          part.xMin = Lerp(r.xMax, r.xMin, amount);
          uv.xMin = 1.0f - amount;
        } else {
          part.xMax = Lerp(r.xMin, r.xMax, amount);
          uv.xMax = amount;
        }
      } else {
        if (sprite.InvertFill()) {
          part.yMin = Lerp(r.yMax, r.yMin, amount);
          uv.yMin = 1.0f - amount;
        } else {
          part.yMax = Lerp(r.yMin, r.yMax, amount);
          uv.yMax = amount;
        }
      }
      mesh.Quad(p, part, FlipUv(uv, sprite.Flip()), color);
      return;
    }
    case SpriteType::Simple: break;
  }
  mesh.Quad(p, r, FlipUv(fullUv, sprite.Flip()), color);
}

// The clip of a widget's panels as a rectangle of the SDL target; false
// when no panel above it clips.
bool ClipFor(const Panel* panel, const DrawView& view, SDL_Rect& out) {
  bool clipped = false;
  float xMin = -1e9f, yMin = -1e9f, xMax = 1e9f, yMax = 1e9f;
  for (const Panel* p = panel; p; p = p->ParentPanel()) {
    if (!p->HasClip()) continue;
    clipped = true;
    const Rect region = p->FinalClipRegion();
    const Projector proj(p->transform(), view);
    const SDL_FPoint a = proj({region.xMin, region.yMin});
    const SDL_FPoint b = proj({region.xMax, region.yMax});
    xMin = std::max(xMin, std::min(a.x, b.x));
    xMax = std::min(xMax, std::max(a.x, b.x));
    yMin = std::max(yMin, std::min(a.y, b.y));
    yMax = std::min(yMax, std::max(a.y, b.y));
  }
  if (!clipped) return false;
  out.x = static_cast<int>(std::floor(xMin));
  out.y = static_cast<int>(std::floor(yMin));
  out.w = std::max(0, static_cast<int>(std::ceil(xMax)) - out.x);
  out.h = std::max(0, static_cast<int>(std::ceil(yMax)) - out.y);
  return true;
}

class Painter {
 public:
  Painter(SDL_Renderer* renderer, TextureCache& cache, TurnedCopies* turned, const DrawView& view)
      : renderer_(renderer), cache_(cache), view_(view) {
    mesh_.SetTurnedCopies(turned);
  }

  // While measuring nothing is drawn: what would be is only bounded (the
  // pictures it needs are still fetched, so they stay in the cache).
  void SetMeasuring(bool measuring) { measuring_ = measuring; }
  // The output pixels of what was drawn (or measured) since the last call,
  // and the copies among it that a clip must not cut.
  PixelRect TakeBounds(std::vector<PixelRect>& whole) {
    const PixelRect r = bounds_.Pixels();
    bounds_ = {};
    whole = std::move(whole_);
    whole_.clear();
    return r;
  }

  // Material hooks have run for this frame already (once per widget).
  void DrawWidget(const DrawItem& item) {
    Widget& widget = *item.widget;
    const Material* material = widget.GetMaterial().get();
    const MaterialEffect effect = material ? material->Effect() : MaterialEffect::Tint;
    const SDL_Color color = ToSdl(item.FinalColor());
    if (color.a == 0 && effect != MaterialEffect::DarkenOverlay) return;
    const Projector p(widget.transform(), view_);

    if (effect == MaterialEffect::DarkenOverlay) {
      DrawOverlay(widget, *material, p, color);
      return;
    }
    const SDL_BlendMode blend = effect == MaterialEffect::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (Sprite* sprite = item.AsSprite()) {
      const SpriteData* data = sprite->CurrentSprite();
      if (!data) return;
      SDL_Texture* texture = cache_.Get(data->texture);
      if (!texture) return;
      const float tw = static_cast<float>(data->texture->Width()), th = static_cast<float>(data->texture->Height());
      mesh_.SetUvFrame({data->x / tw, 1.0f - (data->y + data->height) / th, (data->x + data->width) / tw,
                        1.0f - data->y / th});
      AddSprite(mesh_, p, *sprite, *data, color);
      DrawMesh(texture, blend, color.a < 255);
    } else if (Label* label = item.AsLabel()) {
      DrawLabel(*label, item.FinalAlpha(), p, blend);
    } else if (TextureWidget* tw = item.AsTexture()) {
      SDL_Texture* texture = cache_.Get(tw->GetTexture());
      if (!texture) return;
      mesh_.Quad(p, tw->LocalRect(), tw->UvRect(), color);
      DrawMesh(texture, blend, color.a < 255);
    }
    if (effect == MaterialEffect::FlowLight) DrawFlowLight(widget, item.FinalAlpha(), *material, p);
  }

  // Quads in a row with the same picture and blending go in one call (a
  // trail's particles): the same triangles in the same order.
  void DrawQuads(const DrawItem& item) {
    const DrawableRenderer* drawable = item.quads;
    if (!drawable) return;
    const auto& quads = drawable->Quads();
    for (std::size_t i = 0; i < quads.size(); ++i) {
      const auto& quad = quads[i];
      mesh_.WorldQuad(quad.corners, ToSdl(quad.color), view_);
      const bool last = i + 1 == quads.size();
      if (!last && quads[i + 1].texture == quad.texture && quads[i + 1].additive == quad.additive) continue;
      DrawMesh(quad.texture ? cache_.Get(quad.texture) : nullptr, quad.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
  }

 private:
  void DrawMesh(SDL_Texture* texture, SDL_BlendMode blend, bool seeThrough = true) {
    mesh_.AddBounds(texture, bounds_, whole_);
    if (measuring_) {
      mesh_.Discard();
      return;
    }
    Submit(texture, blend, seeThrough);
  }
  void Submit(SDL_Texture* texture, SDL_BlendMode blend, bool seeThrough = true) {
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend == SDL_BLENDMODE_BLEND && !seeThrough && cache_.IsOpaque(texture)
                                           ? SDL_BLENDMODE_NONE
                                           : blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    mesh_.Draw(renderer_, texture);
  }

  // Text is rendered at the size it is shown at: at half size when the
  // output is (the default window), so its runs copy without scaling.
  void DrawLabel(Label& label, float finalAlpha, const Projector& p, SDL_BlendMode blend) {
    const TextLayout& layout = label.Layout();
    const std::string fontFile = Fonts::Resolve(label.FontName());
    const auto& segments = label.Parsed().segments;
    const int k = cache_.HalfSize() ? 2 : 1;
    const int fontSize = (layout.fontSize + k - 1) / k;
    const int outline = label.Effect() == LabelEffect::Outline ? std::max(1, layout.fontSize / 14) : 0;
    const SDL_Color effectColor = ToSdl(label.EffectColor().WithAlpha(label.EffectColor().a * finalAlpha));
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const Vec2 origin = label.LineOrigin(i);
      for (const TextRun& run : layout.lines[i].runs) {
        const bool bold = run.segment >= 0 && static_cast<std::size_t>(run.segment) < segments.size() &&
                          segments[static_cast<std::size_t>(run.segment)].bold;
        const auto text = cache_.GetText(fontFile, fontSize, bold, 0, run.text);
        if (!text.texture) continue;
        const float x = origin.x + run.x;
        // A font at half size is not exactly half as wide (sizes round up,
        // hinting): a run drawn wider than the layout measured it is
        // narrowed to its measure, or it would run past its line's end.
        const float drawnWidth = static_cast<float>(text.width * k);
        const float squeeze = run.width > 0.0f && drawnWidth > run.width + static_cast<float>(k)
                                  ? run.width / drawnWidth
                                  : 1.0f;
        const Rect rect{x, origin.y - static_cast<float>(text.height * k), x + drawnWidth * squeeze, origin.y};
        if (label.Effect() == LabelEffect::Shadow) {
          const float d = std::max(1.0f, layout.fontSize / 16.0f);
          mesh_.Quad(p, {rect.xMin + d, rect.yMin - d, rect.xMax + d, rect.yMax - d}, {0, 0, 1, 1}, effectColor);
          DrawMesh(text.texture, blend);
        } else if (outline > 0) {
          const auto face = cache_.GetText(fontFile, fontSize, bold, std::max(1, outline / k), run.text);
          if (face.texture) {
            const float o = static_cast<float>(outline);
            mesh_.Quad(p,
                       {rect.xMin - o, rect.yMax - static_cast<float>(face.height * k) + o,
                        rect.xMin - o + static_cast<float>(face.width * k) * squeeze, rect.yMax + o},
                       {0, 0, 1, 1}, effectColor);
            DrawMesh(face.texture, blend);
          }
        }
        mesh_.Quad(p, rect, {0, 0, 1, 1}, ToSdl(label.SegmentColor(run.segment)));
        DrawMesh(text.texture, blend);
      }
    }
  }

  // A light band sweeping across the widget while "_IsOpenFlowLight" is on;
  // "_FlowLightOffset" runs from -1 (before the left edge) to 3 (past it).
  void DrawFlowLight(Widget& widget, float finalAlpha, const Material& material, const Projector& p) {
    if (material.GetFloat("_IsOpenFlowLight", 0.0f) < 0.5f) return;
    const Rect r = widget.LocalRect();
    const float centre = r.xMin + r.Width() * (material.GetFloat("_FlowLightOffset", 0.0f) + 1.0f) / 3.0f;
    const float half = r.Width() * 0.12f;
    const SDL_Color bright{255, 255, 235, static_cast<Uint8>(150 * finalAlpha)};
    const SDL_Color clear{255, 255, 235, 0};
    auto clampX = [&](float x) { return std::clamp(x, r.xMin, r.xMax); };
    const float l = clampX(centre - half), m = clampX(centre), rr = clampX(centre + half);
    if (m > l) mesh_.GradientQuad(p, {l, r.yMin, m, r.yMax}, clear, bright);
    if (rr > m) mesh_.GradientQuad(p, {m, r.yMin, rr, r.yMax}, bright, clear);
    DrawMesh(nullptr, SDL_BLENDMODE_ADD);
  }

  // Darkens the widget's rectangle except a hole: "_Center" (a position in
  // the UI's space: target pixels from the screen's centre), and "_Silder"
  // (radius) for a round hole or "_SliderX" / "_SliderY" (half sizes) for a
  // rectangular one.
  void DrawOverlay(Widget& widget, const Material& material, const Projector& p, SDL_Color color) {
    const Rect r = widget.LocalRect();
    const OverlayHole shape = OverlayHole::Of(widget, material);
    // Opened past the screen's corners it darkens nothing: no pixel to draw.
    if (shape.ClearsScreen(widget)) return;
    const Vec2 c = shape.centre;
    if (shape.rectangular) {
      const Rect hole = Rect::FromCenter(c, shape.halfSize * 2.0f);
      const float hx0 = std::clamp(hole.xMin, r.xMin, r.xMax), hx1 = std::clamp(hole.xMax, r.xMin, r.xMax);
      const float hy0 = std::clamp(hole.yMin, r.yMin, r.yMax), hy1 = std::clamp(hole.yMax, r.yMin, r.yMax);
      mesh_.Quad(p, {r.xMin, r.yMin, r.xMax, hy0}, {}, color);
      mesh_.Quad(p, {r.xMin, hy1, r.xMax, r.yMax}, {}, color);
      mesh_.Quad(p, {r.xMin, hy0, hx0, hy1}, {}, color);
      mesh_.Quad(p, {hx1, hy0, r.xMax, hy1}, {}, color);
    } else {
      const float radius = shape.radius;
      constexpr int kSegments = OverlayHole::kRoundSegments;
      for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * 3.14159265f * i / kSegments, a1 = 2.0f * 3.14159265f * (i + 1) / kSegments;
        const Vec2 in0{c.x + radius * std::sin(a0), c.y + radius * std::cos(a0)};
        const Vec2 in1{c.x + radius * std::sin(a1), c.y + radius * std::cos(a1)};
        // Far enough out to cover the whole rectangle in that direction.
        const float far = (r.Size().Length() + Vec2::Distance(c, r.Center())) * 1.5f + radius;
        const Vec2 out0{c.x + far * std::sin(a0), c.y + far * std::cos(a0)};
        const Vec2 out1{c.x + far * std::sin(a1), c.y + far * std::cos(a1)};
        mesh_.Triangle(p, {in0, out0, out1}, {}, color);
        mesh_.Triangle(p, {in0, out1, in1}, {}, color);
      }
      SDL_Rect clip;
      const SDL_FPoint a = p({r.xMin, r.yMin}), b = p({r.xMax, r.yMax});
      clip.x = static_cast<int>(std::min(a.x, b.x));
      clip.y = static_cast<int>(std::min(a.y, b.y));
      clip.w = static_cast<int>(std::fabs(b.x - a.x)) + 1;
      clip.h = static_cast<int>(std::fabs(b.y - a.y)) + 1;
      // The far corners reach out of the rectangle; only it is covered.
      bounds_.Add(clip);
      if (measuring_) {
        mesh_.Discard();
        return;
      }
      SDL_Rect previous;
      const bool hadClip = SDL_RenderIsClipEnabled(renderer_);
      SDL_RenderGetClipRect(renderer_, &previous);
      if (hadClip) SDL_IntersectRect(&previous, &clip, &clip);
      SDL_RenderSetClipRect(renderer_, &clip);
      Submit(nullptr, SDL_BLENDMODE_BLEND);
      SDL_RenderSetClipRect(renderer_, hadClip ? &previous : nullptr);
      return;
    }
    DrawMesh(nullptr, SDL_BLENDMODE_BLEND);
  }

  SDL_Renderer* renderer_;
  TextureCache& cache_;
  DrawView view_;
  Mesh mesh_;
  Bounds bounds_;
  std::vector<PixelRect> whole_;
  bool measuring_ = false;
};

}  // namespace

DrawView DrawView::Letterbox(int outputWidth, int outputHeight) {
  const float w = Screen::Width(), h = Screen::Height();
  const float scale = std::min(static_cast<float>(outputWidth) / w, static_cast<float>(outputHeight) / h);
  return {scale, (static_cast<float>(outputWidth) - w * scale) / 2.0f, (static_cast<float>(outputHeight) - h * scale) / 2.0f};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), cache_(std::make_unique<TextureCache>(renderer)), still_(renderer) {
  // A GPU turns pictures as it draws them; SDL's software renderer does it
  // through scratch copies every time, so that one draws kept copies.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    turned_ = std::make_unique<TurnedCopies>(renderer);
    cache_->SetOnDestroy([turned = turned_.get()](SDL_Texture* texture) { turned->Forget(texture); });
  }
}

void SceneRenderer::SetOutputKeepsPicture(bool keeps, std::uint32_t pixelFormat) {
  keepsPicture_ = keeps;
  outputFormat_ = pixelFormat != 0 ? pixelFormat : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGB888);
  damage_.Forget();
  still_.Forget();
}

SceneRenderer::~SceneRenderer() = default;

std::size_t SceneRenderer::CreatedTextures() const { return cache_->CreatedTextures(); }

std::size_t SceneRenderer::HeldTextures() const { return cache_->HeldTextures(); }

std::size_t SceneRenderer::KeptTurnedCopies() const { return turned_ ? turned_->KeptCopies() : 0; }

// How many of the drawables, from the bottom, lie under an opaque picture
// covering the whole screen (the splash, a full-screen window background):
// they cannot show, so they are neither drawn nor decoded.
std::size_t SceneRenderer::HiddenBelow(const std::vector<DrawItem>& drawables) {
  const float width = Screen::Width(), height = Screen::Height();
  for (std::size_t i = drawables.size(); i-- > 0;) {
    const DrawItem& item = drawables[i];
    const Widget* widget = item.widget;
    if (!widget || widget->GetMaterial() || item.FinalAlpha() < 1.0f) continue;
    const Texture* texture = nullptr;
    if (const TextureWidget* tw = item.AsTexture()) {
      texture = tw->GetTexture().get();
    } else if (const Sprite* sprite = item.AsSprite()) {
      const SpriteData* data = sprite->CurrentSprite();
      // A sprite with a picture of its own, drawn whole.
      if (sprite->Type() == SpriteType::Simple && data && data->texture && data->x == 0 && data->y == 0 &&
          data->width == data->texture->Width() && data->height == data->texture->Height()) {
        texture = data->texture.get();
      }
    }
    if (!texture || item.clipped) continue;
    const Projector p(widget->transform(), DrawView{});
    const Rect r = widget->LocalRect();
    const SDL_FPoint corners[4] = {p({r.xMin, r.yMin}), p({r.xMax, r.yMin}), p({r.xMax, r.yMax}), p({r.xMin, r.yMax})};
    float xMin = corners[0].x, xMax = xMin, yMin = corners[0].y, yMax = yMin;
    for (const SDL_FPoint& c : corners) {
      xMin = std::min(xMin, c.x);
      xMax = std::max(xMax, c.x);
      yMin = std::min(yMin, c.y);
      yMax = std::max(yMax, c.y);
    }
    bool upright = true;
    for (const SDL_FPoint& c : corners) {
      const bool onX = std::fabs(c.x - xMin) < 0.5f || std::fabs(c.x - xMax) < 0.5f;
      const bool onY = std::fabs(c.y - yMin) < 0.5f || std::fabs(c.y - yMax) < 0.5f;
      upright = upright && onX && onY;
    }
    if (!upright || xMin > 0.5f || yMin > 0.5f || xMax < width - 0.5f || yMax < height - 0.5f) continue;
    const Texture* shown = cache_->HalfSize() && texture->HalfSize() ? texture->HalfSize() : texture;
    // Whether it is opaque takes its pixels: it is drawn in any case, and so
    // is everything above it, so those are decoded with it, side by side.
    if (shown->IsFileBacked() && !shown->IsDecoded()) {
      DecodeNewPictures(std::span<const DrawItem>(drawables).subspan(i));
    }
    if (shown->IsOpaque()) return i;
  }
  return 0;
}

// A frame that brings many pictures on screen at once (the first one, a
// new window) decodes them side by side rather than one after another.
void SceneRenderer::DecodeNewPictures(std::span<const DrawItem> drawables) {
  std::vector<const Texture*> fresh;
  for (const DrawItem& d : drawables) {
    const Texture* texture = nullptr;
    if (const Sprite* sprite = d.AsSprite()) {
      if (const SpriteData* data = sprite->CurrentSprite()) texture = data->texture.get();
    } else if (const TextureWidget* tw = d.AsTexture()) {
      texture = tw->GetTexture().get();
    }
    if (!texture || !texture->IsFileBacked() || cache_->Holds(texture)) continue;
    if (cache_->HalfSize() && texture->HalfSize()) texture = texture->HalfSize();
    if (!texture->IsDecoded()) fresh.push_back(texture);
  }
  Texture::DecodeTogether(fresh);
}

void SceneRenderer::DrawLetterboxed(const Runtime& runtime, int outputWidth, int outputHeight) {
  const DrawView view = DrawView::Letterbox(outputWidth, outputHeight);
  const SDL_FRect area{view.offsetX, view.offsetY, Screen::Width() * view.scale, Screen::Height() * view.scale};
  if (!keepsPicture_) {
    ClearToBackdrop(renderer_, &area);
    DrawScene(runtime, view, nullptr);
    return;
  }
  const Output output{outputWidth, outputHeight, area};
  DrawScene(runtime, view, &output);
}

bool SceneRenderer::NeedsDraw(const Runtime& runtime) {
  if (!collected_) collected_ = std::make_unique<Collected>();
  Collected& c = *collected_;
  c.drawables = CollectDrawList(runtime);
  FrameFingerprint now = FrameFingerprint::Of(c.drawables, c.looks);
  if (now.SameAs(lastDrawn_)) {
    c.runtime = nullptr;
    return false;
  }
  lastDrawn_ = now;
  // A busy screen changes every frame: the draw that follows takes this
  // list and these looks instead of collecting and fingerprinting again.
  c.runtime = &runtime;
  c.frame = Time::FrameCount();
  return true;
}

std::vector<DrawItem> SceneRenderer::TakeDrawList(const Runtime& runtime, std::vector<std::uint64_t>& looks) {
  looks.clear();
  if (!collected_ || collected_->runtime != &runtime || collected_->frame != Time::FrameCount()) {
    return CollectDrawList(runtime);
  }
  collected_->runtime = nullptr;
  looks = std::move(collected_->looks);
  return std::move(collected_->drawables);
}

void SceneRenderer::Draw(const Runtime& runtime, const DrawView& view) {
  damage_.Forget();
  DrawScene(runtime, view, nullptr);
}

namespace {
// Tells views apart: a change of size or letterbox redraws the whole output.
std::uint64_t ViewKey(const DrawView& view) {
  std::uint64_t key = 1469598103934665603ull;
  for (float v : {view.scale, view.offsetX, view.offsetY}) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    key = (key ^ bits) * 1099511628211ull;
  }
  return key;
}
}  // namespace

void SceneRenderer::DrawScene(const Runtime& runtime, const DrawView& view, const Output* output) {
  cache_->SetHalfSize(view.scale <= 0.5f + 1e-4f);
  std::vector<std::uint64_t> looks;
  std::vector<DrawItem> drawables = TakeDrawList(runtime, looks);
  const auto hidden = static_cast<std::ptrdiff_t>(HiddenBelow(drawables));
  drawables.erase(drawables.begin(), drawables.begin() + hidden);
  if (!looks.empty()) looks.erase(looks.begin(), looks.begin() + hidden);
  DecodeNewPictures(drawables);
  // Effects driven from the draw run once a frame for each widget, however
  // many pieces of the output it is drawn into.
  for (const DrawItem& d : drawables) {
    if (d.widget && d.widget->GetMaterial()) d.widget->GetMaterial()->PrepareDraw();
  }
  Painter painter(renderer_, *cache_, turned_.get(), view);
  // Draws (or measures) one thing, clipped to its panels and to `within`
  // when given; answers the pixels it covers (within its panels' clip).
  std::vector<PixelRect> ignored;
  auto paint = [&](const DrawItem& d, const PixelRect* within, bool measure,
                   std::vector<PixelRect>& whole) -> PixelRect {
    SDL_Rect clip;
    bool clipped = d.clipped && ClipFor(d.panel, view, clip);
    if (within) {
      const PixelRect limit = clipped ? PixelRect{clip.x, clip.y, clip.w, clip.h}.Intersect(*within) : *within;
      clip = {limit.x, limit.y, limit.w, limit.h};
      clipped = true;
    }
    if (clipped && (clip.w <= 0 || clip.h <= 0)) return {};
    painter.SetMeasuring(measure);
    if (!measure) SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (d.widget) {
      painter.DrawWidget(d);
    } else {
      painter.DrawQuads(d);
    }
    const PixelRect covered = painter.TakeBounds(whole);
    return clipped ? covered.Intersect({clip.x, clip.y, clip.w, clip.h}) : covered;
  };

  if (!output) {
    for (const DrawItem& d : drawables) paint(d, nullptr, false, ignored);
  } else {
    std::vector<DamageTracker::Thing> things(drawables.size());
    for (std::size_t i = 0; i < drawables.size(); ++i) {
      const DrawItem& d = drawables[i];
      things[i].id = d.widget ? static_cast<const void*>(d.widget) : static_cast<const void*>(d.renderer);
      // A material's draw hook has run already: its look holds what the
      // hook set, so a hook that set the same again (a still tutorial mask,
      // a resting glow) leaves its pixels alone. Things without a hook look
      // as NeedsDraw found them this frame.
      const bool hasHook = d.widget && d.widget->GetMaterial() && !d.widget->GetMaterial()->OnDraw().Empty();
      bool hooked = false;
      things[i].look = !looks.empty() && !hasHook ? looks[i] : FrameFingerprint::OfItem(d, hooked);
    }
    const std::uint64_t viewKey = ViewKey(view);
    const auto areas = damage_.Update(things, output->width, output->height, viewKey,
                                      [&](std::size_t i) {
                                        return paint(drawables[i], nullptr, true, things[i].drawnWhole);
                                      });
    lastRedrawnShare_ = 1.0;
    lastStillThings_ = 0;
    lastRedrawnAreas_ = areas ? *areas : std::vector<PixelRect>{{0, 0, output->width, output->height}};
    if (!areas) {
      ClearToBackdrop(renderer_, &output->area);
      for (std::size_t i = 0; i < drawables.size(); ++i) {
        things[i].bounds = paint(drawables[i], nullptr, false, things[i].drawnWhole);
      }
    } else {
      std::vector<bool> drawn(drawables.size(), false);
      long long redrawn = 0;
      for (const PixelRect& area : *areas) redrawn += area.Area();
      lastRedrawnShare_ = static_cast<double>(redrawn) / (static_cast<double>(output->width) * output->height);
      // The settled bottom of the picture comes from the still layer, drawn
      // again once the things in it have stopped changing.
      StillLayer::Bottom still = still_.Holds(things, output->width, output->height, viewKey);
      if (still.count == 0) {
        const StillLayer::Bottom settled = StillLayer::Settled(things);
        const auto drawBottom = [&] {
          ClearToBackdrop(renderer_, &output->area);
          std::size_t next = 0;
          for (std::size_t i = 0; i < settled.count; ++i) {
            if (next < settled.lifted.size() && settled.lifted[next] == i) {
              ++next;
              continue;
            }
            paint(drawables[i], nullptr, false, ignored);
          }
        };
        if (settled.count > 0 &&
            still_.Rebuild(things, settled, output->width, output->height, viewKey, outputFormat_, drawBottom)) {
          still = settled;
        }
      }
      // Over the layer: the changing things lifted out of it, then
      // everything above it.
      lastStillThings_ = still.count - still.lifted.size();
      std::vector<std::size_t> over = still.lifted;
      for (std::size_t i = still.count; i < drawables.size(); ++i) over.push_back(i);
      for (const PixelRect& area : *areas) {
        const SDL_Rect within{area.x, area.y, area.w, area.h};
        if (still.count > 0) {
          still_.CopyInto(area);
        } else {
          ClearToBackdrop(renderer_, &output->area, &within);
        }
        for (std::size_t i : over) {
          if (things[i].bounds.Intersect(area).Empty()) continue;
          paint(drawables[i], &area, false, ignored);
          drawn[i] = true;
        }
      }
      // What stays on screen undrawn keeps its pictures in the cache: a few
      // things a frame are measured, which fetches them.
      for (std::size_t i = 0; i < drawables.size(); ++i) {
        if (!drawn[i] && (keepAliveTurn_ + i) % kKeepAliveFrames == 0) paint(drawables[i], nullptr, true, ignored);
      }
      keepAliveTurn_ = (keepAliveTurn_ + 1) % kKeepAliveFrames;
    }
    damage_.Remember(std::move(things), output->width, output->height, viewKey);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  lastDrawCount_ = drawables.size();
  cache_->EndFrame();
  if (turned_) turned_->EndFrame();
}

}  // namespace engine
