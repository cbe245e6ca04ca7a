// function_length [--list <lines>] [--fail] <limit> <directory>...: lists
// every function whose body (the line of its opening brace to the line of
// its closing brace) is longer than <limit> lines; with --fail it fails when
// there is one.  With --list the functions longer than <lines> (and not
// over the limit) are listed too, marked "(listed)", without failing.  Comments, literals and
// preprocessor lines are blanked first.  A brace outside every function body opens a function body
// when the text before it ends in a parameter list (a closing parenthesis, perhaps followed by
// const, noexcept, override, final, mutable, a trailing return type or a constructor's initialiser
// list); namespaces, classes, enums and initialiser tables are not functions.  Lambdas and local
// classes inside a body count to the function around them.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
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

// Replaces comments, string and character literals and preprocessor lines
// (with their continuations) by blanks; line breaks stay where they were.
std::string Blank_Non_Code(const std::string& s) {
    std::string out = s;
    const auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    bool line_start = true;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            line_start = true;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (line_start && c == '#') {
            size_t j = i;
            while (j < s.size() && !(s[j] == '\n' && s[j - 1] != '\\')) ++j;
            blank(i, j);
            i = j;
        } else if (s.compare(i, 2, "//") == 0) {
            size_t j = s.find('\n', i);
            if (j == std::string::npos) j = s.size();
            blank(i, j);
            i = j;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t j = s.find("*/", i + 2);
            j = j == std::string::npos ? s.size() : j + 2;
            blank(i, j);
            i = j;
            line_start = false;
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
                   (i == 0 || !Identifier_Char(s[i - 1]) || s[i - 1] == '8' || s[i - 1] == 'u' ||
                    s[i - 1] == 'U' || s[i - 1] == 'L')) {
            const size_t open = s.find('(', i);
            const std::string end = ")" + s.substr(i + 2, open - i - 2) + "\"";
            size_t j = s.find(end, open);
            j = j == std::string::npos ? s.size() : j + end.size();
            blank(i, j);
            i = j;
            line_start = false;
        } else if (c == '"' ||
                   (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            size_t j = i + 1;
            while (j < s.size() && s[j] != c && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            j = std::min(s.size(), j + 1);
            blank(i, j);
            i = j;
            line_start = false;
        } else {
            ++i;
            line_start = false;
        }
    }
    return out;
}

// The last identifier ending at or before position end (exclusive) after
// blanks, and where it starts.
std::string Word_Before(const std::string& s, size_t end, size_t& start) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
    start = end;
    while (start > 0 && Identifier_Char(s[start - 1])) --start;
    return s.substr(start, end - start);
}

// Position of the parenthesis that opens the one closing at close.
size_t Matching_Open(const std::string& s, size_t close) {
    int depth = 0;
    for (size_t k = close + 1; k-- > 0;) {
        if (s[k] == ')') ++depth;
        if (s[k] == '(' && --depth == 0) return k;
    }
    return std::string::npos;
}

