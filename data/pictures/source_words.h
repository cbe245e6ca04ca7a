// The readable picture sources of data/sources: a line split into words
// (a quoted text is one word, converted to code page 850; '#' starts a
// comment), integer words, and the run of a source through a maker that
// takes the words of each line and finishes at the end.
#pragma once

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp850.h"

namespace {

struct Fault {
    std::string what;
};

// Words of a line; a quoted text is one word (converted to code page 850).
inline std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        if (line[i] == '"') {
            std::string utf8;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                    utf8 += '\n';
                    ++i;
                } else {
                    utf8 += line[i];
                }
            }
            if (i >= line.size()) throw Fault{"text without its closing quote"};
            ++i;
            std::string text;
            for (std::size_t k = 0; k < utf8.size();) {
                char32_t cp = cp850::Decode_Utf8(utf8.data(), utf8.size(), k);
                int b = cp == char32_t(-1) ? -1 : cp850::From_Unicode(cp);
                if (b < 0) throw Fault{"character outside code page 850"};
                text += char(b);
            }
            words.push_back(text);
            continue;
        }
        std::size_t end = line.find_first_of(" \t", i);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// A number word: the whole word, finite.
inline double Real(const std::string& word) {
    std::size_t used = 0;
    double v = 0.0;
    try {
        v = std::stod(word, &used);
    } catch (...) {
        used = 0;
    }
    if (used != word.size() || used == 0 || !std::isfinite(v)) throw Fault{"not a number: " + word};
    return v;
}

inline int Int(const std::string& word) {
    const double v = Real(word);
    if (v != std::floor(v) || std::fabs(v) > 1e9) throw Fault{"not a whole number: " + word};
    return int(v);
}

// Feeds every line of the source to maker.Line and ends with maker.Finish;
// 0, or 1 with the line of the first fault on standard error.
template <class Maker>
int Run_Source(const char* source, Maker& maker) {
    std::ifstream in(source);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", source);
        return 1;
    }
    int number = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            ++number;
            auto words = Words(line);
            if (!words.empty()) maker.Line(words);
        }
        maker.Finish();
    } catch (const Fault& f) {
        std::fprintf(stderr, "%s:%d: %s\n", source, number, f.what.c_str());
        return 1;
    }
    return 0;
}

// The program: "<program> <source> <output folder>"; the maker writes into
// the folder, which gets the stamp file at the end.  0, or 1.
template <class Maker>
int Source_Main(int argc, char** argv, const char* stamp) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source> <output folder>\n", argv[0]);
        return 1;
    }
    Maker maker(argv[2]);
    if (Run_Source(argv[1], maker) != 0) return 1;
    std::ofstream(std::string(argv[2]) + "/" + stamp) << "done\n";
    return 0;
}

}  // namespace
