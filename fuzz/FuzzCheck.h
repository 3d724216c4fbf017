#pragma once
// What the fuzz targets share: a quiet log (a fuzzer runs millions of inputs) and a check that
// stops the run on a broken property, the way a crash would, so the input is kept.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace vellomir::fuzz {

inline void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    static_cast<void>(quiet);
}

[[noreturn]] inline void Broken(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken property: %s\n", file, line, property);
    std::abort();
}

}  // namespace vellomir::fuzz

#define FUZZ_CHECK(property) \
    do { if (!(property)) ::vellomir::fuzz::Broken(#property, __FILE__, __LINE__); } while (false)
