#include "platform/wrx_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

unsigned char Fold(unsigned char c) {
    return c < 0x80 ? std::toupper(c) : c;
}

bool Same_Folded(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Fold(x) == Fold(y); });
}

bool Less_Folded(const std::string& a, const std::string& b) {
    auto folded_less = [](char x, char y) { return Fold(x) < Fold(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded_less))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded_less))
        return false;
    return a < b;
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A folder entry; `type` is readdir's d_type (DT_UNKNOWN where the file
// system does not say).
struct Entry {
    std::string name;
    unsigned char type;
};

// The entries of the folder in name order (without regard to case); false
// when it is no folder that opens or its reading failed.
bool List_Folder(const char* dir, std::vector<Entry>& names) {
    names.clear();
    const int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool whole = WRX_For_Folder_Entries(fd, [&](const char* name, unsigned char type) {
        names.push_back({std::string(name), type});
    });
    ::close(fd);
    std::sort(names.begin(), names.end(),
              [](const Entry& a, const Entry& b) { return Less_Folded(a.name, b.name); });
    return whole;
}

std::vector<Entry> Listed(const char* dir) {
    std::vector<Entry> names;
    List_Folder(dir, names);
    return names;
}

// Listings of folders that have not changed since: a run looks for the
// same missing spellings (annex tables, programs) in the same few folders
// again and again.  Creating, removing or renaming an entry sets the
// folder's change time (ctime, which no program can set back), so a kept
// listing is used only while the folder's device, inode and ctime are
// those it was taken with.  File systems stamp the time from a coarse
// clock: a listing taken within two seconds of the folder's last change is
// not kept, since a change in the same tick would leave the time as it was.
struct Kept_Listing {
    dev_t dev;
    ino_t ino;
    timespec changed;
    std::vector<Entry> names;
};

bool Same_Time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::mutex listings_lock;
std::vector<Kept_Listing> kept_listings;

// A folder as a key: no closing "/" ("" the working directory ".").
std::string_view Bare_Folder_View(std::string_view p) {
    while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
    return p.empty() ? std::string_view(".") : p;
}

std::string Bare_Folder(std::string_view p) {
    return std::string(Bare_Folder_View(p));
}

// The hold of the listings of the folders at or below its roots (spelt, as
// keys): every listing taken in the hold serves the rest of it as taken.
struct Listing_Hold {
    int depth = 0;
    std::vector<std::string> roots;
    std::vector<std::pair<std::string, std::vector<Entry>>> listings;  // by folder key
};
Listing_Hold listing_hold;

bool Under_Held_Root(const std::string& key) {
    for (const std::string& root : listing_hold.roots)
        if (key == root || (key.starts_with(root) && (root == "/" || key[root.size()] == '/')))
            return true;
    return false;
}

// The held listing of the folder (any spelling of its key); none.  The
// caller holds listings_lock.
const std::vector<Entry>* Held_Listing(std::string_view folder) {
    if (listing_hold.depth == 0 || listing_hold.listings.empty()) return nullptr;
    const std::string_view key = Bare_Folder_View(folder);
    for (const auto& [k, names] : listing_hold.listings)
        if (k == key) return &names;
    return nullptr;
}

// The folder at or below the held roots read now and held: a folder that
// is to be read anyway needs no question before (its opening tells that it
// is one).  None where it is not held or does not open.  The caller holds
// listings_lock.
const std::vector<Entry>* Hold_New_Listing(std::string_view folder) {
    std::string key = Bare_Folder(folder);
    if (listing_hold.depth == 0 || !Under_Held_Root(key)) return nullptr;
    std::vector<Entry> names;
    if (!List_Folder(key.c_str(), names)) return nullptr;
    listing_hold.listings.emplace_back(std::move(key), std::move(names));
    return &listing_hold.listings.back().second;
}

void Hold_Listing(std::string_view folder, const std::vector<Entry>& names) {
    if (listing_hold.depth == 0) return;
    std::string key = Bare_Folder(folder);
    if (!Under_Held_Root(key) || Held_Listing(key)) return;
    listing_hold.listings.emplace_back(std::move(key), names);
}

