// One list of a record's file fields, visited by the text writer, the text
// reader and the comparison: the basic components (basic_component.h gives
// their text format), the part records (plate, bolt, weld seam and weld
// connection, material, partial factors) and the cover-plate sets list
// their fields with it.
//
// A module keeps its record's text as one constant
//
//   constexpr Record_Text kText{kGkNN_File_Version, kSection,
//                               [](auto& io, auto& r) { ... }};
//
// whose visitor (r is const for the writer and the comparison) names every
// item in file order: io.Items("a b", r.a, r.b) (ints and reals, named in
// the read faults), io.Line(...) the same ended by a line break (io.Line()
// a break alone), io.Int("name", r.i, lo, hi) an int read within lo..hi
// (a fifth argument: the fault said outside them), io.Real("name", r.x) a
// real of a name with blanks, io.Count (a count that sizes or indexes an
// array, bounded), io.Word("name", r.text) a text of
// one word (blanks as "~", padded to its array), io.Part (a part record by
// its own writer, reader and comparison: the overloads
// Part_Write(FILE*, const P&), Part_Read(FILE*, P&) and
// Part_Same(const P&, const P&) declared beside the record P, found where
// the visitor is used), io.Fixed (a value kept in the file but not in the
// record), io.Dropped("a", a) (values only older versions mean, in locals
// of the visitor: written as they hold, read into them).  A field that came
// with version N of the text stands behind io.Since(N): the writer writes
// every field, the reader reads it only from a text of that version on.
// What only older versions hold stands behind io.Before(N), which the
// writer never enters; io.Take(field, value) sets a field there.
// io.Check(sound, what) refuses a read text where it stands ("Lesefehler:
// <section>: <what>").  A fourth member, mend(r, version), mends after a
// read what older versions lack; a fifth, the first version whose text
// holds fields (1 by default: version 0 of a component holds none).  The
// reader stops at the first fault (said through the readers of
// printlist/text_utils.h), the writer at the first failed write.  A
// record's Write and Read are kText.Write and kText.Read, its comparison
// kText.Same (kText.Read_Kept for a record whose text repeats), each
// defined once for every record by JD_RECORD_TEXT_FILE and
// JD_RECORD_TEXT_SAME below (GkNN_Write and GkNN_Read by JD_COMPONENT_FILE
// of components/basic_component.h).
//
// A section without a version line of its own (its layout follows the
// block that holds it) runs its visitor through Fields_Write, Fields_Read
// (with the block's version) and Fields_Same.
//
// kText.Same(a, b) compares two records item by item: ints exactly, reals
// within 0.01, parts by Part_Same; counts too, fixed, dropped values and
// words not.  io.Compares() is true only there: what the comparison leaves
// out stands behind !io.Compares(), values compared but not in the file
// behind io.Compares().
#pragma once

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/fast_scan.h"
#include "printlist/text_utils.h"

// What the writer and the comparison do alike: a field taken from
// elsewhere or a table check is no item of theirs, and every value of an
// item list, a bounded int or a single real is one Item of the visitor V
// (by reference: the comparison finds b's item at the same place).
template <class V>
class Field_Items {
  public:
    template <class T>
    void Take(const T&, const T&) {}
    void Check(bool, const char*) {}
    template <class... T>
    void Items(const char*, const T&... values) {
        (Self().Item(values), ...);
    }
    void Int(const char*, const int& value, int, int, const char* = nullptr) { Self().Item(value); }
    void Real(const char*, const double& value) { Self().Item(value); }

  private:
    V& Self() { return static_cast<V&>(*this); }
};

class Field_Writer : public Field_Items<Field_Writer> {
  public:
    explicit Field_Writer(FILE* file) : file_(file) {}
    bool Ok() const { return ok_; }

    bool Compares() const { return false; }
    bool Since(int) const { return ok_; }
    bool Before(int) const { return false; }
    template <class... T>
    void Line(const char* names, const T&... values) {
        Items(names, values...);
        Line();
    }
    // A count is written within its array, as it is read back.
    void Count(int value, int max) { Item(std::clamp(value, 0, max)); }
    void Fixed(const char*, int value) { Item(value); }
    void Fixed(const char*, double value) { Item(value); }
    template <class... T>
    void Dropped(const char* names, T&... values) {
        Items(names, values...);
    }
    // Always the whole array but its end: cut, padded with blanks, then
    // every blank as "~".
    template <int N>
    void Word(const char*, const char (&text)[N]) {
        char word[N];
        std::snprintf(word, sizeof word, "%.*s", N - 1, text);
        Pad_String_With_Blanks(word, N);
        Blanks_To_Tilde(word);
        ok_ = ok_ && std::fprintf(file_, " %s", word) >= 0;
    }
    void Line() { Put("\n"); }
    template <class P>
    void Part(const P& part) {
        Nested(Part_Write(file_, part));
    }

