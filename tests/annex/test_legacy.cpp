// Whole NAD files with every part, the one-time conversion of the older
// annex list and the older project key.
#include <gtest/gtest.h>

#include <string>

#include "annex/nad.h"
#include "annex/nad_legacy.h"
#include "annex_fixture.h"
#include "platform/capture.h"
#include "platform/cp850.h"

using namespace annex_test;

namespace {

// Checks complete annex files, the conversion of the older annex list and the matching of a
// project's parameter block with that list. Legacy_Parameters writes one annex in the older
// layout, and Legacy_List sets a flag and a name before each such text. The same parameter text
// also stands behind the project key, where it carries no name, so an entry has to be recognised
// by its values. State of the older list is held between calls, which is why Legacy_Test drops it
// before and after each test and why the list file is written before the first call that needs it.
template <typename Writer>
std::string Text_Of(Writer writer) {
    return Written_By(writer);
}

// A block of the older list after its flag and name: the EN 1992-1-1 body,
// the EN 1993 body in the older layout, the EN 1995 body and the EN 1990
// load factors.
std::string Legacy_Parameters(const EC2_Params& ec2, int ec3_variant, const EC5_Params& ec5,
                              double gamma_G_sup) {
    EC3_Params ec3;
    // The EN 1993 values are the defaults in each block; just the variant number written ahead of
    // the body can differ.
    EC3_Defaults(&ec3);
    std::string text = Text_Of([&](FILE* f) { EC2_Write(f, &ec2); });
    text += " EC3 Parameter\n " + std::to_string(ec3_variant) + "\n";
    text += Text_Of([&](FILE* f) { EC3_Write(f, &ec3); });
    text += " EC5 Parameter\n" + Text_Of([&](FILE* f) { EC5_Write(f, &ec5); });
    char factors[64];
    // The 1 announces that the further situations follow. With 0 the block ends after the first
    // situation, as the last test shows.
    std::snprintf(factors, sizeof factors, " Lastfaktoren 1\n %.2f 1.00\n", gamma_G_sup);
    text += factors;
    // Together with the gamma_G pair above, these six pairs make the 14 numbers of the first
    // situation.
    const char* pairs[] = {"1.50 0.00", "1.35 0.00", "1.00 0.00",
                           "1.00 1.00", "0.00 0.00", "0.00 0.00"};
    for (const char* pair : pairs) text += std::string(" ") + pair + "\n";
    for (int s = 1; s < 4; ++s) {
        EC0_Params ec0;
        EC0_Defaults(&ec0);
        for (int k = 0; k < 7; ++k) {
            // EC0_F counts from 1 and each situation takes 14 numbers. For s = 1, k = 0 this gives
            // F15 and F16, for s = 3, k = 6 it gives F55 and F56, so the psi values written next
            // begin at F57.
            std::snprintf(factors, sizeof factors, " %.2f %.2f\n", EC0_F(&ec0, 1 + 14 * s + 2 * k),
                          EC0_F(&ec0, 2 + 14 * s + 2 * k));
            text += factors;
        }
    }
    const char* psi[] = {"0.70 0.50 0.30", "0.70 0.70 0.60", "1.00 0.90 0.80", "0.70 0.70 0.60",
                         "0.70 0.50 0.30", "0.00 0.00 0.00", "0.50 0.20 0.00", "0.70 0.50 0.20",
                         "0.60 0.20 0.00", "0.60 0.50 0.00", "1.00 1.00 1.00", "0.80 0.70 0.50"};
    for (const char* triple : psi) text += std::string(" ") + triple + "\n";
    return text;
}

struct Legacy_Annex {
    int flag;
    std::string name;
    EC2_Params ec2;
    // Kept apart from ec2.variant because the older layout writes a variant of its own for EN
    // 1993.
    int ec3_variant;
    EC5_Params ec5;
    double gamma_G_sup;
};

std::string Legacy_List(const std::vector<Legacy_Annex>& annexes) {
    std::string text;
    for (const Legacy_Annex& a : annexes)
        text += "#NAD\n " + std::to_string(a.flag) + " \xAE" + a.name + "\xAF\n" +
                Legacy_Parameters(a.ec2, a.ec3_variant, a.ec5, a.gamma_G_sup);
    return text;
}

// The three sets differ in values and not just in name, so that a project block can be matched to
// exactly one of them: the second by gamma_c[3] = 1.3 and its variants, the third by alpha_cc =
// 0.85 and gamma_G_sup = 1.2.
std::vector<Legacy_Annex> Three_Annexes() {
    EC2_Params ec2;
    EC5_Params ec5;
    EC2_Defaults(&ec2);
    EC5_Defaults(&ec5);
    std::vector<Legacy_Annex> annexes(3, {0, "", ec2, 0, ec5, 1.35});
    annexes[0] = {5, "Nederland", ec2, 0, ec5, 1.35};
    // The name is longer than either reader keeps: the converted file holds 27 characters of it,
    // the older list 25.
    annexes[1] = {18, "Deutschland nach DIN 1045-1 und DIN 1052", ec2, 1, ec5, 1.35};
    annexes[1].ec2.variant = 1;
    annexes[1].ec2.gamma_c[3] = 1.3;
    annexes[1].ec5.variant = 1;
    annexes[1].ec5.na86_hole = 1;
    annexes[2] = {7, "Danmark", ec2, 0, ec5, 1.2};
    annexes[2].ec2.alpha_cc = 0.85;
    return annexes;
}

class Legacy_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        // Without this, a list read by an earlier test would stand in for the file that the test
        // is about to write.
        NAD_Legacy_Forget_State();
    }
    void TearDown() override {
        NAD_Legacy_Forget_State();
        Annex_Test::TearDown();
    }
    // Reads a project file with the older key; 1 when the key was there.
    int Read_Project(const std::string& text) {
        FILE* f = Stream_Of(text);
        // The result is stored first so that the stream can be closed before returning.
        const int found = NAD_Read_Legacy_Project(f);
        std::fclose(f);
        return found;
    }
};

}  // namespace

