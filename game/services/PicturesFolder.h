#pragma once
// PicturesFolder: where the player keeps pictures, as the desktop names it (`xdg-user-dir PICTURES`).
// The command runs without a shell, its output read through a pipe; its own errors are not shown.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vellomir {

// The folder the command prints (one absolute path on its first line); none when the command is
// missing, fails, or prints something else.
std::optional<std::filesystem::path> AskPicturesFolder(const std::vector<std::string>& command = {"xdg-user-dir", "PICTURES"});

}  // namespace vellomir
