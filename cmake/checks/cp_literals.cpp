// cp_literals <directory>...: lists every string or character literal that
// holds a byte outside ASCII without the code-page-850 suffix (_cp, _cpv) and
// fails when there is one.  Such a literal carries the UTF-8 bytes of the
// source file into the program, where all text is code page 850.  Adjacent
// string literals form one literal: a suffix on any piece covers them all.
// Comments are skipped; raw strings are read to their delimiter.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Identifier_Char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

struct Scanner {
    const std::string& s;
    size_t i = 0;
    int line = 1;

    void Advance() {
        if (s[i] == '\n') ++line;
        ++i;
    }
    // Skips blanks and comments; true when something other than the end follows.
    bool Skip_Space() {
        while (i < s.size()) {
            if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n') {
                Advance();
            } else if (s.compare(i, 2, "//") == 0) {
                while (i < s.size() && s[i] != '\n') Advance();
            } else if (s.compare(i, 2, "/*") == 0) {
                i += 2;
                while (i < s.size() && s.compare(i, 2, "*/") != 0) Advance();
                i += 2;
            } else {
                return true;
            }
        }
        return false;
    }
    // At an opening quote (after any prefix): reads the literal and its
    // suffix; reports whether it held a byte outside ASCII.
    bool Literal(char quote, bool raw, std::string& suffix) {
        bool wide = false;
        if (raw) {
            const size_t open = s.find('(', i);
            const std::string end = ")" + s.substr(i + 1, open - i - 1) + "\"";
            const size_t close = s.find(end, open);
            const size_t stop = close == std::string::npos ? s.size() : close + end.size();
            while (i < stop) {
                wide |= static_cast<unsigned char>(s[i]) >= 0x80;
                Advance();
            }
        } else {
            Advance();
            while (i < s.size() && s[i] != quote && s[i] != '\n') {
                if (s[i] == '\\') Advance();
                wide |= static_cast<unsigned char>(s[i]) >= 0x80;
                Advance();
            }
            if (i < s.size()) Advance();
        }
        suffix.clear();
        while (i < s.size() && Identifier_Char(s[i])) suffix += s[i++];
        return wide;
    }
};

// Length of a literal prefix (u8, u, U, L, R and combinations) before a quote at
// position i, or -1 when no literal starts there.
int Prefix_Length(const std::string& s, size_t i, bool& raw) {
    static const char* const prefixes[] = {"u8R", "uR", "UR", "LR", "R", "u8", "u", "U", "L", ""};
    for (const char* p : prefixes) {
        const size_t n = std::char_traits<char>::length(p);
        if (s.compare(i, n, p) == 0 && i + n < s.size() && (s[i + n] == '"' || s[i + n] == '\'')) {
            raw = n > 0 && p[n - 1] == 'R';
            if (raw && s[i + n] != '"') return -1;
            return static_cast<int>(n);
        }
    }
    return -1;
}

int Check_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Scanner sc{text};
    int faults = 0;
    while (sc.Skip_Space()) {
        const size_t i = sc.i;
        bool raw = false;
        const bool after_identifier = i > 0 && Identifier_Char(text[i - 1]);
        const int prefix = after_identifier ? -1 : Prefix_Length(text, i, raw);
        if (prefix < 0) {
            if (text[i] == '#') {  // a directive: a macro's literal counts where it is used
                while (sc.i < text.size() && text[sc.i] != '\n') sc.Advance();
            } else {
                sc.Advance();
            }
            continue;
        }
        sc.i += prefix;
        const char quote = text[sc.i];
        const int line = sc.line;
        std::string suffix;
        bool wide = sc.Literal(quote, raw, suffix);
        bool coded = suffix == "_cp" || suffix == "_cpv";
        if (quote == '"') {  // adjacent pieces of one string literal
            for (;;) {
                const size_t save = sc.i;
                const int save_line = sc.line;
                bool piece_raw = false;
                // A macro name (upper case) between pieces stands for another piece.
                while (sc.Skip_Space() && text[sc.i] >= 'A' && text[sc.i] <= 'Z' &&
                       Prefix_Length(text, sc.i, piece_raw) < 0) {
                    size_t j = sc.i;
                    while (j < text.size() && Identifier_Char(text[j]) &&
                           !(text[j] >= 'a' && text[j] <= 'z'))
                        ++j;
                    if (j < text.size() && Identifier_Char(text[j])) break;
                    sc.i = j;
                }
                if (!sc.Skip_Space() || Prefix_Length(text, sc.i, piece_raw) < 0) {
                    sc.i = save, sc.line = save_line;
                    break;
                }
                sc.i += Prefix_Length(text, sc.i, piece_raw);
                if (text[sc.i] != '"') {
                    sc.i = save, sc.line = save_line;
                    break;
                }
                wide |= sc.Literal('"', piece_raw, suffix);
                coded |= suffix == "_cp" || suffix == "_cpv";
            }
        }
        if (wide && !coded) {
            std::printf("%s:%d: literal with bytes outside ASCII and without _cp\n",
                        path.string().c_str(), line);
            ++faults;
        }
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    int faults = 0, files = 0;
    for (int a = 1; a < argc; ++a) {
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(argv[a])) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".c"))
                paths.push_back(entry.path());
        }
        for (const fs::path& p : paths) {
            faults += Check_File(p);
            ++files;
        }
    }
    std::printf("%d literal(s) without _cp in %d files\n", faults, files);
    return faults == 0 ? 0 : 1;
}
