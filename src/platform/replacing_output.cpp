#include "platform/replacing_output.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/wrx_files.h"
#include "platform/wrx_stdio.h"

namespace {

// One open output: the descriptor the stream writes to, the final name, the
// file beside it (empty when the file is written in place) and the first
// error a write met.  The stream writes through the descriptor itself, so
// that the error number of a failed write is kept and not lost in stdio;
// the descriptor is closed by this module, not by the stream, so that a held
// file keeps its lock.
struct Output {
    FILE* stream = nullptr;
    int fd = -1;
    std::string target;
    std::string partial;
    int error = 0;
    int slot = -1;  // its entry in the signal's list, -1 for none
    // The descriptor's offset when only this module moves it (a file beside
    // the target): the C library's ftell asks the seek function every time,
    // and the print list asks where it stands at every page.  -1 otherwise.
    off_t position = -1;
};

using Outputs = std::vector<std::unique_ptr<Output>>;

Outputs& Open_Outputs() {
    static Outputs outputs;
    return outputs;
}

// The commits held back until the files are put in place together.
struct Hold {
    bool active = false;
    bool failed = false;
    int error = 0;
    Outputs files;  // written whole, their writeback started, in the order of their commits
};

Hold& The_Hold() {
    static Hold hold;
    return hold;
}

int last_error = 0;

int Fail(int error) {
    last_error = error ? error : EIO;
    return 1;
}

// A failure while a hold runs fails the hold as well.
int Fail_Output(int error) {
    Hold& h = The_Hold();
    if (h.active && !h.failed) {
        h.failed = true;
        h.error = error ? error : EIO;
    }
    return Fail(error);
}

// ---- The names a signal removes ---------------------------------------------
// A handler may only read what is complete: each entry points to the name of
// a file beside its target, set once the file exists and cleared before the
// name is freed.  Lock-free atomics are safe to read in a handler.

constexpr int kSignal_Names = 8;
std::atomic<const char*> signal_names[kSignal_Names];
static_assert(std::atomic<const char*>::is_always_lock_free);
constexpr int kRemoving_Signals[] = {SIGTERM, SIGINT, SIGHUP};

// An entry for the name; -1 when all are taken (the file is then left to the
// next run's removal of leftovers).
int Name_Enter(const char* name) {
    for (int i = 0; i < kSignal_Names; ++i) {
        const char* none = nullptr;
        if (signal_names[i].compare_exchange_strong(none, name)) return i;
    }
    return -1;
}

void Name_Clear(int& slot) {
    if (slot >= 0) signal_names[slot].store(nullptr);
    slot = -1;
}

void Remove_Partials_And_Die(int signal) {
    for (auto& entry : signal_names)
        if (const char* name = entry.load()) ::unlink(name);
    // SA_RESETHAND has restored the default action: the signal raised again
    // is delivered with it once this handler returns.
    ::raise(signal);
}

sigset_t Removing_Signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kRemoving_Signals) sigaddset(&set, s);
    return set;
}

// ---- The stream ----------------------------------------------------------------

ssize_t Write_Through(void* cookie, const char* data, size_t size) {
    Output& o = *static_cast<Output*>(cookie);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(o.fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            if (o.position >= 0) o.position += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (o.error == 0) o.error = n < 0 ? errno : ENOSPC;
            break;
        }
    }
    return static_cast<ssize_t>(done);  // less than size: stdio marks the error
}

int Seek_Through(void* cookie, off64_t* offset, int whence) {
    Output& o = *static_cast<Output*>(cookie);
    if (whence == SEEK_CUR && *offset == 0 && o.position >= 0) {
        *offset = o.position;
        return 0;
    }
    const off_t r = ::lseek(o.fd, static_cast<off_t>(*offset), whence);
    if (r < 0) return -1;
    if (o.position >= 0) o.position = r;
    *offset = r;
    return 0;
}

Output* Find(FILE* file) {
    for (auto& o : Open_Outputs())
        if (o->stream == file) return o.get();
    return nullptr;
}

// Takes the output out of the open ones.
std::unique_ptr<Output> Take(Output* output) {
    auto& outputs = Open_Outputs();
    for (auto it = outputs.begin(); it != outputs.end(); ++it) {
        if (it->get() == output) {
            std::unique_ptr<Output> taken = std::move(*it);
            outputs.erase(it);
            return taken;
        }
    }
    return nullptr;
}

