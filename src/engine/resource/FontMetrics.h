#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Text measurement with one font file at one pixel size, through SDL_ttf
// (which needs no display). Labels lay their text out with it, so a renderer
// draws exactly what was measured. When the file can't be opened it falls
// back to an estimate (logged once per file), so layouts still work.
class FontMetrics {
 public:
  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  // Shared per (file, size); sizes below 1 count as 1.
  static std::shared_ptr<FontMetrics> Get(const std::string& file, int size);

  const std::string& File() const { return file_; }
  int Size() const { return size_; }
  // Distance between baselines of two lines.
  int LineHeight() const { return lineHeight_; }
  int Ascent() const { return ascent_; }
  // Advance width of a UTF-8 run of text on one line.
  float Width(std::string_view utf8, bool bold = false) const;
  // The characters of the text this font has no glyph for (blanks and line
  // breaks never count); all of them when the file could not be opened.
  std::u32string MissingGlyphs(std::string_view utf8) const;

 private:
  FontMetrics(std::string file, int size);
  std::string file_;
  int size_;
  int lineHeight_;
  int ascent_;
  void* BoldFont() const;
  void* font_ = nullptr;  // TTF_Font, kept out of this header
  mutable void* boldFont_ = nullptr;
};

}  // namespace engine
