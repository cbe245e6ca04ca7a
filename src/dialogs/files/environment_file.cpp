#include "dialogs/files/environment_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <set>

#include "platform/cp850.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"
#include "platform/wrx_messages.h"

namespace {

std::set<std::string>& Reported() {
    static std::set<std::string> names;
    return names;
}

// True the first time `name` is reported.
bool First_Report(const char* name) {
    return Reported().insert(name ? name : "").second;
}

// `name` in the folder the environment variable names, mapped to a native
// path by `map` (as spelt or matched without regard to case); empty when
// the variable is unset or the mapping fails.
std::string Mapped_Path(const char* variable, const char* name,
                        char* (*map)(const char*, char*, std::size_t)) {
    const char* root = WRXGetEnv(variable);
    if (!root || !*root || !name) return {};
    const std::string path = std::string(root) + "\\" + name;
    char native[WRX_MAX_PATH + 1];
    if (!map(path.c_str(), native, sizeof native)) return {};
    return native;
}

}  // namespace

std::string Environment_File_Path(const char* variable, const char* name) {
    return Mapped_Path(variable, name, WRX_Native_Path);
}

std::string Existing_Environment_File_Path(const char* variable, const char* name) {
    return Mapped_Path(variable, name, WRX_Native_Existing_Path);
}

FILE* Open_Environment_File(const char* variable, const char* name, const char* mode) {
    std::string path = Environment_File_Path(variable, name);
    return path.empty() ? nullptr : std::fopen(path.c_str(), mode);
}

long Catalogue_File_Size(FILE* file) {
    if (!file) return -1;
    // Seeking to the end would ask the status twice and read the last
    // block to fill the stream's buffer, and seeking back once more.
    struct stat st;
    if (fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode)) return long(st.st_size);
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

FILE* Open_Catalogue_File(const char* name, std::string* path_out) {
    // The catalogue is opened as spelt first: where it opens so, the mapping
    // would have given that path (and asked for it once more); only a name
    // that does not open as spelt is mapped.
    const std::string spelt = Mapped_Path("DATA", name, WRX_Spelt_Path);
    if (FILE* file = spelt.empty() ? nullptr : std::fopen(spelt.c_str(), "rb")) {
        if (path_out) *path_out = spelt;
        return file;
    }
    const std::string path = Environment_File_Path("DATA", name);
    if (path_out) *path_out = path;
    if (path.empty()) {
        if (First_Report(name))
            PrintMessage("Katalog %s nicht lesbar: Verzeichnis DATA nicht gesetzt", name);
        return nullptr;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file && First_Report(name)) {
        if (errno == ENOENT)
            PrintMessage("Katalog %s nicht vorhanden", path.c_str());
        else
            PrintMessage("Katalog %s nicht lesbar", path.c_str());
    }
    return file;
}

void Say_Catalogue_Damaged(const char* name, const char* what) {
    if (!First_Report(name)) return;
    const std::string path = Environment_File_Path("DATA", name);
    PrintMessage("Katalog %s beschädigt: %s"_cp, path.empty() ? name : path.c_str(),
                 what ? what : "");
}

void Forget_Catalogue_Reports() {
    Reported().clear();
}
