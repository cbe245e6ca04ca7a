// Reader of the rolled-profile catalogue PROFIL, the type codes of profile
// names and the registry of looked-up profiles.
#include "sections/catalogue/profil_catalogue.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/files/binary_le.h"
#include "dialogs/files/environment_file.h"
#include "dialogs/files/profile_database.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "platform/wrx_env.h"
#include "sections/catalogue/profil_manager.h"

namespace {

constexpr int Upper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// Order of the search name against a stored name: the search character in
// upper case against the stored byte, both unsigned; a name that ends first
// is the smaller.
int Compare_Search(const std::string& search, const char* stored) {
    for (size_t i = 0;; ++i) {
        int a = i < search.size() ? Upper(static_cast<unsigned char>(search[i])) : 0;
        int b = static_cast<unsigned char>(stored[i]);
        if (a != b || !a) return a - b;
    }
}

bool Equal_Ignoring_Case(const std::string& search, const char* stored) {
    if (search.size() != std::strlen(stored)) return false;
    for (size_t i = 0; i < search.size(); ++i)
        if (Upper(static_cast<unsigned char>(search[i])) !=
            Upper(static_cast<unsigned char>(stored[i])))
            return false;
    return true;
}

// The text without leading and trailing white space, at most `limit` characters.
std::string Trimmed(const char* text, size_t limit) {
    if (!text) return {};
    std::string s(text);
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, std::min(b - a, limit));
}

void Set_Not_Found(float values[PROFIL_VALUE_COUNT], char type[5]) {
    std::fill(values, values + PROFIL_VALUE_COUNT, 0.0f);
    std::strcpy(type, "ERR");
}

struct Read_Cache {
    std::string name;  // empty: nothing cached
    float values[PROFIL_VALUE_COUNT] = {};
    char type[5] = {};
    int result = 0;
} last_read;

struct Registered_Profile {
    int id;
    int type;
    char name[PROFIL_KEY_LENGTH];
    float values[PROFIL_VALUE_COUNT];
};
std::vector<Registered_Profile> registry;

const Registered_Profile* Find_Registered(const std::string& name) {
    for (const Registered_Profile& e : registry)
        if (name == e.name) return &e;
    return nullptr;
}

void Copy_Registered(const Registered_Profile& e, float* values, int n, int* type_out) {
    if (values)
        for (int i = 0; i < n; ++i) values[i] = i < PROFIL_VALUE_COUNT ? e.values[i] : 0.0f;
    if (type_out) *type_out = e.type;
}

// Answers of the prefix search, kept for the catalogue file they were read
// from: the same device, inode, size and times of change.  File systems
// stamp the times from a coarse clock, so a file changed less than two
// seconds before is searched every time.
struct Catalogue_Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{}, changed{};
};

bool Same_Time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool Same_File(const Catalogue_Identity& a, const Catalogue_Identity& b) {
    return a.size >= 0 && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           Same_Time(a.modified, b.modified) && Same_Time(a.changed, b.changed);
}

// The identity of a file; size -1 when its answers cannot be kept.
Catalogue_Identity Identity_Of(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return {};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec - st.st_ctim.tv_sec < 2 || now.tv_sec - st.st_mtim.tv_sec < 2) return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

struct Prefix_Answer {
    std::string key;
    bool found = false;
    char stored[PROFIL_NAME_SIZE] = {};
    float values[PROFIL_VALUE_COUNT] = {};
    char type[5] = {};
    Profil_Row row;
};

// The bytes of a record's name: 15, blank-padded (or cut at a NUL byte).
constexpr long kName_Bytes = PROFIL_NAME_SIZE - 1;
// A kept name's slot: the 16 bytes at the record's start are copied at once.
constexpr long kName_Slot = PROFIL_NAME_SIZE;

// The name bytes of the first `count` records, kName_Bytes each in a slot
// of kName_Slot bytes, in file order, then the lead of each (Lead_Of its
// first byte, one byte a record; room for `room` records).
struct Kept_Names {
    std::unique_ptr<char[]> bytes;
    long count = 0;
    long room = 0;
    unsigned char* Leads() const {
        return reinterpret_cast<unsigned char*>(bytes.get()) + room * kName_Slot;
    }
};

