// Reading back the graphic codes of the symbol writers: the texts between
// the delimiters 0xAE and 0xAF, and the lines of one graphic code.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Texts_Of(const std::string& codes) {
    std::vector<std::string> texts;
    for (size_t at = codes.find('\xAE'); at != std::string::npos; at = codes.find('\xAE', at + 1)) {
        const size_t end = codes.find('\xAF', at);
        texts.push_back(codes.substr(at + 1, end - at - 1));
    }
    return texts;
}

// The lines that begin with the prefix (" 1 " for lines, " 18 " for polygons).
inline std::vector<std::string> Lines_Of(const std::string& codes, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(codes);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

// The numbers of a code line after its code.
inline std::vector<double> Numbers_Of(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> values;
    int code;
    in >> code;
    for (double v; in >> v;) values.push_back(v);
    return values;
}
