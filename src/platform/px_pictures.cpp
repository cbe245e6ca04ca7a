/*
 * Turns a caller's picture name into a relative PNG name and from that into a full path.
 * Px_Picture_Path reads DATA and leaves the name to Px_Picture_File, which normalises it, strips
 * the data folder, checks what remains and swaps the extension. An empty string is the one sign of
 * refusal, and it passes through both functions.
 */
#include "platform/px_pictures.h"

#include <cctype>
#include <string_view>

#include "platform/wrx_env.h"

namespace {

std::string Normalised(std::string_view name) {
    std::string s;
    s.reserve(name.size());
    for (char c : name) {
        if (c == '\\') c = '/';
        s += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

bool Allowed(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == '/' || c == ' ';
}

}  // namespace

std::string Px_Picture_File(const char* name) {
    if (!name || !*name) return {};
    std::string s = Normalised(name);
    if (const char* data = WRXGetEnv("DATA"); data && *data) {
        std::string d = Normalised(data);
        while (!d.empty() && d.back() == '/') d.pop_back();
        // The '/' after the prefix keeps a longer folder name from matching: with DATA
        // "/srv/data", "/srv/data/nad/x.bmp" becomes "/nad/x.bmp", while "/srv/database/x.bmp"
        // stays whole.
        if (!d.empty() && s.size() > d.size() && s.compare(0, d.size(), d) == 0 &&
            s[d.size()] == '/')
            s.erase(0, d.size());
    }
    std::size_t start = s.find_first_not_of('/');
    if (start == std::string::npos) return {};
    s.erase(0, start);
    for (char c : s)
        if (!Allowed(c)) return {};
    // No component may climb out of the picture folder.
    for (std::size_t p = 0; p <= s.size();) {
        std::size_t e = s.find('/', p);
        if (e == std::string::npos) e = s.size();
        std::string_view part(s.data() + p, e - p);
        if (part == ".." || part == ".") return {};
        p = e + 1;
    }
    if (s.back() == '/') return {};
    std::size_t slash = s.rfind('/');
    std::size_t dot = s.rfind('.');
    // A dot counts only after the last slash: "v1.2/plan" becomes "v1.2/plan.png", and "a.b.bmp"
    // becomes "a.b.png".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) s.erase(dot);
    return s + ".png";
}

std::string Px_Picture_Path(const char* name) {
    const char* data = WRXGetEnv("DATA");
    if (!data || !*data) return {};
    std::string file = Px_Picture_File(name);
    if (file.empty()) return {};
    // The folder keeps its letter case, which a case-sensitive file system needs; only the
    // picture's part is lower case.
    std::string dir = data;
    for (char& c : dir)
        if (c == '\\') c = '/';
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir + "/pictures/" + file;
}