struct Prefix_Memo {
    Catalogue_Identity file;
    std::string data, path;  // "DATA" and the file's path then
    std::vector<Prefix_Answer> answers;
    // The names and leads of every record (Kept_Names, in file order) as
    // the first search that read the whole file found them: a later key is
    // searched in them, and only the record it finds is read from the file.
    // None until such a search.
    Kept_Names names;
} prefix_memo;

// The path of the catalogue now.  A file found as spelt is found so again
// while "DATA" stays, and is only asked whether it is still the same; a
// name found in another case is looked up again.
std::string Catalogue_Path() {
    const char* data = WRXGetEnv("DATA");
    const std::string& kept = prefix_memo.path;
    constexpr std::string_view spelt = "/PROFIL";
    if (data && *data && prefix_memo.data == data && kept.size() > spelt.size() &&
        kept.compare(kept.size() - spelt.size(), spelt.size(), spelt) == 0)
        return kept;
    return Environment_File_Path("DATA", "PROFIL");
}

// A run that holds the catalogue (a position computed, read and written)
// asks the file's status once: the kept answers confirmed under the hold
// for the same "DATA" are given without asking again until it ends.  The
// next run asks anew, so a catalogue changed between runs is seen.
// The catalogue the confirming search opened stays open for the hold: a
// later key is searched in it (the names kept, one record read) without
// opening it again.
struct Catalogue_Hold {
    int depth = 0;
    bool confirmed = false;
    std::string data;      // "DATA" when the kept answers were confirmed
    FILE* file = nullptr;  // the confirmed catalogue, open; none
    long records = 0;      // its whole records
} catalogue_hold;

// The hold's answers are no longer confirmed (its file closed).
void Unconfirm_Hold() {
    catalogue_hold.confirmed = false;
    if (catalogue_hold.file) std::fclose(catalogue_hold.file);
    catalogue_hold.file = nullptr;
    catalogue_hold.records = 0;
}

bool Held_And_Confirmed() {
    if (catalogue_hold.depth == 0 || !catalogue_hold.confirmed) return false;
    const char* data = WRXGetEnv("DATA");
    return data && catalogue_hold.data == data;
}

void Confirm_Under_Hold(const Catalogue_Identity& identity) {
    Unconfirm_Hold();
    const char* data = WRXGetEnv("DATA");
    catalogue_hold.confirmed = catalogue_hold.depth > 0 && identity.size >= 0 && data;
    catalogue_hold.data = catalogue_hold.confirmed ? data : "";
}

constexpr size_t kPrefix_Answers_Kept = 32;  // a joint names a few profiles
// The names of a catalogue of at most so many records are kept (1.1 MB; the
// shipped one has 1793): a larger file is searched whole for every name.
constexpr long kNames_Kept_Records = 65536;

// A record as read: the name cut at its first blank or NUL byte or after 15
// characters, and, where given, the values and the type code (terminated).
void Decode_Record(const unsigned char* raw, char name[PROFIL_NAME_SIZE],
                   float values[PROFIL_VALUE_COUNT], char type[5]) {
    int length = 0;
    while (length < PROFIL_NAME_SIZE - 1 && raw[length] != ' ' && raw[length]) ++length;
    std::memcpy(name, raw, length);
    name[length] = 0;
    if (values)
        for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) values[i] = Float_From_LE(raw + 16 + 4 * i);
    if (type) {
        std::memcpy(type, raw + 156, 4);
        type[4] = 0;
    }
}

// The stored name of a record as the record holds it: 15 blank-padded
// bytes, in upper case (the name ends at its first blank or NUL byte, as
// Profil_Read_Record reads it).
void Padded_Name(const unsigned char* raw, char padded[PROFIL_NAME_SIZE]) {
    size_t stored = 0;
    while (stored < PROFIL_NAME_SIZE - 1 && raw[stored] != ' ' && raw[stored]) ++stored;
    for (size_t i = 0; i < PROFIL_NAME_SIZE - 1; ++i)
        padded[i] = i < stored ? char(Upper(raw[i])) : ' ';
    padded[PROFIL_NAME_SIZE - 1] = '\0';
}

// The first character of a padded name from the record's first byte.
constexpr char Lead_Of(unsigned char first) {
    return first == ' ' || !first ? ' ' : char(Upper(first));
}

// Lead_Of of every byte.
struct Lead_Table {
    unsigned char of[256];
};
constexpr Lead_Table Make_Lead_Table() {
    Lead_Table t{};
    for (int b = 0; b < 256; ++b) t.of[b] = static_cast<unsigned char>(Lead_Of((unsigned char)b));
    return t;
}
constexpr Lead_Table kLeads = Make_Lead_Table();

