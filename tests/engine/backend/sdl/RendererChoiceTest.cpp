// The renderer choice: its names, and which GL renderers count as CPU rasterisers (auto then draws
// with SDL's software renderer).
#include <gtest/gtest.h>

#include "engine/backend/sdl/RendererChoice.h"

using engine::RendererChoice;

TEST(RendererChoice, NamesAndCpuRasterisers) {
    EXPECT_EQ(engine::ParseRendererChoice("auto"), RendererChoice::Auto);
    EXPECT_EQ(engine::ParseRendererChoice("software"), RendererChoice::Software);
    EXPECT_EQ(engine::ParseRendererChoice("opengl"), RendererChoice::OpenGL);
    EXPECT_FALSE(engine::ParseRendererChoice("vulkan"));
    EXPECT_FALSE(engine::ParseRendererChoice("Software"));

    EXPECT_TRUE(engine::IsCpuRasterizer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(engine::IsCpuRasterizer("Mesa softpipe"));
    EXPECT_TRUE(engine::IsCpuRasterizer("Software Rasterizer"));
    EXPECT_FALSE(engine::IsCpuRasterizer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
    EXPECT_FALSE(engine::IsCpuRasterizer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
}
