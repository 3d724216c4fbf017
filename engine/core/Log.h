#pragma once
// Log: levelled log lines with a replaceable sink, so tests can capture what the game says.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Lines below this level are dropped before they reach the sink.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Replaces the sink (standard error by default); an empty sink restores the default.
    static void SetSink(Sink sink);
    // Parses "debug", "info", "warning" or "error"; false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

// Captures every line written while it lives (at every level); restores the previous sink and level.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line { LogLevel level; std::string text; };
    const std::vector<Line>& Lines() const { return m_lines; }
    // True when some captured line contains the given text.
    bool Contains(std::string_view text) const;

private:
    std::vector<Line> m_lines;
    Log::Sink m_previousSink;
    LogLevel m_previousLevel;
};

// A broken contract: the program cannot go on sensibly. Prints what to fix and aborts.
[[noreturn]] void ContractFailure(const char* condition, std::string_view message, const char* file, int line);

}  // namespace engine

// ENGINE_ASSERT(condition, "what to fix"): checked in every build type; a fault of the code, never of data.
#define ENGINE_ASSERT(condition, message) \
    do { if (!(condition)) ::engine::ContractFailure(#condition, (message), __FILE__, __LINE__); } while (false)
