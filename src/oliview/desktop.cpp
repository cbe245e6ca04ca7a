/*
 * Hands a file to the desktop's own programs: xdg-open to show it, lp to print it. Both are looked
 * up in PATH first and started by full path, and the outcome comes back as a status code. Opening
 * needs a display and remembers the viewer's process id for the next call, while printing needs no
 * display and reports lp's exit code.
 */
#include "oliview/desktop.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/wrx_process.h"

namespace {
constexpr std::size_t kMax_Path_Variable = 65536;
int viewer_id = -1;  // the last viewer started, reaped at the next start
}  // namespace

std::string Desktop_Find_Program(const char* name) {
    // The name gets appended to a directory, so one that contains a slash is refused.
    if (!name || !*name || std::strchr(name, '/')) return "";
    const char* path = std::getenv("PATH");
    // Counting stops one past the limit, enough to reject an overlong PATH as a whole instead of
    // cutting it.
    if (!path || strnlen(path, kMax_Path_Variable + 1) > kMax_Path_Variable) return "";
    const std::string dirs = path;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        // Moves on before the continue below can skip the entry. For "/bin:/usr/bin" start runs 0,
        // 5, 14 and ends the loop, as the size is 13.
        start = end + 1;
        // A relative entry (or the empty one, the working directory) would
        // start a program that happens to lie where the position is.
        if (dir.empty() || dir[0] != '/') continue;
        const std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

bool Desktop_Has_Display() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as no display.
        if (v && *v) return true;
    }
    return false;
}

int Desktop_Open(const char* file) {
    if (!file || !*file) return kDesktop_Failed;
    if (!Desktop_Has_Display()) return kDesktop_No_Display;
    const std::string program = Desktop_Find_Program("xdg-open");
    if (program.empty()) return kDesktop_Missing;
    if (viewer_id > 0 && CheckWRXProcess(viewer_id, nullptr) == 1) viewer_id = -1;
    const char* argv[] = {"xdg-open", file, nullptr};
    const int id = WRXSpawnv(2, program.c_str(), argv);
    if (id <= 0) return kDesktop_Failed;
    // Stored only after a successful start, so a failed one keeps the earlier id.
    viewer_id = id;
    return kDesktop_Done;
}

int Desktop_Print(const char* file, int* exit_code) {
    // Preset so that the early returns leave -1, meaning no exit code was obtained.
    if (exit_code) *exit_code = -1;
    if (!file || !*file) return kDesktop_Failed;
    const std::string program = Desktop_Find_Program("lp");
    if (program.empty()) return kDesktop_Missing;
    // "--" ends the options: a file name that begins with "-" stays a file.
    const char* argv[] = {"lp", "--", file, nullptr};
    const int id = WRXSpawnv(0, program.c_str(), argv);
    if (id <= 0) return kDesktop_Failed;
    int code = -1;
    CheckWRXProcess(id, &code);
    if (exit_code) *exit_code = code;
    return code == 0 ? kDesktop_Done : kDesktop_Failed;
}