// Where the parameter list of the function whose body opens at position
// open starts, or npos when the brace opens no function body (a namespace,
// class, enum, initialiser or control statement).  head_start is where the
// declaration before it starts (after the last ';', '{' or '}' at this
// level).
size_t Parameter_List(const std::string& s, size_t open, size_t head_start) {
    size_t end = open;
    for (;;) {
        while (end > head_start && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
        if (end == head_start) return std::string::npos;
        const char c = s[end - 1];
        if (c == ')') {
            const size_t paren = Matching_Open(s, end - 1);
            if (paren == std::string::npos || paren < head_start) return std::string::npos;
            size_t word_start = 0;
            const std::string word = Word_Before(s, paren, word_start);
            if (word == "noexcept" || word == "throw" || word == "requires") {
                end = word_start;  // a qualifier: the parameter list is before it
                continue;
            }
            if (word == "if" || word == "for" || word == "while" || word == "switch" ||
                word == "catch")
                return std::string::npos;
            if (!word.empty()) return paren;
            // "[...](...) {": a lambda; "operator()(...) {": a call operator.
            if (word_start > 0 && (s[word_start - 1] == ']' || s[word_start - 1] == ')'))
                return paren;
            return std::string::npos;
        }
        if (Identifier_Char(c)) {
            size_t word_start = 0;
            const std::string word = Word_Before(s, end, word_start);
            if (word == "const" || word == "noexcept" || word == "override" || word == "final" ||
                word == "mutable" || word == "try") {
                end = word_start;
                continue;
            }
        }
        if (Identifier_Char(c) || c == '>' || c == '*' || c == '&') {
            // A trailing return type ("-> Type {") or a ref-qualifier ("() && {").
            const size_t arrow = s.rfind("->", end - 1);
            if (arrow != std::string::npos && arrow >= head_start) {
                end = arrow;
                continue;
            }
            if (c == '&') {
                --end;
                continue;
            }
        }
        return std::string::npos;
    }
}

// A constructor's initialiser list may end in "member{...}": the body's
// brace then follows the '}' of that initialiser.  Returns where the
// constructor's parameter list starts, or npos when the text before
// head_start is no such list.
size_t Initialiser_List(const std::string& s, size_t head_start) {
    size_t k = head_start;
    int depth = 0;
    while (k-- > 0) {
        const char c = s[k];
        if (c == '}' || c == ')') ++depth;
        if (c == '{' || c == '(') {
            if (depth == 0) return std::string::npos;
            --depth;
        }
        if (depth == 0 && c == ';') return std::string::npos;
        if (depth == 0 && c == ':' && (k == 0 || s[k - 1] != ':') && s[k + 1] != ':') {
            size_t j = k;
            while (j > 0 && std::isspace(static_cast<unsigned char>(s[j - 1]))) --j;
            return j > 0 && s[j - 1] == ')' ? Matching_Open(s, j - 1) : std::string::npos;
        }
    }
    return std::string::npos;
}

// The function's name with its qualifiers, from the identifiers before its
// parameter list.
std::string Function_Name(const std::string& s, size_t paren) {
    size_t start = 0;
    std::string name = Word_Before(s, paren, start);
    if (name.empty()) return start > 0 && s[start - 1] == ']' ? "(lambda)" : "operator()";
    while (start >= 2 && s.compare(start - 2, 2, "::") == 0) {
        size_t outer = 0;
        const std::string scope = Word_Before(s, start - 2, outer);
        if (scope.empty()) break;
        name = scope + "::" + name;
        start = outer;
    }
    return name;
}

struct Long_Function {
    std::string name;
    int line;
    int lines;
};

std::vector<Long_Function> Check_File(const fs::path& path, int limit) {
    std::ifstream in(path, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string s = Blank_Non_Code(raw);
    std::vector<Long_Function> found;
    size_t head_start = 0;  // where the declaration before the next brace starts
    int line = 1;
    int body_depth = 0, body_line = 0;  // the function body the scan is in, if any
    size_t body_paren = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') ++line;
        if (body_depth > 0) {
            if (c == '{') ++body_depth;
            if (c == '}' && --body_depth == 0) {
                if (line - body_line + 1 > limit)
                    found.push_back(
                        {Function_Name(s, body_paren), body_line, line - body_line + 1});
                head_start = i + 1;
            }
        } else if (c == ';' || c == '}') {
            head_start = i + 1;
        } else if (c == '{') {
            size_t paren = Parameter_List(s, i, head_start);
            if (paren == std::string::npos && head_start > 0 && s[head_start - 1] == '}')
                paren = Initialiser_List(s, head_start);
            if (paren != std::string::npos) {
                body_depth = 1;
                body_line = line;
                body_paren = paren;
            } else {
                head_start = i + 1;
            }
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    int a = 1;
    int list = 0;  // 0: none listed below the limit
    bool fail = false;
    for (; argc > a; ++a) {
        const std::string option = argv[a];
        if (option == "--fail") {
            fail = true;
        } else if (option == "--list" && argc > a + 1) {
            list = std::atoi(argv[++a]);
        } else {
            break;
        }
    }
    if (argc < a + 2) {
        std::fprintf(stderr,
                     "usage: function_length [--list <lines>] [--fail] <limit> <directory>...\n");
        return 2;
    }
    const int limit = std::atoi(argv[a++]);
    const int floor = list > 0 && list < limit ? list : limit;
    int count = 0, listed = 0, files = 0;
    for (; a < argc; ++a) {
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(argv[a])) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".c"))
                paths.push_back(entry.path());
        }
        std::sort(paths.begin(), paths.end());
        for (const fs::path& p : paths) {
            for (const Long_Function& f : Check_File(p, floor)) {
                const bool over = f.lines > limit;
                std::printf("%s:%d: %s: %d lines%s\n", p.string().c_str(), f.line, f.name.c_str(),
                            f.lines, over ? "" : " (listed)");
                ++(over ? count : listed);
            }
            ++files;
        }
    }
    if (floor < limit) std::printf("%d function(s) over %d lines, listed only\n", listed, floor);
    std::printf("%d function(s) over %d lines in %d files\n", count, limit, files);
    return fail && count > 0 ? 1 : 0;
}