// A folder whose status was just asked (empty path: none), so that its
// listing need not ask again.
struct Folder_Status {
    std::string path;
    struct stat st;
    bool own = false;  // st is the path's own status (lstat: no link followed, none there)
};

// The same folder, written with or without a closing "/" ("" and "." both
// the working directory).
bool Same_Folder(std::string_view a, std::string_view b) {
    return Bare_Folder(a) == Bare_Folder(b);
}

std::vector<Entry> Names_In(const std::string& dir, const Folder_Status* known = nullptr) {
    const char* path = dir.empty() ? "." : dir.c_str();
    {
        const std::lock_guard<std::mutex> hold(listings_lock);
        if (const std::vector<Entry>* held = Held_Listing(path)) return *held;
    }
    struct stat st;
    if (known && !known->path.empty() && Same_Folder(known->path, path))
        st = known->st;
    else if (stat(path, &st) != 0)
        return Listed(path);
    if (!S_ISDIR(st.st_mode)) return Listed(path);
    const std::lock_guard<std::mutex> hold(listings_lock);
    std::vector<Kept_Listing>& kept = kept_listings;
    for (const Kept_Listing& k : kept)
        if (k.dev == st.st_dev && k.ino == st.st_ino && Same_Time(k.changed, st.st_ctim)) {
            Hold_Listing(path, k.names);
            return k.names;
        }
    std::vector<Entry> names = Listed(path);
    Hold_Listing(path, names);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec - st.st_ctim.tv_sec < 2) return names;
    std::erase_if(kept,
                  [&](const Kept_Listing& k) { return k.dev == st.st_dev && k.ino == st.st_ino; });
    if (kept.size() >= 64) kept.clear();  // a bound for a long interactive session
    kept.push_back({st.st_dev, st.st_ino, st.st_ctim, names});
    return names;
}

// Joins a directory prefix ("" for the working directory) and a name.
std::string Join(const std::string& dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    return dir.back() == '/' ? dir + std::string(name) : dir + "/" + std::string(name);
}