// Whether the padded name of the record (Padded_Name) begins with the
// first `length` bytes of text (at most kName_Bytes), compared up to the
// first byte that differs: most records differ in their first.  Each byte
// of the stored name as Lead_Of gives it: a blank or NUL byte (a blank)
// ends the name, blanks follow.
bool Padded_Name_Begins_With(const unsigned char* raw, const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = kLeads.of[raw[i]];
        if (c != static_cast<unsigned char>(text[i])) return false;
        if (c == ' ')
            return std::all_of(text + i + 1, text + length, [](char t) { return t == ' '; });
    }
    return true;
}

// The first record from i on (before count) whose lead is `lead`; count
// when there is none.  The records of one lead stand together in a sorted
// catalogue: the next one is mostly the record itself.
long Next_Lead(const unsigned char* leads, long i, long count, char lead) {
    const unsigned char c = static_cast<unsigned char>(lead);
    if (i >= count || leads[i] == c) return i;
    const void* at = std::memchr(leads + i, c, std::size_t(count - i));
    return at ? long(static_cast<const unsigned char*>(at) - leads) : count;
}

// The search of the key (at most kName_Bytes long) in the names of records
// first ... first + count - 1 (each `stride` bytes after the one before;
// `leads` their leads): the first record whose padded name begins with the
// key, then a later one of the same padded name.  True when that later one
// is found: the search is done.  The lead of a record tells most records
// apart: only the records of the key's lead are compared.
bool Scan_Names(const unsigned char* names, long stride, const unsigned char* leads, long first,
                long count, const std::string& key, Prefix_Answer& answer) {
    const size_t length = std::min<size_t>(key.size(), kName_Bytes);
    long i = 0;
    if (!answer.found) {
        // An empty key begins every name.
        const char lead = key.empty() ? ' ' : key[0];
        for (i = length ? Next_Lead(leads, 0, count, lead) : 0; i < count;
             i = Next_Lead(leads, i + 1, count, lead)) {
            const unsigned char* record = names + i * stride;
            if (!Padded_Name_Begins_With(record, key.data(), length)) continue;
            Padded_Name(record, answer.stored);
            answer.found = true;
            answer.row.record = first + i;
            ++i;
            break;
        }
    }
    if (!answer.found) return false;
    // The stored name is padded and ended: its 15 bytes and the end.
    if (answer.stored[kName_Bytes] != '\0') return false;
    const char lead = answer.stored[0];
    for (i = Next_Lead(leads, i, count, lead); i < count;
         i = Next_Lead(leads, i + 1, count, lead)) {
        const unsigned char* record = names + i * stride;
        if (!Padded_Name_Begins_With(record, answer.stored, kName_Bytes)) continue;
        answer.row.duplicate = first + i;
        return true;
    }
    return false;
}

// The values and type of the found record, from its bytes.
void Decode_Answer(const unsigned char* record, Prefix_Answer& answer) {
    char name[PROFIL_NAME_SIZE];
    Decode_Record(record, name, answer.values, answer.type);
}

// Records first ... first + count - 1 of the catalogue read into raw at
// their place (the stream is not moved; mostly one read): the number read
// whole (fewer at a cut or failed read).
long Read_Records(FILE* file, long first, long count, unsigned char* raw) {
    const std::size_t want = std::size_t(count) * PROFIL_RECORD_SIZE;
    const off_t at = off_t(first - 1) * PROFIL_RECORD_SIZE;
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::pread(fileno(file), raw + got, want - got, at + off_t(got));
        if (n <= 0) break;
        got += std::size_t(n);
    }
    return long(got / PROFIL_RECORD_SIZE);
}

