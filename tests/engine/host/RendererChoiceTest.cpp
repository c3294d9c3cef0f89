/*
 * Pins down how a renderer is chosen from two inputs, the driver asked for by name and the string
 * the GL reports. Each row of the table at the end passes through the one parameterised body,
 * which compares the decided kind and then looks at the reason given with it.
 */
#include "engine/host/RendererChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Kind = engine::RendererChoice::Kind;

struct ChoiceCase {
  const char* requested;                 // SDL_RENDER_DRIVER, "" when unset
  std::optional<std::string> glRenderer;  // what the GL reports
  Kind expected;
};

class RendererChoiceCases : public testing::TestWithParam<ChoiceCase> {};

TEST_P(RendererChoiceCases, ASoftwareGlGetsTheSoftwareRendererAndAnAskedDriverAlwaysWins) {
  const ChoiceCase& c = GetParam();
  const engine::RendererChoice choice = engine::RendererChoice::Decide(c.requested, c.glRenderer);
  EXPECT_EQ(choice.kind, c.expected) << c.glRenderer.value_or("<no GL>") << " asked '" << c.requested << "'";
  EXPECT_FALSE(choice.why.empty());
  // The reason has to quote the GL's name only when no driver was asked for and there is a name to
  // quote. The null row skips this check, since dereferencing an empty optional would be
  // undefined.
  if (c.glRenderer && !*c.requested) {
    EXPECT_NE(choice.why.find(*c.glRenderer), std::string::npos) << choice.why;
  }
}

// The Radeon row carries the same "LLVM 15.0.6" as the llvmpipe row yet expects Accelerated, so a
// match on "LLVM" alone would fail here. No GL answer at all also counts as Accelerated.
INSTANTIATE_TEST_SUITE_P(
    Machines, RendererChoiceCases,
    testing::Values(ChoiceCase{"", "llvmpipe (LLVM 15.0.6, 256 bits)", Kind::Software},
                    ChoiceCase{"", "softpipe", Kind::Software},
                    ChoiceCase{"", "Google SwiftShader", Kind::Software},
                    ChoiceCase{"", "Software Rasterizer", Kind::Software},
                    ChoiceCase{"", "Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", Kind::Accelerated},
                    ChoiceCase{"", "NVIDIA GeForce RTX 3060/PCIe/SSE2", Kind::Accelerated},
                    ChoiceCase{"", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", Kind::Accelerated},
                    ChoiceCase{"", std::nullopt, Kind::Accelerated},
                    ChoiceCase{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", Kind::AsRequested},
                    ChoiceCase{"software", "NVIDIA GeForce RTX 3060/PCIe/SSE2", Kind::AsRequested}));

}  // namespace
