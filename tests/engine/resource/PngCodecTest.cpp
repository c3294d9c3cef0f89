/*
 * Checks the PNG codec against itself and against the general decoder and encoder, in both
 * directions. Decode reports two kinds of failure, and the tests keep them apart: data of its own
 * kind that is damaged sets an error and leaves `unsupported` false, while data it doesn't handle
 * sets `unsupported` so that the general decoder can take over. The round trips compare whole
 * pixel buffers and so need a lossless result.
 */
#include "engine/resource/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/resource/PictureFile.h"
#include "support/TempDir.h"

namespace {

using engine::Picture;
using engine::PictureFile;
using engine::PngCodec;

// Gradients, flat runs, see-through and noisy pixels, an odd size: every
// row filter a PNG writer may pick has something to do.
Picture Sample(int width, int height) {
  Picture p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // The seed is fixed and the unsigned product wraps by definition, so each run encodes the
      // same pixels.
      noise = noise * 1103515245u + 12345u;
      px[0] = static_cast<std::uint8_t>(x * 3 + y);
      px[1] = y < height / 2 ? 80 : static_cast<std::uint8_t>(noise >> 24);
      px[2] = static_cast<std::uint8_t>(255 - x);
      // Pixels with alpha 0 still carry colours, and the comparison includes them, so neither side
      // may clear or premultiply them.
      px[3] = x < width / 3 ? 0 : static_cast<std::uint8_t>(128 + y % 128);
    }
  }
  return p;
}

// The parameters are the compression level and the row filter, and neither may change the decoded
// pixels.
class PngRoundTrip : public testing::TestWithParam<std::tuple<int, PngCodec::RowFilter>> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixelsAsTheGeneralDecoderReads) {
  const auto [level, filter] = GetParam();
  const Picture picture = Sample(67, 41);
  const std::string png = PngCodec::Encode(picture, level, filter);
  // Starts out true so that the check below proves Decode sets it to false on success.
  bool unsupported = true;
  std::string error;
  const auto decoded = PngCodec::Decode(png, unsupported, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_FALSE(unsupported);
  EXPECT_EQ(decoded->width, 67);
  EXPECT_EQ(decoded->height, 41);
  EXPECT_EQ(decoded->rgba, picture.rgba);

  // A standard PNG: the general decoder (libpng) reads the same pixels.
  testing_support::TempDir dir;
  const auto file = dir.Path() / "page0.png";
  // WritePagePng encodes the picture afresh and takes no level or filter, so this half doesn't
  // depend on the test's parameters.
  ASSERT_TRUE(PictureFile::WritePagePng(file, picture, error)) << error;
  EXPECT_EQ(PictureFile::ReadSize(file)->width, 67);
  const auto read = PictureFile::Read(file, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->rgba, picture.rgba);
}

// Three levels times two filters make six tests.
INSTANTIATE_TEST_SUITE_P(LevelsAndFilters, PngRoundTrip,
                         testing::Combine(testing::Values(1, 6, 12),
                                          testing::Values(PngCodec::RowFilter::None, PngCodec::RowFilter::Up)));

// What libpng writes (its own choice of filters per row, Sub, Average and
// Paeth among them) decodes to the same pixels.
TEST(PngCodec, ReadsWhatTheGeneralEncoderWrites) {
  const Picture picture = Sample(53, 37);
  std::string error;
  const std::string png = PictureFile::EncodePng(picture, error);
  // EncodePng reports failure by an empty string, with the reason in `error`.
  ASSERT_FALSE(png.empty()) << error;
  bool unsupported = true;
  const auto decoded = PngCodec::Decode(png, unsupported, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->rgba, picture.rgba);
}

TEST(PngCodec, BrokenDataIsAnErrorAndOtherKindsGoToTheGeneralDecoder) {
  const std::string png = PngCodec::Encode(Sample(16, 16), PngCodec::kPageLevel, PngCodec::kPageFilter);
  bool unsupported = false;
  std::string error;

  std::string cut = png.substr(0, png.size() / 2);
  EXPECT_FALSE(PngCodec::Decode(cut, unsupported, error));
  // False here means the data was recognised and found broken, so handing it to another decoder
  // would be pointless.
  EXPECT_FALSE(unsupported);
  EXPECT_FALSE(error.empty());

  std::string garbled = png;
  // XOR with a non-zero value is sure to change the byte, whatever it held. The length stays the
  // same, so this isn't caught as a short file.
  garbled[garbled.size() / 2] = static_cast<char>(garbled[garbled.size() / 2] ^ 0x5a);
  error.clear();
  EXPECT_FALSE(PngCodec::Decode(garbled, unsupported, error));
  EXPECT_FALSE(unsupported);
  EXPECT_FALSE(error.empty());

  std::string rgb = png;
  // The index is 8 for the signature, 8 for the chunk's length and type, and 9 for width, height
  // and bit depth: byte 25. The chunk's checksum is left as it was, so the kind must be judged
  // before a mismatch is reported as damage.
  rgb[8 + 8 + 9] = 2;  // colour type: RGB without alpha
  EXPECT_FALSE(PngCodec::Decode(rgb, unsupported, error));
  EXPECT_TRUE(unsupported);

  EXPECT_FALSE(PngCodec::Decode("GIF89a", unsupported, error));
  EXPECT_TRUE(unsupported);
}

}  // namespace