// The name slots and leads of `count` records read into raw: four records
// a step (the copy of a slot and a lead is less work than stepping to the
// next record).
inline void Keep_Block_Names(const unsigned char* raw, long count, char* to, unsigned char* leads) {
    long i = 0;
    for (; i + 4 <= count; i += 4) {
        const unsigned char* r = raw + i * PROFIL_RECORD_SIZE;
        char* slot = to + i * kName_Slot;
        std::memcpy(slot, r, kName_Slot);
        std::memcpy(slot + kName_Slot, r + PROFIL_RECORD_SIZE, kName_Slot);
        std::memcpy(slot + 2 * kName_Slot, r + 2 * PROFIL_RECORD_SIZE, kName_Slot);
        std::memcpy(slot + 3 * kName_Slot, r + 3 * PROFIL_RECORD_SIZE, kName_Slot);
        leads[i] = kLeads.of[r[0]];
        leads[i + 1] = kLeads.of[r[PROFIL_RECORD_SIZE]];
        leads[i + 2] = kLeads.of[r[2 * PROFIL_RECORD_SIZE]];
        leads[i + 3] = kLeads.of[r[3 * PROFIL_RECORD_SIZE]];
    }
    for (; i < count; ++i) {
        const unsigned char* r = raw + i * PROFIL_RECORD_SIZE;
        std::memcpy(to + i * kName_Slot, r, kName_Slot);
        leads[i] = kLeads.of[r[0]];
    }
}

// The linear search of the open catalogue of n records: 1 found, 0 not
// there, -1 when a record could not be read.  The search goes on to the
// end for a later record stored under the same name: a catalogue that holds
// a name twice gives the values of the first, which need not be the right
// row (the file is sorted, but a damaged one need not be).  The records
// are read a block at a time, each block a whole number of the system's
// 4 kB pages that the C library reads at once: a read per record, or per
// stdio buffer, costs more than comparing the names.
// With `names`, the name bytes and leads of every record are gathered there
// when the search reads the whole file (left empty when it stops early).
// The block is not cleared before the reads fill it.
int Search_Prefix(FILE* file, long n, const std::string& key, Prefix_Answer& answer,
                  Kept_Names* names) {
    constexpr long kBlock = 256;  // records per read: 40 kB
    const std::unique_ptr<unsigned char[]> block(
        new unsigned char[std::size_t(kBlock) * PROFIL_RECORD_SIZE]);
    unsigned char* raw = block.get();
    unsigned char block_leads[kBlock];
    if (names)
        *names =
            Kept_Names{std::unique_ptr<char[]>(new char[std::size_t(n) * (kName_Slot + 1)]), 0, n};
    for (long first = 1; first <= n; first += kBlock) {
        const long want = std::min(kBlock, n - first + 1);
        const long got = Read_Records(file, first, want, raw);
        unsigned char* leads = names ? names->Leads() + (first - 1) : block_leads;
        if (names) {
            Keep_Block_Names(raw, got, names->bytes.get() + (first - 1) * kName_Slot, leads);
            names->count = first - 1 + got;
        } else {
            for (long i = 0; i < got; ++i) leads[i] = kLeads.of[raw[i * PROFIL_RECORD_SIZE]];
        }
        const bool had = answer.found;
        const bool done = Scan_Names(raw, PROFIL_RECORD_SIZE, leads, first, got, key, answer);
        if (answer.found && !had)
            Decode_Answer(raw + (answer.row.record - first) * PROFIL_RECORD_SIZE, answer);
        if (done || got < want) {
            if (names) *names = Kept_Names{};
            return done ? 1 : -1;
        }
    }
    return answer.found ? 1 : 0;
}

// The search in the names a whole search of the same file gathered; the
// found record alone is read: 1 found, 0 not there, -1 when that record
// could not be read or no longer holds the name kept for it (the file was
// written over while it stood open).
int Search_Kept_Names(FILE* file, const Kept_Names& names, const std::string& key,
                      Prefix_Answer& answer) {
    const long n = names.count;
    Scan_Names(reinterpret_cast<const unsigned char*>(names.bytes.get()), kName_Slot, names.Leads(),
               1, n, key, answer);
    if (!answer.found) return 0;
    // One read at the record's place (the stream is not moved).
    unsigned char raw[PROFIL_RECORD_SIZE];
    const off_t at = off_t(answer.row.record - 1) * PROFIL_RECORD_SIZE;
    const char* kept = names.bytes.get() + (answer.row.record - 1) * kName_Slot;
    if (::pread(fileno(file), raw, sizeof raw, at) != ssize_t(sizeof raw) ||
        std::memcmp(raw, kept, kName_Bytes) != 0) {
        answer = Prefix_Answer{};  // no values: not found
        answer.key = key;
        return -1;
    }
    Decode_Answer(raw, answer);
    return 1;
}

bool Give_Answer(const Prefix_Answer& answer, char stored[PROFIL_NAME_SIZE],
                 float values[PROFIL_VALUE_COUNT], char type[5]) {
    if (!answer.found) return false;
    std::memcpy(stored, answer.stored, PROFIL_NAME_SIZE);
    std::copy(answer.values, answer.values + PROFIL_VALUE_COUNT, values);
    std::memcpy(type, answer.type, 5);
    return true;
}

