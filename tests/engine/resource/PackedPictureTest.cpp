/*
 * Checks the packed picture format by encoding generated pictures and reading them back, through a
 * file and straight from bytes. The round trip goes through PictureFile, which has to recognise
 * the format, so both the codec and the choice of decoder are covered. A second group writes a
 * good file, damages its bytes and expects reading to fail with an error that holds the file's
 * path.
 */
#include "engine/resource/PackedPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/resource/PictureFile.h"
#include "support/TempDir.h"

namespace {

using engine::Picture;
using engine::PackedPicture;
using engine::PictureFile;

// Flat runs, gradients, see-through and noisy pixels, an odd size.
Picture Sample(int width, int height) {
  Picture p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // A fixed seed and unsigned arithmetic, which wraps by definition, give the same noise on
      // each run. The top byte is used because the low bits of such a generator repeat quickly.
      noise = noise * 1103515245u + 12345u;
      px[0] = static_cast<std::uint8_t>(x * 3 + y);
      px[1] = y < height / 2 ? 80 : static_cast<std::uint8_t>(noise >> 24);
      px[2] = static_cast<std::uint8_t>(255 - x);
      // The left third is fully see-through but keeps its colours, so a codec that dropped the
      // colour of hidden pixels would fail the comparison. Elsewhere alpha stays between 128 and
      // 255.
      px[3] = x < width / 3 ? 0 : static_cast<std::uint8_t>(128 + y % 128);
    }
  }
  return p;
}

TEST(PackedPicture, AFileReadsBackToTheSamePixelsAndItsHeaderGivesTheSize) {
  const Picture picture = Sample(67, 41);
  testing_support::TempDir dir;
  const auto file = dir.Path() / ("page0" + std::string(PackedPicture::kExtension));
  std::string error;
  ASSERT_TRUE(PictureFile::WritePacked(file, picture, error)) << error;
  const auto size = PictureFile::ReadSize(file);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 67);
  EXPECT_EQ(size->height, 41);
  const auto read = PictureFile::Read(file, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->width, 67);
  EXPECT_EQ(read->rgba, picture.rgba);
  // Bytes handed to the general decoder are known by their header too.
  const auto decoded = PictureFile::Decode(PackedPicture::Encode(picture), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->rgba, picture.rgba);
}

TEST(PackedPicture, FlatArtTakesAFractionOfItsRawSize) {
  Picture flat{256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 0)};
  // i / 4 / 256 is the pixel's row: the top 128 rows are opaque red and the rest stay all zero.
  for (std::size_t i = 0; i < flat.rgba.size(); i += 4) flat.rgba[i] = flat.rgba[i + 3] = (i / 4 / 256) < 128 ? 255 : 0;
  // The raw size is 256 * 256 * 4 = 262144 bytes, so the encoded picture must stay below 5242.
  EXPECT_LT(PackedPicture::Encode(flat).size(), flat.rgba.size() / 50);
}

// `apply` takes the good file's bytes by value and returns the damaged ones, and `name` becomes
// the test's suffix.
struct Damage {
  const char* name;
  std::string (*apply)(std::string);
};

class BrokenPackedPicture : public testing::TestWithParam<Damage> {};

TEST_P(BrokenPackedPicture, IsAnErrorNamingTheFileNotACrash) {
  testing_support::TempDir dir;
  const auto file = dir.Path() / ("page0" + std::string(PackedPicture::kExtension));
  std::string error;
  ASSERT_TRUE(PictureFile::WritePacked(file, Sample(64, 32), error));
  std::string bytes;
  {
    // The inner scope closes the reader before the same file is opened for writing, and the next
    // one closes the writer, flushing it, before Read opens the file.
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bytes = GetParam().apply(bytes);
  {
    // Truncating matters for the cases that shorten the data, since otherwise the old tail would
    // remain.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Cleared so that the text checked below can only come from Read.
  error.clear();
  EXPECT_FALSE(PictureFile::Read(file, error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, BrokenPackedPicture,
    testing::Values(Damage{"cut_short", [](std::string b) { return b.substr(0, b.size() / 2); }},
                    Damage{"header_only", [](std::string b) { return b.substr(0, PackedPicture::kHeaderSize); }},
                    Damage{"empty", [](std::string) { return std::string(); }},
                    Damage{"a_huge_size_in_the_header",
                           [](std::string b) {
                             // Byte 11 belongs to the size in the header. The decoder has to turn
                             // the huge value down with an error and not try to provide memory for
                             // it.
                             b[11] = '\x7f';
                             return b;
                           }},
                    Damage{"a_size_larger_than_the_pixels",
                           [](std::string b) {
                             // One more in byte 8 claims slightly more pixels than were
                             // compressed. The size itself is plausible, so the mismatch shows
                             // only against the pixel data.
                             b[8] = static_cast<char>(b[8] + 1);
                             return b;
                           }},
                    Damage{"not_packed_at_all", [](std::string) { return std::string("GIF89a and more bytes"); }}),
    [](const testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

}  // namespace
