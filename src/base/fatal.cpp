#include "base/fatal.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/fatal_console.hpp"

namespace zeltra {

namespace {

std::atomic<bool> stopping{false};

// Paths from the build are absolute; the part from "src/" on is what a reader needs.
std::string_view project_relative(std::string_view path) {
    const auto source_root = path.rfind("/src/");
    return source_root == std::string_view::npos ? path : path.substr(source_root + 1);
}

}  // namespace

bool begin_fatal_stop() { return !stopping.exchange(true); }

bool fatal_stop_begun() { return stopping.load(); }

void fatal_stop(std::string_view message, std::source_location where) {
    const bool first = begin_fatal_stop();
    std::string text = "fatal error: ";
    text.append(message);
    text.append("\n    at ");
    text.append(project_relative(where.file_name()));
    text.append(":");
    text.append(std::to_string(where.line()));
    text.append("\n");
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    // The first fatal's thread ends the process, once its message has been read.
    if (!first) {
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    hold_fatal_message();
    std::_Exit(EXIT_FAILURE);
}

}  // namespace zeltra
