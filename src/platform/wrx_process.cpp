/*
 * Starts programs directly with posix_spawn and reports whether they have ended. A child that has
 * been reaped leaves its exit status in a map, because waitpid reports an end only once, and later
 * questions are answered from there. A second map ties window titles to process identifiers, so
 * that a window counts as open while its process runs.
 */
#include "platform/wrx_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/wrx_files.h"

extern char** environ;

namespace {

std::map<int, int> ended;                 // identifier -> exit status of reaped processes
std::map<std::string, int> tool_windows;  // window title -> process identifier

int Exit_Status(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Waits for (block) or looks at (no block) a child; true when it has ended.
bool Reap(int id, bool block) {
    int status = 0;
    pid_t r;
    do {
        r = waitpid(id, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0) return false;
    // waitpid fails for a process that is not a child of this program. It is recorded as ended
    // with status -1, so it is not asked for again.
    ended[id] = r == id ? Exit_Status(status) : -1;
    return true;
}

}  // namespace

int WRXSpawnv(int mode, const char* path, const char* const argv[]) {
    if (mode < 0 || mode > 2 || !path || !*path) return -1;
    char native[4096];
    if (!WRX_Native_Path(path, native, sizeof native)) return -1;
    std::vector<char*> args;
    if (argv)
        for (const char* const* a = argv; *a; ++a) args.push_back(const_cast<char*>(*a));
    if (args.empty()) args.push_back(const_cast<char*>(path));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, native, nullptr, nullptr, args.data(), environ) != 0) return -1;
    ended.erase(pid);  // an identifier may come back after an earlier process ended
    if (mode == 0) Reap(pid, true);
    return int(pid);
}

int CheckWRXProcess(int id, int* exit_code) {
    // An identifier below 1 must not reach waitpid, where it would mean any child or a process
    // group.
    if (id > 0 && !ended.count(id) && !Reap(id, false)) return 0;
    if (exit_code) {
        auto it = ended.find(id);
        *exit_code = it == ended.end() ? -1 : it->second;
    }
    return 1;
}

int ShowWRXProcessWindow(int, int) {
    return 0;
}

int FindWRXWindow(const char* title, int n) {
    if (!title || n < 0) return 0;
    // The key is at most n characters long and is compared as a prefix: "Editor" with n = 4 finds
    // a window titled "Edit 2".
    const std::string key(title, strnlen(title, size_t(n)));
    for (const auto& [name, id] : tool_windows)
        if (name.compare(0, key.size(), key) == 0 && name.size() >= key.size() &&
            CheckWRXProcess(id, nullptr) == 0)
            return 1;
    return 0;
}

void Register_WRX_Tool_Window(const char* title, int id) {
    if (title && id > 0) tool_windows[title] = id;
}