// The file a name stands for: a symbolic link is followed to the file it
// names, so that the link stays and its file is replaced.  `found` tells
// whether that file exists and `st` holds its status (for a name that is no
// link the status its lstat gave: no second question).  `own`, where given
// with a mode, is that status as the caller just asked it.
std::string Resolved(const char* path, struct stat* st, bool* found,
                     const struct stat* own = nullptr) {
    if (own && own->st_mode != 0 && !S_ISLNK(own->st_mode)) {
        *st = *own;
        *found = true;
        return path;
    }
    *found = ::lstat(path, st) == 0;
    if (!*found || !S_ISLNK(st->st_mode)) return path;
    char real[PATH_MAX];
    std::string target = ::realpath(path, real) ? std::string(real) : std::string(path);
    *found = ::stat(target.c_str(), st) == 0;
    return target;
}

// The mode of the new file: that of the earlier one, or the mode a newly
// created file gets (0666 less the process's umask).
mode_t Mode_For(const struct stat* earlier) {
    if (earlier) return earlier->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The letters and digits of the six places of a name beside the target.
constexpr char kName_Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kName_Tries = 62 * 62 * 62;

// Creates the file "<target>.XXXXXX" (name: "<target>.XXXXXX" on entry,
// the six places filled on return) with O_EXCL, so that only a file this
// call made is ever opened, and asks for its mode at once.  The first try
// takes its letters from the clock; a name already taken is tried again
// with letters from the system's random source, as mkostemp does.
int Create_Beside(std::string& name, mode_t mode) {
    const std::size_t first = name.size() - 6;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    static std::uint64_t state = reinterpret_cast<std::uintptr_t>(&state);
    state ^= static_cast<std::uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15u ^
             static_cast<std::uint64_t>(now.tv_sec);
    for (int attempt = 0; attempt < kName_Tries; ++attempt) {
        std::uint64_t bits = 0;
        if (attempt == 0 || ::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            bits = state >> 16;
        }
        for (std::size_t i = first; i < first + 6; ++i, bits /= 62)
            name[i] = kName_Letters[bits % 62];
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The new file got the mode it was created with less what the umask or a
// default ACL of the folder takes away: where that left it as asked, there
// is nothing to set (a chmod to the same bits changes no ACL either).
void Give_Mode(int fd, mode_t mode) {
    struct stat st;
    if (::fstat(fd, &st) == 0 && (st.st_mode & 07777) == mode) return;
    (void)::fchmod(fd, mode);
}

// Opens the descriptor of the output: the file beside the target, or the
// target itself when it is no regular file.  `exists` and `st` tell what the
// target is.  -1 with errno on failure.
int Open_Descriptor(Output& o, bool exists, const struct stat& st) {
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (exists && !S_ISREG(st.st_mode))
        return ::open(o.target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    std::string name = o.target + ".XXXXXX";
    const mode_t mode = Mode_For(exists ? &st : nullptr);
    const int fd = Create_Beside(name, mode);
    if (fd < 0) return -1;
    WRX_Folder_Written(name.c_str());
    o.partial = std::move(name);
    o.position = 0;
    o.slot = Name_Enter(o.partial.c_str());
    (void)::flock(fd, LOCK_EX | LOCK_NB);  // a new file: no one else holds it
    Give_Mode(fd, mode);
    return fd;
}

// Closes the stream (the descriptor stays open); the first error met, 0 for
// none.  With writeback the system starts writing the file to the disk
// and the caller goes on: the wait comes with Sync_Data, just before the
// rename, by when a file committed early (the plot file, in the middle of
// the computation) is mostly on the disk already.
int Close_Stream(Output& o, bool writeback) {
    if (std::fflush(o.stream) != 0 && o.error == 0) o.error = errno ? errno : EIO;
    if (std::ferror(o.stream) && o.error == 0) o.error = EIO;
    if (writeback && o.error == 0 && o.fd >= 0)
        (void)::sync_file_range(o.fd, 0, 0, SYNC_FILE_RANGE_WRITE);  // a hint: errors come below
    if (WRX_Close_Output(o.stream) != 0 && o.error == 0) o.error = errno ? errno : EIO;
    o.stream = nullptr;
    return o.error;
}

// The file's data and size on the disk (not its times: a replacement needs
// the bytes, not the stamps), and the last chance for a write error that
// the system reports only when it writes back (a failing disk, a full
// network or thin-provisioned volume): the earlier file is replaced only
// after this.  A device or pipe written in place cannot be synced.
int Sync_Data(Output& o) {
    if (o.error == 0 && o.fd >= 0 && ::fdatasync(o.fd) != 0 && errno != EINVAL && errno != EROFS)
        o.error = errno;
    return o.error;
}

int Close_Descriptor(Output& o) {
    if (o.fd < 0) return o.error;
    if (::close(o.fd) != 0 && o.error == 0) o.error = errno ? errno : EIO;
    o.fd = -1;
    return o.error;
}

// Closes what is open and removes the file beside the target.
void Remove_Partial(Output& o) {
    if (o.stream) Close_Stream(o, false);
    Close_Descriptor(o);
    if (!o.partial.empty() && ::unlink(o.partial.c_str()) == 0)
        WRX_Folder_Written(o.partial.c_str());
    Name_Clear(o.slot);
}

// Puts the closed file in place; the error of the rename, 0 for none.
int Rename_Into_Place(Output& o) {
    if (::rename(o.partial.c_str(), o.target.c_str()) != 0) return errno ? errno : EIO;
    WRX_Folder_Written(o.target.c_str());
    Name_Clear(o.slot);
    o.partial.clear();  // nothing left beside the target
    return 0;
}

void Drop_Held(Hold& h) {
    for (auto& o : h.files) Remove_Partial(*o);
    h.files.clear();
    h.active = false;
}

// A file opened otherwise: a write error that stdio met before the close
// counts like one of the close (fclose reports only the last flush).
int Close_Plain(FILE* file) {
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int error = errno;
    if (WRX_Close_Output(file) != 0 || !flushed) return Fail(flushed ? errno : error);
    return 0;
}

// ---- Leftovers -----------------------------------------------------------------

// "<name>.XXXXXX": the name, a point and six of the letters and digits of a
// file beside it.
bool Is_Leftover_Of(const char* entry, const std::string& name) {
    const std::size_t n = name.size();
    if (std::strncmp(entry, name.c_str(), n) != 0 || entry[n] != '.') return false;
    for (int i = 1; i <= 6; ++i) {
        const char c = entry[n + i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return entry[n + 7] == '\0';
}

// Removes the entry when it is a regular file that no live writer holds.
bool Remove_If_Left(int folder, const char* entry) {
    const int fd = ::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool removed = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK))
        removed = ::unlinkat(folder, entry, 0) == 0;
    ::close(fd);
    return removed;
}

// The place of a name's leftovers.  A name given without its status is
// placed where it is written until the reading of that folder tells what
// its entry is: none there or a regular file, and it stays; anything else
// (a link, a type the listing does not tell) is asked then.
struct Leftover_Name {
    std::string folder;
    std::string name;
    bool told = true;   // the place is known; else the folder's reading tells it
    bool done = false;  // its folder was read for it
};

// The folder and name of a path as written (no link followed): false when
// it has none.
bool Written_Place(const char* path, Leftover_Name* place) {
    if (!path || !*path) return false;
    const std::string p = path;
    const std::size_t slash = p.rfind('/');
    place->folder = slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
    place->name = slash == std::string::npos ? p : p.substr(slash + 1);
    return !place->name.empty();
}

// The folder and name of the file the path stands for; false when no file
// beside it is ever made (a directory, a device, a pipe).
bool Leftover_Place(const char* path, const struct stat* own, Leftover_Name* place) {
    if (!path || !*path) return false;
    struct stat st;
    bool exists = false;
    const std::string target = Resolved(path, &st, &exists, own);
    if (exists && !S_ISREG(st.st_mode)) return false;
    return Written_Place(target.c_str(), place);
}

// The name's place for the reading of the folders: told by its status where
// given, else the place as written, to be told by the reading.
bool First_Place(const char* path, const struct stat* own, Leftover_Name* place) {
    if (own && own->st_mode != 0) return Leftover_Place(path, own, place);
    if (!Written_Place(path, place)) return false;
    place->told = false;
    return true;
}

// The folder and name of a watched path as written (no link followed):
// false when it has none.
bool Watched_Place(const Leftover_Watch* watch, Leftover_Name* place) {
    if (!watch || !watch->path || std::strchr(watch->path, '\\')) return false;
    return Written_Place(watch->path, place);
}

// After the reading: a name of untold place whose entry there was none or a
// regular file has its place; any other is asked now and read again where
// it stands elsewhere.  Whether its leftovers here are its own.
bool Settle(Leftover_Name& n, const char* path, bool plain) {
    if (n.told) return true;
    n.told = true;
    if (plain) return true;
    Leftover_Name asked;
    if (!Leftover_Place(path, nullptr, &asked)) return false;  // no file beside it is ever made
    if (asked.folder == n.folder && asked.name == n.name) return true;
    n.folder = std::move(asked.folder);
    n.name = std::move(asked.name);
    n.done = false;
    return false;
}

int Remove_Leftovers_In(const std::string& folder, std::vector<Leftover_Name>& names,
                        const char* const* paths, const Leftover_Name* watched,
                        Leftover_Watch* watch) {
    for (Leftover_Name& n : names)
        if (n.folder == folder) n.done = true;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    const bool watching = watched && watched->folder == folder;
    bool found = false;
    std::vector<std::pair<std::string, std::size_t>> left;  // an entry and the name it is left of
    // Per name of untold place: an entry of its name in any case stands here
    // that is not a regular file of exactly its name.
    std::vector<char> other(names.size(), 0);
    const bool whole =
        dir >= 0 && WRX_For_Folder_Entries(dir, [&](const char* entry, unsigned char type) {
            if (watching && !found && WRX_Same_Name(entry, watched->name.c_str())) found = true;
            for (std::size_t i = 0; i < names.size(); ++i) {
                const Leftover_Name& n = names[i];
                if (n.told || n.folder != folder || !WRX_Same_Name(entry, n.name.c_str())) continue;
                if (n.name != entry || type != DT_REG) other[i] = 1;
            }
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i].folder != folder || !Is_Leftover_Of(entry, names[i].name)) continue;
                left.emplace_back(entry, i);
                break;
            }
        });
    std::vector<char> own(names.size(), 1);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].told && names[i].folder == folder)
            own[i] = Settle(names[i], paths[i], whole && !other[i]);
    int removed = 0;
    for (const auto& [entry, i] : left) {
        if (!own[i] || !Remove_If_Left(dir, entry.c_str())) continue;
        WRX_Folder_Written((folder + "/" + entry).c_str());
        ++removed;
    }
    if (dir >= 0) ::close(dir);
    // The watched name is answered only by a reading of the whole folder.
    if (watching && whole) {
        watch->read = true;
        watch->found = found;
    }
    return removed;
}

}  // namespace