TEST_F(Annex_Test, NadFileWithEverySectionRoundTripsByteForByte) {
    NAD_Record record;
    NAD_Record_Defaults(&record);
    // Values away from the defaults are set in several parts, so that a part that is skipped on
    // reading shows up as a difference.
    record.flag_index = 4;
    record.variant = 1;
    std::snprintf(record.name, sizeof record.name, "%s", "Eigenes NAD");
    EC0_F(&record.ec0, 7) = 1.2;
    EC2_Defaults_By_Type(1, &record.ec2);
    record.ec2.variant = 1;
    record.ec2.gamma_M_fi = 1.05;
    EC3_Defaults_Variant1(&record.ec3);
    record.ec5.kmod[0][0] = 0.55;
    record.ec5.na21_shear_walls = 1;
    EC6_Defaults_Variant1(&record.ec6);
    const std::string file = Text_Of([&](FILE* f) { NAD_Write_File(f, &record); });
    for (const char* key : {"\n#EC0\n", "\n#EC2\n", "\n#EC3\n", "\n#EC5\n", "\n#EC6\n", "\n#EC9\n"})
        EXPECT_NE(file.find(key), std::string::npos) << key;

    NAD_Record back;
    // The second record starts from the defaults, not from a copy of the first; a value that was
    // not read could not match by chance of the copy.
    NAD_Record_Defaults(&back);
    FILE* f = Stream_Of(file);
    ASSERT_EQ(NAD_Read_File(f, &back), 1);
    std::fclose(f);
    // Writing the read record again also covers the parts that have no comparison of their own
    // below, EN 1993 and EN 1999.
    EXPECT_EQ(Text_Of([&](FILE* out) { NAD_Write_File(out, &back); }), file);
    EXPECT_EQ(EC0_Compare(&back.ec0, &record.ec0), 0);
    EXPECT_EQ(EC2_Compare(&back.ec2, &record.ec2), 0);
    EXPECT_DOUBLE_EQ(back.ec2.gamma_M_fi, 1.05);
    EXPECT_EQ(EC5_Compare(&back.ec5, &record.ec5), 0);
    EXPECT_EQ(EC6_Equal(&back.ec6, &record.ec6), 1);
}

