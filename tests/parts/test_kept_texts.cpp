// The part texts that repeat in a joint file (the material of every plate,
// the bolts of the bolt groups, the plates that are not there) are read
// once and taken again where the same bytes follow for the same record.
// Every read, taken or not, must give what a fresh parse gives, byte for
// byte: a changed digit, a damaged or cut text, another record read into,
// another annex for the material's check.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "printlist/text_utils.h"

namespace {

// What a read of a text gives: the result, the record byte for byte, where
// the stream stands after it and the fault said.
template <class R>
struct Outcome {
    int result = 0;
    R r;
    long next = 0;
    std::string fault;
};

template <class R>
using Reader = int (*)(FILE*, R*);

template <class R>
Outcome<R> Read_From(Reader<R> read, FILE* f, const R& into) {
    // The text stands in the stream's buffer, as a part's text of a file
    // mostly does (a stream that has read nothing yet shows none).
    std::ungetc(std::fgetc(f), f);
    Outcome<R> o;
    std::memcpy(static_cast<void*>(&o.r), &into, sizeof into);
    o.result = read(f, &o.r);
    o.next = std::ftell(f);
    o.fault = o.result ? Last_Section_Fault() : "";
    return o;
}

// The read of a thread of its own, which has kept no text: a fresh parse.
template <class R>
Outcome<R> Fresh_Read(Reader<R> read, const std::string& text, const R& into) {
    Outcome<R> o;
    std::thread([&] {
        Read_Stream in(text);
        o = Read_From(read, in.f, into);
    }).join();
    return o;
}

template <class R>
bool Same_Bytes(const R& a, const R& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class R>
struct Step {
    const char* what;
    std::string text;
    const R* into;
    int variant = 0;  // of the annex (1: NA-DE)
};

// Each step read after the ones before it, as a fresh parse reads it.  A
// text is followed by the next line of its file (the last of a file is
// not kept: nothing shows that it ends there).
template <class R>
void Expect_Fresh_Reads(Reader<R> read, const std::vector<Step<R>>& steps) {
    for (const Step<R>& step : steps) {
        Annex_Rules rules(step.variant);
        const std::string file = step.text + " 1\n";
        Read_Stream in(file);
        const Outcome<R> got = Read_From(read, in.f, *step.into);
        const Outcome<R> fresh = Fresh_Read(read, file, *step.into);
        EXPECT_EQ(got.result, fresh.result) << step.what;
        EXPECT_TRUE(Same_Bytes(got.r, fresh.r)) << step.what;
        EXPECT_EQ(got.next, fresh.next) << step.what;
        EXPECT_EQ(got.fault, fresh.fault) << step.what;
    }
}

// Three texts in one file, the second taken; a stream whose buffer holds
// less than a text (filled anew within it) reads as a fresh parse too.
template <class R>
void Expect_Fresh_Reads_In_One_File(Reader<R> read, const std::string& a, const std::string& b,
                                    const R& into) {
    Read_Stream three(a + a + b);
    const Outcome<R> first = Read_From(read, three.f, into);
    const Outcome<R> second = Read_From(read, three.f, into);
    const Outcome<R> third = Read_From(read, three.f, into);
    EXPECT_TRUE(Same_Bytes(second.r, first.r));
    EXPECT_EQ(second.next, 2 * long(a.size()));
    EXPECT_TRUE(Same_Bytes(third.r, Fresh_Read(read, b, into).r));
    const std::string* const order[] = {&b, &a, &a};
    for (int buffer : {8, 64}) {
        const Read_Stream file(b + a + a);
        FILE* small = ::fdopen(::dup(::fileno(file.f)), "r");
        ASSERT_NE(small, nullptr);
        ASSERT_EQ(std::setvbuf(small, nullptr, _IOFBF, std::size_t(buffer)), 0);
        for (const std::string* text : order) {
            const Outcome<R> got = Read_From(read, small, into);
            const Outcome<R> fresh = Fresh_Read(read, *text, into);
            EXPECT_EQ(got.result, 0) << buffer;
            EXPECT_TRUE(Same_Bytes(got.r, fresh.r)) << buffer;
        }
        std::fclose(small);
    }
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

Material User_Steel(double f_y, double f_u, const char* name) {
    Material m;
    Material_Init(&m);
    m.user_defined = 1;
    m.f_y40 = m.f_y80 = f_y;
    m.f_u40 = m.f_u80 = f_u;
    m.f_y_over80 = f_y - 20;
    m.f_u_over80 = f_u - 20;
    std::strcpy(m.name, name);
    Material_Check(&m, 10, nullptr, 0, "");
    return m;
}

// A table grade (6: S420 N/NL, whose beta_w the German annex changes).
Material Table_Steel(int grade) {
    Material m;
    Material_Init(&m);
    m.grade = grade;
    Material_Check(&m, 10, nullptr, 0, "");
    return m;
}

TEST(KeptTexts, MaterialReadsAsAFreshParse) {
    Message_Capture window;
    Material blank, named;
    Material_Init(&blank);
    Material_Init(&named);
    std::strcpy(named.name, "Vorher");
    const Material a = User_Steel(300, 420, "Blech A");
    const std::string text_a = Written_By([&](FILE* f) { EXPECT_EQ(Material_Write(f, &a), 0); });
    const std::string text_b = Replaced(text_a, "420.000000", "421.000000");  // f_u40
    const std::string comma = Replaced(text_a, "420.000000", "420,000000");
    const std::string cut = text_a.substr(0, text_a.find("Blech"));
    const Material s420_steel = Table_Steel(6);
    const std::string s420 =
        Written_By([&](FILE* f) { EXPECT_EQ(Material_Write(f, &s420_steel), 0); });
    const std::string old_text = " 0\n 0 1 240.0 360.0 0.8 210000 0.3 80769.2 1.2\n";
    Expect_Fresh_Reads<Material>(Material_Read, {
                                                    {"A", text_a, &blank},
                                                    {"A again", text_a, &blank},
                                                    {"B", text_b, &blank},
                                                    {"A after B", text_a, &blank},
                                                    {"A cut", cut, &blank},
                                                    {"A with a comma", comma, &blank},
                                                    {"A after faults", text_a, &blank},
                                                    {"A into another", text_a, &named},
                                                    {"version 0", old_text, &blank},
                                                    {"version 0 into another", old_text, &named},
                                                    {"S420", s420, &blank},
                                                    {"S420, NA-DE", s420, &blank, 1},
                                                });
    // EN 1993-1-8 Table 4.1: S420 1.0, NA-DE 0.88 (the check runs on every
    // read); a refused read names the field and keeps the record.
    for (int variant : {0, 1}) {
        Annex_Rules rules(variant);
        Read_Stream in(s420 + " 1\n");
        EXPECT_DOUBLE_EQ(Read_From<Material>(Material_Read, in.f, blank).r.beta_w,
                         variant ? 0.88 : 1.0);
    }
    Read_Stream damaged(comma);
    const Outcome<Material> refused = Read_From<Material>(Material_Read, damaged.f, named);
    EXPECT_EQ(refused.result, 1);
    EXPECT_TRUE(Contains(refused.fault, "Dezimalkomma statt Dezimalpunkt")) << refused.fault;
    EXPECT_TRUE(Same_Bytes(refused.r, named));
    Expect_Fresh_Reads_In_One_File<Material>(Material_Read, text_a, text_b, blank);
}

// A plate's dimensions are kept, its material read after them every time.
TEST(KeptTexts, PlateReadsAsAFreshParse) {
    Message_Capture window;
    Plate blank, other;
    Plate_Init(&blank);
    Plate_Init(&other);
    other.t = 4.0;
    Plate p;
    Plate_Init(&p);
    p.t = 10, p.b = 200, p.l = 300;
    p.material = User_Steel(235, 360, "S235");
    Plate q = p;
    q.material = Table_Steel(6);
    const std::string text_p = Written_By([&](FILE* f) { EXPECT_EQ(Plate_Write(f, &p), 0); });
    const std::string text_q = Written_By([&](FILE* f) { EXPECT_EQ(Plate_Write(f, &q), 0); });
    const std::string thicker = Replaced(text_p, "10.000000", "12.000000");
    const std::string comma = Replaced(text_p, "200.000000", "200,000000");
    const std::string bad_material = Replaced(text_p, "360.000000", "360,000000");
    Expect_Fresh_Reads<Plate>(Plate_Read, {
                                              {"P", text_p, &blank},
                                              {"P again", text_p, &blank},
                                              {"P thicker", thicker, &blank},
                                              {"P, another material", text_q, &blank},
                                              {"P, S420 under NA-DE", text_q, &blank, 1},
                                              {"P with a comma", comma, &blank},
                                              {"P, its material damaged", bad_material, &blank},
                                              {"P cut", text_p.substr(0, 30), &blank},
                                              {"P into another", text_p, &other},
                                          });
    for (int variant : {0, 1}) {
        Annex_Rules rules(variant);
        Read_Stream in(text_q + " 1\n");
        EXPECT_DOUBLE_EQ(Read_From<Plate>(Plate_Read, in.f, blank).r.material.beta_w,
                         variant ? 0.88 : 1.0);
    }
    Expect_Fresh_Reads_In_One_File<Plate>(Plate_Read, text_p, thicker, blank);
}

// The same for a bolt, whose text ends with its material too.
TEST(KeptTexts, BoltReadsAsAFreshParse) {
    Message_Capture window;
    Bolt blank, other;
    Bolt_Init(&blank);
    Bolt_Init_Default(&other);
    const Bolt b = Make_Bolt(kBolt_M24, 5);
    const std::string text_b = Written_By([&](FILE* f) { EXPECT_EQ(Bolt_Write(f, &b), 0); });
    // The line of kind, grade, slip_resistant, hole_type, t_ks, large_wrench,
    // fit_bolt and size (M24) ...
    const std::string size_changed = Replaced(text_b, "\n 0 5 0 0 0.000000 0 0 8 ",
                                              "\n 0 5 0 0 0.000000 0 0 9 ");  // M27
    const std::string out_of_table = Replaced(text_b, "\n 0 5 ", "\n 9 5 ");  // kind 9
    const std::string cut = text_b.substr(0, text_b.size() - 40);
    Expect_Fresh_Reads<Bolt>(Bolt_Read, {
                                            {"B", text_b, &blank},
                                            {"B again", text_b, &blank},
                                            {"B, another size", size_changed, &blank},
                                            {"B, kind out of the table", out_of_table, &blank},
                                            {"B cut in its material", cut, &blank},
                                            {"B after faults", text_b, &blank},
                                            {"B into another", text_b, &other},
                                        });
    Read_Stream damaged(out_of_table);
    const Outcome<Bolt> refused = Read_From<Bolt>(Bolt_Read, damaged.f, other);
    EXPECT_EQ(refused.result, 1);
    EXPECT_TRUE(Contains(refused.fault, "Index außerhalb der Tabellen"_cpv)) << refused.fault;
    EXPECT_TRUE(Same_Bytes(refused.r, other));
    Expect_Fresh_Reads_In_One_File<Bolt>(Bolt_Read, text_b, size_changed, blank);
}

}  // namespace