std::string Fixed_Text(const char* name, int length, int limit) {
    if (!name || length <= 0) return {};
    return std::string(name, strnlen(name, std::min(length, limit)));
}

// As Profil_Open_Catalogue; `status` receives the open file's status,
// `known` whether it was given, and `path` (where given) the file's path.
// The prefix search reads whole blocks and single records at their place:
// its stream needs no buffer of the C library (`path` given), which would
// ask the file's status once more to size it.
FILE* Open_Catalogue_Asked(long* record_count, struct stat* status, bool* known,
                           std::string* path = nullptr) {
    FILE* file = Open_Catalogue_File("PROFIL", path);
    *known = false;
    if (!file) return nullptr;
    if (path) (void)std::setvbuf(file, nullptr, _IONBF, 0);
    *known = fstat(fileno(file), status) == 0;
    // A regular file's length is its status' size.  The stream set at the
    // start: its place is then known to the C library, and each ftell of
    // the reads after need not ask the system.  The prefix search reads at
    // the records' places and never moves its stream, which stands at the
    // start of a regular file just opened.
    const bool regular = *known && S_ISREG(status->st_mode);
    const long size = regular ? long(status->st_size) : Catalogue_File_Size(file);
    if (size < 0 || (!(path && regular) && std::fseek(file, 0, SEEK_SET) != 0)) {
        Say_Catalogue_Damaged("PROFIL", "Länge nicht bestimmbar"_cp);
        std::fclose(file);
        return nullptr;
    }
    // A cut last record is not read; the whole ones stay usable.
    if (size % PROFIL_RECORD_SIZE != 0) {
        char what[96];
        Checked_Snprintf(what, sizeof what, "Länge %ld Byte ist kein Vielfaches von %d Byte"_cp,
                         size, PROFIL_RECORD_SIZE);
        Say_Catalogue_Damaged("PROFIL", what);
    }
    if (record_count) *record_count = size / PROFIL_RECORD_SIZE;
    return file;
}

}  // namespace

FILE* Profil_Open_Catalogue(long* record_count) {
    struct stat status;
    bool known = false;
    return Open_Catalogue_Asked(record_count, &status, &known);
}

int Profil_Read_Record(FILE* file, long k, char name[PROFIL_NAME_SIZE],
                       float values[PROFIL_VALUE_COUNT], char type[5]) {
    unsigned char raw[PROFIL_RECORD_SIZE];
    if (!file || k < 1) return 0;
    // A stream standing at the record reads on: the C library's fseek asks
    // the system on every call, even inside its buffer, and the linear
    // searches read record after record.
    const long at = (k - 1) * PROFIL_RECORD_SIZE;
    if ((std::ftell(file) != at && std::fseek(file, at, SEEK_SET) != 0) ||
        std::fread(raw, 1, PROFIL_RECORD_SIZE, file) != PROFIL_RECORD_SIZE)
        return 0;
    Decode_Record(raw, name, values, type);
    return 1;
}

int Profil_File_Search(const char* name, FILE* file, long n, float values[PROFIL_VALUE_COUNT],
                       char type[5]) {
    // Work on a copy: the name ends at its first blank.
    std::string key = name ? name : "";
    key = key.substr(0, key.find(' '));
    char lo_name[PROFIL_NAME_SIZE], hi_name[PROFIL_NAME_SIZE], mid_name[PROFIL_NAME_SIZE],
        q_name[PROFIL_NAME_SIZE];
    long found = 0;
    long lo = 1, hi = n;
    for (int passes = 11; n > 0 && passes > 0;) {
        const long mid = (lo + hi) / 2;
        if (!Profil_Read_Record(file, lo, lo_name, nullptr, nullptr) ||
            !Profil_Read_Record(file, hi, hi_name, nullptr, nullptr) ||
            !Profil_Read_Record(file, mid, mid_name, nullptr, nullptr))
            break;
        if (Equal_Ignoring_Case(key, lo_name))
            found = lo;
        else if (Equal_Ignoring_Case(key, mid_name))
            found = mid;
        else if (Equal_Ignoring_Case(key, hi_name))
            found = hi;
        if (found || --passes == 0) break;
        if (Compare_Search(key, mid_name) > 0) {
            const long q = (mid + hi) / 2;
            lo = q;
            if (!Profil_Read_Record(file, q, q_name, nullptr, nullptr)) break;
            if (Compare_Search(key, q_name) < 0) hi = q, lo = mid;
        } else {
            const long q = (lo + mid) / 2;
            if (!Profil_Read_Record(file, q, q_name, nullptr, nullptr)) break;
            (Compare_Search(key, q_name) > 0 ? lo : hi) = q;
        }
    }
    if (found && Profil_Read_Record(file, found, q_name, values, type)) return int(found);
    Set_Not_Found(values, type);
    return 0;
}

