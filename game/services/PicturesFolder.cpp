/*
 * Runs a command as a child process, reads its standard output through a pipe and takes the first
 * line as a folder. Any failure on the way, from the pipe to the exit status, ends as an empty
 * result.
 */
#include "game/services/PicturesFolder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#endif

#include <array>
#include <cerrno>

#include "engine/core/Log.h"

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace vellomir {
namespace {

// Checked before a chunk is added whole, so the output can reach 4095 + 512 = 4607 bytes.
constexpr std::size_t MAX_OUTPUT = 4096;

// Runs the command (looked up on PATH, no shell) and returns its standard output; none when it
// cannot start or does not exit with 0.
std::optional<std::string> RunForOutput(const std::vector<std::string>& command) {
#if defined(__EMSCRIPTEN__)
    (void)command;
    return std::nullopt;  // a page starts no programs
#else
    if (command.empty()) return std::nullopt;
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the started program; the copy made on its standard
    // output stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // The parent's write end is closed by now; while it stayed open, reading would never reach the
    // end.
    std::string output;
    if (spawned == 0) {
        std::array<char, 512> chunk;
        ssize_t got = 0;
        // Read to the end (a child that cannot write never exits); keep only the start.
        while ((got = ::read(pipeEnds[0], chunk.data(), chunk.size())) > 0 || (got < 0 && errno == EINTR))
            if (got > 0 && output.size() < MAX_OUTPUT) output.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    // Collects the child so that it does not remain a zombie, trying again when a signal
    // interrupts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
#endif
}

}  // namespace

std::optional<std::filesystem::path> AskPicturesFolder(const std::vector<std::string>& command) {
    std::optional<std::string> output = RunForOutput(command);
    if (!output) {
        engine::Log::Debug("Pictures folder: " + (command.empty() ? std::string("no command") : command[0]) + " gave no answer");
        return std::nullopt;
    }
    std::string line = output->substr(0, output->find('\n'));
    // Accepts a line ended by carriage return and line feed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::filesystem::path folder(line);
    // A relative path would depend on the game's working directory, so it counts as no answer.
    // Whether the folder exists is not checked here.
    if (line.empty() || !folder.is_absolute()) return std::nullopt;
    return folder;
}

}  // namespace vellomir
