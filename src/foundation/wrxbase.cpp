#include "foundation/wrxbase.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/replacing_output.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"

namespace {

struct Base_Dir_Record {
    char base[kMaxPath + 1] = "";
    int length = 0;
    char parent[kMaxPath + 1] = "";
};
Base_Dir_Record base_dir;
char join_buffer[kMaxPath + 1];

// Base + relative; false when the joined path has more than 260 characters.
bool Join_Base(std::string& path, const char* relative) {
    path.assign(base_dir.base, base_dir.length);
    if (relative) path += relative;
    return path.size() <= std::size_t(kMaxPath);
}

// The joined path in the shared buffer, or NULL when it does not fit.
const char* Join_Static(const char* relative) {
    std::string path;
    if (!Join_Base(path, relative)) return nullptr;
    std::memcpy(join_buffer, path.c_str(), path.size() + 1);
    return join_buffer;
}

// The joined path as a path of this file system ("\\" separators, names
// matched without regard to case); false when it does not fit.
// `own` as WRX_Native_Path_Status gives it, where given.
bool Native_Base_Path(std::string& native, const char* relative, struct stat* own = nullptr) {
    std::string path;
    char buffer[PATH_MAX];
    if (!Join_Base(path, relative) ||
        !WRX_Native_Path_Status(path.c_str(), buffer, sizeof buffer, own))
        return false;
    native = buffer;
    return true;
}

bool Is_Separator(char c) {
    return c == '\\' || c == '/';
}

void Derive_Parent() {
    const char* b = base_dir.base;
    const char* sep = nullptr;
    for (const char* p = b; *p; ++p)
        if (Is_Separator(*p)) sep = p;
    const char* colon = std::strrchr(b, ':');
    if (sep) {
        std::size_t n = std::size_t(sep - b);
        std::memcpy(base_dir.parent, b, n);
        base_dir.parent[n] = '\0';
    } else if (colon) {
        std::size_t n = std::size_t(colon - b) + 1;
        std::memcpy(base_dir.parent, b, n);
        base_dir.parent[n] = '\0';
    } else if (!getcwd(base_dir.parent, sizeof base_dir.parent)) {
        base_dir.parent[0] = '\0';
    }
}

}  // namespace

const char* Set_Base_Dir(const char* base) {
    std::size_t n = base ? strnlen(base, kMaxPath) : 0;
    if (n) std::memcpy(base_dir.base, base, n);
    base_dir.base[n] = '\0';
    base_dir.length = int(n);
    Derive_Parent();
    return base_dir.base;
}

const char* Get_Base_Dir() {
    return base_dir.base;
}
const char* Get_Base_Parent_Dir() {
    return base_dir.parent;
}

char* Make_Base_Path(char* destination, const char* relative, int size) {
    if (!destination || size < 1) return nullptr;
    std::string path;
    bool fits = Join_Base(path, relative) && path.size() < std::size_t(size);
    std::size_t n = std::min(path.size(), std::size_t(size - 1));
    std::memcpy(destination, path.data(), n);
    destination[n] = '\0';
    return fits ? destination : nullptr;
}

const char* Make_Base_Path_Static(const char* relative) {
    return Join_Static(relative);
}

FILE* Fopen_Base(const char* relative, const char* mode) {
    std::string path;
    if (!Native_Base_Path(path, relative)) return nullptr;
    return std::fopen(path.c_str(), mode);
}

FILE* Fopen_Base_Replacing(const char* relative) {
    std::string path;
    struct stat own;  // the name's own status as the mapping found it
    if (!Native_Base_Path(path, relative, &own)) return nullptr;
    return Replacing_Open(path.c_str(), &own);
}

char* Make_Native_Base_Path(char* destination, const char* relative, int size, struct stat* own) {
    std::string path;
    if (own) own->st_mode = 0;
    if (!destination || size < 1 || !Native_Base_Path(path, relative, own) ||
        path.size() >= std::size_t(size))
        return nullptr;
    std::memcpy(destination, path.c_str(), path.size() + 1);
    return destination;
}

