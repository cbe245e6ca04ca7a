/*
 * Compares the text that the print-list writers put into a file with exact expected strings: table
 * blocks, inline commands, stored vertical positions and wrapped text. The tabular tests pair a
 * small writing function with its expected output and give each case a fresh Print_File. Position
 * slots and the wrap width live outside that file, so the tests that touch them put them back
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text_services.h"
#include "print_file.h"
#include "printlist/layout_slots.h"
#include "printlist/table_block.h"
#include "printlist/wrap_text.h"

namespace {

TEST(TableBlock, Forms) {
    struct Case {
        const char* name;
        void (*write)(FILE*);
        std::string want;
    };
    const Case cases[] = {
        {"caption-only one-line text",
         [](FILE* f) { Oli_Table_Caption_Block(f, 3, "Anschluss rechts"); },
         "#SHOWTABLE\n 0 0 1\n Anschluss rechts\n 0 0 0 0\n"},
        {"large one-line text", [](FILE* f) { Oli_Table_Caption_Block(f, 1, "Stirnplatte"); },
         "#SHOWTABLE\n 1 0 0\n Stirnplatte\n 0 0 0 0\n"},
        {"table with titles, units, positions and tail",
         [](FILE* f) {
             // The array must hold as many values as the count given to Oli_Table_Positions, here
             // 2.
             const double pos[] = {12, 42.5};
             // The last argument of Begin and Line decides about the leading blank of their line:
             // 1 gives " 1 0 0", 0 gives "0 0 0" in the case below. Rows get their blank in both
             // forms.
             Oli_Table_Begin(f, 1, 0, 0, 1);
             // The literal is split because "e" is a hex digit and would otherwise be read as part
             // of \xE1.
             Oli_Table_Row(f,
                           "Schnittgr\x94\xE1"
                           "en");
             Oli_Table_Line(f, 1, 1, 2, 2, 1);
             Oli_Table_Positions(f, pos, 2);
             Oli_Table_Row(f, "LK    N");
             Oli_Table_Row(f, "      kN");
             Oli_Table_Row(f, "1   12.5");
             Oli_Table_End(f);
         },
         "#SHOWTABLE\n 1 0 0\n Schnittgr\x94\xE1"
         "en\n 1 1 -1 -1 2 0 0 0 0 0 0 0 2\n"
         " 12.000000 42.500000\n LK    N\n       kN\n 1   12.5\n#END_OF_TEXT\n"},
        {"header form without blanks and without n",
         [](FILE* f) {
             Oli_Table_Begin(f, 0, 0, 0, 0);
             Oli_Table_Line(f, 0, 0, -1, -1, 0);
             Oli_Table_Row(f, "\xCESjointdesign");
             Oli_Table_End(f);
         },
         "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESjointdesign\n#END_OF_TEXT\n"},
    };
    for (const auto& c : cases) {
        Print_File p;
        c.write(p.f);
        EXPECT_EQ(p.Text(), c.want) << c.name;
        // Every writer must also accept a null file and simply return.
        c.write(nullptr);
    }
}

TEST(InlineCommands, Forms) {
    struct Case {
        void (*write)(FILE*);
        std::string want;
    };
    // Out-of-range fractions are limited to 0..1 (-0.5 becomes 0, 2 becomes 1), but the double
    // line keeps 0.95 + 0.1 = 1.05. The box sorts its last pair: 0.9, 0.1 is written as 0.1, 0.9.
    const Case cases[] = {
        {[](FILE* f) { Oli_Inline_Line(f, -1, 30, -0.5, 2); },
         " \xCE{\xCEL 0 -1.000000 30.000000 0.000000 1.000000 } "},
        {[](FILE* f) { Oli_Inline_Row_Line(f, 1.5); }, " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"},
        {[](FILE* f) { Oli_Inline_Double_Line(f, 0.95); },
         " \xCE{\xCEL 0 -1 -1 0.850000 0.850000 }  \xCE{\xCEL 0 -1 -1 1.050000 1.050000 } "},
        {[](FILE* f) { Oli_Inline_Box(f, 1, 70, 2, 8, 0.9, 0.1); },
         " \xCE{\xCER 3840 2.000000 8.000000 0.100000 0.900000 } "},
        {[](FILE* f) { Oli_Inline_Row_Box(f, 0, 12); }, " \xCE{\xCER 12 -1 -1 -1 -1} "},
    };
    for (const auto& c : cases) {
        Print_File p;
        c.write(p.f);
        EXPECT_EQ(p.Text(), c.want);
    }
}

TEST(PositionSlots, TakenAndFreed) {
    Print_File p;
    Oli_Free_Y_Slots();
    for (int i = 0; i < Oli_Y_Slot_Count; ++i) EXPECT_EQ(Oli_Store_Y_Slot(p.f), i);
    EXPECT_EQ(Oli_Store_Y_Slot(p.f), -1);
    EXPECT_EQ(Oli_Store_Y_Slot(nullptr), -1);
    const std::size_t stored = p.Text().size();
    Oli_Restore_Y_Slot(p.f, 3);
    const std::size_t once = p.Text().size();
    EXPECT_GT(once, stored);
    // Slot 3 was freed by the first restore, so this call must add nothing to the file.
    Oli_Restore_Y_Slot(p.f, 3);
    EXPECT_EQ(p.Text().size(), once) << "a free slot is not restored";
    EXPECT_EQ(Oli_Store_Y_Slot(p.f), 3) << "the first free slot";
    Oli_Restore_Y_Slot_Keep(p.f, 3);
    // A slot number out of range has to be tolerated.
    Oli_Free_Y_Slot(99);
    Oli_Free_Y_Slots();
    EXPECT_EQ(Oli_Store_Y_Slot(p.f), 0);
    Oli_Free_Y_Slots();
}

TEST(WrapText, LinesOfThePrintList) {
    // Standard font: "a" and "b" 7 pixels, the blank 4: "aaa " is 25 pixels.
    const int saved = Wrap_Line_Width;
    Wrap_Line_Width = 25;
    Print_File p;
    // "aaa " fills the 25 pixels exactly and still fits, so "bbb" wraps. "aa " takes 18, too much
    // to add "#bb"; its "#" then stands at a line start and is dropped, as in "#x". The \xCE goes
    // too, and the empty line is kept as a blank one.
    Wrap_Text_Line(p.f, "aaa bbb\n\nccc\n#x \xCEy\naa #bb");
    Wrap_Line_Width = saved;
    EXPECT_EQ(p.Text(), kParaHead + " aaa \n bbb\n  \n ccc\n x y\n aa \n bb\n");
}

}  // namespace