  private:
    friend class Field_Items<Field_Writer>;
    void Item(int value) { ok_ = ok_ && std::fprintf(file_, " %d", value) >= 0; }
    void Item(double value) { ok_ = ok_ && std::fprintf(file_, " %lf", value) >= 0; }
    void Put(const char* text) { ok_ = ok_ && std::fputs(text, file_) >= 0; }
    void Nested(int failed) { ok_ = ok_ && !failed; }

    FILE* file_;
    bool ok_ = true;
};

// With `lines` (a text of today's version, laid out by today's writer) the
// reader holds every line to its values: a line that ends before one of
// them or holds one more is refused where it stands.
class Field_Reader {
  public:
    Field_Reader(FILE* file, int version, const char* section, bool lines = false)
        : file_(file), version_(version), section_(section), lines_(lines) {}
    bool Ok() const { return ok_; }
    int Version() const { return version_; }

    bool Compares() const { return false; }
    bool Since(int version) const { return ok_ && version_ >= version; }
    bool Before(int version) const { return ok_ && version_ < version; }
    // A field an older version kept elsewhere, taken from there.
    template <class T>
    void Take(T& field, const T& value) {
        if (ok_) field = value;
    }
    void Check(bool sound, const char* what) {
        if (ok_ && !sound) Step(Section_Read_Fault(section_, what));
    }
    // names: the fields' names, one blank between two.
    template <class... T>
    void Items(const char* names, T&... values) {
        int index = 0;
        (Item(names, index++, values), ...);
    }
    template <class... T>
    void Line(const char* names, T&... values) {
        Items(names, values...);
        Line();
    }
    // out_of_range: said instead of the range when the value lies outside.
    void Int(const char* name, int& value, int lo, int hi, const char* out_of_range = nullptr) {
        if (ok_ && Read_Buffered_Int(file_, &value, lo, hi, lines_ && mid_line_))
            Read_In_Line(name ? name : "");
        else if (In_Line(name))
            Step(Read_Bounded_Int(file_, &value, lo, hi, section_, name, out_of_range));
    }
    void Real(const char* name, double& value) {
        if (ok_ && Read_Buffered_Real(file_, &value, lines_ && mid_line_))
            Read_In_Line(name ? name : "");
        else if (In_Line(name))
            Step(Read_Finite_Real(file_, &value, section_, name));
    }
    void Count(int& value, int max) {
        if (In_Line("Anzahl")) Step(Read_Section_Count(file_, &value, max, section_));
    }
    template <class T>
    void Fixed(const char* name, T) {
        T unused = 0;
        Items(name, unused);
    }
    template <class... T>
    void Dropped(const char* names, T&... values) {
        Items(names, values...);
    }
    template <int N>
    void Word(const char* name, char (&text)[N]) {
        if (!In_Line(name)) return;
        char word[N] = {};
        if (!Read_Word(file_, word, N)) {
            Step(Section_Short_Read(section_));
            return;
        }
        if (lines_) {  // a longer word is cut at its field: its rest is no value of the line
            int c = std::fgetc(file_);
            while (c != EOF && !std::isspace(c)) c = std::fgetc(file_);
            if (c != EOF) std::ungetc(c, file_);
        }
        Tilde_To_Blanks(word);
        std::memcpy(text, word, N);
    }
    void Line() {
        if (ok_ && lines_ && mid_line_ && !Read_Buffered_Line_End(file_)) {
            // The name of the line's last value, cut to the buffer as "%s"
            // into it: a line that holds one value more is said after it.
            char last[32];
            const std::string_view name = Last_Name();
            const std::size_t n = std::min(name.size(), sizeof last - 1);
            std::memcpy(last, name.data(), n);
            last[n] = '\0';
            Step(Read_Line_End(file_, section_, last));
        }
        mid_line_ = false;
    }
    template <class P>
    void Part(P& part) {
        if (ok_) Step(Part_Read(file_, part));
        mid_line_ = false;  // the part ends its own lines
    }

