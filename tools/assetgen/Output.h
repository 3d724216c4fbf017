// The output folder: writes each asset under its resource path, counts failures, and keeps small
// thumbnails of the pictures when a contact sheet was asked for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

struct Thumbnail {
    std::string name;
    std::string group;
    Canvas picture;
};

class Output {
public:
    Output(std::filesystem::path root, bool keepThumbnails);

    // relativePath without extension, e.g. "Textures/Bg/Stage001"; ".png" is added.
    void Image(std::string_view relativePath, const Canvas& canvas, std::string_view group);
    // relativePath with its extension.
    void Text(std::string_view relativePath, std::string_view text);
    void Bytes(std::string_view relativePath, const std::vector<std::uint8_t>& bytes);
    // Remembers a picture for the contact sheet without writing it (atlas parts, for instance).
    void Thumb(std::string_view name, const Canvas& canvas, std::string_view group);

    int Failures() const { return m_failures; }
    int Written() const { return m_written; }
    const std::vector<Thumbnail>& Thumbnails() const { return m_thumbnails; }
    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path Prepare(std::string_view relativePath);

    std::filesystem::path m_root;
    bool m_keepThumbnails;
    int m_failures = 0;
    int m_written = 0;
    std::vector<Thumbnail> m_thumbnails;
};

}  // namespace assetgen
