// Material record: EN 1993-1-1 Table 3.1 by thickness, beta_w of
// EN 1993-1-8 Table 4.1 with NA-DE, user strengths, file section, print.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "parts/material.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "printlist/text_utils.h"

namespace {

Material Table_Grade(int grade) {
    Material m;
    Material_Init(&m);
    m.grade = grade;
    return m;
}

Material User_Steel(double f_y, double f_u) {
    Material m;
    Material_Init(&m);
    m.user_defined = 1;
    m.f_y40 = m.f_y80 = f_y;
    m.f_u40 = m.f_u80 = f_u;
    m.f_y_over80 = f_y - 20;
    m.f_u_over80 = f_u - 20;
    return m;
}

TEST(Material, TableGradeStrengthsByThickness) {
    Annex_Rules rules(0);
    struct Case {
        int grade;
        double t, f_y, f_u;
        int result;
    } cases[] = {
        {0, 40.0, 235, 360, 0},     // S235, t <= 40 mm
        {0, 40.0005, 235, 360, 0},  // still the first range
        {0, 40.001, 215, 360, 0},   // 40 < t <= 80 mm
        {2, 80.0, 335, 470, 0},     // S355
        {0, 120.0, 215, 360, 0},    // above 80 mm: the 40..80 values
        {8, 20.0, 275, 370, 0},     // S275 M/ML
        {22, 40.0, 275, 360, 0},    // S275 MH/MLH: only up to 40 mm
        {22, 50.0, 0, 0, 1},        // ... refused above
        {25, 80.0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Material m = Table_Grade(c.grade);
        EXPECT_EQ(Material_Check(&m, c.t, nullptr, 0, ""), c.result) << c.grade << " t=" << c.t;
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y) << c.grade << " t=" << c.t;
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u) << c.grade << " t=" << c.t;
        EXPECT_DOUBLE_EQ(m.G, 210000 / 2.6);
    }
}

TEST(Material, BetaWOfTheGermanAnnex) {
    struct Case {
        int grade, variant;
        double beta_w;
    } cases[] = {
        {6, 1, 0.88},  // S420 N/NL
        {3, 1, 0.85},  // S450
        {7, 1, 0.85},  // S460 N/NL
        {2, 1, 0.9},   // S355 unchanged
        {6, 0, 1.0},  {3, 0, 1.0},
    };
    for (const Case& c : cases) {
        Annex_Rules rules(c.variant);
        Material m = Table_Grade(c.grade);
        Material_Check(&m, 10, nullptr, 0, "");
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w) << c.grade << " variant " << c.variant;
    }
}

// The strength classes of the grade table (EN 1993-1-1 Table 3.1 rows by
// their nominal f_y); nothing outside the table.
TEST(Material, GradeClasses) {
    struct Case {
        int grade;
        int s235, s275, s355, s420, s460, weathering;
    } cases[] = {
        {0, 1, 0, 0, 0, 0, 0},   // S235
        {1, 0, 1, 0, 0, 0, 0},   // S275
        {2, 0, 0, 1, 0, 0, 0},   // S355
        {3, 0, 0, 0, 0, 1, 0},   // S450
        {6, 0, 0, 0, 1, 0, 0},   // S420 N/NL
        {12, 1, 0, 0, 0, 0, 1},  // S235 W
        {13, 0, 0, 1, 0, 0, 1},  // S355 W
        {14, 0, 0, 0, 0, 1, 0},  // S460 Q/QL/QL1
        {22, 0, 1, 0, 0, 0, 0},  // S275 MH/MLH
        {24, 0, 0, 0, 1, 0, 0},  // S420 MH/MLH
        {25, 0, 0, 0, 0, 1, 0},  // S460 MH/MLH
        {-1, 0, 0, 0, 0, 0, 0}, {26, 0, 0, 0, 0, 0, 0}, {31, 0, 0, 0, 0, 0, 0},
        {32, 0, 0, 0, 0, 0, 0}, {44, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_S235_Class(c.grade), c.s235) << c.grade;
        EXPECT_EQ(Is_S275_Class(c.grade), c.s275) << c.grade;
        EXPECT_EQ(Is_S355_Class(c.grade), c.s355) << c.grade;
        EXPECT_EQ(Is_S420_Class(c.grade), c.s420) << c.grade;
        EXPECT_EQ(Is_S450_S460_Class(c.grade), c.s460) << c.grade;
        EXPECT_EQ(Is_Weathering_Steel(c.grade), c.weathering) << c.grade;
    }
}

