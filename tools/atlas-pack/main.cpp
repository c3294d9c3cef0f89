// The build's art step (see cmake/ArtPages.cmake):
//   atlas-pack atlas SOURCE_FOLDER OUT_FOLDER       pages and index of one atlas
//   atlas-pack pictures SOURCE_FOLDER OUT_FOLDER    every SVG below as a PNG
// Exits non-zero with the reason on stderr, so a broken picture or a sprite
// too large for a page stops the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resource/AtlasPacker.h"
#include "engine/resource/AtlasPageWriter.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: atlas-pack atlas|pictures SOURCE_FOLDER OUT_FOLDER\n", stderr);
    return 2;
  }
  const std::string mode = argv[1];
  const std::filesystem::path source = argv[2], out = argv[3];
  std::string error, problems;
  bool ok = false;
  if (mode == "atlas") {
    ok = engine::AtlasPageWriter::WriteAtlas(source, out, engine::AtlasPacker(), error, problems);
  } else if (mode == "pictures") {
    ok = engine::AtlasPageWriter::WritePictures(source, out, error);
    // The step's output: every picture of the folder is done.
    if (ok) std::ofstream(out / ".done", std::ios::trunc) << "done\n";
  } else {
    std::fprintf(stderr, "atlas-pack: unknown mode '%s'\n", mode.c_str());
    return 2;
  }
  if (!problems.empty()) std::fprintf(stderr, "atlas-pack: %s: %s", source.string().c_str(), problems.c_str());
  if (!ok) {
    std::fprintf(stderr, "atlas-pack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
