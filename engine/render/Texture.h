#pragma once
// Texture: a picture by size, with its RGBA pixels in memory or a source file the backend reads
// when it first draws it. Headless runs never decode pictures: the PNG loader reads only the size.
//
//   auto bg = Resources::Load<Texture>("Textures/Bg/Stage007");   // size known, pixels on demand
//   auto made = std::make_shared<Texture>(glm::ivec2{2, 2}, rgba); // pixels from code (rows top first)
//
// Backends cache their own copy by id() and upload again when revision() changes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/resources/Resource.h"

namespace engine {

class Texture final : public Resource {
public:
    // How texture coordinates outside 0..1 read: the edge pixels, or the picture again.
    enum class WrapMode { Clamp = 0, Repeat = 1 };

    // A picture of this size; rgba is width × height × 4 bytes, rows from the top, or empty (not yet drawn).
    explicit Texture(glm::ivec2 size, std::vector<std::uint8_t> rgba = {});
    // A picture whose pixels stay in a file until a backend needs them.
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file, glm::ivec2 size);
    // A texture a camera draws into (its pixels live in the backend).
    static std::shared_ptr<Texture> CreateRenderTarget(glm::ivec2 size);

    glm::ivec2 size() const { return m_size; }
    int width() const { return m_size.x; }
    int height() const { return m_size.y; }

    bool HasPixels() const { return !m_pixels.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    // Replaces the pixels (width × height × 4 bytes, or empty) and marks the backend copies stale.
    void SetPixels(std::vector<std::uint8_t> rgba);
    // A pixel of the in-memory picture (x from the left, y from the top); clear when there are none.
    Color32 GetPixel(int x, int y) const;

    const std::filesystem::path& sourceFile() const { return m_sourceFile; }
    bool isRenderTarget() const { return m_renderTarget; }

    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Process-unique identity and a counter of pixel changes, for backend caches.
    std::uint64_t id() const { return m_id; }
    std::uint64_t revision() const { return m_revision; }

private:
    glm::ivec2 m_size;
    std::vector<std::uint8_t> m_pixels;
    std::filesystem::path m_sourceFile;
    bool m_renderTarget = false;
    WrapMode m_wrapMode = WrapMode::Clamp;
    std::uint64_t m_id;
    std::uint64_t m_revision = 0;
};

// The size of a PNG file from its header; none (and a log line) when the file is not a readable PNG.
std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file);

// Registers the headless texture loader (".png": size from the header, pixels left in the file).
void RegisterTextureLoader();

}  // namespace engine