// The check leaves the name blank-padded to its 25 characters.
TEST(Material, CheckPadsTheName) {
    Material m = Table_Grade(0);
    std::strcpy(m.name, "Blech A");
    Material_Check(&m, 10, nullptr, 0, "");
    EXPECT_STREQ(m.name, "Blech A                  ");
    std::memset(m.name, 'x', sizeof m.name);  // no end within the field
    Material_Check(&m, 10, nullptr, 0, "");
    EXPECT_EQ(std::string(m.name), std::string(25, 'x'));
    m.name[0] = '\0';
    Material_Check(&m, 10, nullptr, 0, "");
    EXPECT_EQ(std::string(m.name), std::string(25, ' '));
}

TEST(Material, FaultsAndHintsInPrintListAndMessageWindow) {
    Annex_Rules rules(0);
    {  // MH/MLH above 40 mm: a fault with the red marker
        Print_File p;
        Message_Capture window;
        Material m = Table_Grade(23);
        EXPECT_EQ(Material_Check(&m, 50, p.f, 1, "Stirnblech: "), 1);
        EXPECT_TRUE(Contains(
            p.Text(),
            "Stirnblech: Stahlgüte S355 MH/MLH: keine Festigkeitswerte für t = 50.0 mm > 40 mm  "_cpv));
        EXPECT_TRUE(Contains(p.Text(), Markup_Not_Ok()));
        EXPECT_TRUE(
            Contains(window.Text(), "Stirnblech: Stahlgüte S355 MH/MLH: keine Festigkeitswerte"));
    }
    {  // a table grade above 80 mm: message and a purple hint, no fault
        Print_File p;
        Message_Capture window;
        Material m = Table_Grade(0);
        EXPECT_EQ(Material_Check(&m, 120, p.f, 1, ""), 0);
        const std::string hint =
            "Stahldicke t = 120.0 mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)";
        EXPECT_TRUE(Contains(window.Text(), hint));
        EXPECT_TRUE(
            Contains(p.Text(), *cp850::From_Utf8(hint) + "  " + Markup_Warning_Exclamation()));
    }
    {  // user defined above 80 mm: third range, no message
        Message_Capture window;
        Material m = User_Steel(355, 490);
        EXPECT_EQ(Material_Check(&m, 120, nullptr, 1, ""), 0);
        EXPECT_DOUBLE_EQ(m.f_y, 335);
        EXPECT_EQ(window.Text(), "");
    }
}

TEST(Material, UserStrengths) {
    struct Case {
        double f_y, f_u, t;
        int result;
        double design_f_y, design_f_u;
    } cases[] = {
        {355, 354.9995, 10, 0, 355, 355},   // raised to f_y
        {355, 354.99, 10, 1, 355, 354.99},  // Zugfestigkeit < Streckgrenze
        {0.5, 360, 10, 1, 0.5, 360},        // Streckgrenze < 1
        {355, 490, 80.05, 0, 355, 490},     // 80.05 counts as 80: second range
        {355, 490, 80.2, 0, 335, 470},      // third range
    };
    for (const Case& c : cases) {
        Material m = User_Steel(c.f_y, c.f_u);
        EXPECT_EQ(Material_Check(&m, c.t, nullptr, 0, ""), c.result) << c.f_y << "/" << c.f_u;
        EXPECT_DOUBLE_EQ(m.f_y, c.design_f_y);
        EXPECT_DOUBLE_EQ(m.f_u, c.design_f_u);
    }
    Print_File p;
    Material m = User_Steel(355, 354.99);
    Material_Check(&m, 10, p.f, 0, "");
    EXPECT_TRUE(
        Contains(p.Text(),
                 "Zugfestigkeit f╬\\u╬r = 355.0 N/mm² < Streckgrenze f╬\\y╬r = 355.0 N/mm²  "_cpv));
}

TEST(Material, GradeNames) {
    EXPECT_STREQ(Steel_Grade_Name(0, 14), "S460 Q/QL/QL1");
    EXPECT_STREQ(Steel_Grade_Name(0, 26), "");
    EXPECT_STREQ(Steel_Grade_Name(1, 0), "");
    EXPECT_STREQ(Steel_Grade_Name(0, -1), "");
    EXPECT_EQ(Steel_Grade_Library_Id(6), 33);
    EXPECT_EQ(Steel_Grade_From_Library_Id(33), 6);
}

