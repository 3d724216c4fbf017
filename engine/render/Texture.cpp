/*
 * Creates textures from pixels in memory, from a size and a source file, or as render targets, and
 * registers the PNG loader. All of them pass through the constructor, which takes a fresh id and
 * calls SetPixels, so a new texture already stands at revision 1. The loader reads the header for
 * the size and keeps only the path, so no pixels are decoded here.
 */
#include "engine/render/Texture.h"

#include <array>
#include <atomic>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::uint64_t NextTextureId() {
    // Atomic, so textures created on different threads still get distinct ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
    // Each byte is widened to unsigned before its shift, as a high byte shifted by 24 could
    // overflow a signed int. Bytes 0, 0, 1, 0 give 256.
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) | bytes[3];
}

}  // namespace

// Negative sides become 0. m_size must be set before the body runs, because SetPixels checks the
// byte count against it.
Texture::Texture(glm::ivec2 size, std::vector<std::uint8_t> rgba) : m_size(glm::max(size, glm::ivec2(0))), m_id(NextTextureId()) {
    SetPixels(std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, glm::ivec2 size) {
    auto texture = std::make_shared<Texture>(size);
    texture->m_sourceFile = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(glm::ivec2 size) {
    auto texture = std::make_shared<Texture>(size);
    texture->m_renderTarget = true;
    return texture;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    ENGINE_ASSERT(rgba.empty() || rgba.size() == static_cast<std::size_t>(m_size.x) * m_size.y * 4,
                  "Texture pixels must be width x height x 4 bytes (RGBA, rows from the top)");
    m_pixels = std::move(rgba);
    ++m_revision;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (!HasPixels() || x < 0 || y < 0 || x >= m_size.x || y >= m_size.y) return {0, 0, 0, 0};
    // Rows lie end to end at four bytes a pixel: in a picture 4 wide, pixel (1, 2) starts at byte
    // (2 × 4 + 1) × 4 = 36.
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_size.x + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file) {
    static constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, then four fields of 4. A shorter file
    // fails the gcount check.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    bool valid = in.gcount() == static_cast<std::streamsize>(header.size()) &&
                 std::equal(SIGNATURE.begin(), SIGNATURE.end(), header.begin()) &&
                 std::string(header.begin() + 12, header.begin() + 16) == "IHDR";
    if (!valid) {
        Log::Error("Texture: " + file.string() + " is not a readable PNG file");
        return std::nullopt;
    }
    std::uint32_t width = BigEndian32(&header[16]);
    std::uint32_t height = BigEndian32(&header[20]);
    // Sides up to 32768 pass, which also keeps the casts to int below in range.
    if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15) {
        Log::Error("Texture: " + file.string() + " has an unusable size");
        return std::nullopt;
    }
    return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

void RegisterTextureLoader() {
    Resources::RegisterLoader<Texture>({".png"}, [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<Resource> {
        auto size = ReadPngSize(file);
        // ReadPngSize has already logged the reason, so null is returned without another message.
        if (!size) return nullptr;
        return Texture::FromFile(file, *size);
    });
}

}  // namespace engine
