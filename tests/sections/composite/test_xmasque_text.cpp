// Text form and dump of the composite model, the reinforced-concrete
// section builder and the strain-dependent safety factor.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "foundation/ptrarr.h"
#include "platform/cp850.h"
#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_rc.h"
#include "sections/composite/xmasque_text.h"

namespace {

// A stream holding the text, rewound for reading.
struct Stream {
    // std::tmpfile opens in binary update mode, so line ends and the bytes of the quote marks pass
    // through unchanged. The file is removed when it is closed.
    FILE* f = std::tmpfile();
    explicit Stream(const std::string& text = "") {
        std::fputs(text.c_str(), f);
        // Besides going back to the start, the rewind is required by the C library between writing
        // to an update stream and reading from it. Text() rewinds for the same reason after a
        // writer has used f.
        std::rewind(f);
    }
    ~Stream() { std::fclose(f); }
    std::string Text() {
        std::string s;
        std::rewind(f);
        // c is an int so that EOF stays distinct from every byte value; a char could confuse a
        // byte 0xFF with the end of the file.
        for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
        return s;
    }
};

// Runs a writer on a fresh stream and returns all it wrote. The text is copied into the string
// before the stream closes its file.
std::string Written(const std::function<void(FILE*)>& write) {
    Stream s;
    write(s.f);
    return s.Text();
}

// Triangle of concrete B25 with two bars of BSt 500 SA.
Composite_Section_Model* Triangle_With_Bars() {
    const double y[3] = {0, 0.4, 0}, z[3] = {0, 0, 0.3};
    // The bars get nodes of their own, so the model holds 3 + 2 = 5 nodes, 3 edges, 2 laws, and 1
    // + 2 = 3 groups, one for each bar. The tests below count on these numbers.
    const double by[2] = {0.05, 0.1}, bz[2] = {0.05, 0.05}, ba[2] = {3.14e-4, 2.01e-4};
    return XMasque_New_RC_Section(7, 3, y, z, 2, by, bz, ba, XMasque_Find_Builtin_Law("B25"),
                                  XMasque_Find_Builtin_Law("BSt 500 SA"));
}

}  // namespace

