// NAD files: the file as a whole (header, section keys), loading an annex
// file into a record, writing user annex files, and the one-time conversion
// of the older annex list into user annex files.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "foundation/messages.h"
#include "foundation/textfields.h"
#include "platform/cp850.h"
#include "platform/fast_scan.h"
#include "platform/replacing_output.h"
#include "platform/wrx_files.h"
#include "platform/wrx_messages.h"
#include "printlist/text_utils.h"

namespace {

constexpr unsigned char kOpenQuote = 0xAE;   // «
constexpr unsigned char kCloseQuote = 0xAF;  // »

// One section of a NAD file: its key line, the part's body writer and
// reader; the reader gives 0 for a body read whole, 1 for one that stopped
// early.
struct Part_Section {
    const char* key;
    void (*write)(FILE*, const NAD_Record*);
    int (*read)(FILE*, NAD_Record*);
};

const Part_Section kSections[] = {
    {"#EC0", [](FILE* s, const NAD_Record* r) { EC0_Write(s, &r->ec0); },
     [](FILE* s, NAD_Record* r) { return EC0_Read(s, &r->ec0, 1); }},
    {"#EC2", [](FILE* s, const NAD_Record* r) { EC2_Write(s, &r->ec2); },
     [](FILE* s, NAD_Record* r) { return EC2_Read(s, &r->ec2) < 0 ? 1 : 0; }},
    {"#EC3", [](FILE* s, const NAD_Record* r) { EC3_Write(s, &r->ec3); },
     [](FILE* s, NAD_Record* r) { return EC3_Read(s, &r->ec3, 1); }},
    {"#EC5", [](FILE* s, const NAD_Record* r) { EC5_Write(s, &r->ec5); },
     [](FILE* s, NAD_Record* r) { return EC5_Read(s, &r->ec5, 1); }},
    // The EN 1996 and EN 1999 readers tell no failure: a damaged body keeps
    // what it read (EC6_Read, EC9_Read).
    {"#EC6", [](FILE* s, const NAD_Record* r) { EC6_Write(s, &r->ec6); },
     [](FILE* s, NAD_Record* r) {
         EC6_Read(s, &r->ec6);
         return 0;
     }},
    {"#EC9", [](FILE* s, const NAD_Record* r) { EC9_Write(s, &r->ec9); },
     [](FILE* s, NAD_Record* r) {
         (void)EC9_Read(s, &r->ec9);  // 1 for every body, read whole or not
         return 0;
     }},
};

// A built-in annex name names one file in the installation's NAD folder:
// a plain file name, never a path.
bool Is_Plain_File_Name(const char* name) {
    if (!name || !*name || name[0] == '.' || std::strlen(name) >= kNAD_Name_Size) return false;
    for (const char* c = name; *c; ++c)
        if (*c == '/' || *c == '\\' || *c == ':') return false;
    return true;
}

// Writes the record to a new file; 0 when every byte reached the file.
// Written beside the file and renamed over it when whole: a failed write
// leaves the earlier annex as it was.
int Write_NAD_To(const std::string& path, const NAD_Record* record) {
    NAD_Files_Written();
    FILE* f = Replacing_Open(path.c_str());
    if (!f) return 1;
    NAD_Write_File(f, record);
    return Replacing_Commit(f) != 0 ? 1 : 0;
}

mode_t Process_Umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// What NAD_Read_File reads and writes of a record: everything but the
// EN 1991 part (not stored in annex files) and the user-file mark.
template <typename Part>
bool Same_Part(const Part& a, const Part& b) {
    static_assert(std::is_trivially_copyable_v<Part>);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Those parts alone, as the memo of the last read keeps them.
struct File_Parts {
    int32_t flag_index;
    int32_t variant;
    char name[kNAD_Name_Size];
    EC0_Params ec0;
    EC2_Params ec2;
    EC3_Params ec3;
    EC5_Params ec5;
    EC6_Params ec6;
    EC9_Params ec9;
};

// A and B each a NAD_Record or File_Parts.
template <class A, class B>
bool Same_File_Parts(const A& a, const B& b) {
    return a.flag_index == b.flag_index && a.variant == b.variant && Same_Part(a.name, b.name) &&
           Same_Part(a.ec0, b.ec0) && Same_Part(a.ec2, b.ec2) && Same_Part(a.ec3, b.ec3) &&
           Same_Part(a.ec5, b.ec5) && Same_Part(a.ec6, b.ec6) && Same_Part(a.ec9, b.ec9);
}

// Calls visit(from_part, to_part, size) for each of those parts of A and B.
template <class A, class B, class Visit>
void For_Each_File_Part(A& a, B& b, Visit visit) {
    visit(&a.flag_index, &b.flag_index, sizeof a.flag_index);
    visit(&a.variant, &b.variant, sizeof a.variant);
    visit(a.name, b.name, sizeof a.name);
    visit(&a.ec0, &b.ec0, sizeof a.ec0);
    visit(&a.ec2, &b.ec2, sizeof a.ec2);
    visit(&a.ec3, &b.ec3, sizeof a.ec3);
    visit(&a.ec5, &b.ec5, sizeof a.ec5);
    visit(&a.ec6, &b.ec6, sizeof a.ec6);
    visit(&a.ec9, &b.ec9, sizeof a.ec9);
}

// Byte for byte, as Same_File_Parts compares them.
template <class A, class B>
void Copy_File_Parts(const A& from, B& to) {
    For_Each_File_Part(from, to,
                       [](const void* f, void* t, std::size_t size) { std::memcpy(t, f, size); });
}

// Up to 8 bytes of a record's file parts that a read changed: where they
// lie in the record and what the read left there.
struct Changed_Bytes {
    std::uint16_t at;
    std::uint8_t size;
    unsigned char bytes[8];
};
static_assert(sizeof(NAD_Record) <= 0xFFFF);

bool Same_Word(const unsigned char* a, const unsigned char* b) {
    std::uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return x == y;
}

// The bytes of the record's file parts that differ from those given, in
// pieces of 8 bytes within each part.
std::vector<Changed_Bytes> Changes_Of(const File_Parts& given, const NAD_Record& record) {
    std::vector<Changed_Bytes> changes;
    const auto* base = reinterpret_cast<const unsigned char*>(&record);
    For_Each_File_Part(given, record, [&](const void* g, const void* r, std::size_t size) {
        const auto* was = static_cast<const unsigned char*>(g);
        const auto* now = static_cast<const unsigned char*>(r);
        for (std::size_t i = 0; i < size; i += 8) {
            const std::size_t n = std::min<std::size_t>(8, size - i);
            if (n == 8 ? Same_Word(was + i, now + i) : std::memcmp(was + i, now + i, n) == 0)
                continue;
            Changed_Bytes& c = changes.emplace_back();
            c.at = std::uint16_t(now + i - base);
            c.size = std::uint8_t(n);
            std::memcpy(c.bytes, now + i, n);
        }
    });
    return changes;
}

void Apply_Changes(const std::vector<Changed_Bytes>& changes, NAD_Record* record) {
    auto* base = reinterpret_cast<unsigned char*>(record);
    for (const Changed_Bytes& c : changes) {
        if (c.size == 8)
            std::memcpy(base + c.at, c.bytes, 8);
        else
            std::memcpy(base + c.at, c.bytes, c.size);
    }
}

// The annex file of the last read, the record it was read into and what
// the read changed in it, or the fault it was refused with.  A run
// activates the default annex before it reads its position and then the
// position's annex, mostly the same file: the same bytes read into the
// same record give the same record or the same refusal, so the second read
// is taken from here (a refusal is said once, not once per activation).
// The record given is kept whole, the record the read gave only where it
// differs from it (an annex file changes some hundred words of its 5 kB):
// the memo fills fewer pages.
struct Read_Memo {
    bool valid = false;
    unsigned long hold = 0;  // the hold of the annex files it was read in, 0: none
    bool refused = false;    // the read said `fault` and gave no record
    std::string fault;
    std::string path, bytes;
    std::vector<Changed_Bytes> changes;  // the record given: `in` with these
    File_Parts in{};
};

// The fault the last NAD_Load failed with (said then or before; empty
// after a load that succeeded) and the fault of the load before it.
struct Load_Faults {
    std::string last, before;
};

Load_Faults& Faults() {
    static Load_Faults faults;
    return faults;
}

// A fault NAD_Load names itself (no file name, no folder, no file, no annex
// file): said unless the load before failed with the same fault.
int Load_Fault(const char* section, const char* what) {
    std::string fault = std::string(section) + ": " + what;
    if (fault != Faults().before) Section_Read_Fault(section, what);
    Faults().last = std::move(fault);
    return 1;
}

Read_Memo& Last_Read() {
    static Read_Memo memo;
    return memo;
}

// The longest annex file read whole (one is about 4 kB): a longer one is
// read as a stream, where its sections bound what is read.
constexpr std::size_t kAnnex_File_Bytes = 1 << 20;

// The whole file from its start, read at its places without moving the
// stream (which has read nothing): as long as its status says and one byte
// more, so that the first short read is its end.  False when a read fails
// or the file is longer than kAnnex_File_Bytes.
bool File_Bytes(FILE* f, std::string* bytes) {
    const int fd = ::fileno(f);
    struct stat st;
    const bool sized = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0;
    std::size_t want =
        sized ? std::min<std::size_t>(std::size_t(st.st_size), kAnnex_File_Bytes) + 1 : 4096;
    bytes->clear();
    for (;;) {
        const std::size_t have = bytes->size();
        bytes->resize(have + want);
        const ssize_t got = ::pread(fd, bytes->data() + have, want, off_t(have));
        if (got < 0) return false;
        bytes->resize(have + std::size_t(got));
        if (bytes->size() > kAnnex_File_Bytes) return false;
        if (std::size_t(got) < want) return true;
        want = 4096;
    }
}

// The bytes of the stream NAD_Read_File reads while Read_Bytes holds them:
// its sections are found in them, not by reading the lines again.
const std::string* g_held_bytes = nullptr;

// NAD_Read_File of the bytes read whole: the reader seeks back and forth
// between its sections, which on the file itself asks the system for every
// seek and reads the same block again after it.
// The held bytes as a stream reads them: as fmemopen(bytes, size, "r")
// reads and seeks, a read giving what is left, a seek to a place outside
// the bytes refused.  (The program's own stream kind, which the replacing
// writers open too, so a refresh binds no other.)
struct Held_Cookie {
    std::string_view bytes;
    std::size_t at = 0;
};

ssize_t Held_Cookie_Read(void* cookie, char* buffer, std::size_t size) {
    Held_Cookie& held = *static_cast<Held_Cookie*>(cookie);
    const std::size_t n = std::min(size, held.bytes.size() - held.at);
    std::memcpy(buffer, held.bytes.data() + held.at, n);
    held.at += n;
    return ssize_t(n);
}

int Held_Cookie_Seek(void* cookie, off64_t* offset, int whence) {
    Held_Cookie& held = *static_cast<Held_Cookie*>(cookie);
    const off64_t size = off64_t(held.bytes.size());
    off64_t base = 0;
    if (whence == SEEK_CUR)
        base = off64_t(held.at);
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    // Base and size lie within [0, size]: no offset inside it overflows.
    if (*offset < -base || *offset > size - base) {
        errno = EINVAL;
        return -1;
    }
    held.at = std::size_t(base + *offset);
    *offset = off64_t(held.at);
    return 0;
}

int Read_File_Into(FILE* s, NAD_Record* target);

// NAD_Read_File of the bytes, read into the record itself: a refused file
// gives the record back its parts as given (they are all it reads).  -1
// where the bytes cannot be read as a stream.
int Read_Bytes(std::string& bytes, NAD_Record* record, const File_Parts& given) {
    Held_Cookie cookie{bytes, 0};
    const cookie_io_functions_t io = {Held_Cookie_Read, nullptr, Held_Cookie_Seek, nullptr};
    FILE* held = ::fopencookie(&cookie, "r", io);
    if (!held) return -1;
    g_held_bytes = &bytes;
    const int read = Read_File_Into(held, record);
    g_held_bytes = nullptr;
    std::fclose(held);
    if (!read) Copy_File_Parts(given, *record);
    return read;
}

// Where Find_Line_Key(s, key, 1) leaves the held bytes: after the first line
// whose first bytes (as many as the key has, at most 100) are the key's;
// npos when there is none (the stream then stands at its end).
// The key is looked for where it stands, not line by line: its first
// place at a line start is that line's (a key holding a line feed fits in
// no line).
std::size_t Line_Key_End(std::string_view bytes, std::string_view key) {
    key = key.substr(0, 100);
    if (key.empty() || key.find('\n') != std::string_view::npos) return std::string_view::npos;
    for (std::size_t at = bytes.find(key); at != std::string_view::npos;
         at = bytes.find(key, at + 1)) {
        if (at > 0 && bytes[at - 1] != '\n') continue;
        const std::size_t end = bytes.find('\n', at + key.size());
        return end == std::string_view::npos ? bytes.size() : end + 1;
    }
    return std::string_view::npos;
}

// Find_Line_Key(s, key, 1), in the held bytes where the stream reads them.
int Find_Section(FILE* s, const char* key) {
    if (!g_held_bytes) return Find_Line_Key(s, key, 1);
    const std::size_t at = Line_Key_End(*g_held_bytes, key);
    const bool found = at != std::string_view::npos;
    (void)std::fseek(s, long(found ? at : g_held_bytes->size()), SEEK_SET);
    return found ? 1 : 0;
}

// The load of the file at path as the last read in this hold of the annex
// files gave it, into the same record; -1 when there is none such.
int Held_Read(const std::string& path, NAD_Record* record) {
    const Read_Memo& memo = Last_Read();
    const unsigned long hold = NAD_Files_Hold_Number();
    if (!memo.valid || hold == 0 || memo.hold != hold || memo.path != path ||
        !Same_File_Parts(memo.in, *record))
        return -1;
    if (memo.refused) {
        Faults().last = memo.fault;
        return 0;
    }
    Apply_Changes(memo.changes, record);
    return 1;
}

// NAD_Read_File of the open file at path.
int Read_File_Remembered(FILE* f, const std::string& path, NAD_Record* record) {
    Read_Memo& memo = Last_Read();
    std::string bytes;
    const bool read_whole = File_Bytes(f, &bytes);
    if (read_whole && memo.valid && memo.path == path && memo.bytes == bytes &&
        Same_File_Parts(memo.in, *record)) {
        memo.hold = NAD_Files_Hold_Number();  // the bytes as this hold read them
        if (memo.refused) {
            Faults().last = memo.fault;
            return 0;
        }
        Apply_Changes(memo.changes, record);
        return 1;
    }
    // The parts as given, for the memo (no longer valid while they change).
    memo.valid = false;
    Copy_File_Parts(*record, memo.in);
    const unsigned long said = Section_Faults_Said();
    int read = read_whole && !bytes.empty() ? Read_Bytes(bytes, record, memo.in) : -1;
    if (read < 0) read = NAD_Read_File(f, record);
    const bool fault_said = Section_Faults_Said() != said;
    // A read that gave its record without a word, or a refusal that named
    // its fault, comes again the same way.
    memo.valid = read_whole && (read ? !fault_said : fault_said);
    memo.refused = !read;
    memo.fault = !read && fault_said ? Last_Section_Fault() : "";
    if (!read && fault_said) Faults().last = memo.fault;
    if (memo.valid) {
        memo.hold = NAD_Files_Hold_Number();
        memo.path = path;
        memo.bytes = std::move(bytes);
        memo.changes = Changes_Of(memo.in, *record);
    }
    return read;
}

}  // namespace

bool NAD_Body_Is_Empty(FILE* s) {
    const long start = std::ftell(s);
    if (start < 0) return false;
    // Where the stream's buffer shows the first character after the blanks
    // and it is a key's '#' or a printable ASCII character (a blank in no
    // locale), that answers without moving the stream.
    const std::string_view text = Fast_Buffered(s);
    std::size_t i = 0;
    while (i < text.size() && Fast_Blank(text[i])) ++i;
    if (i < text.size() && text[i] > ' ' && text[i] < 0x7F) return text[i] == '#';
    (void)std::fscanf(s, " ");  // blanks and line ends only
    const int next = std::fgetc(s);
    std::fseek(s, start, SEEK_SET);
    return next == EOF || next == '#';
}

// Reads the annex name that follows in the stream, bounded by the record's
// name field (a longer name is cut to its first 27 characters).
int Read_NAD_Name(FILE* stream, char (&name)[kNAD_Name_Size]) {
    name[0] = '\0';
    return Read_Delimited_String(stream, name, kNAD_Name_Size, kOpenQuote, kCloseQuote);
}

void NAD_Write_File(FILE* s, const NAD_Record* record) {
    if (!s || !record) return;
    std::fprintf(s, "NAD/Version %d\n\n", kNAD_File_Version);
    std::fprintf(s, " %d \xAE%.27s\xAF %d\n", record->flag_index, record->name, record->variant);
    for (const Part_Section& section : kSections) {
        std::fprintf(s, "\n\n%s\n", section.key);
        section.write(s, record);
    }
}

namespace {

// The file NAD_Load reads, named in the read faults of its sections.
const std::string* g_loading_path = nullptr;

// NAD_Read_File into the target itself, which a refused file leaves half
// read (of its file parts alone).
int Read_File_Into(FILE* s, NAD_Record* target) {
    const Fast_Point_Held point;  // one locale for the whole file
    const std::string section_name =
        g_loading_path ? "Nationaler Anhang " + *g_loading_path : "Nationaler Anhang";
    const char* const kSection = section_name.c_str();
    int matched = -1;
    if (std::fscanf(s, "NAD/Version%n", &matched) != 0 || matched < 0) return 0;
    // The version under the readers' rule: a newer file is refused, a
    // negative or overflowing number is damage, never read as version 1.
    int version = 0;
    if (!Read_Section_Version(s, kNAD_File_Version, 0, kSection, &version)) return 0;
    if (Read_Bounded_Int(s, &target->flag_index, -1, kNAD_Max_Flag_Index, kSection, "flag_index"))
        return 0;
    Read_NAD_Name(s, target->name);
    if (Read_Bounded_Int(s, &target->variant, 0, 9, kSection, "variant")) return 0;
    // A section without items leaves its part as it was, like a missing key.
    // A part body that stops early would leave its part half read: the
    // file is refused like a damaged one (the caller keeps what it held).
    for (const Part_Section& section : kSections) {
        if (!Find_Section(s, section.key) || NAD_Body_Is_Empty(s) || section.read(s, target) == 0)
            continue;
        const std::string part = std::string(kSection) + ": " + section.key;
        Section_Short_Read(part.c_str());
        return 0;
    }
    // A body may hold fewer values than this version writes (they keep their
    // defaults), but the writer ends the file with a line end: a file that
    // ends inside a line was cut short.
    if (std::ferror(s) || std::fseek(s, -1, SEEK_END) != 0 || std::fgetc(s) != '\n') {
        Section_Read_Fault(kSection, "unvollständig: die Datei endet mitten in einer Zeile"_cp);
        return 0;
    }
    // Values a national annex cannot give (a partial factor of 0.001 or
    // nan) refuse the file as well.
    const std::string part = std::string(kSection) + ": ";
    if (EC0_Check_Values(&target->ec0, (part + "#EC0").c_str()) ||
        EC3_Check_Values(&target->ec3, (part + "#EC3").c_str()) ||
        EC9_Check_Values(&target->ec9, (part + "#EC9").c_str()))
        return 0;
    return 1;
}

}  // namespace

int NAD_Read_File(FILE* s, NAD_Record* record) {
    if (!s || !record) return 0;
    // Read into a copy; only a complete file is committed.
    NAD_Record copy = *record;
    if (!Read_File_Into(s, &copy)) return 0;
    *record = copy;
    return 1;
}

int NAD_Check_Ranges(const char* section, std::initializer_list<NAD_Value_Range> ranges) {
    for (const NAD_Value_Range& r : ranges) {
        if (Check_Read_Reals(section, {{r.key, r.value}})) return 1;
        if (r.value >= r.lo && r.value <= r.hi) continue;
        char what[160];
        std::snprintf(what, sizeof what, "%.60s = %g liegt nicht zwischen %g und %g", r.key,
                      r.value, r.lo, r.hi);
        return Section_Read_Fault(section, what);
    }
    return 0;
}

void NAD_Forget_Last_Load() {
    Last_Read() = Read_Memo{};
    Faults() = Load_Faults{};
}

const char* NAD_Last_Load_Fault() {
    return Faults().last.c_str();
}

int NAD_Load(int n, const char* builtin_name, NAD_Record* record) {
    if (!record || n < 0) return 0;
    Load_Faults& faults = Faults();
    faults.before = std::move(faults.last);
    faults.last.clear();
    if (n == 0 && !Is_Plain_File_Name(builtin_name))
        return !Load_Fault("Nationaler Anhang", "kein Dateiname eines Anhangs");
    const auto path = n > 0 ? User_NAD_Path(n) : Builtin_NAD_Path(builtin_name);
    if (!path)
        return !Load_Fault("Nationaler Anhang",
                           n > 0 ? "DRAM ist nicht gesetzt" : "DATA ist nicht gesetzt");
    // A missing or damaged annex file is named with what is wrong; the
    // record keeps the defaults it holds.
    int read = Held_Read(*path, record);
    if (read < 0) {
        FILE* f = std::fopen(path->c_str(), "r");
        if (!f) return !Load_Fault(path->c_str(), "Datei fehlt oder ist nicht lesbar");
        g_loading_path = &*path;
        read = Read_File_Remembered(f, *path, record);
        g_loading_path = nullptr;
        std::fclose(f);
    }
    if (!read) {
        if (!faults.last.empty()) return 0;  // the reader named the fault
        return !Load_Fault(path->c_str(), "keine Datei eines nationalen Anhangs");
    }
    record->user_file = n > 0 ? 1 : 0;
    EC1_Load(n, record->name, &record->ec1);
    EC1_Set_Variant(&record->ec1, record->variant);
    EC2_Set_Variant(&record->ec2, record->variant);
    EC3_Set_Variant(&record->ec3, record->variant);
    EC5_Set_Variant(&record->ec5.variant, record->variant);
    EC6_Set_Variant(&record->ec6.variant, record->variant);
    EC9_Set_Variant(&record->ec9, record->variant);
    return 1;
}

int NAD_Save(int n, const NAD_Record* record) {
    if (n < 1) return 1;
    const auto path = User_NAD_Path(n);
    if (!path) return 1;
    if (!record) {
        NAD_Files_Written();
        if (std::remove(path->c_str()) != 0) return 1;
        WRX_Folder_Written(path->c_str());
        return 0;
    }
    return Write_NAD_To(*path, record);
}

int NAD_Write_Copy(const char* path_stem) {
    if (!path_stem) return 1;
    NAD_Get_Name();  // activates the default annex when none is current
    return Write_NAD_To(std::string(path_stem) + "_EC2.NAD", Active_NAD_Record());
}

int Seek_NAD_Section_Key(FILE* s, const char* key, const char* stop_key, int* number) {
    if (!s || !key) return 0;
    const long start = std::ftell(s);
    if (start < 0) return 0;
    const size_t key_len = std::strlen(key);
    const size_t stop_len = stop_key ? std::strlen(stop_key) : 0;
    char line[300];
    while (std::fgets(line, sizeof line, s)) {
        if (std::strncmp(line, key, key_len) == 0) {
            int value = 0;
            if (number && std::sscanf(line + key_len, "%d", &value) == 1) *number = value;
            return 1;
        }
        if (stop_len && std::strncmp(line, stop_key, stop_len) == 0) {
            std::fseek(s, start, SEEK_SET);
            return 2;
        }
    }
    std::fseek(s, start, SEEK_SET);
    return 0;
}

namespace {

// The user annex folder could not be made: said once per process, in German,
// with the folder and the reason.  The built-in annexes stay usable.
void Say_Folder_Not_Made(const std::string& folder, int error) {
    static bool said = false;
    if (said) return;
    said = true;
    PrintMessage("%s %s: %s"_cp,
                 "Der Ordner der eigenen nationalen Anhänge kann nicht angelegt werden:"_cp,
                 folder.c_str(), File_Error_Text(error));
}

void Remove_Folder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    WRX_Folder_Written(folder.c_str());
}

// Converts the older annex list, when there is one, into the user annex
// files 1, 2, 3 ... of the folder.
void Convert_Legacy_List(const std::string& folder) {
    const auto legacy = Legacy_NAD_List_Path();
    FILE* f = legacy ? std::fopen(legacy->c_str(), "r") : nullptr;
    if (!f) return;
    // One file per block, as many as the annex list can show beside the two
    // built-in annexes; the blocks beyond are counted and reported.
    constexpr int kUser_Files = kNAD_List_Capacity - 2;
    int k = 1, dropped = 0;
    char line[300];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        if (k > kUser_Files) {
            ++dropped;
            continue;
        }
        NAD_Record record;
        NAD_Record_Defaults(&record);
        int flag_index = kNAD_Flag_Standard;
        char name[kNAD_Name_Size] = "";
        (void)std::fscanf(f, " %d", &flag_index);
        Read_NAD_Name(f, name);
        // A damaged block would become an annex file half read: it is said
        // and not converted; its number goes to the next block.
        if (Read_Legacy_Parts(f, &record.ec2, &record.ec3, &record.ec5) != 0 ||
            EC0_Read(f, &record.ec0, 0) != 0) {
            Legacy_Block_Refused(*legacy, name);
            continue;
        }
        record.flag_index = flag_index;
        record.variant = 0;
        std::memcpy(record.name, name, sizeof name);
        // The user files are numbered without gaps: a block that could not be
        // written gives its number to the next one.
        if (Write_NAD_To(folder + "/" + std::to_string(k) + ".NAD", &record) == 0) ++k;
    }
    std::fclose(f);
    if (dropped)
        PrintMessage("%s: %d Anhänge nicht übernommen (höchstens %d Dateien)"_cp, legacy->c_str(),
                     dropped, kUser_Files);
}

}  // namespace