  private:
    // Before the value `name`: false once the read has failed, or when the
    // value's line has ended before it (said).  The value is then counted
    // as read in its line.
    bool In_Line(const char* name) {
        if (!ok_) return false;
        if (lines_ && mid_line_) Step(Read_Value_In_Line(file_, section_, name));
        Read_In_Line(name ? name : "");
        return ok_;
    }
    // A value read in its line: the name kept for a line that holds one
    // value more, a literal of the record's field list or a name of a list
    // of them (not ended there: the line's end says at most 31 characters
    // of it).
    void Read_In_Line(std::string_view name) {
        mid_line_ = true;
        last_list_ = nullptr;
        last_ = name;
    }
    // The same for the index-th value of a list of names: the name is found
    // in the list only where a fault says it.
    void Read_In_List(const char* names, int index) {
        mid_line_ = true;
        last_list_ = names;
        last_index_ = index;
    }
    std::string_view Last_Name() const {
        return last_list_ ? Nth_Name(last_list_, last_index_) : last_;
    }
    // The next name of names (at most 31 characters), which then points
    // past it and the blanks after it.
    static std::string_view Next_Name(const char*& names) {
        const char* const first = names;
        while (*names && *names != ' ' && names - first + 1 < int(sizeof name_)) ++names;
        const std::string_view name(first, std::size_t(names - first));
        while (*names == ' ') ++names;
        return name;
    }
    // The index-th name of names, as Next_Name gives them one after another.
    static std::string_view Nth_Name(const char* names, int index) {
        std::string_view name = Next_Name(names);
        for (; index > 0; --index) name = Next_Name(names);
        return name;
    }
    // The name in name_, ended, for the readers that say it.
    const char* Said_Name(std::string_view name) {
        std::memcpy(name_, name.data(), name.size());
        name_[name.size()] = '\0';
        return name_;
    }
    // A value of a list: read where the buffer shows it whole and sound,
    // else by the reader that says what is wrong with it.
    void Item(const char* names, int index, int& value) {
        if (ok_ &&
            Read_Buffered_Int(file_, &value, -2147483647 - 1, 2147483647, lines_ && mid_line_))
            Read_In_List(names, index);
        else
            Int(Said_Name(Nth_Name(names, index)), value, -2147483647 - 1, 2147483647);
    }
    void Item(const char* names, int index, double& value) {
        if (ok_ && Read_Buffered_Real(file_, &value, lines_ && mid_line_))
            Read_In_List(names, index);
        else
            Real(Said_Name(Nth_Name(names, index)), value);
    }
    void Step(int failed) {
        if (ok_ && failed) ok_ = false;
    }

    FILE* file_;
    int version_;
    const char* section_;
    bool lines_;
    bool mid_line_ = false;
    char name_[32] = {};
    const char* last_list_ = nullptr;  // the list of the last value's name; none
    int last_index_ = 0;               // its place there
    std::string_view last_;            // without a list: the name
    bool ok_ = true;
};

// Two records of type R, visited as a; every item of a visited is compared
// with the same item of b (at the same place in the record).
template <class R>
class Field_Compare : public Field_Items<Field_Compare<R>> {
  public:
    Field_Compare(const R& a, const R& b) : a_(a), b_(b) {}
    bool Same() const { return same_; }

    bool Compares() const { return true; }
    bool Since(int) const { return same_; }
    bool Before(int) const { return false; }
    template <class... T>
    void Line(const char* names, const T&... values) {
        this->Items(names, values...);
    }
    void Count(const int& value, int) { Item(value); }
    template <class T>
    void Fixed(const char*, T) {}
    template <class... T>
    void Dropped(const char*, const T&...) {}
    template <int N>
    void Word(const char*, const char (&)[N]) {}
    void Line() {}
    template <class P>
    void Part(const P& part) {
        same_ = same_ && Part_Same(part, Of_B(part));
    }

  private:
    friend class Field_Items<Field_Compare<R>>;
    // The item of b at the place of the item of a.
    template <class T>
    const T& Of_B(const T& item) const {
        const auto* a = reinterpret_cast<const char*>(&a_);
        const auto* at = reinterpret_cast<const char*>(&item);
        assert(at >= a && at + sizeof(T) <= a + sizeof(R));
        return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&b_) + (at - a));
    }
    void Item(const int& value) { same_ = same_ && value == Of_B(value); }
    void Item(const double& value) { same_ = same_ && std::fabs(value - Of_B(value)) <= 0.01; }

    const R& a_;
    const R& b_;
    bool same_ = true;
};