TEST(XMasqueText, ModelWriteReadWriteGivesTheSameText) {
    Composite_Section_Model* m = Triangle_With_Bars();
    ASSERT_NE(m, nullptr);
    const std::string first = Written([&](FILE* f) { EXPECT_EQ(XMasque_Write_Model(f, m), 1); });
    Stream in(first);
    Composite_Section_Model* back = XMasque_Read_Model(in.f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(XMasque_Count_Nodes(back), 5);
    EXPECT_EQ(XMasque_Count_Edges(back), 3);
    EXPECT_EQ(XMasque_Count_Laws(back), 2);
    EXPECT_EQ(XMasque_Count_Groups(back), 3);
    // Comparing texts and not members covers the whole format at once: whatever the reader dropped
    // or altered among the written values would show up in the second text.
    EXPECT_EQ(Written([&](FILE* f) { XMasque_Write_Model(f, back); }), first);
    // The model header, then the node count and the first node.
    EXPECT_EQ(first.rfind("Q 7 0\n5\nN 1 ", 0), 0u) << first;
    XMasque_Delete_Model(back);
    XMasque_Delete_Model(m);
}

TEST(XMasqueText, NodesAndLawsAsWrittenAndRead) {
    XMasque_Node* node = XMasque_New_Node(3, 0.1234567, 2);
    node->hdr.id = 4;
    const std::string text = Written([&](FILE* f) { XMasque_Write_Node(f, node); });
    // Coordinates are written with six significant digits, so 0.1234567 becomes 0.123457 and the
    // digits beyond are lost on reading. The first line holds the tag, the number and the id.
    EXPECT_EQ(text, "N 3 4\n0.123457 2\n");
    Stream in(text);
    XMasque_Node* back = XMasque_Read_Node(in.f, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->y, 0.123457);
    EXPECT_EQ(back->hdr.id, 4);
    EXPECT_EQ(back->hdr.refs, 0);
    XMasque_Free_Node(back);
    XMasque_Free_Node(node);

    // A nameless law is written "???" and reads back with that name; the
    // empty name «» is outside the format.
    const XMasque_Law_Params p{};
    XMasque_Law* nameless = XMasque_New_Law(1, 2, nullptr, &p);
    const std::string law = Written([&](FILE* f) { XMasque_Write_Law(f, nameless); });
    // rfind with position 0 matches only at the very start of the text. The type word 4194306 is
    // 4194304 + 2: the high bit announces the parameter count, here 14, and is gone again from
    // type_word after reading.
    EXPECT_EQ(law.rfind("M 1 0\n4194306 «???»\n 14 0 0"_cp, 0), 0u) << law;
    Stream law_in(law);
    XMasque_Law* read = XMasque_Read_Law(law_in.f, nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->name, "???");
    EXPECT_EQ(read->type_word, 2u);
    XMasque_Free_Law(read);
    XMasque_Free_Law(nameless);
    XMasque_Law* empty = XMasque_New_Law(1, 2, "", &p);
    Stream empty_in(Written([&](FILE* f) { XMasque_Write_Law(f, empty); }));
    EXPECT_EQ(XMasque_Read_Law(empty_in.f, nullptr), nullptr);
    XMasque_Free_Law(empty);
}

TEST(XMasqueText, LawParameterForms) {
    const XMasque_Law* b25 = XMasque_Find_Builtin_Law("B25");
    // p1, p10 and p14 are the first, tenth and fourteenth parameter expected. In the type words,
    // 4194304 announces a count before the reals and 32768 marks an "extern" law, as in 4227073 =
    // 4194304 + 32768 + 1. The word may also be hexadecimal: 0x400002 is 4194306.
    struct Case {
        const char* text;
        bool ok;
        double p1, p10, p14;
    } cases[] = {
        // Old line: ten reals without count, 11 to 14 left at 0.
        {"M 1 0\n2 «S»\n1 2 3 4 5 6 7 8 9 10\n"_cp, true, 1, 10, 0},
        // A count of 16: sixteen reals read, fourteen kept.
        {"M 1 0\n4194306 «S»\n 16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\nM"_cp, true, 1, 10, 14},
        // A count below 1: all 0.
        {"M 1 0\n0x400002 «S»\n 0\n"_cp, true, 0, 0, 0},
        // "extern": the built-in parameters, whatever the text would say.
        {"M 1 0\n4227073 «B25»\n"_cp, true, b25->params.betaD, 0, 0},
        {"M 1 0\n4227073 «B26»\n"_cp, false, 0, 0, 0},                   // no such built-in law
        {"M 1 0\n2 «S»\n1 2 3\n"_cp, false, 0, 0, 0},                    // too few reals
        {"E 1 0\n2 «S»\n1 2 3 4 5 6 7 8 9 10\n"_cp, false, 0, 0, 0},     // wrong tag
        {"MMMMMMMMMMMMMMMMMMMMMMMMMM 1 0\n2 «S»\n"_cp, false, 0, 0, 0},  // tag over 20
    };
    for (const Case& c : cases) {
        Stream in(c.text);
        XMasque_Law* law = XMasque_Read_Law(in.f, nullptr);
        EXPECT_EQ(law != nullptr, c.ok) << c.text;
        if (!law) continue;
        // The parameters are addressed as one array beginning at betaD, so this relies on betaD
        // being the first member and on the fourteen doubles following without gaps. Reordering
        // them would shift what is checked here.
        const double* p = &law->params.betaD;
        EXPECT_EQ(p[0], c.p1) << c.text;
        EXPECT_EQ(p[9], c.p10) << c.text;
        EXPECT_EQ(p[13], c.p14) << c.text;
        XMasque_Free_Law(law);
    }
    // Names of 99 bytes are read, of 100 not.
    for (int n : {99, 100}) {
        Stream in(std::string("M 1 0\n2 «"_cp) + std::string(size_t(n), 'x') +
                  "»\n1 2 3 4 5 6 7 8 9 10\n"_cp);
        XMasque_Law* law = XMasque_Read_Law(in.f, nullptr);
        EXPECT_EQ(law != nullptr, n == 99);
        // For n = 100 the law is null, so the free function has to accept a null pointer.
        XMasque_Free_Law(law);
    }
}

TEST(XMasqueText, ExternLawKeepsTheBuiltinParameters) {
    Composite_Section_Model* m = Triangle_With_Bars();
    // Law 0 is the concrete and law 1 the steel, the order in which the builder adds them.
    XMasque_Law* concrete = XMasque_Get_Law(m, 0);
    concrete->params.betaD = 1;  // changed in the model, still "extern"
    Stream in(Written([&](FILE* f) { XMasque_Write_Law(f, concrete); }));
    XMasque_Law* back = XMasque_Read_Law(in.f, nullptr);
    ASSERT_NE(back, nullptr);
    // The changed value 1 does not survive the round trip, because reading an "extern" law takes
    // its parameters from the built-in law of the same name.
    EXPECT_EQ(back->params.betaD, XMasque_Find_Builtin_Law("B25")->params.betaD);
    XMasque_Free_Law(back);
    XMasque_Delete_Model(m);
}

TEST(XMasqueText, BrokenReferencesFailWithoutLeftovers) {
    // A law linked to a law written after it, and a group of kind 5.
    const char* forward =
        "Q 1 0\n0\n0\n2\nM 1 1\n12582914 «A»\n 14 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n 0.5 2\n"_cp
        "M 2 2\n4194306 «B»\n 14 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0\n"_cp;
    const char* kind5 =
        "Q 1 0\n0\n0\n1\nM 1 1\n4194306 «B»\n 14 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"_cp
        "1\nG 1 2\n5 1\n0\n";
    // The same two laws with the target first. The type word 12582914 is 4194306 + 8388608, and
    // that extra bit announces the link line "0.5 2": link value 0.5, linked law number 2. Links
    // are resolved while reading, so the target must already be in the model.
    const char* link_back =
        "Q 1 0\n0\n0\n2\nM 2 2\n4194306 «B»\n 14 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"_cp
        "M 1 1\n12582914 «A»\n 14 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n 0.5 2\n0\n"_cp;
    for (const char* text : {forward, kind5}) {
        Stream in(text);
        EXPECT_EQ(XMasque_Read_Model(in.f), nullptr) << text;
    }
    Stream in(link_back);
    Composite_Section_Model* m = XMasque_Read_Model(in.f);
    ASSERT_NE(m, nullptr);
    XMasque_Law* a = XMasque_Find_Law(m, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->link, XMasque_Find_Law(m, 2));
    EXPECT_EQ(a->link_value, 0.5);
    // Law 2 is held by the model and linked once, and its count is exactly 1.
    EXPECT_EQ(a->link->hdr.refs, 1);
    XMasque_Delete_Model(m);
    // A group of kind 5 on its own leaves the model as it was.
    Stream group("G 1 2\n5 1\n0\n");
    Composite_Section_Model* empty = XMasque_New_Model(1, 0);
    XMasque_Law* law = XMasque_Clone_Law(XMasque_Find_Builtin_Law("B25"));
    XMasque_Add_Law(empty, law);
    // Noted before the failing read: a reference taken on the law and not given back would show as
    // a higher count afterwards.
    const int refs = law->hdr.refs;
    EXPECT_EQ(XMasque_Read_Group(group.f, empty), nullptr);
    EXPECT_EQ(XMasque_Count_Groups(empty), 0);
    EXPECT_EQ(law->hdr.refs, refs);
    XMasque_Delete_Model(empty);
}

TEST(XMasqueText, DumpInGerman) {
    Composite_Section_Model* m = Triangle_With_Bars();
    const std::string d = Written([&](FILE* f) { XMasque_Dump(f, m); });
    // Each line is searched for separately, so their order is not checked. The edge line with anf
    // = 3, end = 1 is the one closing the triangle, and 0.000314 is the area of the first bar. The
    // last entry stops at the bracket, leaving the coordinates open.
    for (const char* line :
         {" Querschnitt 7 (0, R0)\n", " *** 5 Querschnittsknoten ***\n",
          " *** 3 Querschnittskanten ***\n", " *** 2 Spannungsdehnungslinien ***\n",
          " *** 3 Querschnittsgruppen ***\n", "     type = 0, anf = 3, end = 1, stich = 0\n",
          "     typ = 1, fkt = 0 (extern)\n", "     name = BSt 500 SA\n",
          " Querschnittsflaeche mit 3 Kanten:\n", " Querschnittspunktgruppe mit 1 Punkten:\n",
          " Flaeche 0.000314 bei  Querschnittsknoten 1 ("})
        EXPECT_NE(d.find(line), std::string::npos) << line << "\n" << d;
    XMasque_Delete_Model(m);
}

TEST(XMasqueRC, SectionBuilder) {
    // Nothing given: the two built-in laws copied, no groups.
    Composite_Section_Model* bare = XMasque_New_RC_Section(1, 0, nullptr, nullptr, 0, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(XMasque_Count_Laws(bare), 2);
    EXPECT_STREQ(XMasque_Get_Law(bare, 0)->name, "B25");
    EXPECT_STREQ(XMasque_Get_Law(bare, 1)->name, "BSt 500 SA");
    // The model gets its own copies, so changing or freeing its laws does not touch the shared
    // built-in ones.
    EXPECT_NE(XMasque_Get_Law(bare, 0), XMasque_Find_Builtin_Law("B25"));
    EXPECT_EQ(XMasque_Count_Groups(bare), 0);
    XMasque_Delete_Model(bare);

    // A triangle: edges 1: 1→2, 2: 2→3, 3: 3→1 in one area group; two bars
    // are nodes 1 and 2 again and groups 2 and 3.
    Composite_Section_Model* m = Triangle_With_Bars();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(XMasque_Count_Edges(m), 3);
    const XMasque_Group* area = XMasque_Get_Group(m, 0);
    EXPECT_EQ(area->hdr.number, 1);
    EXPECT_EQ(area->kind, XMASQUE_AREA);
    ASSERT_EQ(XMasque_Area_Group_Count(area), 3);
    const int ends[3][2] = {{1, 2}, {2, 3}, {3, 1}};
    for (int i = 0; i < 3; ++i) {
        const XMasque_Edge* e = XMasque_Area_Group_Get(area, i);
        EXPECT_EQ(e->hdr.number, i + 1);
        EXPECT_EQ(e->start->hdr.number, ends[i][0]);
        EXPECT_EQ(e->end->hdr.number, ends[i][1]);
    }
    for (int i = 0; i < 2; ++i) {
        // The area group comes first, so bar i sits at index i + 1 and has the number i + 2.
        const XMasque_Group* bar = XMasque_Get_Group(m, i + 1);
        EXPECT_EQ(bar->hdr.number, i + 2);
        // Node numbers are not unique in such a model: 1 and 2 belong to a corner and a bar each.
        // Reach a bar's node through its group, since the number alone does not tell which is
        // meant.
        EXPECT_EQ(XMasque_Point_Group_Get(bar, 0)->node->hdr.number, i + 1);
        EXPECT_EQ(bar->law, XMasque_Get_Law(m, 1));
    }
    XMasque_Delete_Model(m);

    // A polygon without its law, bars without their arrays: none.
    const double y[3] = {0, 1, 0};
    // Null laws are replaced by built-in ones when there is no polygon and no bar, as above, but a
    // polygon with a null law is refused.
    EXPECT_EQ(XMasque_New_RC_Section(1, 3, y, y, 0, nullptr, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(XMasque_New_RC_Section(1, 0, nullptr, nullptr, 1, y, y, nullptr, nullptr,
                                     XMasque_Find_Builtin_Law("BSt 500 SA")),
              nullptr);
    EXPECT_EQ(XMasque_Builtin_Law_By_Name("B25"), XMasque_Find_Builtin_Law("B25"));
}

TEST(XMasqueRC, StrainDependentSafetyFactor) {
    Composite_Section_Model* m = Triangle_With_Bars();
    // With given at 0 or below, the factor follows the steel strain: 2.1 for -1, 1.75 from 3 on,
    // and between them a line, so a strain of 2 gives 2.1 - 0.35·2/3 = 1.8667. A positive given
    // value is returned as it is, whatever the strain.
    struct Case {
        double eps_s, given, gamma;
    } cases[] = {{-1, 0, 2.1},  {2, 0, 1.8666666666666667},
                 {3, 0, 1.75},  {10, -1, 1.75},
                 {2, 1.5, 1.5}, {10, 1.5, 1.5}};
    for (const Case& c : cases) {
        // A uniform strain: every bar at eps_s.
        const XMasque_Strain_State s{0, c.eps_s, 0, 0};
        double gamma = 0;
        EXPECT_EQ(XMasque_Safety_Factor(m, &s, c.given, &gamma, nullptr), 1);
        EXPECT_DOUBLE_EQ(gamma, c.gamma) << c.eps_s << " " << c.given;
        XMasque_Extremes e{};
        XMasque_Safety_Factor(m, &s, c.given, &gamma, &e);
        // The extremes are filled even when the factor is given. For eps_s = -1 the maximum must
        // be -1, so the search may not start from 0.
        EXPECT_DOUBLE_EQ(e.max2, c.eps_s);
    }
    double gamma = 0;
    EXPECT_EQ(XMasque_Safety_Factor(nullptr, nullptr, 1.3, &gamma, nullptr), 0);
    // Without a model the call returns 0 but still hands the given factor through to gamma.
    EXPECT_EQ(gamma, 1.3);
    XMasque_Delete_Model(m);
}
