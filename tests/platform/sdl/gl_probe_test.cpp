// Which GL_RENDERER names count as a GL on the CPU, and no answer without a probe.
#include <gtest/gtest.h>

#include "platform/sdl/gl_probe.h"

namespace hl::sdl {
namespace {

TEST(GlProbe, KnowsTheGlsThatRunOnTheCpu) {
    const struct {
        const char* said;
        bool cpu;
    } cases[] = {
        {"opengl llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengles2 Gallium 0.4 on softpipe", true},
        {"opengl Software Rasterizer (SWRAST)", true},
        {"opengl Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"software", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareGlName(c.said), c.cpu) << c.said;
}

TEST(GlProbe, WithoutAProbeSdlsChoiceStands) { EXPECT_FALSE(TakeGlProbe().has_value()); }

}  // namespace
}  // namespace hl::sdl
