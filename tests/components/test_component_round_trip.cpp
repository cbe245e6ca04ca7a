// Every basic component's text read back and copied: each real of the
// defaults made a value of its own, so that a field read, written or copied
// in another place than its own shows as a changed text.
#include <gtest/gtest.h>

#include <functional>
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
#include "components/record_text.h"

namespace {

// The text with every real (written with a decimal point) after the
// version line replaced by 1.125, 2.125, ...: distinct, finite, exact in
// "%lf".
std::string Distinct_Reals(const std::string& text) {
    // The version line is copied through its newline unchanged, so that its number is not taken
    // for a real. If the text has no newline, npos + 1 wraps to 0, the prefix is empty and the
    // scan starts at the first character.
    std::string out = text.substr(0, text.find('\n') + 1);
    int k = 0;
    size_t pos = out.size();
    while (pos < text.size()) {
        const size_t start = text.find_first_not_of(" \n", pos);
        // Blanks and newlines between tokens are copied as they stand, which keeps the line layout
        // the reader gets. After the last token start is npos, and std::min clamps it so that the
        // trailing whitespace is still copied before the loop ends.
        out += text.substr(pos, std::min(start, text.size()) - pos);
        if (start == std::string::npos) break;
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string token = text.substr(start, end - start);
        // A token counts as real when it has a point and otherwise just digits and minus signs. An
        // integer such as 12 and a word containing a point both keep their default.
        const bool real = token.find('.') != std::string::npos &&
                          token.find_first_not_of("-0123456789.") == std::string::npos;
        // The counter moves on for reals alone, so the third real becomes 3.125000 however many
        // integers stand before it. Two reals therefore never share a value, and a swap of two
        // fields shows.
        out += real ? std::to_string(++k) + ".125000" : token;
        pos = end;
    }
    return out;
}

// Hides the record type behind two functions on text, so that one loop can run over components
// whose records have unrelated types. Both functions return the reader's result code.
struct Record_Case {
    const char* name;
    std::string text;                                           // defaults, reals distinct
    std::function<int(const std::string&, std::string*)> read;  // read into Init, write
    std::function<int(const std::string&, std::string*)> copy;  // read, copy, write the copy
};

// The four operations a round trip needs.
template <class R>
struct Text_Slots {
    // Aggregate initialisation fills these pointers by position. init and set_defaults have the
    // same signature, so exchanging them in a list would still compile.
    void (*init)(R*);
    void (*set_defaults)(R*);
    void (*copy)(const R*, R*);
    int (*write)(FILE*, const R*);
    int (*read)(FILE*, R*);
};

// Builds the defaults text once and wraps the record's functions. The lambdas capture slots by
// value, because the returned case outlives the reference passed in.
template <class R>
Record_Case Case(const char* name, const Text_Slots<R>& slots) {
    R r;
    slots.init(&r);
    slots.set_defaults(&r);
    auto read = [slots](const std::string& text, R* into) {
        // The record is declared without an initialiser, so init has to run before the reader
        // touches it.
        slots.init(into);
        return Record_From_Text(text, into, slots.read);
    };
    return {name, Distinct_Reals(Record_Text(r, slots.write)),
            [slots, read](const std::string& text, std::string* out) {
                R back;
                // The text is written even when reading failed; the code is handed on for the
                // caller to check first.
                const int rc = read(text, &back);
                *out = Record_Text(back, slots.write);
                return rc;
            },
            [slots, read](const std::string& text, std::string* out) {
                R back, copy;
                const int rc = read(text, &back);
                // The target starts from init and not from the source's values, so a field that
                // the copy leaves out keeps its init value and shows in the written text.
                slots.init(&copy);
                slots.copy(&back, &copy);
                *out = Record_Text(copy, slots.write);
                return rc;
            }};
}

std::vector<Record_Case> Component_Cases() {
    return {
        Case<Gk01_Record>("Gk 1", {Gk01_Init, Gk01_Set_Defaults, Gk01_Copy, Gk01_Write, Gk01_Read}),
        Case<Gk02_Record>("Gk 2", {Gk02_Init, Gk02_Set_Defaults, Gk02_Copy, Gk02_Write, Gk02_Read}),
        Case<Gk03_Record>("Gk 3", {Gk03_Init, Gk03_Set_Defaults, Gk03_Copy, Gk03_Write, Gk03_Read}),
        Case<Gk04_Record>("Gk 4", {Gk04_Init, Gk04_Set_Defaults, Gk04_Copy, Gk04_Write, Gk04_Read}),
        Case<Gk05_Record>("Gk 5", {Gk05_Init, Gk05_Set_Defaults, Gk05_Copy, Gk05_Write, Gk05_Read}),
        Case<Gk06_Record>("Gk 6", {Gk06_Init, Gk06_Set_Defaults, Gk06_Copy, Gk06_Write, Gk06_Read}),
        Case<Gk07_Record>("Gk 7", {Gk07_Init, Gk07_Set_Defaults, Gk07_Copy, Gk07_Write, Gk07_Read}),
        Case<Gk08_Record>("Gk 8", {Gk08_Init, Gk08_Set_Defaults, Gk08_Copy, Gk08_Write, Gk08_Read}),
        Case<Gk09_Record>("Gk 9", {Gk09_Init, Gk09_Set_Defaults, Gk09_Copy, Gk09_Write, Gk09_Read}),
        Case<Gk10_Record>("Gk 10",
                          {Gk10_Init, Gk10_Set_Defaults, Gk10_Copy, Gk10_Write, Gk10_Read}),
        Case<Gk11_Record>("Gk 11",
                          {Gk11_Init, Gk11_Set_Defaults, Gk11_Copy, Gk11_Write, Gk11_Read}),
        Case<Gk12_Record>("Gk 12",
                          {Gk12_Init, Gk12_Set_Defaults, Gk12_Copy, Gk12_Write, Gk12_Read}),
        Case<Gk15_Record>("Gk 15",
                          {Gk15_Init, Gk15_Set_Defaults, Gk15_Copy, Gk15_Write, Gk15_Read}),
        Case<Gk19_Record>("Gk 19",
                          {Gk19_Init, Gk19_Set_Defaults, Gk19_Copy, Gk19_Write, Gk19_Read}),
        Case<Gk20_Record>("Gk 20",
                          {Gk20_Init, Gk20_Set_Defaults, Gk20_Copy, Gk20_Write, Gk20_Read}),
    };
}

// The first pass turns the distinct text into what the record really keeps; a second read and
// write, and a copy, must then reproduce that text exactly.
TEST(ComponentRoundTrip, EveryRealReadWrittenAndCopiedInItsPlace) {
    for (const Record_Case& c : Component_Cases()) {
        SCOPED_TRACE(c.name);
        // A material of a standard grade takes its values from the grade.
        std::string text, back, copied;
        // An ASSERT leaves the whole test, so the components after a failing one are not run.
        ASSERT_EQ(c.read(c.text, &text), 0);
        ASSERT_EQ(c.read(text, &back), 0);
        // The comparison is with the first pass's output and not with c.text, since reals that a
        // grade overrides would differ there without any field being misplaced.
        EXPECT_EQ(back, text);
        ASSERT_EQ(c.copy(text, &copied), 0);
        EXPECT_EQ(copied, text);
    }
}

}  // namespace