int Base_File_Exists(const char* relative) {
    std::string path;
    if (!Join_Static(relative) || !Native_Base_Path(path, relative)) return 0;
    return access(path.c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Base_File(const char* relative) {
    // Only a file that is there, as spelt or in another case, is removed:
    // the mapping that looked for it has said so (mostly a backup that no
    // run left, where a removal would only fail).
    std::string path;
    char buffer[PATH_MAX];
    if (!Join_Static(relative) || !Join_Base(path, relative) ||
        !WRX_Native_Existing_Path(path.c_str(), buffer, sizeof buffer))
        return 1;
    return std::remove(buffer) == 0 ? 0 : 1;
}

int Rename_Base_File(const char* from, const char* to) {
    std::string old_path, new_path;
    if (!Native_Base_Path(old_path, from) || !Native_Base_Path(new_path, to)) return 0;
    return std::rename(old_path.c_str(), new_path.c_str()) == 0 ? 1 : 0;
}

int Copy_Base_File(const char* from, const char* to, int flag) {
    std::string source, target;
    if (!Join_Base(source, from) || !Join_Base(target, to)) return 0;
    return WRXCopyFile(source.c_str(), target.c_str(), flag) != 0 ? 1 : 0;
}

int Remove_Base_Files(const char* pattern) {
    std::string path;
    if (!Join_Base(path, pattern)) return -1;
    // Where the file-name part begins: after the last separator, else after
    // the first colon, else at the start.
    std::size_t name_at = path.find_last_of("\\/");
    if (name_at == std::string::npos) name_at = path.find(':');
    name_at = name_at == std::string::npos ? 0 : name_at + 1;

    int count = 0;
    DOS_Find_Record found{};
    for (int rc = DOSFindFirstFile(path.c_str(), &found); rc == 0; rc = DOSFindNext(&found)) {
        const std::string file = path.substr(0, name_at) + found.name;
        if (file.size() > std::size_t(kMaxPath)) continue;
        WRXRemoveFile(file.c_str(), 0);
        ++count;
    }
    DOSFindClose(&found);
    return count;
}

// ---------------------------------------------------------------------------
// Temporary files.  Every temporary file is created by mkstemp (mode 0600)
// inside a directory of this process (mode 0700), so no other user can
// foresee, take over or read it.

namespace {

constexpr int kTempSlots = 5;
struct Temp_Slot {
    FILE* file = nullptr;
    char path[kMaxPath + 1] = "";
};
Temp_Slot temp_table[kTempSlots];

std::string private_temp_dir;
pid_t private_temp_dir_owner = 0;
int private_temp_dir_lock = -1;  // held for the life of the process

// The working folders: "WRX_" and six letters or digits, each holding the
// file "lock" that its process holds locked (flock) while it runs, and the
// temporary files "WRX_XXXXXX".  A folder without "lock" is being made, or
// comes from elsewhere, and is never taken.
constexpr char kTempLock[] = "lock";

bool Is_Work_Name(const char* name, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (std::strncmp(name, prefix, n) != 0) return false;
    for (std::size_t i = n; i < n + 6; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return name[n + 6] == '\0';
}

bool Is_Own_Entry(const char* name) {
    return std::strcmp(name, kTempLock) == 0 || Is_Work_Name(name, "WRX_") ||
           Is_Work_Name(name, "lock.");
}

// The names in the folder other than "." and ".."; false when it cannot be
// read or one of them is not a regular file of this program.
bool Own_Entries(int folder, std::vector<std::string>& names) {
    const int copy = ::dup(folder);
    DIR* dir = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!dir) {
        if (copy >= 0) ::close(copy);
        return false;
    }
    bool own = true;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        struct stat st;
        own = own && Is_Own_Entry(e->d_name) &&
              ::fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
        names.push_back(e->d_name);
    }
    ::closedir(dir);
    return own;
}

// Removes the working folder "name" in temp when it is this user's, holds
// nothing but its own files and no live process holds its lock.
bool Remove_When_Left(int temp, const char* name) {
    const int folder = ::openat(temp, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    bool removed = false;
    struct stat st;
    const int lock = ::fstat(folder, &st) == 0 && st.st_uid == ::geteuid()
                         ? ::openat(folder, kTempLock, O_RDONLY | O_NOFOLLOW | O_CLOEXEC)
                         : -1;
    std::vector<std::string> names;
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0 && Own_Entries(folder, names)) {
        for (const std::string& entry : names)
            if (entry != kTempLock) ::unlinkat(folder, entry.c_str(), 0);
        ::unlinkat(folder, kTempLock, 0);  // last: the folder is taken until then
        removed = ::unlinkat(temp, name, AT_REMOVEDIR) == 0;
    }
    if (lock >= 0) ::close(lock);
    ::close(folder);
    return removed;
}

// Only the process that made the directory removes it: a forked child that
// ends through exit() must not take its parent's directory away.  A folder
// that still holds a temporary file keeps its lock file; the next run
// removes it.
void Remove_Private_Temp_Dir() {
    if (getpid() != private_temp_dir_owner) return;
    const int folder = ::open(private_temp_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    std::vector<std::string> names;
    if (Own_Entries(folder, names) && names.size() == 1 && names[0] == kTempLock) {
        ::unlinkat(folder, kTempLock, 0);
        rmdir(private_temp_dir.c_str());
    }
    ::close(folder);
}

// Locks the new folder: the lock file is made and locked under a name of its
// own and only then given the name that a later run looks for.
bool Lock_Private_Temp_Dir(const std::string& dir) {
    std::string made = dir + "/lock.XXXXXX";
    const int fd = ::mkostemp(made.data(), O_CLOEXEC);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::rename(made.c_str(), (dir + "/" + kTempLock).c_str()) != 0) {
        ::unlink(made.c_str());
        ::close(fd);
        return false;
    }
    private_temp_dir_lock = fd;
    return true;
}

const char* Temp_Folder(char* native) {
    const char* temp = WRXGetEnv("TEMP");
    if (!temp || !*temp || !WRX_Native_Path(temp, native, PATH_MAX)) return P_tmpdir;
    return native;
}

// The folder TEMP names, opened: as spelt first (where it opens so, the
// mapping would have given that path), else mapped.
int Open_Folder(const char* path) {
    return ::open(path, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
}

// The folder TEMP names as spelt (PATH_MAX bytes), NULL when TEMP is not
// set or its path does not fit.
const char* Spelt_Temp_Folder(char* spelt) {
    const char* temp = WRXGetEnv("TEMP");
    if (!temp || !*temp) return nullptr;
    return WRX_Spelt_Path(temp, spelt, PATH_MAX);
}

int Open_Temp_Folder() {
    char spelt[PATH_MAX];
    if (Spelt_Temp_Folder(spelt))
        if (const int dir = Open_Folder(spelt); dir >= 0) return dir;
    char native[PATH_MAX];
    return Open_Folder(Temp_Folder(native));
}

// Whether the folder at path holds no folder, as its status alone tells:
// on the file systems that give a folder one link for its name, one for
// its "." and one for the ".." of each folder in it (the ext file systems,
// XFS, tmpfs), a count of 2 says that it holds none.  Elsewhere false
// (btrfs and overlays give every folder 1, a network file system may make
// a count up): the folder is read.
bool Plainly_Without_Folders(const char* path) {
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_nlink != 2) return false;
    struct statfs fs;
    if (::statfs(path, &fs) != 0) return false;
    return fs.f_type == EXT4_SUPER_MAGIC || fs.f_type == XFS_SUPER_MAGIC ||
           fs.f_type == TMPFS_MAGIC;
}

const char* Private_Temp_Dir() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        char native[PATH_MAX];
        std::string dir = std::string(Temp_Folder(native)) + "/WRX_XXXXXX";
        if (dir.size() <= std::size_t(kMaxPath) && mkdtemp(dir.data())) {
            if (Lock_Private_Temp_Dir(dir)) {
                private_temp_dir = dir;
                private_temp_dir_owner = getpid();
                std::atexit(Remove_Private_Temp_Dir);
                std::at_quick_exit(Remove_Private_Temp_Dir);  // a run without window
            } else {
                rmdir(dir.c_str());
            }
        }
    }
    return private_temp_dir.empty() ? nullptr : private_temp_dir.c_str();
}

