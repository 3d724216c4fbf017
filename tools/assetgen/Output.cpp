/*
 * Writes assets below a root folder and tallies the outcome. Text goes through Bytes, while Image
 * hands the pixels to WritePng; both first call Prepare, which joins the path and makes the
 * folder. Pictures can also leave a reduced copy in memory, grouped by a caller's label.
 */
#include "tools/assetgen/Output.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "tools/assetgen/Png.h"

namespace assetgen {

namespace {

constexpr int THUMB_SIZE = 96;

// Fits the picture into a THUMB_SIZE square, keeping its aspect.
Canvas MakeThumbnail(const Canvas& canvas) {
    // The longer side sets the scale, so small pictures are enlarged. A 384x2 canvas gives k =
    // 0.25 and a 96x1 thumbnail: the height of 0.5 is cut to 0, then raised to 1.
    const float k = static_cast<float>(THUMB_SIZE) / static_cast<float>(std::max(canvas.Width(), canvas.Height()));
    return canvas.Resized(std::max(1, static_cast<int>(canvas.Width() * k)), std::max(1, static_cast<int>(canvas.Height() * k)));
}

}  // namespace

Output::Output(std::filesystem::path root, bool keepThumbnails) : m_root(std::move(root)), m_keepThumbnails(keepThumbnails) {}

// Returns the path even when the folder could not be made; the write that follows then fails and
// is counted there.
std::filesystem::path Output::Prepare(std::string_view relativePath) {
    const std::filesystem::path file = m_root / std::filesystem::path(relativePath);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Families write in parallel: another one may have made the folder a moment ago.
    if (error && !std::filesystem::is_directory(file.parent_path())) std::cerr << "assetgen: cannot create " << file.parent_path().string() << ": " << error.message() << "\n";
    return file;
}

void Output::Image(std::string_view relativePath, const Canvas& canvas, std::string_view group) {
    const std::filesystem::path file = Prepare(std::string(relativePath) + ".png");
    if (WritePng(canvas, file)) ++m_written;
    else ++m_failures;
    // The thumbnail is kept whether or not the PNG was written.
    Thumb(relativePath, canvas, group);
}

void Output::Thumb(std::string_view name, const Canvas& canvas, std::string_view group) {
    if (m_keepThumbnails) m_thumbnails.push_back({std::string(name), std::string(group), MakeThumbnail(canvas)});
}

void Output::Text(std::string_view relativePath, std::string_view text) {
    Bytes(relativePath, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void Output::Bytes(std::string_view relativePath, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path file = Prepare(relativePath);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open is not good either, so this test covers that case too.
    if (out.good()) {
        ++m_written;
    } else {
        std::cerr << "assetgen: cannot write " << file.string() << "\n";
        ++m_failures;
    }
}

}  // namespace assetgen