int Profil_Name_Missing(const char* name, FILE* file, long n, float values[PROFIL_VALUE_COUNT],
                        char type[5]) {
    return Profil_File_Search(name, file, n, values, type) == 0;
}

int Profil_Tube_Run(FILE* file, long n, long* first, long* count) {
    // The tubes are the records whose names begin with "R": find the first
    // by bisection, then count the run.
    char name[PROFIL_NAME_SIZE];
    long lo = 1, hi = n + 1;
    while (lo < hi) {
        const long mid = (lo + hi) / 2;
        if (!Profil_Read_Record(file, mid, name, nullptr, nullptr)) return 0;
        if (static_cast<unsigned char>(name[0]) < 'R')
            lo = mid + 1;
        else
            hi = mid;
    }
    long k = lo;
    while (k <= n && Profil_Read_Record(file, k, name, nullptr, nullptr) && name[0] == 'R') ++k;
    *first = lo;
    *count = k - lo;
    return *count > 0;
}

namespace {

// The kept answer for the key; none.
const Prefix_Answer* Kept_Answer(const std::string& key) {
    const Prefix_Answer* answer = nullptr;
    for (const Prefix_Answer& a : prefix_memo.answers)
        if (a.key == key) answer = &a;
    return answer;
}

// The key searched in the open catalogue of n records of that identity
// (in the names a whole search of the same file kept, where there are),
// and kept among the answers where the file's answers can be kept.
// `status`: 1 found, 0 not there, -1 not read.
Prefix_Answer Searched_Answer(FILE* file, long n, const Catalogue_Identity& identity,
                              const std::string& key, int* status = nullptr) {
    Prefix_Answer searched;
    searched.key = key;
    Kept_Names& names = prefix_memo.names;
    const bool kept_names = identity.size >= 0 && names.bytes && names.count == n && n > 0;
    const bool keep_names = identity.size >= 0 && n <= kNames_Kept_Records;
    const int found = kept_names
                          ? Search_Kept_Names(file, names, key, searched)
                          : Search_Prefix(file, n, key, searched, keep_names ? &names : nullptr);
    if (found >= 0 && identity.size >= 0) {
        if (prefix_memo.answers.size() >= kPrefix_Answers_Kept) prefix_memo.answers.clear();
        prefix_memo.answers.push_back(searched);
    }
    if (status) *status = found;
    return searched;
}

// The answer of the prefix search for the key, kept or searched; not found
// when the key is empty or too long or there is no catalogue.
Prefix_Answer Find_Prefix_Answer(const std::string& key) {
    if (key.empty() || key.size() > PROFIL_NAME_SIZE - 1) return {};
    const Prefix_Answer* answer = Kept_Answer(key);
    if (Held_And_Confirmed()) {
        if (answer) return *answer;
        // A key not asked yet in the run: searched in the catalogue the run
        // has open.  One that could not be read there is searched anew.
        int status = 0;
        if (catalogue_hold.file) {
            Prefix_Answer held = Searched_Answer(catalogue_hold.file, catalogue_hold.records,
                                                 prefix_memo.file, key, &status);
            if (status >= 0) return held;
        }
    }
    struct stat st;
    if (answer &&
        (stat(Catalogue_Path().c_str(), &st) != 0 || !Same_File(prefix_memo.file, Identity_Of(st))))
        answer = nullptr;
    if (answer) {
        Confirm_Under_Hold(prefix_memo.file);
        return *answer;
    }
    Unconfirm_Hold();
    long n = 0;
    bool known = false;
    std::string path;
    FILE* file = Open_Catalogue_Asked(&n, &st, &known, &path);
    if (!file) return {};
    const Catalogue_Identity identity = known ? Identity_Of(st) : Catalogue_Identity{};
    if (!Same_File(prefix_memo.file, identity)) {
        const char* data = WRXGetEnv("DATA");
        prefix_memo = Prefix_Memo{identity, data ? data : "", path, {}, {}};
    }
    Confirm_Under_Hold(identity);
    answer = Kept_Answer(key);
    const Prefix_Answer found = answer ? *answer : Searched_Answer(file, n, identity, key);
    if (catalogue_hold.confirmed) {
        catalogue_hold.file = file;
        catalogue_hold.records = n;
    } else {
        std::fclose(file);
    }
    return found;
}

}  // namespace