// The parts of a path between its '/' separators, empty parts dropped.
std::vector<std::string_view> Parts_Of(const std::string& path) {
    std::vector<std::string_view> parts;
    parts.reserve(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')) + 1);
    for (std::size_t pos = 0; pos < path.size();) {
        const std::size_t end = std::min(path.find('/', pos), path.size());
        if (end > pos) parts.emplace_back(path.data() + pos, end - pos);
        pos = end + 1;
    }
    return parts;
}

// A path with "/" separators taken apart: its parts, and the parts joined
// by single separators from the root or the working directory (`ends`: the
// end of each part there).
struct Spelling {
    std::vector<std::string_view> parts;
    std::string joined;
    std::vector<std::size_t> ends;
    bool trailing = false;  // written with a closing separator
};

Spelling Spelt_Parts(const std::string& path) {
    Spelling s;
    s.parts = Parts_Of(path);
    s.trailing = path.ends_with('/');
    s.joined.reserve(path.size() + 1);  // the closing separator Spelt_Prefix may add
    if (path.starts_with('/')) s.joined = "/";
    s.ends.reserve(s.parts.size());
    for (const std::string_view part : s.parts) {
        if (!s.joined.empty() && s.joined.back() != '/') s.joined += '/';
        s.joined += part;
        s.ends.push_back(s.joined.size());
    }
    return s;
}

// The first n parts as spelt (a piece of the joined parts).
std::string_view Spelt_Folder(const Spelling& s, std::size_t n) {
    return std::string_view(s.joined).substr(
        0, n == 0 ? (s.joined.starts_with('/') ? 1 : 0) : s.ends[n - 1]);
}

// The first n parts as spelt, with the closing separator where asked.
std::string Spelt_Prefix(const Spelling& s, std::size_t n, bool closing) {
    std::string p(Spelt_Folder(s, n));
    if (closing && s.trailing && !p.empty() && !p.ends_with('/')) p += '/';
    return p;
}

// What the held listings say of a path, where they say it without asking
// a file: `answered` false when they do not.  `out`, `resolving` and
// `as_spelt` as the mapping below finds them; `at_once` when the path as
// spelt exists (the mapping returns it as it is).
struct Held_Answer {
    bool answered = false;
    bool at_once = false;
    std::string out;
    bool resolving = false, as_spelt = true;
};

// An entry whose listed type tells that the name exists as itself (no link
// that may dangle, no type left untold).
bool Plainly_There(const Entry& e) {
    return e.type != DT_LNK && e.type != DT_UNKNOWN;
}

// The deepest folder of the path with a held listing answers for the part
// after it: a part it does not hold in any spelling is missing, and the
// path with it; the path's last part it holds gives the path.  The path
// itself a held folder exists as spelt.
// With `missing` the path was just found missing as spelt: its folder, read
// for the match in another spelling anyway, is read and held at once.  A
// path with a closing separator names a folder that is read next: it is.
Held_Answer Held_Native(const Spelling& s, bool missing) {
    Held_Answer a;
    const std::size_t n = s.parts.size();
    const std::lock_guard<std::mutex> hold(listings_lock);
    if (listing_hold.depth == 0 || n == 0) return a;
    if (Held_Listing(Spelt_Folder(s, n)) ||
        (s.trailing && !missing && Hold_New_Listing(Spelt_Folder(s, n)))) {
        a.answered = a.at_once = true;
        a.out = Spelt_Prefix(s, n, true);
        return a;
    }
    for (std::size_t k = n; k-- > 0;) {
        const std::vector<Entry>* names = Held_Listing(Spelt_Folder(s, k));
        if (!names && missing && k + 1 == n && !s.trailing)
            names = Hold_New_Listing(Spelt_Folder(s, k));
        if (!names) continue;
        const Entry* exact = nullptr;
        const Entry* folded = nullptr;
        for (const Entry& e : *names) {
            if (e.name == s.parts[k]) exact = &e;
            if (!folded && Same_Folded(e.name, s.parts[k])) folded = &e;
        }
        if (!folded) {  // missing, in every spelling
            a.answered = true;
            a.out = Spelt_Prefix(s, n, true);
            return a;
        }
        if (k + 1 < n || s.trailing) return a;  // found: the rest is asked
        if (exact) {
            a.answered = a.at_once = Plainly_There(*exact);
            a.out = Spelt_Prefix(s, n, true);
        } else if (Plainly_There(*folded)) {
            a.answered = a.resolving = true;
            a.as_spelt = false;
            a.out = Join(std::string(Spelt_Folder(s, k)), folded->name);
        }
        return a;
    }
    return a;
}

// Whether the file exists: told by the held listing of its folder where
// that plainly holds it or holds no such name, else asked.
bool Exists_Held(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string_view name = std::string_view(path).substr(folder.size());
    {
        const std::lock_guard<std::mutex> hold(listings_lock);
        if (const std::vector<Entry>* names = name.empty() ? nullptr : Held_Listing(folder)) {
            const auto e = std::find_if(names->begin(), names->end(),
                                        [&](const Entry& x) { return x.name == name; });
            if (e == names->end()) return false;
            if (Plainly_There(*e)) return true;
        }
    }
    return Exists(path);
}

// The native form of the path; `folder` receives the status of the last
// folder the mapping found (the path's own when it is one), for a listing
// that follows; `found` whether an entry of that name exists (a path with a
// closing separator only as spelt).
std::string Native(std::string path, Folder_Status* folder = nullptr, bool* found = nullptr) {
    Folder_Status own;
    if (!folder) folder = &own;
    bool own_found;
    if (!found) found = &own_found;
    *found = true;
    folder->path.clear();
    auto exists = [folder](const std::string& p) {
        if (stat(p.c_str(), &folder->st) != 0) return false;
        folder->path = p;
        return true;
    };
    std::replace(path.begin(), path.end(), '\\', '/');
    // The first n parts as spelt, from the root or the working directory:
    // the path's parts joined by single separators once, each prefix a
    // leading piece of that.
    const Spelling spelling = Spelt_Parts(path);
    const std::vector<std::string_view>& parts = spelling.parts;
    const bool trailing = spelling.trailing;
    auto prefix = [&](std::size_t n) { return Spelt_Prefix(spelling, n, false); };
    auto with_trailing = [trailing](std::string p) {
        if (trailing && !p.empty() && !p.ends_with('/')) p += '/';
        return p;
    };
    Held_Answer held = Held_Native(spelling, false);
    if (held.at_once) return held.out;
    // A path that exists as spelt resolves to itself part by part: one stat
    // instead of one per part (and no folder listed).
    // The path's own status first: of a name that is no link it is the
    // status stat gives, and a writer that must know whether the name is a
    // link need not ask again.
    if (std::string spelt = Spelt_Prefix(spelling, parts.size(), true);
        !held.answered && lstat(spelt.c_str(), &folder->st) == 0) {
        folder->own = !S_ISLNK(folder->st.st_mode);
        if (folder->own || exists(spelt)) {
            folder->path = spelt;
            return spelt;
        }
    } else if (!held.answered) {
        held = Held_Native(spelling, true);
        if (held.at_once) return held.out;
    }
    // Every part of the longest prefix that exists as spelt resolves to
    // itself: found from the end (mostly the folder of the file, one stat),
    // the parts after it are matched in their folders' listings.
    std::size_t known = parts.empty() || held.answered ? 0 : parts.size() - 1;
    while (known > 0 && !exists(prefix(known))) --known;
    std::string out = held.answered ? std::move(held.out) : prefix(known);
    bool resolving = held.answered ? held.resolving : true;
    bool as_spelt = held.as_spelt;  // no part found in another spelling
    for (std::size_t i = held.answered ? parts.size() : known; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        std::string candidate = Join(out, part);
        // The part after the existing prefix is missing as spelt.
        if (resolving && (i == known || !exists(candidate))) {
            resolving = false;
            for (const auto& [name, type] : Names_In(out, folder))
                if (Same_Folded(name, part)) {
                    candidate = Join(out, name);
                    resolving = true;
                    as_spelt = as_spelt && name == part;
                    break;
                }
        }
        out = candidate;
    }
    out = with_trailing(std::move(out));
    *found = resolving && !trailing && !parts.empty();
    // A program named for the environment's file system: "tool.exe" is "tool" here.
    // The path as spelt was found missing above: only another spelling is
    // asked for again.
    if (out.size() > 4 && Same_Folded(std::string_view(out).substr(out.size() - 4), ".exe") &&
        (as_spelt || !Exists_Held(out))) {
        std::string bare = out.substr(0, out.size() - 4);
        std::string dir = bare.substr(0, bare.rfind('/') + 1);
        std::string base = bare.substr(dir.size());
        *found = true;
        if (Exists_Held(bare)) return bare;
        for (const auto& [name, type] : Names_In(dir, folder))
            if (Same_Folded(name, base)) return dir + name;
        *found = false;  // neither the name as spelt nor the bare program
    }
    return out;
}

constexpr std::size_t kNative_Path_Size = 4096;  // the longest native path, terminator included

bool Native_String(const char* path, std::string* out) {
    char buffer[kNative_Path_Size];
    if (!WRX_Native_Path(path, buffer, sizeof buffer)) return false;
    *out = buffer;
    return true;
}

bool Match(const char* p, const char* n) {
    for (; *p; ++p, ++n) {
        if (*p == '*') {
            while (p[1] == '*') ++p;
            if (!p[1]) return true;
            for (; *n; ++n)
                if (Match(p + 1, n)) return true;
            return false;
        }
        if (!*n || (*p != '?' && Fold(*p) != Fold(*n))) return false;
    }
    return !*n;
}

struct Search {
    std::vector<DOS_Find_Record> found;
    std::size_t next = 0;
};

bool Deliver(DOS_Find_Record* record) {
    auto* s = static_cast<Search*>(record->search);
    if (!s || s->next >= s->found.size()) return false;
    void* keep = record->search;
    *record = s->found[s->next++];
    record->search = keep;
    return true;
}

int Find_First(const char* pattern, DOS_Find_Record* record, bool directories) {
    if (!record) return 1;
    *record = DOS_Find_Record{};
    if (!pattern) return 1;
    std::string p = pattern;
    std::replace(p.begin(), p.end(), '\\', '/');
    std::size_t slash = p.rfind('/');
    std::string dir, mask = p;
    Folder_Status folder;  // the folder's status as its mapping found it
    if (slash != std::string::npos) {
        dir = Native(p.substr(0, slash + 1), &folder);
        if (dir.size() >= kNative_Path_Size) return 1;
        mask = p.substr(slash + 1);
    }
    auto* s = new Search;
    for (const auto& [name, type] : Names_In(dir, &folder)) {
        if (name.size() > std::size_t(WRX_MAX_PATH) ||
            !DOS_Wildcard_Match(mask.c_str(), name.c_str()))
            continue;
        // The entry's type from the folder listing spares a stat where it
        // already rules the entry out, or (a folder) needs no size.
        if (type == (directories ? DT_REG : DT_DIR)) continue;
        struct stat st {};
        if (!(directories && type == DT_DIR) && stat(Join(dir, name).c_str(), &st) != 0) continue;
        bool is_dir = type == DT_DIR || S_ISDIR(st.st_mode);
        if (directories ? !is_dir : !S_ISREG(st.st_mode)) continue;
        DOS_Find_Record r{};
        std::memcpy(r.name, name.c_str(), name.size() + 1);
        r.is_directory = is_dir;
        r.size = is_dir ? 0 : st.st_size;
        s->found.push_back(r);
    }
    record->search = s;
    return Deliver(record) ? 0 : 1;
}

}  // namespace