// A record's fields without a version line of their own (a section whose
// layout follows the version of the block that holds it): written, read
// as of that version under the readers' contract, compared.
template <class R, class Fields>
int Fields_Write(FILE* file, const R* r, const Fields& fields) {
    if (!file || !r) return 1;
    Field_Writer io(file);
    fields(io, *r);
    return io.Ok() ? 0 : 1;
}
template <class R, class Fields>
int Fields_Read(FILE* file, R* r, int version, const char* section, const Fields& fields) {
    return Read_Committed(file, r, section, [&](FILE* f, R* into) {
        Field_Reader io(f, version, section);
        fields(io, *into);
        return io.Ok() ? 0 : 1;
    });
}
template <class R, class Fields>
int Fields_Same(const R* a, const R* b, const Fields& fields) {
    if (!a || !b) return 0;
    Field_Compare<R> io(*a, *b);
    fields(io, *a);
    return io.Same() ? 1 : 0;
}

struct No_Mend {
    template <class R>
    void operator()(R&, int) const {}
};

// A text a kept record (Record_Text::Read_Kept) was read from on this
// thread: the record it was read into, the record its version and fields
// gave (before the mend, which asks more than the text) and the bytes it
// took together with the one after them, the last the readers looked at.
// The same bytes read into the same record give the same record: a part
// that repeats in a file (the material of every plate) is read once.
template <class R>
struct Kept_Text {
    static constexpr std::size_t kBytes = 256;
    bool valid = false;
    int version = 0;
    std::size_t size = 0;  // the bytes taken and the one after them
    char text[kBytes];
    unsigned char in[sizeof(R)];
    unsigned char out[sizeof(R)];
};

// The last few texts of a kept record, a new one in place of the oldest:
// the parts of a file take turns (the steel of the profiles, the plates'
// material without strengths).
template <class R>
struct Kept_Texts {
    static constexpr int kCount = 4;
    Kept_Text<R> texts[kCount];
    int oldest = 0;
};

// read(file, r, &version) (nonzero on a failure) through the kept texts:
// where the stream's buffer shows one of them and *r holds the record it
// was read into, its record and version are taken and the stream steps
// past it; else read reads, and a read that took its bytes from the buffer
// that showed them, without a fault said, is kept.
template <class R, class Read>
int Kept_Read(FILE* file, R* r, int* version, Read read) {
    static_assert(std::is_trivially_copyable_v<R>);
    // On the heap, made with the first text kept: the thread's static
    // storage is laid out at its start, where every page is paid for.
    thread_local std::unique_ptr<Kept_Texts<R>> kept_texts;
    const std::string_view ahead = Fast_Buffered(file);
    for (int i = 0; kept_texts && i < Kept_Texts<R>::kCount; ++i) {
        const Kept_Text<R>& kept = kept_texts->texts[i];
        if (!kept.valid || ahead.size() < kept.size ||
            std::memcmp(ahead.data(), kept.text, kept.size) != 0 ||
            std::memcmp(static_cast<const void*>(r), kept.in, sizeof(R)) != 0)
            continue;
        std::memcpy(static_cast<void*>(r), kept.out, sizeof(R));
        Fast_Take(file, kept.size - 1);
        *version = kept.version;
        return 0;
    }
    unsigned char in[sizeof(R)];
    std::memcpy(in, static_cast<const void*>(r), sizeof(R));
    const long start = ahead.empty() ? -1 : std::ftell(file);
    const unsigned long said = Section_Faults_Said();
    if (read(file, r, version)) return 1;
    if (start < 0 || Section_Faults_Said() != said) return 0;
    // The position moved by as many bytes as the buffer's place: the
    // buffer was not filled anew, and the bytes taken stand where it
    // showed them, the one after them too.
    const long end = std::ftell(file);
    const std::string_view rest = Fast_Buffered(file);
    const std::size_t taken = end > start ? std::size_t(end - start) : 0;
    if (taken == 0 || taken >= ahead.size() || taken + 1 > Kept_Text<R>::kBytes ||
        rest.data() != ahead.data() + taken || rest.size() != ahead.size() - taken)
        return 0;
    if (!kept_texts) kept_texts = std::make_unique<Kept_Texts<R>>();
    Kept_Text<R>& kept = kept_texts->texts[kept_texts->oldest];
    kept_texts->oldest = (kept_texts->oldest + 1) % Kept_Texts<R>::kCount;
    kept.valid = true;
    kept.version = *version;
    kept.size = taken + 1;
    std::memcpy(kept.text, ahead.data(), kept.size);
    std::memcpy(kept.in, in, sizeof(R));
    std::memcpy(kept.out, static_cast<const void*>(r), sizeof(R));
    return 0;
}

