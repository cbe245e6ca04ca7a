// Surroundings of the part-record tests: a scratch print list, the message
// window captured, and the partial factors and rule set of the active
// national annex fixed for one test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/annex_fixture.h"
#include "annex/nad.h"
#include "parts/bolt.h"
#include "platform/capture.h"
#include "printlist/markup.h"
#include "printlist/print_file.h"

// Sets the annex variant (nonzero: NA-DE rules) and the EN recommended
// partial factors; restores the active record afterwards.
class Annex_Rules {
  public:
    explicit Annex_Rules(int variant) : saved_(*NAD_Get_EC3()) {
        EC3_Params* p = NAD_Get_EC3();
        EC3_Defaults(p);
        p->variant = variant;
    }
    ~Annex_Rules() { *NAD_Get_EC3() = saved_; }
    EC3_Params* operator->() { return NAD_Get_EC3(); }

  private:
    EC3_Params saved_;
};

// Text written by a writer into a scratch file.
using annex_test::Version_Line;
using annex_test::Written_By;

// A stream that reads the text.
struct Read_Stream {
    FILE* f;
    explicit Read_Stream(const std::string& text) : f(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
    }
    ~Read_Stream() { std::fclose(f); }
};

inline bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// An unchecked bolt of a table size and strength class.
inline Bolt Make_Bolt(int size, int grade, int kind = kBolt_Screw) {
    Bolt b;
    Bolt_Init(&b);
    b.kind = kind;
    b.size = size;
    b.grade = grade;
    b.f_b_resin = 150;
    return b;
}

// Writes the record, reads it back into `back` (an initialised record),
// expects an equal record that writes the same bytes; the text written.
template <class Record, class Equal>
std::string Round_Trip(const Record& original, Record& back, int (*write)(FILE*, const Record*),
                       int (*read)(FILE*, Record*), Equal equal) {
    const std::string text = Written_By([&](FILE* f) { EXPECT_EQ(write(f, &original), 0); });
    Read_Stream in(text);
    EXPECT_EQ(read(in.f, &back), 0);
    EXPECT_TRUE(equal(&original, &back));
    EXPECT_EQ(Written_By([&](FILE* f) { write(f, &back); }), text);
    return text;
}
