/*
 * Renames a database and its companions as a set, under one new base name that is picked before
 * anything moves. SQLite finds a companion by the database's name plus a suffix, so the renamed
 * files still belong together.
 */
#include "engine/storage/DamagedFile.h"

#include <array>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

constexpr std::array<const char*, 2> COMPANION_SUFFIXES = {"-wal", "-shm"};

// Resolves to one second, so two calls within the same second give the same stamp; FreeDamagedName
// settles that with a number.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path named = file;
    // Appends to the file name itself, where /= would add a path component: "settings.db" becomes
    // "settings.db-wal".
    named += suffix;
    return named;
}

// A name beside the file that nothing uses yet, the companions' names included.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    const std::string base = ".damaged-" + UtcStamp();
    // Attempt 1 uses the bare stamp and attempt 2 adds "-2"; the loop ends only at a free name.
    for (int attempt = 1;; ++attempt) {
        const std::filesystem::path candidate = WithSuffix(file, attempt == 1 ? base : base + "-" + std::to_string(attempt));
        std::error_code error;
        bool taken = std::filesystem::exists(candidate, error);
        for (const char* suffix : COMPANION_SUFFIXES)
            taken = taken || std::filesystem::exists(WithSuffix(candidate, suffix), error);
        if (!taken) return candidate;
    }
}

bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::string& failure) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) failure = "could not rename " + from.string() + ": " + error.message();
    return !error;
}

}  // namespace

std::optional<std::filesystem::path> SetAsideDamagedFile(const std::filesystem::path& file, std::string& failure) {
    const std::filesystem::path target = FreeDamagedName(file);
    if (!Move(file, target, failure)) return std::nullopt;
    for (const char* suffix : COMPANION_SUFFIXES) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        std::error_code error;
        // A missing companion is normal and skipped; one that exists but will not move fails the
        // whole call.
        if (std::filesystem::exists(companion, error) && !Move(companion, WithSuffix(target, suffix), failure))
            return std::nullopt;
    }
    return target;
}

}  // namespace engine
