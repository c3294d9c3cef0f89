/*
 * Converts between an atlas's page index in memory and its JSON text. Read works in two passes: it
 * first fills a local index from the JSON, where a missing key or a wrong type throws and ends in
 * the one catch, then compares the pages with the picture files beside the index and the sprites
 * with their pages. The caller gets an index only when both passes succeed. Write checks none of
 * this and puts out the same keys that Read asks for.
 */
#include "engine/resource/AtlasPageIndex.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/resource/PictureFile.h"

namespace engine {
namespace fs = std::filesystem;

std::optional<AtlasPageIndex> AtlasPageIndex::Read(const fs::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "its page index " + file.string() + " can't be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  AtlasPageIndex index;
  try {
    const auto root = nlohmann::json::parse(text.str());
    for (const auto& p : root.at("pages")) {
      Page page;
      page.file = p.at("file").get<std::string>();
      page.width = p.at("size").at(0).get<int>();
      page.height = p.at("size").at(1).get<int>();
      index.pages.push_back(std::move(page));
    }
    for (const auto& s : root.at("sprites")) {
      Sprite sprite;
      sprite.name = s.at("name").get<std::string>();
      sprite.page = s.at("page").get<int>();
      const auto& rect = s.at("rect");
      sprite.x = rect.at(0).get<int>();
      sprite.y = rect.at(1).get<int>();
      sprite.width = rect.at(2).get<int>();
      sprite.height = rect.at(3).get<int>();
      // Border and pivot may be left out and then keep their defaults, but a border with fewer
      // than four numbers throws and refuses the whole index.
      if (auto b = s.find("border"); b != s.end()) {
        for (std::size_t i = 0; i < 4; ++i) sprite.border[i] = b->at(i).get<int>();
      }
      if (auto p = s.find("pivot"); p != s.end()) {
        for (std::size_t i = 0; i < 2; ++i) sprite.pivot[i] = p->at(i).get<float>();
      }
      index.sprites.push_back(std::move(sprite));
    }
  } catch (const std::exception& e) {
    error = std::string("its page index is broken (") + e.what() + ")";
    return std::nullopt;
  }
  for (const Page& page : index.pages) {
    const fs::path pageFile = file.parent_path() / page.file;
    // A name holding '/' is not looked up and counts as missing, so pages are expected right
    // beside the index.
    const auto size = page.file.find('/') == std::string::npos ? PictureFile::ReadSize(pageFile) : std::nullopt;
    if (!size) {
      error = "its page index names a missing page '" + page.file + "'";
      return std::nullopt;
    }
    // The sprites' rectangles are pixels of a page of the stated size, so a page of another size
    // would put them in the wrong place.
    if (size->width != page.width || size->height != page.height) {
      error = "its page '" + page.file + "' is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
              ", not the " + std::to_string(page.width) + "x" + std::to_string(page.height) + " its index gives";
      return std::nullopt;
    }
  }
  for (const Sprite& s : index.sprites) {
    // The page is looked up only for a number within the list; null then counts as outside. A
    // sprite may end exactly at the edge: on a page 256 wide, x = 200 with width 56 passes and 57
    // fails.
    const bool known = s.page >= 0 && static_cast<std::size_t>(s.page) < index.pages.size();
    const Page* page = known ? &index.pages[static_cast<std::size_t>(s.page)] : nullptr;
    if (!page || s.x < 0 || s.y < 0 || s.width < 0 || s.height < 0 || s.x + s.width > page->width ||
        s.y + s.height > page->height) {
      error = "its sprite '" + s.name + "' lies outside its page";
      return std::nullopt;
    }
  }
  return index;
}

bool AtlasPageIndex::Write(const fs::path& file, std::string& error) const {
  nlohmann::ordered_json root;
  // Made an array up front, so an atlas without pages writes [] and not null.
  root["pages"] = nlohmann::ordered_json::array();
  for (const Page& p : pages) root["pages"].push_back({{"file", p.file}, {"size", {p.width, p.height}}});
  root["sprites"] = nlohmann::ordered_json::array();
  for (const Sprite& s : sprites) {
    root["sprites"].push_back({{"name", s.name},
                               {"page", s.page},
                               {"rect", {s.x, s.y, s.width, s.height}},
                               {"border", s.border},
                               {"pivot", s.pivot}});
  }
  std::ofstream out(file, std::ios::trunc);
  out << root.dump(1) << '\n';
  // A file that could not be opened leaves the stream failed, so that is reported here too.
  if (!out) {
    error = "can't write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