TEST(Material, FileSectionRoundTripsAndReadsVersion0) {
    Annex_Rules rules(0);
    Material m = User_Steel(300, 420);
    std::strcpy(m.name, "Blech A");
    Material_Check(&m, 10, nullptr, 0, "");
    Material back;
    Material_Init(&back);
    const std::string text = Round_Trip(m, back, Material_Write, Material_Read, Materials_Equal);
    EXPECT_TRUE(Contains(text, " Blech~A~~~~~~~~~~~~~~~~~~\n"));
    EXPECT_STREQ(back.name, "Blech A                  ");

    // Version 0: one pair for every thickness range; no name.
    Material old;
    Material_Init(&old);
    Read_Stream in(" 0\n 0 1 240.0 360.0 0.8 210000 0.3 80769.2 1.2\n");
    EXPECT_EQ(Material_Read(in.f, &old), 0);
    EXPECT_DOUBLE_EQ(old.f_y_over80, 240);
    EXPECT_DOUBLE_EQ(old.f_u80, 360);

    // A newer section is refused; a long name is cut at its field.
    Message_Capture window;
    Read_Stream newer(" 3\n");
    EXPECT_EQ(Material_Read(newer.f, &old), 1);
    Read_Stream long_name(" 2\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n " +
                          std::string(40, 'X') + "\n");
    EXPECT_EQ(Material_Read(long_name.f, &old), 0);
    EXPECT_EQ(std::strlen(old.name), 25u);
}

// What a read of a material's text gives: the result, the record byte for
// byte, where the stream stands after it and the fault said.
struct Read_Outcome {
    int result = 0;
    Material m;
    long next = 0;
    std::string fault;
};

Read_Outcome Read_From(FILE* f, const Material& into) {
    // The text stands in the stream's buffer, as a part's text of a file
    // mostly does (a stream that has read nothing yet shows none).
    std::ungetc(std::fgetc(f), f);
    Read_Outcome o;
    std::memcpy(static_cast<void*>(&o.m), &into, sizeof into);
    o.result = Material_Read(f, &o.m);
    o.next = std::ftell(f);
    o.fault = o.result ? Last_Section_Fault() : "";
    return o;
}

// The read of a thread of its own, which has kept no text: a fresh parse.
Read_Outcome Fresh_Read(const std::string& text, const Material& into) {
    Read_Outcome o;
    std::thread([&] {
        Read_Stream in(text);
        o = Read_From(in.f, into);
    }).join();
    return o;
}

void Expect_Same(const Read_Outcome& got, const Read_Outcome& fresh, const std::string& what) {
    EXPECT_EQ(got.result, fresh.result) << what;
    EXPECT_EQ(std::memcmp(&got.m, &fresh.m, sizeof got.m), 0) << what;
    EXPECT_EQ(got.next, fresh.next) << what;
    EXPECT_EQ(got.fault, fresh.fault) << what;
}