TEST_F(Annex_Test, GermanAnnexCarriesItsPartSets) {
    Install_Builtin_Annexes();
    EXPECT_EQ(NAD_Get_Variant(), 1);
    const EC2_Params* ec2 = NAD_Get_EC2();
    EXPECT_EQ(ec2->variant, 1);
    EXPECT_DOUBLE_EQ(ec2->gamma_c[3], 1.3);  // DIN EN 1992-1-1/NA 2.4.2.4(1)
    EXPECT_DOUBLE_EQ(ec2->alpha_cc, 0.85);   // 3.1.6(1)P
    EXPECT_DOUBLE_EQ(ec2->joint_c[0], 0.5);  // 6.2.5(1)
    EXPECT_DOUBLE_EQ(NAD_Get_EC6()->gamma_M_acc, 1.3);
    EXPECT_EQ(NAD_Get_EC5()->na86_hole, 1);
    EXPECT_DOUBLE_EQ(NAD_Get_EC5()->kshape_max, 1.3);
    EXPECT_DOUBLE_EQ(NAD_Get_EC0()->factor[0], 1.35);

    // The concrete library's German set is the same, loaded once.
    EC2_Params de;
    EXPECT_EQ(EC2_Defaults_Deutschland(&de), &de);
    // This comparison has to come before the switch of annex below, because ec2 points into the
    // active record and not to a copy.
    EXPECT_EQ(EC2_Compare(&de, ec2), 0);
    EXPECT_EQ(EC2_Defaults_Deutschland(nullptr), nullptr);

    NAD_Set_Current_Name("EC-Standardparameter");
    NAD_Activate();
    // The parts are fetched anew after the activation, and the German values must be gone:
    // alpha_cc goes from 0.85 to 1.0 and gamma_M_acc from 1.3 to 1.5.
    EXPECT_EQ(NAD_Get_EC2()->variant, 0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC2()->alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC6()->gamma_M_acc, 1.5);
}

TEST_F(Legacy_Test, OlderListWithThreeBlocksBecomesThreeAnnexFiles) {
    const auto annexes = Three_Annexes();
    Write_Text(dram_ / "NADs-EC2.DEF", Legacy_List(annexes));
    Scan_NAD_List();
    // Two built-in annexes and the three converted ones.
    ASSERT_EQ(NAD_List().size(), 5u);
    for (int n = 1; n <= 3; ++n) {
        // The files are numbered from 1, the vector from 0.
        const Legacy_Annex& a = annexes[size_t(n - 1)];
        NAD_Record record;
        NAD_Record_Defaults(&record);
        ASSERT_EQ(NAD_Load(n, nullptr, &record), 1) << n;
        EXPECT_EQ(record.flag_index, a.flag);
        EXPECT_EQ(record.variant, 0);
        EXPECT_EQ(std::string(record.name), a.name.substr(0, 27));
        EXPECT_EQ(record.ec2.variant, 0);  // the annex header's variant
        EC2_Params expected = a.ec2;
        // A block with a nonzero EN 1992 variant gets both factors set to 1.0 by the conversion.
        // The test looks at the variant here, before the next line clears it.
        if (expected.variant != 0) expected.k_hsc = expected.k_m = 1.0;  // German annex rule
        expected.variant = 0;
        EXPECT_EQ(EC2_Compare(&record.ec2, &expected), 0) << n;
        EXPECT_DOUBLE_EQ(EC0_F(&record.ec0, 1), a.gamma_G_sup);
        EXPECT_EQ(record.ec5.na86_hole, a.ec5.na86_hole);
        EXPECT_DOUBLE_EQ(record.ec6.gamma_M, 1.5);  // not in the older list: defaults
    }
}

TEST_F(Legacy_Test, ProjectBlockFindsItsListEntry) {
    auto annexes = Three_Annexes();
    Write_Text(dram_ / "NADs-EC2.DEF", Legacy_List(annexes));
    // Before any project: the first entry of flag 18, its name cut to 25.
    EXPECT_STREQ(NAD_Legacy_Name(), "Deutschland nach DIN 1045");
    // The built-in entry and the three of the list.
    EXPECT_EQ(Legacy_NAD_Count(), 4);

    const Legacy_Annex& third = annexes[2];
    EXPECT_EQ(Read_Project("#NAD_POS\nACTIV_NAD_EC2\n" +
                           Legacy_Parameters(third.ec2, 0, third.ec5, third.gamma_G_sup)),
              1);
    // The block gave no name; its values led to the third entry, and the count below shows that no
    // entry was added.
    EXPECT_STREQ(NAD_Legacy_Name(), "Danmark");
    EXPECT_EQ(Legacy_NAD_Count(), 4);

    // Both sides with a nonzero variant, the values differing: another annex.
    Legacy_Annex changed = annexes[1];
    // A single factor, 1.2 in place of 1.3, is enough to keep the block from matching the second
    // entry. It is then held as an entry of its own, which raises the count from 4 to 5.
    changed.ec2.gamma_c[3] = 1.2;
    EXPECT_EQ(Read_Project("ACTIV_NAD_EC2\n" +
                           Legacy_Parameters(changed.ec2, 1, changed.ec5, changed.gamma_G_sup)),
              1);
    EXPECT_STREQ(NAD_Legacy_Name(), "lokale Definitionen");
    EXPECT_EQ(Legacy_NAD_Count(), 5);

    // The same values again: the entry of the older list.
    const Legacy_Annex& second = annexes[1];
    Read_Project("ACTIV_NAD_EC2\n" +
                 Legacy_Parameters(second.ec2, 1, second.ec5, second.gamma_G_sup));
    EXPECT_STREQ(NAD_Legacy_Name(), "Deutschland nach DIN 1045");

    // This key begins like the older one but is a different key, so nothing is read and the result
    // is 0.
    EXPECT_EQ(Read_Project("ACTIV_NADNAME\n \xAE"
                           "Deutschland\xAF\n"),
              0);
}

