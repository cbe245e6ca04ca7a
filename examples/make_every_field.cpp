// Writes the joint file in which every value has its own (every_field.h):
//
//   make_every_field <file>
//
// `make examples` writes tests/joint/data/every_field.INP with it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "every_field.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    setenv("WRX_APPLICATION_NUMBER", "153", 1);
    const std::string text = every_field::Text();
    FILE* f = std::fopen(argv[1], "wb");
    const bool written =
        f && !text.empty() && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f && std::fclose(f) != 0) return 1;
    if (!written) std::fprintf(stderr, "make_every_field: cannot write %s\n", argv[1]);
    return written ? 0 : 1;
}
