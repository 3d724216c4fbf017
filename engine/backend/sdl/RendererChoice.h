#pragma once
// RendererChoice: which SDL renderer draws the window. Auto takes OpenGL where a GPU draws it and
// the software renderer where GL would be a CPU rasteriser (llvmpipe and kin): SDL's software
// renderer is faster there, and choosing it keeps Mesa (and its 50 MB of LLVM) out of the process.
#include <optional>
#include <string_view>

namespace engine {

enum class RendererChoice { Auto, Software, OpenGL };

std::optional<RendererChoice> ParseRendererChoice(std::string_view name);
// True for the names Mesa gives its CPU rasterisers in GL_RENDERER.
bool IsCpuRasterizer(std::string_view glRenderer);
// What Auto means on this machine: Software without a GPU render node (/dev/dri/renderD*);
// otherwise GL's renderer string is asked for in a child process, so this one never loads GL.
RendererChoice ResolveAutoRenderer();

}  // namespace engine