FILE* Replacing_Open(const char* path, const struct stat* own) {
    if (!path || !*path) {
        Fail_Output(ENOENT);
        return nullptr;
    }
    auto o = std::make_unique<Output>();
    struct stat st;
    bool exists = false;
    o->target = Resolved(path, &st, &exists, own);
    o->fd = Open_Descriptor(*o, exists, st);
    if (o->fd < 0) {
        Fail_Output(errno);
        return nullptr;
    }
    const cookie_io_functions_t io = {nullptr, Write_Through, Seek_Through, nullptr};
    o->stream = ::fopencookie(o.get(), "w", io);
    if (!o->stream) {
        const int error = errno;
        Remove_Partial(*o);
        Fail_Output(error);
        return nullptr;
    }
    FILE* stream = o->stream;
    Open_Outputs().push_back(std::move(o));
    return stream;
}

int Replacing_Commit(FILE* file) {
    Output* found = Find(file);
    if (!found) return file ? Close_Plain(file) : 0;
    std::unique_ptr<Output> o = Take(found);
    Hold& h = The_Hold();
    const bool beside = !o->partial.empty();
    int error = Close_Stream(*o, beside && h.active);
    if (error == 0 && beside && h.active) {
        h.files.push_back(std::move(o));  // keeps its descriptor and so its lock
        return 0;
    }
    if (error == 0) error = Sync_Data(*o);
    if (error == 0) error = Close_Descriptor(*o);
    if (error == 0 && beside) error = Rename_Into_Place(*o);
    if (error != 0) {
        Remove_Partial(*o);
        return Fail_Output(error);
    }
    return 0;
}