bool WRX_For_Folder_Entries(int folder,
                            const std::function<void(const char*, unsigned char)>& each) {
    constexpr std::size_t kRead = 32 * 1024;  // as much as the C library's stream reads
    const std::unique_ptr<char[]> buffer(new char[kRead]);
    for (;;) {
        const ssize_t got = ::getdents64(folder, buffer.get(), kRead);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        for (ssize_t at = 0; at < got;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer.get() + at);
            at += e->d_reclen;
            const std::string_view name = e->d_name;
            if (e->d_ino == 0 || name == "." || name == "..") continue;  // 0: a removed entry
            each(e->d_name, e->d_type);
        }
    }
}

void WRX_Forget_Folder_Listings() {
    const std::lock_guard<std::mutex> hold(listings_lock);
    std::vector<Kept_Listing>().swap(kept_listings);
    listing_hold.listings.clear();
}

void WRX_Hold_Folder_Listings(const char* const* roots, int count, const char* own_folder) {
    const std::lock_guard<std::mutex> hold(listings_lock);
    if (listing_hold.depth++ > 0) return;
    listing_hold.roots.clear();
    listing_hold.listings.clear();
    // The folder the run writes into, and every folder above or below it,
    // is never held: its listing may change under the run's own hands.
    const std::string own = own_folder && *own_folder == '/' ? Bare_Folder(own_folder) : "";
    auto related = [](const std::string& a, const std::string& b) {  // a at or below b
        return a == b || (a.starts_with(b) && (b == "/" || a[b.size()] == '/'));
    };
    for (int i = 0; roots && i < count; ++i) {
        char spelt[kNative_Path_Size];
        if (!roots[i] || !WRX_Spelt_Path(roots[i], spelt, sizeof spelt) || spelt[0] != '/')
            continue;
        const std::string root = Bare_Folder(spelt);
        if (own.empty() || related(own, root) || related(root, own)) continue;
        listing_hold.roots.push_back(root);
    }
}

