#pragma once
// AppLayer: the rendering layers of the scenes' cameras and objects, as bit flags.
// An object's layer index is the flag's bit number (AppLayerIndex(AppLayer::UI) is 5).
#include <bit>
#include <cstdint>

namespace vellomir {

enum class AppLayer : std::uint32_t {
    Default = 1,
    UI = 32,
    Bg2D = 256,
    Bg3D = 512,
    Default3D = 1024,
    Effect = 2048,
    UI2D = 4096,
    Front2D = 8192,
    Debug = 16384,
    Force2D = 32768,
};

constexpr std::uint32_t AppLayerMask(AppLayer layer) { return static_cast<std::uint32_t>(layer); }
constexpr int AppLayerIndex(AppLayer layer) { return std::countr_zero(AppLayerMask(layer)); }

}  // namespace vellomir