void Replacing_Abandon(FILE* file) {
    Output* found = Find(file);
    if (!found) {
        if (file) std::fclose(file);
        return;
    }
    Remove_Partial(*Take(found));
}

bool Replacing_Is_Open(FILE* file) {
    return file && Find(file) != nullptr;
}

int Replacing_Last_Error() {
    return last_error;
}

void Replacing_Hold_Start() {
    Hold& h = The_Hold();
    Drop_Held(h);
    h.active = true;
    h.failed = false;
    h.error = 0;
}

bool Replacing_Hold_Failed() {
    return The_Hold().active && The_Hold().failed;
}

int Replacing_Hold_Put_In_Place() {
    Hold& h = The_Hold();
    if (!h.active) return 0;
    if (h.failed) {
        Drop_Held(h);
        return Fail(h.error);
    }
    // Every file on the disk whole before the first rename: a power cut
    // after it leaves no name on a file whose data did not reach the disk.
    int error = 0;
    for (auto& o : h.files)
        if (error == 0) error = Sync_Data(*o);
    for (auto& o : h.files)
        if (error == 0) error = Close_Descriptor(*o);
    // The renames follow one another with nothing between them; a signal
    // that asks to end waits until the last one is done.
    const sigset_t held_back = Removing_Signals();
    sigset_t before;
    (void)::sigprocmask(SIG_BLOCK, &held_back, &before);
    for (auto& o : h.files)
        if (error == 0) error = Rename_Into_Place(*o);
    (void)::sigprocmask(SIG_SETMASK, &before, nullptr);
    Drop_Held(h);  // removes the files whose rename did not come
    return error != 0 ? Fail(error) : 0;
}

