/*
 * Measures text through SDL_ttf and falls back to arithmetic on the pixel size when a font can't
 * be opened. Get hands out one shared object per file and size, and its cache holds them until the
 * program exits. The constructor opens the regular face and fixes the line metrics; the bold face
 * is opened when a bold width is first asked for.
 */
#include "engine/resource/FontMetrics.h"

#include <SDL_ttf.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
bool EnsureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Text can't be measured: ") + TTF_GetError());
    return false;
  }
  return true;
}

std::size_t CountCodePoints(std::string_view utf8) {
  std::size_t n = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte character such as
  // C3 A9 counts once, for its C3.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

FontMetrics::FontMetrics(std::string file, int size) : file_(std::move(file)), size_(size) {
  if (EnsureTtf() && !file_.empty()) font_ = TTF_OpenFont(file_.c_str(), size_);
  if (font_) {
    lineHeight_ = TTF_FontLineSkip(static_cast<TTF_Font*>(font_));
    ascent_ = TTF_FontAscent(static_cast<TTF_Font*>(font_));
    return;
  }
  static std::set<std::string> reported;
  if (reported.insert(file_).second) Log::Error("Font '" + file_ + "' can't be opened; text sizes are estimated");
  // Adding 0.5 before the cast rounds to the nearest pixel: size 20 gives a line height of 24 and
  // an ascent of 18.
  lineHeight_ = static_cast<int>(size_ * 1.2f + 0.5f);
  ascent_ = static_cast<int>(size_ * 0.9f + 0.5f);
}

FontMetrics::~FontMetrics() {
  // The cache in Get is static, so fonts can outlive SDL_ttf at exit, and a font must not be
  // closed once the library has shut down.
  if (TTF_WasInit() <= 0) return;
  if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
  if (boldFont_) TTF_CloseFont(static_cast<TTF_Font*>(boldFont_));
}

// Bold text is measured with a face of its own, opened bold once: changing a
// font's style empties its glyph cache, and every width measured after that
// would load and hint each glyph again.
void* FontMetrics::BoldFont() const {
  if (!boldFont_ && font_) {
    boldFont_ = TTF_OpenFont(file_.c_str(), size_);
    if (boldFont_) TTF_SetFontStyle(static_cast<TTF_Font*>(boldFont_), TTF_STYLE_BOLD);
  }
  return boldFont_;
}

std::shared_ptr<FontMetrics> FontMetrics::Get(const std::string& file, int size) {
  // Clamped before the lookup, so sizes 0 and 1 share one entry.
  if (size < 1) size = 1;
  static std::map<std::pair<std::string, int>, std::shared_ptr<FontMetrics>> cache;
  auto& slot = cache[{file, size}];
  if (!slot) slot.reset(new FontMetrics(file, size));
  return slot;
}

float FontMetrics::Width(std::string_view utf8, bool bold) const {
  if (utf8.empty()) return 0.0f;
  // Four characters at size 20 are estimated as 4 * 20 * 0.55 = 44 pixels, bold or not.
  if (!font_) return static_cast<float>(CountCodePoints(utf8)) * size_ * 0.55f;
  auto* font = static_cast<TTF_Font*>(bold ? BoldFont() : font_);
  // Without a bold face the regular one still gives a usable width.
  if (!font) font = static_cast<TTF_Font*>(font_);
  int w = 0, h = 0;
  // A string_view need not end in a null byte, which SDL_ttf relies on.
  const std::string text(utf8);
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return static_cast<float>(w);
}

std::u32string FontMetrics::MissingGlyphs(std::string_view utf8) const {
  std::u32string missing;
  for (char32_t c : Utf8::Decode(utf8)) {
    if (c == U' ' || c == U'\n' || c == U'\t' || c == 0x3000) continue;
    const bool provided = font_ && TTF_GlyphIsProvided32(static_cast<TTF_Font*>(font_), static_cast<Uint32>(c)) != 0;
    if (!provided && missing.find(c) == std::u32string::npos) missing.push_back(c);
  }
  return missing;
}

}  // namespace engine
