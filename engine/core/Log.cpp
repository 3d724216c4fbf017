/*
 * Filters log lines by level and passes the rest to one shared sink. LogCapture borrows that same
 * state, swapping in its own sink and level and putting the old ones back when it ends.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void StandardErrorSink(LogLevel level, std::string_view message) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

struct LogState {
    LogLevel level = LogLevel::Info;
    Log::Sink sink = StandardErrorSink;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Relies on the levels being numbered in rising severity.
    if (level < state.level) return;
    state.sink(level, message);
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

void Log::SetSink(Sink sink) { State().sink = sink ? std::move(sink) : Sink(StandardErrorSink); }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

// The old sink and level are saved before the body replaces them. Nested captures must end in
// reverse order, or an ended one's sink is put back.
LogCapture::LogCapture() : m_previousSink(State().sink), m_previousLevel(State().level) {
    State().level = LogLevel::Debug;
    State().sink = [this](LogLevel level, std::string_view text) { m_lines.push_back({level, std::string(text)}); };
}

LogCapture::~LogCapture() {
    State().sink = m_previousSink;
    State().level = m_previousLevel;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const Line& line : m_lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

void ContractFailure(const char* condition, std::string_view message, const char* file, int line) {
    // Goes straight to standard error, so no log level or sink can hide it.
    std::fprintf(stderr, "%s:%d: contract broken (%s): %.*s\n", file, line, condition,
                 static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace engine
