// The readers' contract for the texts of the basic components and the
// T-stubs: damaged input gives the failure code, says what is wrong and
// leaves the caller's record byte for byte as it was.
#include <string>
#include <vector>

#include "components/basic/gk01_column_web_shear.h"
#include "components/basic/gk02_column_web_compression.h"
#include "components/basic/gk03_column_web_tension.h"
#include "components/basic/gk04_column_flange_bending.h"
#include "components/basic/gk05_end_plate_bending.h"
#include "components/basic/gk06_flange_cleat_bending.h"
#include "components/basic/gk07_beam_flange_compression.h"
#include "components/basic/gk08_beam_web_tension.h"
#include "components/basic/gk09_plate_tension_compression_shear.h"
#include "components/basic/gk10_bolts_tension.h"
#include "components/basic/gk11_bolts_shear.h"
#include "components/basic/gk12_plate_bearing.h"
#include "components/basic/gk15_separation_layer.h"
#include "components/basic/gk19_weld.h"
#include "components/basic/gk20_haunched_beam_compression.h"
#include "components/tstub/tstub_compression.h"
#include "components/tstub/tstub_document.h"
#include "parts/read_contract.h"

namespace {

using namespace read_contract;

// The defaults written, read into a record as Init leaves it.
template <class R>
Reader Component(const char* name, void (*init)(R*), void (*defaults)(R*),
                 int (*write)(FILE*, const R*), int (*read)(FILE*, R*)) {
    // The target never sees the defaults, so where the defaults differ from what Init leaves, a
    // reader that stores a value before it fails shows up in the byte comparison. R is deduced
    // from all four functions, so mixing those of two record types does not compile.
    R written, target;
    init(&written);
    defaults(&written);
    init(&target);
    return Make_Reader(name, written, target, write, read);
}

// The row count also bounds the loop that fills the loads, so it must not exceed the length of
// F_t_Ed. With rows = 3 the loads are 10e3, 20e3 and 30e3, a different one for each row.
TStub Sound_TStub(int rows) {
    TStub t;
    TStub_Init(&t);
    t.n_b = rows;
    t.n_sr = 2;
    t.e = 40.0, t.e_1 = 50.0, t.p = 80.0, t.m = 35.0;
    for (int i = 0; i < rows; ++i) t.F_t_Ed[i] = 10e3 * (i + 1);
    return t;
}

// Init comes first, so the members not assigned here keep its values.
TStub_Compression Sound_Compression() {
    TStub_Compression c;
    TStub_Compression_Init(&c);
    c.plate.t = 25.0, c.plate.b = 300.0, c.plate.l = 400.0;
    c.beta_j = 2.0 / 3.0, c.f_ck = 30.0, c.F_C_Ed = 500e3, c.t_s = 15.0, c.b_s = 200.0;
    return c;
}

// Builds the list anew on each call. The two T-stub readers are made by hand because their sound
// records come from the functions above instead of a Set_Defaults.
std::vector<Reader> Component_Readers() {
    TStub_Compression compression_target;
    TStub_Compression_Init(&compression_target);
    Reader compression =
        Make_Reader("T-stub in compression", Sound_Compression(), compression_target,
                    TStub_Compression_Write, TStub_Compression_Read);
    // Has to be set before the return below, which copies the reader into the list; Damages_Of
    // gets the flag from there.
    compression.nested_first = true;  // the plate section follows the version
    TStub tstub_target;
    TStub_Init(&tstub_target);
    // Three rows are written, while the target holds only what Init left.
    Reader tstub = Make_Reader("T-stub", Sound_TStub(3), tstub_target, TStub_Write, TStub_Read);
    tstub.nested_first = true;  // the geometry's version follows the version
    return {
        Component("Gk 1", Gk01_Init, Gk01_Set_Defaults, Gk01_Write, Gk01_Read),
        Component("Gk 2", Gk02_Init, Gk02_Set_Defaults, Gk02_Write, Gk02_Read),
        Component("Gk 3", Gk03_Init, Gk03_Set_Defaults, Gk03_Write, Gk03_Read),
        Component("Gk 4", Gk04_Init, Gk04_Set_Defaults, Gk04_Write, Gk04_Read),
        Component("Gk 5", Gk05_Init, Gk05_Set_Defaults, Gk05_Write, Gk05_Read),
        Component("Gk 6", Gk06_Init, Gk06_Set_Defaults, Gk06_Write, Gk06_Read),
        Component("Gk 7", Gk07_Init, Gk07_Set_Defaults, Gk07_Write, Gk07_Read),
        Component("Gk 8", Gk08_Init, Gk08_Set_Defaults, Gk08_Write, Gk08_Read),
        Component("Gk 9", Gk09_Init, Gk09_Set_Defaults, Gk09_Write, Gk09_Read),
        Component("Gk 10", Gk10_Init, Gk10_Set_Defaults, Gk10_Write, Gk10_Read),
        Component("Gk 11", Gk11_Init, Gk11_Set_Defaults, Gk11_Write, Gk11_Read),
        Component("Gk 12", Gk12_Init, Gk12_Set_Defaults, Gk12_Write, Gk12_Read),
        Component("Gk 15", Gk15_Init, Gk15_Set_Defaults, Gk15_Write, Gk15_Read),
        Component("Gk 19", Gk19_Init, Gk19_Set_Defaults, Gk19_Write, Gk19_Read),
        Component("Gk 20", Gk20_Init, Gk20_Set_Defaults, Gk20_Write, Gk20_Read),
        compression,
        tstub,
    };
}

// The damages are derived from each reader's own sound text, so a change of a file format needs no
// change here. The list is a temporary that lives until the loop ends, which keeps the reference
// valid.
TEST(ComponentReadContract, DamagedTextsLeaveTheRecordAsItWas) {
    for (const Reader& reader : Component_Readers())
        Expect_Contract(reader, Damages_Of(reader.sound, reader.nested_first, true));
}

// Every value of every record, its nested parts' included, made nan or inf,
// or beyond int: a computation on such a value could end in a verdict.
TEST(ComponentReadContract, EveryValueNotFiniteOrBeyondIntIsRefused) {
    for (const Reader& reader : Component_Readers()) {
        const std::vector<Damage> damages = Every_Value_Damages(reader.sound);
        // Guards against an empty pass: if no values were found in the text, the contract check
        // would have nothing to try and would succeed. At least 11 damages are required of each
        // reader.
        EXPECT_GT(damages.size(), 10u) << reader.name;
        Expect_Contract(reader, damages);
    }
}

// A count that sizes or indexes the record's arrays, written as 1 and as 2
// by set(record, count); the text of 2 with the count damaged.
struct Count_Row {
    const char* name;
    // Texts of the same record written with the count 1 and with the count 2.
    std::string one, two;
    // Returns the reader's code and reports through the flag whether the target kept its bytes.
    std::function<int(const std::string&, bool*)> read;
};

// The setter is a plain function pointer so that R can be deduced from it; a lambda passed here
// needs the unary plus, which turns it into one.
template <class R>
Count_Row Count_Of(const char* name, R record, void (*set)(R*, int), int (*write)(FILE*, const R*),
                   int (*read)(FILE*, R*)) {
    // Both start from the same record, so their texts differ only through the count.
    R one = record, two = record;
    set(&one, 1);
    set(&two, 2);
    // The target is the record as passed in, with its own count, not one fresh from Init.
    const Reader reader = Make_Reader(name, two, record, write, read);
    return {name, Written_By([&](FILE* f) { write(f, &one); }), reader.sound, reader.read};
}

// Gives the starting record by value, so it can be built within the argument list of Count_Of.
template <class R>
R Defaults(void (*init)(R*), void (*defaults)(R*)) {
    R r;
    init(&r);
    defaults(&r);
    return r;
}

// Counts far out of range are refused before they size a loop or index an
// array; one that wraps to a small int when read narrow ("4294967297" is
// 2^32 + 1) as well.
TEST(ComponentReadContract, CountsOutOfRange) {
    // A record with several counts has a row for each, as Gk 4 has three: one count is damaged
    // while the others stay sound.
    const std::vector<Count_Row> rows = {
        Count_Of(
            "Gk 1 web plates", Defaults(Gk01_Init, Gk01_Set_Defaults),
            +[](Gk01_Record* r, int n) { r->web_plates = n; }, Gk01_Write, Gk01_Read),
        Count_Of(
            "Gk 2 web plates", Defaults(Gk02_Init, Gk02_Set_Defaults),
            +[](Gk02_Record* r, int n) { r->web_plates = n; }, Gk02_Write, Gk02_Read),
        Count_Of(
            "Gk 3 web plates", Defaults(Gk03_Init, Gk03_Set_Defaults),
            +[](Gk03_Record* r, int n) { r->web_plates = n; }, Gk03_Write, Gk03_Read),
        Count_Of(
            "Gk 4 group rows", Defaults(Gk04_Init, Gk04_Set_Defaults),
            +[](Gk04_Record* r, int n) { r->group_rows = n; }, Gk04_Write, Gk04_Read),
        Count_Of(
            "Gk 4 rows", Defaults(Gk04_Init, Gk04_Set_Defaults),
            +[](Gk04_Record* r, int n) { r->n = n; }, Gk04_Write, Gk04_Read),
        Count_Of(
            "Gk 4 stiffeners", Defaults(Gk04_Init, Gk04_Set_Defaults),
            +[](Gk04_Record* r, int n) { r->n_st = n; }, Gk04_Write, Gk04_Read),
        Count_Of(
            "Gk 5 group rows", Defaults(Gk05_Init, Gk05_Set_Defaults),
            +[](Gk05_Record* r, int n) { r->n_group = n; }, Gk05_Write, Gk05_Read),
        Count_Of(
            "Gk 5 rows", Defaults(Gk05_Init, Gk05_Set_Defaults),
            +[](Gk05_Record* r, int n) { r->n = n; }, Gk05_Write, Gk05_Read),
        Count_Of(
            "Gk 15 rows", Defaults(Gk15_Init, Gk15_Set_Defaults),
            +[](Gk15_Record* r, int n) { r->n_s = n; }, Gk15_Write, Gk15_Read),
        Count_Of(
            "T-stub rows", Sound_TStub(3), +[](TStub* t, int n) { t->n_b = n; }, TStub_Write,
            TStub_Read),
    };
    // The first two bad values fit an int, so only a range check can refuse them; the last exceeds
    // even 64 bits.
    for (const Count_Row& row : rows)
        for (const char* bad :
             {"-2000000000", "1000000", "4294967297", "99999999999999999999999"}) {
            // A new capture for each damage, opened before the read: a message left from an
            // earlier one cannot satisfy the check below.
            Message_Capture window;
            // Starts as false, so a read that never sets it counts as a failure.
            bool unchanged = false;
            // The code alone would not show why the text was refused; the message must also name
            // the count ("Anzahl"), so a failure at some other value does not pass.
            EXPECT_EQ(row.read(With_Count(row.two, row.one, bad), &unchanged), 1)
                << row.name << " " << bad;
            EXPECT_TRUE(unchanged) << row.name << " " << bad;
            EXPECT_TRUE(Contains(window.Text(), "Lesefehler: ") &&
                        Contains(window.Text(), "Anzahl"))
                << row.name << " " << bad << "\n"
                << window.Text();
        }
}

}  // namespace