void Replacing_Hold_Drop() {
    Drop_Held(The_Hold());
}

int Replacing_Remove_Leftovers(const char* const* paths, int count, Leftover_Watch* watch,
                               const struct stat* const* own) {
    Leftover_Name watched;
    const bool watching = Watched_Place(watch, &watched);
    if (watch) watch->read = watch->found = false;
    std::vector<Leftover_Name> names;
    std::vector<const char*> given;  // the path of each name
    for (int i = 0; paths && i < count; ++i) {
        Leftover_Name n;
        if (!First_Place(paths[i], own ? own[i] : nullptr, &n)) continue;
        names.push_back(std::move(n));
        given.push_back(paths[i]);
    }
    // Each folder is read once, a folder a link leads to when it is found.
    int removed = 0;
    for (;;) {
        const auto next = std::find_if(names.begin(), names.end(),
                                       [](const Leftover_Name& n) { return !n.done; });
        if (next == names.end()) return removed;
        const std::string folder = next->folder;
        removed +=
            Remove_Leftovers_In(folder, names, given.data(), watching ? &watched : nullptr, watch);
    }
}

void Replacing_Remove_On_Signals() {
    static bool installed = false;  // once a process: a later call finds its own handler
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = Remove_Partials_And_Die;
    action.sa_mask = Removing_Signals();
    action.sa_flags = SA_RESETHAND;
    for (int s : kRemoving_Signals) {
        struct sigaction before {};
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &action, nullptr);
    }
}

const char* File_Error_Text(int error) {
    switch (error) {
        case 0:
            return "kein Fehler";
        case ENOSPC:
            return "kein Platz mehr auf dem Datenträger"_cp;
        case EDQUOT:
            return "das Speicherkontingent ist erschöpft"_cp;
        case EFBIG:
            return "die Datei wird zu groß"_cp;
        case EACCES:
        case EPERM:
            return "keine Schreibberechtigung"_cp;
        case EROFS:
            return "das Dateisystem ist schreibgeschützt"_cp;
        case ENOENT:
        case ENOTDIR:
            return "das Verzeichnis fehlt"_cp;
        case EISDIR:
            return "der Name ist ein Verzeichnis"_cp;
        case EEXIST:
            return "die Datei besteht schon"_cp;
        case EMFILE:
        case ENFILE:
            return "zu viele offene Dateien"_cp;
        case ENAMETOOLONG:
            return "der Name ist zu lang"_cp;
        default:
            return "Ein-/Ausgabefehler des Datenträgers"_cp;
    }
}