void WRX_Release_Folder_Listings() {
    const std::lock_guard<std::mutex> hold(listings_lock);
    if (listing_hold.depth == 0 || --listing_hold.depth > 0) return;
    listing_hold.roots.clear();
    listing_hold.listings.clear();
}

void WRX_Folder_Written(const char* path) {
    if (!path) return;
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    const std::size_t slash = p.rfind('/');
    const std::string folder =
        Bare_Folder(slash == std::string::npos ? "" : p.substr(0, slash + 1));
    const std::lock_guard<std::mutex> hold(listings_lock);
    std::erase_if(listing_hold.listings, [&](const auto& held) { return held.first == folder; });
}

char* WRX_Native_Path(const char* path, char* out, std::size_t size) {
    if (!out || size == 0) return nullptr;
    out[0] = '\0';
    if (!path) return nullptr;
    std::string native = Native(path);
    if (native.size() >= size) return nullptr;
    std::memcpy(out, native.c_str(), native.size() + 1);
    return out;
}

char* WRX_Native_Path_Status(const char* path, char* out, std::size_t size, struct stat* own) {
    if (own) own->st_mode = 0;
    if (!out || size == 0) return nullptr;
    out[0] = '\0';
    if (!path) return nullptr;
    Folder_Status status;
    std::string native = Native(path, &status);
    if (native.size() >= size) return nullptr;
    if (own && status.own && status.path == native) *own = status.st;
    std::memcpy(out, native.c_str(), native.size() + 1);
    return out;
}

