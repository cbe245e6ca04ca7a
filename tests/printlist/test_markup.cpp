/*
 * Compares the coloured markers, relation signs and message lines of the print list with exact
 * bytes, then the two functions that remove markup from text. Expected strings are put together
 * from the colour constants below, so a case shows only its own text and nesting. Plain mode and
 * the pending hint are global state: the first is reset by a guard object, the second is set and
 * used up within one test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cp850.h"
#include "print_file.h"
#include "printlist/markup.h"

namespace {

// \xCE introduces a markup command. The opening commands carry red, green and blue, and kEnd
// closes the coloured stretch.
const std::string kRed = "\xCE{C 1 230 0 0}";
const std::string kBlue = "\xCE{C 1 40 140 255}";
const std::string kPurple = "\xCE{C 1 165 75 165}";
const std::string kEnd = "\xCE{C 768}";

// Switches plain mode off when the scope is left, on whatever path. The mode is global, so leaving
// it on would empty the markers in tests that run later.
struct Plain_Mode_Off {
    ~Plain_Mode_Off() { Markup_Set_Plain(0); }
};

TEST(Markup, MarkersAndColours) {
    struct Case {
        std::string got, want;
    };
    // Results are copied into std::string while the table is built, so the comparison does not
    // depend on a returned pointer staying unchanged. On length: grey text of 200 characters comes
    // out whole, while error text of 201 is not cut but replaced by the Markup_Not_Ok text.
    const Case cases[] = {
        {Markup_Ok(), kBlue + "\xCEHok" + kEnd},
        {Markup_Not_Ok(), kRed + "\xCEHnicht ok !!" + kEnd},
        {Markup_EC3_Condition(), kPurple + "EC 3-Bedingung !!" + kEnd},
        {Markup_Error_Exclamation(), kRed + "\xCEH!!" + kEnd},
        {Markup_Warning_Exclamation(), kPurple + "\xCEH!!" + kEnd},
        {Markup_Check_Passed(), kBlue + "Nachweis erbracht" + kEnd},
        {Markup_Capacity_Not_Given(), kRed + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + kEnd},
        {Markup_Color_Grey(), "\xCE{C 1 110 110 110}"},
        {Markup_Error_Text("Widerstand < 0"), kRed + "\xCEHWiderstand < 0 !!" + kEnd},
        {Markup_Purple_Text("Hinweis"), kPurple + "Hinweis" + kEnd},
        {Markup_Grey_Text(std::string(200, 'g').c_str()),
         "\xCE{C 1 110 110 110}" + std::string(200, 'g') + kEnd},
        {Markup_Error_Text(std::string(201, 'x').c_str()), Markup_Not_Ok()},
        {Times_Sign, "\xCE/.\xCEr"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Markup, PlainModeEmptiesTheMarkersOnly) {
    Plain_Mode_Off restore;
    Markup_Set_Plain(1);
    for (const char* m : {Markup_Ok(), Markup_Not_Ok(), Markup_EC3_Condition(),
                          Markup_Error_Exclamation(), Markup_Warning_Exclamation()})
        EXPECT_STREQ(m, "");
    EXPECT_NE(std::string(Markup_Check_Passed()), "");

    Print_File p;
    // Plain mode empties the short markers but leaves printed lines alone: the error line still
    // carries its red.
    Print_Error_Line(p.f, "Lochabstand");
    EXPECT_EQ(p.Text(), kParaHead + " " + kRed + "Lochabstand" + kEnd + " \n");
}

TEST(Markup, RelationSigns) {
    struct Case {
        std::string got, want;
    };
    const std::string red_gt = kRed + "\xCEH>\xCEr" + kEnd;
    const std::string red_lt = kRed + "\xCEH<\xCEr" + kEnd;
    // Markup_Compare_Max and Markup_Compare_Min work with a tolerance: a difference of 0.0005 from
    // 1.0 still counts as equal, 0.002 does not. The sign is red just where the limit is broken,
    // above it for Max and below it for Min. The Relation_Sign functions add no colour and have a
    // code of their own for equality. Floats just above 2 lie about 2.4e-7 apart, so 2.0000001f is
    // stored as 2.0f.
    const Case cases[] = {
        {Markup_Compare_Max(1.0005, 1.0), "="},
        {Markup_Compare_Max(1.002, 1.0), red_gt},
        {Markup_Compare_Max(0.998, 1.0), "<"},
        {Markup_Compare_Min(0.9995, 1.0), "="},
        {Markup_Compare_Min(0.998, 1.0), red_lt},
        {Markup_Compare_Min(1.002, 1.0), ">"},
        {Relation_Sign_Le(2.0f, 2.0f), "\xF3"},
        {Relation_Sign_Le(1.0f, 2.0f), "<"},
        {Relation_Sign_Le(3.0f, 2.0f), ">"},
        {Relation_Sign_Ge(2.0f, 2.0f), "\xF2"},
        {Relation_Sign_Ge(3.0f, 2.0f), ">"},
        {Relation_Sign_Ge(2.0f, 2.0000001f), "\xF2"},  // equal in single precision
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Markup, MessageLines) {
    struct Case {
        const char* name;
        int (*write)(FILE*);
        std::string want;
    };
    const std::string red_mark = kRed + "\xCEH!!" + kEnd;
    const std::string purple_mark = kPurple + "\xCEH!!" + kEnd;
    // An empty reference also drops the ", s. " before it, and a null prefix drops the "Gk 3: "
    // with its colon. Each writer returns 0, with or without a file.
    const Case cases[] = {
        {"check not done with a reference",
         [](FILE* f) { return Print_Check_Not_Done(f, "Abschnitt 3"); },
         "\xCEHDer Nachweis konnte nicht erbracht werden, s. Abschnitt 3 " + red_mark + "\n"},
        {"check not done without a reference", [](FILE* f) { return Print_Check_Not_Done(f, ""); },
         "\xCEHDer Nachweis konnte nicht erbracht werden " + red_mark + "\n"},
        {"calculation error", [](FILE* f) { return Print_Calculation_Error(f, "Gk 5"); },
         "\xCEH" + kRed + "Fehler bei der Berechnung Gk 5" + kEnd + " " + red_mark + "\n"},
        {"data check error without text", [](FILE* f) { return Print_Datacheck_Error(f, ""); },
         "\xCEH" + kRed + "Fehler beim Datencheck" + kEnd + " " + red_mark + "\n"},
        {"ok line", [](FILE* f) { return Print_Ok_Line(f, "Abscheren"); },
         "Abscheren  " + kBlue + "\xCEHok" + kEnd + "\n"},
        {"not calculated", [](FILE* f) { return Print_Not_Calculated(f, "Gk 3"); },
         "Gk 3: Berechnung nicht durchgef\x81hrt " + purple_mark + "\n"},
        {"not calculated without prefix", [](FILE* f) { return Print_Not_Calculated(f, nullptr); },
         "Berechnung nicht durchgef\x81hrt " + purple_mark + "\n"},
        {"hint", [](FILE* f) { return Print_Hint_Line(f, "Randabstand"); },
         kPurple + "Randabstand !" + kEnd + "\n"},
    };
    for (const auto& c : cases) {
        Print_File p;
        EXPECT_EQ(c.write(p.f), 0) << c.name;
        EXPECT_EQ(p.Text(), kParaHead + " " + c.want) << c.name;
        EXPECT_EQ(c.write(nullptr), 0) << c.name;
    }
}

TEST(Markup, ConditionHintIsPrintedOnce) {
    Print_File p;
    // The flag is the whole memory of the hint: printing to a real file clears it, so the second
    // call with p.f writes nothing.
    EC3_Condition_Hint_Pending = 1;
    Print_EC3_Condition_Hint(nullptr);
    EXPECT_EQ(EC3_Condition_Hint_Pending, 1) << "no file keeps the hint";
    Print_EC3_Condition_Hint(p.f);
    Print_EC3_Condition_Hint(p.f);
    EXPECT_EQ(p.Text(), kParaHead + " " + kPurple +
                            "Bedingung nach EC 3-1-8 sollte eingehalten werden" + kEnd);
    EXPECT_EQ(EC3_Condition_Hint_Pending, 0);
}

TEST(Markup, FmtStaticCutsLongResults) {
    EXPECT_STREQ(Fmt_Static("%.2f", 1.005e3), "1005.00");
    // 150 characters come back as 99, which with the terminating zero makes 100 bytes.
    EXPECT_EQ(std::string(Fmt_Static("%s", std::string(150, 'z').c_str())), std::string(99, 'z'));
}

TEST(Markup, StripMarkup) {
    struct Case {
        std::string text;
        int strip, to_ansi;
        std::string want;
    };
    // A command is \xCE with one more character, or \xCE with a braced part. A brace left open
    // ends at the line break, which stays, and a lone \xCE at the end is dropped. The last case
    // only converts: twelve bytes give twelve, with box-drawing characters becoming "+", "-" and
    // \xA6.
    const Case cases[] = {
        {"a\xCE\\b\xCEr" + kRed + "c" + kEnd, 1, 0, "abc"},
        {"x\xCE{C 1 2\nnext\xCE", 1, 0, "x\nnext"},
        {"M\xCE\\Ed\xCEr = 5 kNm\xFD", 1, 1, "MEd = 5 kNm\xB2"},
        {"\x84\x94\x81\xE1\x9F\xC9\xCD\xBA\xB1\xD5\xFF\x15", 0, 1,
         "\xE4\xF6\xFC\xDF\x83+-\xA6_i \xA7"},
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        OLI_Strip_Markup(s.data(), c.strip, c.to_ansi);
        // The text is shortened in place while s keeps its old size, so it is read through c_str()
        // up to the new terminator.
        EXPECT_EQ(std::string(s.c_str()), c.want) << c.text;
    }
    OLI_Strip_Markup(nullptr, 1, 1);
}

TEST(Markup, CleanUserText) {
    struct Case {
        std::string text, want;
    };
    // At a line start every "#" goes, so "##SHOWTABLE" cannot act as a command line; the one
    // inside "x#y" stays. Of a markup command just the \xCE is removed, and the rest remains as
    // readable text.
    const Case cases[] = {
        {"#NEWPAGE", "NEWPAGE"},
        {"LK 1\n##SHOWTABLE\nx#y", "LK 1\nSHOWTABLE\nx#y"},
        {"Tr\xCE\xC7ger \xCE{C 1 0 0 0}", "Tr\xC7ger {C 1 0 0 0}"},
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        OLI_Clean_User_Text(s.data());
        EXPECT_EQ(std::string(s.c_str()), c.want);
    }
}

}  // namespace