bool Profil_Find_Prefix(const std::string& key, char stored[PROFIL_NAME_SIZE],
                        float values[PROFIL_VALUE_COUNT], char type[5]) {
    return Give_Answer(Find_Prefix_Answer(key), stored, values, type);
}

bool Profil_Find_Prefix_Row(const std::string& key, Profil_Row* row) {
    const Prefix_Answer answer = Find_Prefix_Answer(key);
    if (row) *row = answer.found ? answer.row : Profil_Row{};
    return answer.found;
}

std::string Profil_Catalogue_Path() {
    return Catalogue_Path();
}

void Profil_Clear_Cache() {
    last_read.name.clear();
    prefix_memo = Prefix_Memo{};
    Unconfirm_Hold();
}

void Profil_Hold_Catalogue() {
    if (catalogue_hold.depth++ == 0) Unconfirm_Hold();
    ProfilData_Hold();
}

void Profil_Release_Catalogue() {
    if (catalogue_hold.depth == 0) return;
    if (--catalogue_hold.depth == 0) Unconfirm_Hold();
    ProfilData_Release();
}

int Profil_Read_Values(const char* name, float values[PROFIL_VALUE_COUNT], char type[5]) {
    const std::string key = Trimmed(name, PROFIL_KEY_LENGTH);
    if (!last_read.name.empty() && key == last_read.name) {
        std::copy(last_read.values, last_read.values + PROFIL_VALUE_COUNT, values);
        std::memcpy(type, last_read.type, 5);
        return last_read.result;
    }
    int result = 0;
    if (New_Profile_Manager_Available()) {
        const ProfilData_Record* p = Find_Profile(key.c_str());
        if (!p) {
            Set_Not_Found(values, type);
            Profil_Clear_Cache();
            return 0;
        }
        const float* f = p->values;
        std::fill(values, values + PROFIL_VALUE_COUNT, 0.0f);
        for (int i = 0; i <= 8; ++i) values[i] = f[i];
        for (int i = 9; i <= 26; ++i) values[i] = f[i + 1];
        values[27] = f[29];
        for (int i = 29; i <= 33; ++i) values[i] = f[i + 1];
        for (int i : {24, 25, 26, 27, 29, 30, 31, 32, 33}) values[i] = std::max(values[i], 0.0f);
        std::strcpy(type, "0   ");
        result = PROFIL_FROM_DATABASE;
    } else {
        long n = 0;
        FILE* file = Profil_Open_Catalogue(&n);
        if (!file) {
            Profil_Clear_Cache();
            return 0;
        }
        result = Profil_File_Search(key.c_str(), file, n, values, type);
        std::fclose(file);
    }
    if (result > 0) {
        last_read.name = key;
        std::copy(values, values + PROFIL_VALUE_COUNT, last_read.values);
        std::memcpy(last_read.type, type, 5);
        last_read.result = result;
    } else {
        Profil_Clear_Cache();
    }
    return result;
}