// A damaged block, in the older list or behind the project key, is said
// and left out: the list holds the whole blocks, the current entry stays.
TEST_F(Legacy_Test, DamagedBlocksAreLeftOut) {
    const auto annexes = Three_Annexes();
    const Legacy_Annex& a = annexes[2];
    std::string spoilt = Legacy_Parameters(a.ec2, 0, a.ec5, a.gamma_G_sup);
    const size_t ec5 = spoilt.find(" EC5 Parameter\n");
    // The heading with its line end is 15 characters long, so ec5 + 16 lies in the first line of
    // the body. The inner search finds the end of that line and the outer one the end of the
    // second. The replacement starts at that line end and therefore begins with a line end itself.
    const size_t line = spoilt.find('\n', spoilt.find('\n', ec5 + 16) + 1);  // its third line
    spoilt.replace(line, spoilt.find('\n', line + 1) - line, "\n kaputt");
    Write_Text(dram_ / "NADs-EC2.DEF", Legacy_List({annexes[0], annexes[1]}) +
                                           "#NAD\n 7 \xAE"
                                           "Danmark\xAF\n" +
                                           spoilt);
    // The capture is set up before the first request, since that request reads the list and
    // reports the damaged block.
    Message_Capture window;
    EXPECT_STREQ(NAD_Legacy_Name(), "Deutschland nach DIN 1045");
    // The built-in entry and the two whole blocks.
    EXPECT_EQ(Legacy_NAD_Count(), 3);
    // The captured text is UTF-8, so the expected words are converted back from the code page
    // before the search.
    EXPECT_NE(window.Text().find(cp850::To_Utf8("«Danmark»: unvollständig"_cp)), std::string::npos)
        << window.Text();

    // The key is there, but 0 is returned because its block cannot be read whole; the current
    // entry and the count stay as they were.
    EXPECT_EQ(Read_Project("ACTIV_NAD_EC2\n" + spoilt), 0);
    EXPECT_STREQ(NAD_Legacy_Name(), "Deutschland nach DIN 1045");
    EXPECT_EQ(Legacy_NAD_Count(), 3);
    EXPECT_NE(window.Text().find("Lesefehler: ACTIV_NAD_EC2: "), std::string::npos)
        << window.Text();
}

TEST_F(Legacy_Test, WithoutTheOlderListOnlyTheBuiltinEntryStands) {
    EXPECT_STREQ(NAD_Legacy_Name(), "EC-Standardparameter");
    EXPECT_EQ(Legacy_NAD_Count(), 1);
    EC2_Params ec2;
    EC5_Params ec5;
    EC2_Defaults(&ec2);
    EC5_Defaults(&ec5);
    Read_Project("ACTIV_NAD_EC2\n" + Legacy_Parameters(ec2, 0, ec5, 1.35));
    // A block that holds nothing but default values matches the built-in entry, so it is not taken
    // for a local definition.
    EXPECT_STREQ(NAD_Legacy_Name(), "EC-Standardparameter");

    // A load-factor block with count 0: the other situations keep their defaults.
    NAD_Legacy_Entry* e = Legacy_New_Entry();
    // Exactly 14 numbers are given, one situation of seven pairs. They fill load_factors[0] to
    // [13].
    FILE* f = Stream_Of(" Lastfaktoren 0\n 1.4 1 1.6 0 1.35 0 1 0 1 1 0 0 0 0\n");
    Legacy_Read_Load_Factors(f, e);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(e->load_factors[0], 1.4);
    // This array counts from 0, so [14] and [16] start the first two pairs of the second
    // situation, and [56] is the first psi value, F57 in the other numbering.
    EXPECT_DOUBLE_EQ(e->load_factors[14], 1.0);
    EXPECT_DOUBLE_EQ(e->load_factors[16], 1.0);
    EXPECT_DOUBLE_EQ(e->load_factors[56], 0.7);  // no psi values given: defaults
}