template <class Fields, class Mend = No_Mend>
struct Record_Text {
    int version;
    const char* section;
    Fields fields;
    Mend mend = {};
    int first_version = 1;  // the oldest version whose text holds fields

    // The version line, then the fields.
    template <class R>
    int Write(FILE* file, const R* r) const {
        if (!file || !r) return 1;
        if (std::fprintf(file, " %d\n", version) < 0) return 1;
        return Fields_Write(file, r, fields);
    }

    // The version line, then the fields of that version (none before
    // first_version), then mend; the readers' contract through
    // Read_Committed.
    template <class R>
    int Read(FILE* file, R* r) const {
        return Read_Committed(file, r, section, [this](FILE* f, R* into) {
            int read_version = 0;
            if (!Read_Section_Version(f, version, 0, section, &read_version)) return 1;
            if (read_version >= first_version) {
                Field_Reader io(f, read_version, section, read_version == version);
                fields(io, *into);
                if (!io.Ok()) return 1;
            }
            mend(*into, read_version);
            return 0;
        });
    }

    // Read through Kept_Read: for a record that repeats in a file with the
    // same text and whose fields ask nothing but the text (its mend may:
    // it runs on every read).
    template <class R>
    int Read_Kept(FILE* file, R* r) const {
        return Read_Committed(file, r, section, [this](FILE* f, R* into) {
            int read_version = 0;
            const auto read = [this](FILE* g, R* record, int* v) {
                return Read_Text(g, record, v);
            };
            if (Kept_Read(f, into, &read_version, read)) return 1;
            mend(*into, read_version);
            return 0;
        });
    }

    // Read_Kept of a record whose text ends with a part that asks more
    // than its text (a material, whose check asks the annex): the fields
    // here are those before it, and tail(file, r) (nonzero on a failure)
    // reads it after them every time, as the part's io.Part would.
    template <class R, class Tail>
    int Read_Kept_Then(FILE* file, R* r, Tail tail) const {
        return Read_Committed(file, r, section, [this, &tail](FILE* f, R* into) {
            int read_version = 0;
            const auto read = [this](FILE* g, R* record, int* v) {
                return Read_Text(g, record, v);
            };
            if (Kept_Read(f, into, &read_version, read)) return 1;
            if (read_version >= first_version && tail(f, into)) return 1;
            mend(*into, read_version);
            return 0;
        });
    }

    // The version line and the fields of that version; nonzero on a
    // failure.
    template <class R>
    int Read_Text(FILE* file, R* r, int* read_version) const {
        if (!Read_Section_Version(file, version, 0, section, read_version)) return 1;
        if (*read_version < first_version) return 0;
        Field_Reader io(file, *read_version, section, *read_version == version);
        fields(io, *r);
        return io.Ok() ? 0 : 1;
    }

    // 1 when every compared item is alike; 0 for a null record.
    template <class R>
    int Same(const R* a, const R* b) const {
        return Fields_Same(a, b, fields);
    }
};

// Deduction from the braced initialiser (for compilers without deduction
// for aggregates).
template <class Fields>
Record_Text(int, const char*, Fields) -> Record_Text<Fields>;
template <class Fields, class Mend>
Record_Text(int, const char*, Fields, Mend) -> Record_Text<Fields, Mend>;
template <class Fields, class Mend>
Record_Text(int, const char*, Fields, Mend, int) -> Record_Text<Fields, Mend>;

// The writer and the reader of a record over its text (a Record_Text):
// JD_RECORD_TEXT_FILE(Plate, Plate_Write, Plate_Read, kText) below the
// record's kText defines int Plate_Write(FILE*, const Plate*) and
// int Plate_Read(FILE*, Plate*); JD_RECORD_TEXT_SAME(Plate, Plates_Equal,
// kText) the comparison int Plates_Equal(const Plate*, const Plate*).
#define JD_RECORD_TEXT_FILE(Record, write_name, read_name, text) \
    int write_name(FILE* file, const Record* r) {                \
        return text.Write(file, r);                              \
    }                                                            \
    int read_name(FILE* file, Record* r) {                       \
        return text.Read(file, r);                               \
    }
#define JD_RECORD_TEXT_SAME(Record, same_name, text)  \
    int same_name(const Record* a, const Record* b) { \
        return text.Same(a, b);                       \
    }

// GkNN_Copy: every field, the results cleared; a null source leaves the
// target initialised.
template <class R>
void Component_Copy(const R* src, R* dst, void (*init)(R*), R* (*clear_results)(R*)) {
    if (!dst) return;
    if (!src) {
        init(dst);
        return;
    }
    *dst = *src;
    clear_results(dst);
}