int Profile_Type_Of_Name(const char* name) {
    if (!name) return PROFILE_TYPE_NONE;
    if (New_Profile_Manager_Available()) {
        if (const ProfilData_Record* p = Find_Profile(Trimmed(name, 35).c_str())) {
            switch (p->family) {
                case 'D':
                    return PROFILE_TYPE_I;
                case 'F':
                    return PROFILE_TYPE_FLAT;
                case 'K':
                    return PROFILE_TYPE_TUBE;
                case 'L':
                    return PROFILE_TYPE_ANGLE;
                case 'O':
                    return PROFILE_TYPE_ROUND;
                case 'R':
                    return PROFILE_TYPE_RHS;
                case 'T':
                    return PROFILE_TYPE_T;
                case 'U':
                    return PROFILE_TYPE_CHANNEL;
                case 'Z':
                    return PROFILE_TYPE_Z;
                default:
                    break;
            }
        }
    }
    const int first = Upper(static_cast<unsigned char>(name[0]));
    const int second = first ? Upper(static_cast<unsigned char>(name[1])) : 0;
    switch (first) {
        case '1':
        case 'T':
        case 0xAB:
            return PROFILE_TYPE_T;  // 0xAB: the half sign
        case 'C':
        case 'U':
            return PROFILE_TYPE_CHANNEL;
        case 'D':
        case 'H':
        case 'I':
        case 'S':
        case 'W':
            return PROFILE_TYPE_I;
        case 'F':
            return PROFILE_TYPE_FLAT;
        case 'L':
            return PROFILE_TYPE_ANGLE;
        case 'M':
            return PROFILE_TYPE_RHS;
        case 'Q':
            return second == 'R' ? PROFILE_TYPE_RHS : PROFILE_TYPE_NONE;
        case 'R':
            return second == 'R' ? PROFILE_TYPE_RHS : PROFILE_TYPE_TUBE;
        case 'Z':
            return PROFILE_TYPE_Z;
        default:
            return PROFILE_TYPE_NONE;
    }
}

int Profile_Series_Index(const char* name) {
    static const int kIndex[14] = {-1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const int code = Profile_Type_Of_Name(name);
    return code >= 0 && code <= 13 ? kIndex[code] : -1;
}

int Register_Profile_Name(const char* name) {
    const std::string key = Trimmed(name, PROFIL_KEY_LENGTH - 1);
    if (const Registered_Profile* e = Find_Registered(key)) return e->id;
    Registered_Profile entry{};
    char type[5];
    if (Profil_Read_Values(key.c_str(), entry.values, type) <= 0) return 0;
    std::memcpy(entry.name, key.c_str(), key.size() + 1);
    entry.type = Profile_Type_Of_Name(key.c_str());
    entry.id = int(registry.size() + 1) | PROFILE_ID_BASE;
    if (registry.size() == registry.capacity()) registry.reserve(registry.size() + 10);
    registry.push_back(entry);
    return entry.id;
}

int Registered_Profile_By_Name(const char* name, float* values, int n, int* type_out) {
    const Registered_Profile* e = Find_Registered(Trimmed(name, PROFIL_KEY_LENGTH - 1));
    if (!e) return 0;
    Copy_Registered(*e, values, n, type_out);
    return e->id;
}

int Registered_Profile_By_Id(int id, char* name_out, int name_size, float* values, int n,
                             int* type_out) {
    for (const Registered_Profile& e : registry) {
        if (e.id != id) continue;
        if (name_out && name_size > 0) {
            size_t k = std::min<size_t>(std::strlen(e.name), size_t(name_size - 1));
            std::memcpy(name_out, e.name, k);
            name_out[k] = 0;
        }
        Copy_Registered(e, values, n, type_out);
        return e.id;
    }
    return 0;
}

void Profil_Read_Values_Fixed(int* result_out, float values[PROFIL_VALUE_COUNT], const char* name,
                              int length) {
    if (!New_Profile_Manager_Available()) {
        *result_out = -1;
        return;
    }
    float read[PROFIL_VALUE_COUNT];
    char type[5];
    *result_out = Profil_Read_Values(Fixed_Text(name, length, 35).c_str(), read, type);
    if (*result_out > 0) std::copy(read, read + PROFIL_VALUE_COUNT, values);
}

void Register_Profile_Name_Fixed(int* result_out, const char* name, int length) {
    *result_out = Register_Profile_Name(Fixed_Text(name, length, 35).c_str());
}

void Registered_Profile_By_Name_Fixed(int* result_out, float* values, const int* n_in,
                                      int* type_out, const char* name, int length) {
    *result_out = Registered_Profile_By_Name(Fixed_Text(name, length, 35).c_str(), values,
                                             n_in ? *n_in : 0, type_out);
}

void Registered_Profile_By_Id_Fixed(int* result_out, const int* id_in, float* values,
                                    const int* n_in, int* type_out, char* name_out, int name_size) {
    char name[PROFIL_KEY_LENGTH];
    *result_out = Registered_Profile_By_Id(id_in ? *id_in : 0, name, sizeof name, values,
                                           n_in ? *n_in : 0, type_out);
    if (*result_out && name_out && name_size > 0) {
        const size_t k = std::min<size_t>(std::strlen(name), size_t(std::min(name_size, 35)));
        std::memset(name_out, ' ', name_size);
        std::memcpy(name_out, name, k);
    }
}
