// Writes the demo's music module: compose_music OUTPUT.xm
#include <fmt/format.h>

#include <cstdio>
#include <fstream>

#include "base/fatal.hpp"
#include "score.hpp"
#include "xm_writer.hpp"

int main(int argc, char** argv) {
    // Anything other than exactly one argument prints the usage line and exits with code 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: compose_music OUTPUT.xm\n");
        return 2;
    }
    // The whole module is composed and serialized in memory before the output file is opened.
    const std::vector<std::uint8_t> bytes = zeltra::xm::write_module(zeltra::compose_module());
    std::ofstream out(argv[1], std::ios::binary);
    // The stream is checked after opening and again after writing, and each failure message names
    // the path.
    zeltra::check(out.good(), fmt::format("cannot open {} for writing", argv[1]));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    zeltra::check(out.good(), fmt::format("cannot write {}", argv[1]));
    // On success, the path and its byte count go to standard output.
    std::printf("%s: %zu bytes\n", argv[1], bytes.size());
    return 0;
}
