// Reader of the profile database ProfilData.bin and the cache of the
// profiles looked up so far.
#include "dialogs/files/profile_database.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/files/binary_le.h"
#include "dialogs/files/environment_file.h"
#include "platform/wrx_env.h"

namespace {

constexpr char kFamilyLetters[] = "DUTLRKZEFO";

unsigned char Rotate_Right(unsigned char byte, int n) {
    n &= 7;
    return n ? static_cast<unsigned char>((byte >> n) | (byte << (8 - n))) : byte;
}

int Fold(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// <0, 0, >0 as a sorts before, equal to or after b (letters folded).
int Compare_Names(const std::string& a, const char* b) {
    const auto* p = reinterpret_cast<const unsigned char*>(a.c_str());
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    for (;; ++p, ++q) {
        int d = Fold(*p) - Fold(*q);
        if (d || !*p) return d;
    }
}

struct File_Closer {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

// The record from its bytes (`got` of them: a record cut in its values
// keeps the values it has, one cut before them is none).  1 when decoded.
int Decode_Record(const unsigned char* raw, std::size_t got, ProfilData_Record* record) {
    constexpr std::size_t kHead = 5 + PROFILDATA_NAME_AREA;
    if (got < kHead) return 0;
    const unsigned char* head = raw;
    if (head[0] < 0xA0) record->family = ProfilData_Family_Letter(head[0] >> 4);
    record->profile_class = head[3];
    record->flag_bit7 = head[4] >> 7 & 1;
    record->flag_bit6 = head[4] >> 6 & 1;
    record->flag_bits3_5 = head[4] >> 3 & 7;
    record->flag_bits0_2 = head[4] & 7;

    // The two lengths come from the file: together they must fit the area.
    const int name_length = head[1], alias_length = head[2];
    record->name.clear();
    record->alias.clear();
    if (name_length + alias_length <= PROFILDATA_NAME_AREA) {
        char text[PROFILDATA_NAME_AREA];
        for (int i = 0; i < name_length + alias_length; ++i)
            text[i] = static_cast<char>(Rotate_Right(head[5 + i], head[0] & 0x0F));
        record->name.assign(text, name_length);
        record->alias.assign(text + name_length, alias_length);
    }

    // A short value block is not checked: the values read stay, the rest keep theirs.
    const std::size_t values = std::min<std::size_t>((got - kHead) / 4, PROFILDATA_VALUE_COUNT);
    for (std::size_t i = 0; i < values; ++i) record->values[i] = Float_From_LE(raw + kHead + 4 * i);
    record->values[12] *= 0.1f;
    record->values[13] *= 0.1f;
    if (record->family == 'Z') record->values[1] = 2 * record->values[1] - record->values[2];
    return 1;
}

// A record's bytes as a bisection read them: `got` of them at the index.
struct Read_Record {
    long index;
    ssize_t got;
    unsigned char raw[PROFILDATA_RECORD_SIZE];
};

// The database held for one run: opened once in it ("DATA" then), its
// length asked once, and the first records the bisections read kept, for
// every bisection starts with the same records (the first, the last, the
// middle, ...).  The next run opens the file anew.
constexpr int kHeld_Records = 8;  // 1.6 kB, no allocation
struct Database_Hold {
    int depth = 0;
    File_Ptr file;
    std::string data;
    long size = -1;  // -1: not asked yet
    int kept = 0;    // records in `read`
    Read_Record read[kHeld_Records];
} database_hold;

void Drop_Held_Database() {
    database_hold.file.reset();
    database_hold.data.clear();
    database_hold.size = -1;
    database_hold.kept = 0;
}

// The database to search: the held one for the same "DATA", opened and
// held where there is a hold, else `own` opened for this search alone.
FILE* Database_File(File_Ptr& own) {
    if (database_hold.depth == 0) {
        own.reset(Open_Catalogue_File("ProfilData.bin"));
        return own.get();
    }
    const char* data = WRXGetEnv("DATA");
    const std::string now = data ? data : "";
    if (database_hold.file && database_hold.data == now) return database_hold.file.get();
    Drop_Held_Database();
    database_hold.file.reset(Open_Catalogue_File("ProfilData.bin"));
    database_hold.data = now;
    return database_hold.file.get();
}

// The length of the database file; asked once in a hold.
long Database_Size(FILE* file) {
    if (database_hold.depth == 0 || file != database_hold.file.get())
        return Catalogue_File_Size(file);
    if (database_hold.size < 0) database_hold.size = Catalogue_File_Size(file);
    return database_hold.size;
}

// The records a bisection has narrowed to, read in one call once they are
// so few: the probes left lie among them.
constexpr long kWindow_Records = 32;  // 6.4 kB
struct Window {
    long first = 0, count = 0;  // none read
    ssize_t got = 0;
    unsigned char raw[kWindow_Records * PROFILDATA_RECORD_SIZE];
};

void Read_Window(FILE* file, long first, long last, Window& w) {
    w.first = first;
    w.count = last - first + 1;
    w.got = ::pread(fileno(file), w.raw, std::size_t(w.count) * PROFILDATA_RECORD_SIZE,
                    off_t(first) * PROFILDATA_RECORD_SIZE);
}

// The record at the index, read at its place in one call: the bisection
// jumps across the file, where a seek of the stream would ask the system
// and then read a whole buffer for the one record.  A record of the window
// is taken from it (as many of its bytes as the window's read gave), and in
// a hold a record read before is taken as it was read.
bool Read_At(FILE* file, long index, ProfilData_Record* record, const Window* w = nullptr) {
    if (w && index >= w->first && index < w->first + w->count) {
        const long at = (index - w->first) * PROFILDATA_RECORD_SIZE;
        const long got = std::clamp<long>(long(w->got) - at, 0, PROFILDATA_RECORD_SIZE);
        return got > 0 && Decode_Record(w->raw + at, std::size_t(got), record);
    }
    const bool held = database_hold.depth > 0 && file == database_hold.file.get();
    for (int k = 0; held && k < database_hold.kept; ++k) {
        const Read_Record& r = database_hold.read[k];
        if (r.index == index) return r.got > 0 && Decode_Record(r.raw, std::size_t(r.got), record);
    }
    Read_Record r{index, 0, {}};
    r.got = ::pread(fileno(file), r.raw, sizeof r.raw, off_t(index) * sizeof r.raw);
    if (held && r.got >= 0 && database_hold.kept < kHeld_Records)
        database_hold.read[database_hold.kept++] = r;
    return r.got > 0 && Decode_Record(r.raw, std::size_t(r.got), record);
}

// The cache: a list in the order of the first look-up, never shrinking.
struct Profile_Cache {
    std::vector<std::unique_ptr<ProfilData_Record>> owned;
    ProfilData_Record* head = nullptr;
    ProfilData_Record* tail = nullptr;
};
Profile_Cache cache;

}  // namespace

int ProfilData_Family_Letter(int code) {
    return code >= 0 && code < 10 ? kFamilyLetters[code] : 0;
}

int ProfilData_Names_Equal(const std::string& a, const char* b) {
    return !a.empty() && b && Compare_Names(a, b) == 0;
}

int Read_ProfilData_Record(FILE* file, ProfilData_Record* record) {
    unsigned char raw[PROFILDATA_RECORD_SIZE];
    if (!file || !record) return 0;
    return Decode_Record(raw, std::fread(raw, 1, sizeof raw, file), record);
}

ProfilData_Record* Load_Profile_From_Database(const char* name) {
    if (!name) return nullptr;
    File_Ptr own;
    FILE* f = Database_File(own);
    if (!f) return nullptr;
    auto record = std::make_unique<ProfilData_Record>();

    auto found = [&] { return ProfilData_Names_Equal(record->name, name); };
    if (!Read_At(f, 0, record.get())) return nullptr;
    if (found()) return record.release();

    // The last whole record (trailing bytes of a cut record are not one).
    const long size = Database_Size(f);
    long hi = size / PROFILDATA_RECORD_SIZE - 1;
    if (hi >= 1) {
        const long p = hi * PROFILDATA_RECORD_SIZE;
        if (Read_At(f, hi, record.get())) {
            if (found()) return record.release();
            long lo = 0, mid = p / (2 * PROFILDATA_RECORD_SIZE);
            Window window;
            while (mid != 0) {
                if (window.count == 0 && hi - lo < kWindow_Records) Read_Window(f, lo, hi, window);
                if (!Read_At(f, mid, record.get(), &window)) break;
                int c = Compare_Names(record->name, name);
                if (c == 0) return record.release();
                long next = c < 0 ? (hi + mid) / 2 : (lo + mid) / 2;
                if (next == mid) break;
                (c < 0 ? lo : hi) = mid;
                mid = next;
            }
        }
    }

    // Not found by name: the first record whose alias is the key.
    if (std::fseek(f, 0, SEEK_SET) != 0) return nullptr;
    while (Read_ProfilData_Record(f, record.get()))
        if (ProfilData_Names_Equal(record->alias, name)) return record.release();
    return nullptr;
}

ProfilData_Record* Find_Profile(const char* name) {
    if (!name) return nullptr;
    for (ProfilData_Record* r = cache.head; r; r = r->next)
        if (ProfilData_Names_Equal(r->name, name) || ProfilData_Names_Equal(r->alias, name))
            return r;
    ProfilData_Record* r = Load_Profile_From_Database(name);
    if (!r) return nullptr;
    r->next = nullptr;
    cache.owned.emplace_back(r);
    (cache.tail ? cache.tail->next : cache.head) = r;
    cache.tail = r;
    return r;
}

void ProfilData_Forget_Cache() {
    cache = Profile_Cache{};
}

void ProfilData_Hold() {
    if (database_hold.depth++ == 0) Drop_Held_Database();
}

void ProfilData_Release() {
    if (database_hold.depth > 0 && --database_hold.depth == 0) Drop_Held_Database();
}

int Profile_Shear_Areas(const ProfilData_Record* record, double* web_area, double* shear_area_y,
                        double* shear_area_z) {
    *web_area = *shear_area_y = *shear_area_z = 0;
    if (!record) return 0;
    const double h = record->values[0], b = record->values[1], t_w = record->values[2],
                 t_f = record->values[3], A = record->values[4], r = record->values[26];
    const int c = record->profile_class;
    auto in = [c](std::initializer_list<int> classes) {
        for (int k : classes)
            if (k == c) return true;
        return false;
    };
    if ((c >= 1 && c <= 14) || (c >= 35 && c <= 40) || in({45, 46, 47, 53, 58})) {
        // Rolled I and H sections, load parallel to the web.
        *web_area = t_w * (h - 2 * t_f);
        *shear_area_y = 2 * b * t_f;
        *shear_area_z = A - 2 * b * t_f + (t_w + 2 * r) * t_f;
    } else if (in({15, 16, 17, 18, 34, 54, 55, 59})) {  // channels
        *web_area = t_w * (h - 2 * t_f);
        *shear_area_y = 2 * b * t_f;
        *shear_area_z = A - 2 * b * t_f + (t_w + r) * t_f;
    } else if (in({19, 20, 21, 22, 23, 48, 49, 50})) {  // tees
        *web_area = t_w * (h - t_f);
        *shear_area_y = b * t_f;
        *shear_area_z = A - b * t_f + (t_w + 2 * r) * t_f / 2;
    } else if (in({24, 25, 41, 44})) {  // circular hollow: 2 A / pi
        *shear_area_y = *shear_area_z = 0.6366197723677421 * A;
    } else if (in({26, 27, 28, 29, 31, 42, 43})) {  // rectangular hollow
        *shear_area_y = A * b / (b + h);
        *shear_area_z = A * h / (b + h);
    } else if (in({32, 33, 51, 52, 60})) {  // angles
        *shear_area_y = b * t_f;
        *shear_area_z = h * t_f;
    } else if (!in({30, 56, 57})) {
        return 0;
    }
    return 1;
}