char* WRX_Spelt_Path(const char* path, char* out, std::size_t size) {
    if (!out || size == 0) return nullptr;
    out[0] = '\0';
    if (!path) return nullptr;
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    const Spelling spelling = Spelt_Parts(p);
    const std::string spelt = Spelt_Prefix(spelling, spelling.parts.size(), true);
    if (spelt.size() >= size) return nullptr;
    std::memcpy(out, spelt.c_str(), spelt.size() + 1);
    return out;
}

char* WRX_Native_Existing_Path(const char* path, char* out, std::size_t size) {
    if (!out || size == 0) return nullptr;
    out[0] = '\0';
    if (!path) return nullptr;
    bool found = false;
    std::string native = Native(path, nullptr, &found);
    if (!found || native.size() >= size) return nullptr;
    std::memcpy(out, native.c_str(), native.size() + 1);
    return out;
}

int WRX_Folder_Holds_File(const char* folder) {
    if (!folder) return 0;
    Folder_Status status;  // the folder's status as its mapping found it
    std::string p = folder;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (!p.ends_with('/')) p += '/';
    const std::string dir = Native(p, &status);
    if (dir.size() >= kNative_Path_Size) return 0;
    for (const auto& [name, type] : Names_In(dir, &status)) {
        if (name.size() > std::size_t(WRX_MAX_PATH) || type == DT_DIR) continue;
        if (type == DT_REG) return 1;
        struct stat st;
        if (::stat(Join(dir, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) return 1;
    }
    return 0;
}

int WRXRemoveFile(const char* name, int) {
    std::string path;
    if (!name || !Native_String(name, &path)) return 1;
    if (std::remove(path.c_str()) != 0) return 1;
    WRX_Folder_Written(path.c_str());
    return 0;
}

int WRXCopyFile(const char* from, const char* to, int fail_if_exists) {
    std::string src, dst;
    if (!from || !to || !Native_String(from, &src) || !Native_String(to, &dst)) return 0;
    if (fail_if_exists && Exists(dst)) return 0;
    FILE* in = std::fopen(src.c_str(), "rb");
    if (!in) return 0;
    std::string part = dst + ".wrxcopy";
    WRX_Folder_Written(part.c_str());
    FILE* out = std::fopen(part.c_str(), "wb");
    bool ok = out != nullptr;
    char buffer[65536];
    while (ok) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, in);
        if (n > 0 && std::fwrite(buffer, 1, n, out) != n) ok = false;
        if (n < sizeof buffer) {
            ok = ok && !std::ferror(in);
            break;
        }
    }
    std::fclose(in);
    if (out && std::fclose(out) != 0) ok = false;
    if (ok) ok = std::rename(part.c_str(), dst.c_str()) == 0;
    if (!ok && out) std::remove(part.c_str());
    return ok ? 1 : 0;
}

int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record) {
    return Find_First(pattern, record, false);
}

int DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record) {
    return Find_First(pattern, record, true);
}

int DOSFindNext(DOS_Find_Record* record) {
    return record && Deliver(record) ? 0 : 1;
}

void DOSFindClose(DOS_Find_Record* record) {
    if (!record) return;
    delete static_cast<Search*>(record->search);
    record->search = nullptr;
}

int WRX_Same_Name(const char* a, const char* b) {
    return a && b && Same_Folded(a, b) ? 1 : 0;
}

int DOS_Wildcard_Match(const char* pattern, const char* name) {
    if (!pattern || !name) return 0;
    if (Match(pattern, name)) return 1;
    std::string_view p = pattern;
    if (p.size() >= 2 && p.ends_with(".*") && !std::strchr(name, '.'))
        return Match(std::string(p.substr(0, p.size() - 2)).c_str(), name) ? 1 : 0;
    return 0;
}
