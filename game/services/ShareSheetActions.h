#pragma once
// ShareSheetActions: what the local share sheet does with a post: keep its picture in the player's
// pictures folder under a dated name, copy its text to the clipboard, open the folder. Each answers
// with a line for the sheet; a failure names what is wrong and where the picture stays, and loses
// nothing (the shared file is only ever copied).
#include <ctime>
#include <filesystem>
#include <string>

namespace vellomir {

struct SheetAnswer {
    bool isDone = false;
    std::string message;
    std::filesystem::path savedFile;  // the picture's new file, when saved
};

// The pictures folder the desktop names, else the data folder.
std::filesystem::path PicturesDestination();
// "Vellomir 2026-12-24 18-30-05.png" for that local time.
std::string DatedPictureName(const std::tm& local);
// Copies the picture into the folder under its dated name (" (2)", " (3)", ... when taken).
SheetAnswer SavePicture(const std::filesystem::path& picture, const std::filesystem::path& folder, const std::tm& local);
// The text to the clipboard.
SheetAnswer CopyText(const std::string& text);
// The folder in the desktop's file manager.
SheetAnswer OpenFolder(const std::filesystem::path& folder);

}  // namespace vellomir
