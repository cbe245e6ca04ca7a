// One list of a component record's file fields, visited by the text writer
// and the text reader (basic_component.h gives the text format).
//
// A module keeps its record's text as one constant
//
//   constexpr Record_Text kText{kGkNN_File_Version, kSection,
//                               [](auto& io, auto& r) { ... }};
//
// whose visitor (r is const for the writer) names every item in file
// order: io.Items("a b", r.a, r.b) (ints and reals, named in the read
// faults), io.Line(...) the same ended by a line break (io.Line() a break
// alone), io.Count (a count that sizes or indexes an array, bounded),
// io.Part (a part record by its own writer and reader: the overloads
// Part_Write(FILE*, const P&) and Part_Read(FILE*, P&) declared beside the
// record P, found where the visitor is used), io.Fixed (a value
// kept in the file but not in the record).  A field that came with version
// N of the text stands behind io.Since(N): the writer writes every field,
// the reader reads it only from a text of that version on.  What only
// older versions hold stands behind io.Before(N), which the writer never
// enters; io.Take(field, value) sets a field there.  A fourth member,
// mend(r, version), mends after a read what older versions lack.  The
// reader stops at the first fault (said through the readers of
// printlist/text_utils.h), the writer at the first failed write;
// GkNN_Write and GkNN_Read are kText.Write and kText.Read.
#pragma once

#include <algorithm>
#include <cstdio>

#include "printlist/text_utils.h"

class Field_Writer {
  public:
    explicit Field_Writer(FILE* file) : file_(file) {}
    bool Ok() const { return ok_; }

    bool Since(int) const { return ok_; }
    bool Before(int) const { return false; }
    template <class T>
    void Take(const T&, const T&) {}
    template <class... T>
    void Items(const char*, const T&... values) {
        (Item(values), ...);
    }
    template <class... T>
    void Line(const char* names, const T&... values) {
        Items(names, values...);
        Line();
    }
    // A count is written within its array, as it is read back.
    void Count(int value, int max) { Item(std::clamp(value, 0, max)); }
    void Fixed(const char*, int value) { Item(value); }
    void Fixed(const char*, double value) { Item(value); }
    void Line() { Put("\n"); }
    template <class P>
    void Part(const P& part) {
        Nested(Part_Write(file_, part));
    }

  private:
    void Item(int value) { ok_ = ok_ && std::fprintf(file_, " %d", value) >= 0; }
    void Item(double value) { ok_ = ok_ && std::fprintf(file_, " %lf", value) >= 0; }
    void Put(const char* text) { ok_ = ok_ && std::fputs(text, file_) >= 0; }
    void Nested(int failed) { ok_ = ok_ && !failed; }

    FILE* file_;
    bool ok_ = true;
};

class Field_Reader {
  public:
    Field_Reader(FILE* file, int version, const char* section)
        : file_(file), version_(version), section_(section) {}
    bool Ok() const { return ok_; }
    int Version() const { return version_; }

    bool Since(int version) const { return ok_ && version_ >= version; }
    bool Before(int version) const { return ok_ && version_ < version; }
    // A field an older version kept elsewhere, taken from there.
    template <class T>
    void Take(T& field, const T& value) {
        if (ok_) field = value;
    }
    // names: the fields' names, one blank between two.
    template <class... T>
    void Items(const char* names, T&... values) {
        (Item(names, values), ...);
    }
    template <class... T>
    void Line(const char* names, T&... values) {
        Items(names, values...);
    }
    void Count(int& value, int max) {
        if (ok_) Step(Read_Section_Count(file_, &value, max, section_));
    }
    template <class T>
    void Fixed(const char* name, T) {
        T unused = 0;
        Items(name, unused);
    }
    void Line() {}
    template <class P>
    void Part(P& part) {
        if (ok_) Step(Part_Read(file_, part));
    }

  private:
    // The next name of names, which then points past it.
    const char* Name(const char*& names) {
        int n = 0;
        while (*names && *names != ' ' && n + 1 < int(sizeof name_)) name_[n++] = *names++;
        while (*names == ' ') ++names;
        name_[n] = '\0';
        return name_;
    }
    void Item(const char*& names, int& value) {
        const char* name = Name(names);
        if (!ok_) return;
        Step(Read_Bounded_Int(file_, &value, -2147483647 - 1, 2147483647, section_, name));
    }
    void Item(const char*& names, double& value) {
        const char* name = Name(names);
        if (!ok_) return;
        Step(Read_Finite_Real(file_, &value, section_, name));
    }
    void Step(int failed) {
        if (ok_ && failed) ok_ = false;
    }

    FILE* file_;
    int version_;
    const char* section_;
    char name_[32] = {};
    bool ok_ = true;
};

struct No_Mend {
    template <class R>
    void operator()(R&, int) const {}
};

template <class Fields, class Mend = No_Mend>
struct Record_Text {
    int version;
    const char* section;
    Fields fields;
    Mend mend = {};

    // The version line, then the fields.
    template <class R>
    int Write(FILE* file, const R* r) const {
        if (!file || !r) return 1;
        if (std::fprintf(file, " %d\n", version) < 0) return 1;
        Field_Writer io(file);
        fields(io, *r);
        return io.Ok() ? 0 : 1;
    }

    // The version line, then the fields of that version (none for version
    // 0), then mend; the readers' contract through Read_Committed.
    template <class R>
    int Read(FILE* file, R* r) const {
        return Read_Committed(file, r, section, [this](FILE* f, R* into) {
            int read_version = 0;
            if (!Read_Section_Version(f, version, 0, section, &read_version)) return 1;
            if (read_version > 0) {
                Field_Reader io(f, read_version, section);
                fields(io, *into);
                if (!io.Ok()) return 1;
            }
            mend(*into, read_version);
            return 0;
        });
    }
};

// Deduction from the braced initialiser (for compilers without deduction
// for aggregates).
template <class Fields>
Record_Text(int, const char*, Fields) -> Record_Text<Fields>;
template <class Fields, class Mend>
Record_Text(int, const char*, Fields, Mend) -> Record_Text<Fields, Mend>;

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