// Creates a fresh temporary file, its path into buffer (261 bytes); the open
// descriptor, or -1.
int Create_Temp_File(char* buffer) {
    const char* dir = Private_Temp_Dir();
    if (!dir) return -1;
    std::string path = std::string(dir) + "/WRX_XXXXXX";
    if (path.size() > std::size_t(kMaxPath)) return -1;
    int fd = mkstemp(path.data());
    if (fd < 0) return -1;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return fd;
}

}  // namespace

char* Make_Temp_Name(char* buffer) {
    if (!buffer) return nullptr;
    int fd = Create_Temp_File(buffer);
    if (fd < 0) return nullptr;
    close(fd);
    return buffer;
}

FILE* Open_Temp_File(const char* mode) {
    for (Temp_Slot& slot : temp_table) {
        if (slot.file) continue;
        int fd = Create_Temp_File(slot.path);
        if (fd < 0) return nullptr;
        slot.file = fdopen(fd, mode);
        if (!slot.file) {
            close(fd);
            std::remove(slot.path);
        }
        return slot.file;
    }
    return nullptr;
}

int Remove_Temp_Leftovers(const char* folder) {
    // The working folders of runs are folders: a folder that holds none is
    // not read (mostly the case; where its path as spelt is not found it
    // is opened as below).
    char spelt[PATH_MAX];
    const char* asked = folder ? folder : Spelt_Temp_Folder(spelt);
    if (asked && Plainly_Without_Folders(asked)) return 0;
    // The entries are opened relative to the folder read: the folder the
    // name stood for when the reading began.
    const int temp = folder ? Open_Folder(folder) : Open_Temp_Folder();
    if (temp < 0) return 0;
    int removed = 0;
    WRX_For_Folder_Entries(temp, [&](const char* name, unsigned char) {
        if (Is_Work_Name(name, "WRX_"))  // its own is held: kept
            removed += Remove_When_Left(temp, name);
    });
    ::close(temp);
    return removed;
}

