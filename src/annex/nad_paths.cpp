// Places of the annex files.  Every path is built from a root directory of
// the environment (DRAM, DATA, EXEC), fixed names and numbers, written with
// "\\" as the environment writes it and mapped to this file system, where
// each part is found without regard to case.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "annex/nad_internal.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"

namespace {

// The environment form of <root>\<parts...>, none when the root is not set.
std::optional<std::string> Environment_Path(const char* root_variable,
                                            std::initializer_list<std::string> parts) {
    const char* root = WRXGetEnv(root_variable);
    if (!root || !*root) return std::nullopt;
    std::string path = root;
    for (const std::string& part : parts) path += "\\" + part;
    return path;
}

// The hold of the annex files: its depth and the number of the hold now
// (0 when none), and the places found in it, by their environment form
// ("N" or "E" before it: mapped or existing).
struct Files_Hold {
    int depth = 0;
    unsigned long number = 0, last = 0;
    std::map<std::string, std::optional<std::string>> places;
};

Files_Hold& Hold() {
    static Files_Hold hold;
    return hold;
}

// The place of `path` as `map` finds it, kept for the rest of a hold.
std::optional<std::string> Mapped(const std::optional<std::string>& path, char kind,
                                  char* (*map)(const char*, char*, std::size_t)) {
    if (!path) return std::nullopt;
    Files_Hold& hold = Hold();
    const std::string key = kind + *path;
    if (hold.number) {
        const auto kept = hold.places.find(key);
        if (kept != hold.places.end()) return kept->second;
    }
    char native[4096];
    std::optional<std::string> found;
    if (map(path->c_str(), native, sizeof native)) found = std::string(native);
    if (hold.number) hold.places.emplace(key, found);
    return found;
}

std::optional<std::string> Native(const std::optional<std::string>& path) {
    return Mapped(path, 'N', WRX_Native_Path);
}

// The native form of a file that exists; none for a missing one.
std::optional<std::string> Existing(const std::optional<std::string>& path) {
    return Mapped(path, 'E', WRX_Native_Existing_Path);
}

// The number of a user annex file name "<n>.NAD" (any case of the
// extension), 0 for any other name.  Leading zeros are refused: the file of
// number n is always named by its plain decimal digits.
int User_File_Number(const char* name) {
    const char* dot = std::strchr(name, '.');
    if (!dot || dot == name || dot - name > 9 || name[0] == '0') return 0;
    if (strcasecmp(dot, ".NAD") != 0) return 0;
    int n = 0;
    for (const char* c = name; c < dot; ++c) {
        if (*c < '0' || *c > '9') return 0;
        n = n * 10 + (*c - '0');
    }
    return n;
}

}  // namespace

void NAD_Hold_Files() {
    Files_Hold& hold = Hold();
    if (hold.depth++ > 0) return;
    hold.number = ++hold.last;
    hold.places.clear();
}

void NAD_Release_Files() {
    Files_Hold& hold = Hold();
    if (hold.depth == 0 || --hold.depth > 0) return;
    hold.number = 0;
    hold.places.clear();
}

unsigned long NAD_Files_Hold_Number() {
    return Hold().number;
}

void NAD_Files_Written() {
    Files_Hold& hold = Hold();
    if (hold.number == 0) return;
    hold.number = ++hold.last;
    hold.places.clear();
}

std::optional<std::string> User_NAD_Folder() {
    return Native(Environment_Path("DRAM", {"NADS"}));
}

std::optional<std::string> Existing_User_NAD_Folder() {
    return Existing(Environment_Path("DRAM", {"NADS"}));
}

std::optional<std::string> User_NAD_Path(int n) {
    if (n < 1) return std::nullopt;
    return Native(Environment_Path("DRAM", {"NADS", std::to_string(n) + ".NAD"}));
}

std::optional<std::string> Builtin_NAD_Path(const char* name) {
    if (!name) return std::nullopt;
    return Native(Environment_Path("DATA", {"NAD", std::string(name) + ".NAD"}));
}

std::optional<std::string> Legacy_NAD_List_Path() {
    return Native(Environment_Path("DRAM", {"NADs-EC2.DEF"}));
}

std::optional<std::string> Data_NAD_File_Path(const char* file) {
    if (!file) return std::nullopt;
    return Native(Environment_Path("DATA", {"NAD", file}));
}

std::optional<std::string> Existing_Data_NAD_File(const char* file) {
    if (!file) return std::nullopt;
    return Existing(Environment_Path("DATA", {"NAD", file}));
}

std::optional<std::string> Existing_User_Data_File(const char* file) {
    if (!file) return std::nullopt;
    return Existing(Environment_Path("DRAM", {file}));
}

std::optional<std::string> User_Data_File_Path(const char* file) {
    if (!file) return std::nullopt;
    return Native(Environment_Path("DRAM", {file}));
}

std::optional<std::string> Exec_File_Path(const char* file) {
    if (!file) return std::nullopt;
    return Environment_Path("EXEC", {file});
}

std::optional<std::string> Program_File_Path(const char* module_dir, const char* file) {
    if (!module_dir || !file) return std::nullopt;
    return Existing(Environment_Path("EXEC", {module_dir, file}));
}

std::vector<int> User_NAD_File_Numbers() {
    std::vector<int> numbers;
    const auto pattern = Environment_Path("DRAM", {"NADS", "*.NAD"});
    if (!pattern) return numbers;
    DOS_Find_Record record{};
    for (int found = DOSFindFirstFile(pattern->c_str(), &record); found == 0;
         found = DOSFindNext(&record)) {
        const int n = User_File_Number(record.name);
        if (n > 0) numbers.push_back(n);
    }
    DOSFindClose(&record);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

bool Path_Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool Make_Directory(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0) return false;
    WRX_Folder_Written(path.c_str());
    return true;
}
