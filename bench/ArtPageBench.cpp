// The packed art pages on disk: each candidate page format's size for the
// pages of the common atlases (full and half size) and the time to decode
// them all from memory, against the yardstick of the uncompressed PNG the
// build used to write (decoded by libpng through SDL_image). The build packs
// with the fastest to decode, PackedPicture (raw RGBA as one LZ4 block,
// high-compression encoder); zstd and QOI over raw RGBA are measured where
// their headers are installed (libzstd-dev, libqoi-dev); the game needs
// neither.
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/resource/PackedPicture.h"
#include "engine/resource/PictureFile.h"

#ifdef BENCH_HAVE_ZSTD
#include <zstd.h>
#endif
#ifdef BENCH_HAVE_QOI
#define QOI_IMPLEMENTATION
#include <qoi.h>
#endif

namespace {
namespace fs = std::filesystem;
using engine::Picture;
using engine::PictureFile;
using engine::PackedPicture;

// Every page of the common atlases, decoded once.
const std::vector<Picture>& Pages() {
  static const std::vector<Picture> pages = [] {
    std::vector<Picture> out;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PACKED_ASSETS_DIR) / "Atlas/Common")) {
      if (entry.path().extension() == PackedPicture::kExtension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::string error;
    for (const fs::path& file : files) {
      if (auto picture = PictureFile::Read(file, error)) out.push_back(std::move(*picture));
    }
    return out;
  }();
  return pages;
}

struct Format {
  std::function<std::string(const Picture&)> encode;
  // Decodes one page; answers a byte of it so nothing is optimised away.
  std::function<std::uint8_t(const std::string&, const Picture&)> decode;
};

void Measure(benchmark::State& state, const Format& format) {
  const std::vector<Picture>& pages = Pages();
  if (pages.empty()) {
    state.SkipWithError("no packed pages: build the art_pages target first");
    return;
  }
  std::vector<std::string> encoded;
  double bytes = 0.0, raw = 0.0;
  for (const Picture& page : pages) {
    encoded.push_back(format.encode(page));
    bytes += static_cast<double>(encoded.back().size());
    raw += static_cast<double>(page.rgba.size());
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < pages.size(); ++i) benchmark::DoNotOptimize(format.decode(encoded[i], pages[i]));
  }
  state.counters["disk_MB"] = bytes / 1e6;
  state.counters["raw_MB"] = raw / 1e6;
  state.counters["pages"] = static_cast<double>(pages.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(raw) * static_cast<std::int64_t>(state.iterations()));
}

std::uint8_t DecodeWithPictureFile(const std::string& bytes, const Picture&) {
  std::string error;
  const auto picture = PictureFile::Decode(bytes, error);
  return picture && !picture->rgba.empty() ? picture->rgba.back() : 0;
}

std::string WriteStored(const Picture& page) {
  const fs::path file = fs::temp_directory_path() / "skyport-bench-stored.png";
  std::string error;
  PictureFile::WriteStoredPng(file, page, error);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(file);
  return bytes;
}

// The yardstick: what the build wrote before, stored rows read by libpng.
void BM_ArtPagesStoredPng(benchmark::State& state) { Measure(state, {WriteStored, DecodeWithPictureFile}); }
BENCHMARK(BM_ArtPagesStoredPng)->Unit(benchmark::kMillisecond);

// Deflated PNG as libpng writes it by default (its own filters and level).
void BM_ArtPagesDeflatedPng(benchmark::State& state) {
  Measure(state, {[](const Picture& page) {
                    std::string error;
                    return PictureFile::EncodePng(page, error);
                  },
                  DecodeWithPictureFile});
}
BENCHMARK(BM_ArtPagesDeflatedPng)->Unit(benchmark::kMillisecond);

// What the build packs with.
void BM_ArtPagesPacked(benchmark::State& state) {
  Measure(state, {PackedPicture::Encode, DecodeWithPictureFile});
}
BENCHMARK(BM_ArtPagesPacked)->Unit(benchmark::kMillisecond);

// LZ4's fast encoder: larger files, decoded as fast.
void BM_ArtPagesLz4FastRgba(benchmark::State& state) {
  Measure(state, {[](const Picture& page) {
                    const char* src = reinterpret_cast<const char*>(page.rgba.data());
                    const int size = static_cast<int>(page.rgba.size());
                    std::string out(static_cast<std::size_t>(LZ4_compressBound(size)), '\0');
                    out.resize(static_cast<std::size_t>(
                        LZ4_compress_default(src, out.data(), size, static_cast<int>(out.size()))));
                    return out;
                  },
                  [](const std::string& bytes, const Picture& page) {
                    std::vector<std::uint8_t> rgba(page.rgba.size());
                    LZ4_decompress_safe(bytes.data(), reinterpret_cast<char*>(rgba.data()), static_cast<int>(bytes.size()),
                                        static_cast<int>(rgba.size()));
                    return rgba.back();
                  }});
}
BENCHMARK(BM_ArtPagesLz4FastRgba)->Unit(benchmark::kMillisecond);

#ifdef BENCH_HAVE_ZSTD
void BM_ArtPagesZstdRgba(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Measure(state, {[level](const Picture& page) {
                    std::string out(ZSTD_compressBound(page.rgba.size()), '\0');
                    out.resize(ZSTD_compress(out.data(), out.size(), page.rgba.data(), page.rgba.size(), level));
                    return out;
                  },
                  [](const std::string& bytes, const Picture& page) {
                    std::vector<std::uint8_t> rgba(page.rgba.size());
                    ZSTD_decompress(rgba.data(), rgba.size(), bytes.data(), bytes.size());
                    return rgba.back();
                  }});
}
BENCHMARK(BM_ArtPagesZstdRgba)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
#endif

#ifdef BENCH_HAVE_QOI
void BM_ArtPagesQoi(benchmark::State& state) {
  Measure(state, {[](const Picture& page) {
                    const qoi_desc desc{static_cast<unsigned>(page.width), static_cast<unsigned>(page.height), 4, QOI_SRGB};
                    int size = 0;
                    void* data = qoi_encode(page.rgba.data(), &desc, &size);
                    std::string out(static_cast<const char*>(data), static_cast<std::size_t>(size));
                    free(data);
                    return out;
                  },
                  [](const std::string& bytes, const Picture&) {
                    qoi_desc desc{};
                    auto* data = static_cast<std::uint8_t*>(qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &desc, 4));
                    const std::uint8_t last = data[desc.width * desc.height * 4 - 1];
                    free(data);
                    return last;
                  }});
}
BENCHMARK(BM_ArtPagesQoi)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