std::optional<std::string> Safeguard_User_NAD_Folder() {
    // Without DRAM there is no user annex folder to keep: the annex list
    // holds the two built-in annexes, as its scan does then too.
    if (auto found = Existing_User_NAD_Folder()) return found;  // converted before
    const auto folder = User_NAD_Folder();
    if (!folder) return folder;
    if (Path_Exists(*folder)) return folder;  // arrived meanwhile
    // The folder is made and filled under a name of its own beside its
    // final one, then renamed into place in one step: a second program
    // doing the same at once finds either no folder or a whole one, and a
    // folder that arrived meanwhile is the same conversion.
    std::string partial = *folder + ".XXXXXX";
    NAD_Files_Written();
    if (!::mkdtemp(partial.data())) {
        Say_Folder_Not_Made(*folder, errno);
        return folder;
    }
    WRX_Folder_Written(partial.c_str());
    (void)::chmod(partial.c_str(), 0777 & ~Process_Umask());
    Convert_Legacy_List(partial);
    if (::rename(partial.c_str(), folder->c_str()) != 0) {
        const int error = errno;
        Remove_Folder(partial);
        if (!Path_Exists(*folder)) Say_Folder_Not_Made(*folder, error);
    }
    WRX_Folder_Written(folder->c_str());
    return folder;
}

void Safeguard_Proper_Version() {
    Safeguard_User_NAD_Folder();
}
