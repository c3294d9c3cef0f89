/*
 * Turns source pictures into packed picture files. WriteAtlas reads a folder's sprites, has the
 * packer place them, blits them onto blank pages and writes the pages, a half-size copy of each
 * and the index. Sources, pictures, items and placements are parallel lists there, so one number
 * names the same sprite in all of them. WritePictures instead converts SVG files one by one,
 * keeping their folders. Both stop and return false at the first picture that can't be read or
 * written.
 */
#include "engine/resource/AtlasPageWriter.h"

#include <algorithm>

#include "engine/resource/AtlasPageIndex.h"
#include "engine/resource/AtlasSources.h"
#include "engine/resource/PackedPicture.h"
#include "engine/resource/PictureFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Copies the picture onto the page and repeats its edge pixels into its
// padding, so a filtered read just outside the sprite sees the sprite.
void Blit(Picture& page, const Picture& picture, int x0, int y0, int padding) {
  // The picture must not be empty, as the clamps below need at least one row and column. For a
  // picture 10 wide with padding 2, x runs from -2 to 11: -2 and -1 repeat column 0, 10 and 11
  // repeat column 9, and the padding's corners repeat the corner pixels.
  for (int y = -padding; y < picture.height + padding; ++y) {
    const int py = y0 + y;
    if (py < 0 || py >= page.height) continue;
    const int sy = std::clamp(y, 0, picture.height - 1);
    for (int x = -padding; x < picture.width + padding; ++x) {
      const int px = x0 + x;
      if (px < 0 || px >= page.width) continue;
      const int sx = std::clamp(x, 0, picture.width - 1);
      const auto from = picture.rgba.begin() + (static_cast<std::ptrdiff_t>(sy) * picture.width + sx) * 4;
      std::copy(from, from + 4, page.rgba.begin() + (static_cast<std::ptrdiff_t>(py) * page.width + px) * 4);
    }
  }
}

// Pages are numbered without gaps, so counting up from the new page count until a remove finds
// nothing clears the leftovers: with five pages before and two now, page2 to page4 go and page5
// ends the loop. The half-size copy goes first because a missing page breaks out.
void RemoveStalePages(const fs::path& outFolder, std::size_t pageCount) {
  std::error_code ec;
  for (std::size_t i = pageCount;; ++i) {
    const fs::path page = outFolder / ("page" + std::to_string(i) + std::string(PackedPicture::kExtension));
    fs::remove(PictureFile::HalfSizeFile(page), ec);
    if (!fs::remove(page, ec)) break;
  }
  // Pages of the PNG kind an older build wrote.
  for (std::size_t i = 0;; ++i) {
    const fs::path page = outFolder / ("page" + std::to_string(i) + ".png");
    fs::remove(PictureFile::HalfSizeFile(page), ec);
    if (!fs::remove(page, ec)) break;
  }
}
}  // namespace

bool AtlasPageWriter::WriteAtlas(const fs::path& sourceFolder, const fs::path& outFolder, const AtlasPacker& packer,
                                 std::string& error, std::string& problems) {
  const AtlasSources sources = AtlasSources::Read(sourceFolder);
  for (const std::string& problem : sources.problems) problems += problem + "\n";
  std::vector<Picture> pictures;
  std::vector<AtlasPacker::Item> items;
  for (const AtlasSourceSprite& sprite : sources.sprites) {
    std::string why;
    auto picture = PictureFile::Read(sprite.file, why);
    // One unreadable picture fails the whole atlas, whereas problems from the sources are only
    // passed on to the caller.
    if (!picture) {
      error = sprite.file.string() + " " + why;
      return false;
    }
    items.push_back({sprite.name, picture->width, picture->height});
    pictures.push_back(std::move(*picture));
  }
  const AtlasPacker::Result packed = packer.Pack(items);
  if (!packed.error.empty()) {
    error = packed.error + " in " + sourceFolder.string();
    return false;
  }
  // The out folder is untouched until here, so an unreadable or oversized picture leaves earlier
  // pages as they were.
  std::error_code ec;
  fs::create_directories(outFolder, ec);
  AtlasPageIndex index;
  std::vector<Picture> pages;
  for (std::size_t p = 0; p < packed.pages.size(); ++p) {
    const auto& size = packed.pages[p];
    pages.push_back({size.width, size.height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4, 0)});
    index.pages.push_back({"page" + std::to_string(p) + std::string(PackedPicture::kExtension), size.width, size.height});
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const AtlasPacker::Placement& at = packed.placements[i];
    // Blit can't take an empty picture; the sprite still gets its entry in the index, so the index
    // keeps one entry for each source.
    if (pictures[i].width > 0 && pictures[i].height > 0) {
      Blit(pages[static_cast<std::size_t>(at.page)], pictures[i], at.x, at.y, packer.Padding());
    }
    const AtlasSourceSprite& source = sources.sprites[i];
    index.sprites.push_back(
        {source.name, at.page, at.x, at.y, pictures[i].width, pictures[i].height, source.border, source.pivot});
  }
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const fs::path file = outFolder / index.pages[p].file;
    if (!PictureFile::WritePacked(file, pages[p], error) ||
        !PictureFile::WritePacked(PictureFile::HalfSizeFile(file), PictureFile::HalfSize(pages[p]), error)) {
      return false;
    }
  }
  RemoveStalePages(outFolder, pages.size());
  // Written last: its time says how new the pages are.
  return index.Write(outFolder / AtlasPageIndex::kFileName, error);
}

bool AtlasPageWriter::WritePictures(const fs::path& sourceFolder, const fs::path& outFolder, std::string& error) {
  std::error_code ec;
  // increment sets ec anew before each test, so failures the body's calls leave in it don't end
  // the loop. What ec holds after the loop is therefore a listing error, such as a missing source
  // folder.
  for (auto it = fs::recursive_directory_iterator(sourceFolder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
    std::string why;
    auto picture = PictureFile::Read(it->path(), why);
    if (!picture) {
      error = it->path().string() + " " + why;
      return false;
    }
    // The output mirrors the source tree: ui/icon.svg becomes ui/icon with the packed extension.
    // Until that is set below, out still ends in .svg and the PNG names are made from copies of
    // it.
    fs::path out = outFolder / fs::relative(it->path(), sourceFolder, ec);
    // What an older build wrote there.
    fs::remove(fs::path(out).replace_extension(".png"), ec);
    fs::remove(PictureFile::HalfSizeFile(fs::path(out).replace_extension(".png")), ec);
    out.replace_extension(PackedPicture::kExtension);
    fs::create_directories(out.parent_path(), ec);
    if (!PictureFile::WritePacked(out, *picture, error) ||
        !PictureFile::WritePacked(PictureFile::HalfSizeFile(out), PictureFile::HalfSize(*picture), error)) {
      return false;
    }
  }
  if (ec) {
    error = "can't list " + sourceFolder.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