int Close_Temp_File(FILE* file) {
    if (!file) return 0;
    for (Temp_Slot& slot : temp_table) {
        if (slot.file != file) continue;
        int closed = std::fclose(file) == 0;
        slot.file = nullptr;
        std::remove(slot.path);
        return closed;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Line and value readers.

namespace {

bool Convert(const char* p, char** end, double& value) {
    value = std::strtod(p, end);
    return *end != p;
}

bool Convert(const char* p, char** end, int& value) {
    long v = std::strtol(p, end, 0);  // as "%i": 0x hexadecimal, leading 0 octal
    value = int(std::clamp<long>(v, INT_MIN, INT_MAX));
    return *end != p;
}

template <class T>
int Read_Values_Line(FILE* file, T* values, int count) {
    if (!values) count = 0;
    char line[200];
    if (!file || !std::fgets(line, sizeof line, file)) {
        for (int i = 0; i < count; ++i) values[i] = 0;
        return 0;
    }
    const char* p = line;
    int i = 0;
    for (; i < count; ++i) {
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        char* end;
        if (!*p || !Convert(p, &end, values[i])) break;
        for (p = end; *p && !std::isspace(static_cast<unsigned char>(*p));) ++p;
    }
    for (; i < count; ++i) values[i] = 0;
    return 1;
}

bool Scan_One(FILE* file, double& value) {
    return std::fscanf(file, " %lf", &value) == 1;
}

bool Scan_One(FILE* file, int& value) {
    long long v;
    if (std::fscanf(file, " %lli", &v) != 1) return false;
    value = int(std::clamp<long long>(v, INT_MIN, INT_MAX));
    return true;
}

template <class T>
int Scan_Values(FILE* file, T* values, int count) {
    if (!file || !values || count <= 0) return 0;
    int n = 0;
    while (n < count && Scan_One(file, values[n])) ++n;
    for (int i = n; i < count; ++i) values[i] = 0;
    return n;
}

}  // namespace

int Read_Reals_Line(FILE* file, double* values, int count) {
    return Read_Values_Line(file, values, count);
}
int Read_Ints_Line(FILE* file, int* values, int count) {
    return Read_Values_Line(file, values, count);
}
int Scan_Reals(FILE* file, double* values, int count) {
    return Scan_Values(file, values, count);
}
int Scan_Ints(FILE* file, int* values, int count) {
    return Scan_Values(file, values, count);
}