// The plates of a joint file repeat one material text; it is read once and
// taken again where the same bytes follow for the same record.  Every read,
// taken or not, must give what a fresh parse gives: a changed digit, a
// damaged or cut text, another record read into, another annex.
TEST(Material, RepeatedTextGivesTheRecordOfAFreshRead) {
    Message_Capture window;
    Material a = User_Steel(300, 420);
    std::strcpy(a.name, "Blech A");
    Material_Check(&a, 10, nullptr, 0, "");
    Material blank;
    Material_Init(&blank);
    Material named = blank;
    std::strcpy(named.name, "Vorher");
    const std::string text_a = Written_By([&](FILE* f) { EXPECT_EQ(Material_Write(f, &a), 0); });
    std::string text_b = text_a;  // f_u40 = 421
    text_b.replace(text_b.find("420.000000"), 10, "421.000000");
    std::string comma = text_a;  // damaged in its fifth line value
    comma.replace(comma.find("420.000000"), 10, "420,000000");
    const std::string cut = text_a.substr(0, text_a.find("Blech"));
    const std::string s420 =
        " 2\n 6 0 0.0 0.0 0.8 210000.0 0.3 80769.2 1.2 0.0 0.0 0.0 0.0 0.0 0.0\n ~~~~\n";
    const std::string old_text = " 0\n 0 1 240.0 360.0 0.8 210000 0.3 80769.2 1.2\n";
    struct Step {
        const char* what;
        std::string text;
        const Material* into;
        int variant;
    } steps[] = {
        {"A", text_a, &blank, 0},
        {"A again", text_a, &blank, 0},
        {"B", text_b, &blank, 0},
        {"A after B", text_a, &blank, 0},
        {"A cut", cut, &blank, 0},
        {"A with a comma", comma, &blank, 0},
        {"A after faults", text_a, &blank, 0},
        {"A into another", text_a, &named, 0},
        {"version 0", old_text, &blank, 0},
        {"version 0 into another", old_text, &named, 0},
        {"S420", s420, &blank, 0},
        {"S420, NA-DE", s420, &blank, 1},
    };
    for (const Step& step : steps) {
        Annex_Rules rules(step.variant);
        Read_Stream in(step.text);
        Expect_Same(Read_From(in.f, *step.into), Fresh_Read(step.text, *step.into), step.what);
    }
    // EN 1993-1-8 Table 4.1: S420 1.0, NA-DE 0.88; refused reads name the
    // field and keep the record.
    for (int variant : {0, 1}) {
        Annex_Rules rules(variant);
        Read_Stream in(s420);
        EXPECT_DOUBLE_EQ(Read_From(in.f, blank).m.beta_w, variant ? 0.88 : 1.0);
    }
    Read_Stream damaged(comma);
    const Read_Outcome refused = Read_From(damaged.f, named);
    EXPECT_EQ(refused.result, 1);
    EXPECT_TRUE(Contains(refused.fault, "Dezimalkomma statt Dezimalpunkt")) << refused.fault;
    EXPECT_EQ(std::memcmp(&refused.m, &named, sizeof named), 0);

    // Three texts in one file, the second taken; a stream whose buffer holds
    // less than a text (filled anew within it) reads as a fresh parse too.
    Read_Stream three(text_a + text_a + text_b);
    const Read_Outcome first = Read_From(three.f, blank);
    const Read_Outcome second = Read_From(three.f, blank);
    const Read_Outcome third = Read_From(three.f, blank);
    EXPECT_EQ(std::memcmp(&second.m, &first.m, sizeof first.m), 0);
    EXPECT_EQ(second.next, 2 * long(text_a.size()));
    const Read_Outcome fresh_b = Fresh_Read(text_b, blank);
    EXPECT_EQ(std::memcmp(&third.m, &fresh_b.m, sizeof third.m), 0);
    const std::string* const order[] = {&text_b, &text_a, &text_a};
    for (std::size_t buffer : {8, 64}) {
        const Read_Stream file(text_b + text_a + text_a);
        FILE* small = ::fdopen(::dup(::fileno(file.f)), "r");
        ASSERT_NE(small, nullptr);
        ASSERT_EQ(std::setvbuf(small, nullptr, _IOFBF, buffer), 0);
        for (const std::string* text : order) {
            const Read_Outcome got = Read_From(small, blank);
            const Read_Outcome fresh = Fresh_Read(*text, blank);
            EXPECT_EQ(got.result, 0);
            EXPECT_EQ(std::memcmp(&got.m, &fresh.m, sizeof got.m), 0) << buffer;
        }
        std::fclose(small);
    }
}

TEST(Material, PrintBlocks) {
    Annex_Rules rules(0);
    Material m = Table_Grade(2);
    Material_Check(&m, 50, nullptr, 0, "");
    Print_File p;
    Material_Print(&m, p.f, 0x2, 1, "");
    const std::string text = p.Text();
    EXPECT_TRUE(Contains(text, "Stahlgüte S355, Rechenparameter:"_cpv));
    EXPECT_TRUE(Contains(text, "char. Streckgrenze f╬\\y╬r = 335.0 N/mm²"_cpv));
    EXPECT_TRUE(Contains(text, "Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.90"_cpv));

    Print_File q;
    Material_Print_Parameters(&m, q.f, 0, 0, "");
    EXPECT_TRUE(Contains(q.Text(), "f╬\\y,t¾80mm╬r = 335.0 N/mm²,  "_cpv));
}

}  // namespace
