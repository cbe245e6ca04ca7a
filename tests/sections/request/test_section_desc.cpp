// Cross-section description record: text form, the stretch of a tapered
// member, and its link to the imported sections.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "jd_test_paths.h"
#include "platform/capture.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/imported/import_fixture.h"
#include "sections/request/section_desc.h"

namespace {

class Section_Desc : public Import_Test {
  protected:
    void SetUp() override {
        Import_Test::SetUp();
        file_ = std::tmpfile();
    }
    void TearDown() override {
        std::fclose(file_);
        Import_Test::TearDown();
    }
    std::string Written() {
        std::string out(static_cast<size_t>(std::ftell(file_)), '\0');
        std::rewind(file_);
        out.resize(std::fread(out.data(), 1, out.size(), file_));
        std::rewind(file_);
        return out;
    }
    FILE* file_ = nullptr;
};

// A tapered plate-built member from 10 to 20 cm in every slot.
Section_Desc_Record Tapered_Member() {
    Section_Desc_Record r;
    Section_Desc_Init(&r);
    r.type = 7;
    r.ints[SD_KIND] = 1;
    r.ints[SD_TAPERED] = 1;
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i) r.start[i] = 10.0, r.end[i] = 20.0;
    return r;
}

void Expect_Same(const Section_Desc_Record& a, const Section_Desc_Record& b) {
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.grade_id, b.grade_id);
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(0, std::memcmp(a.ints, b.ints, sizeof a.ints));
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i) {
        EXPECT_DOUBLE_EQ(a.set1[i], b.set1[i]);
        EXPECT_DOUBLE_EQ(a.start[i], b.start[i]);
        EXPECT_DOUBLE_EQ(a.end[i], b.end[i]);
    }
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(a.imported, b.imported);
}

TEST_F(Section_Desc, InitialRecordInTextForm) {
    Section_Desc_Record r;
    ASSERT_EQ(Section_Desc_Init(&r), 1);
    ASSERT_EQ(Section_Desc_Write(file_, &r), 1);
    const std::string zeros =
        " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000 0.000000 0.000000\n";
    EXPECT_EQ(Written(),
              "0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n"
              " 180.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
              "0.000000 0.000000 0.000000\n" +
                  zeros + zeros + "\xAEIPE300\xAF\n0\n");
    EXPECT_EQ(Section_Desc_Init(nullptr), 0);
}

// Written and read back: every field, and the reference on the imported
// section, which the read record holds once more.
TEST_F(Section_Desc, TextRoundTrip) {
    Imported_Section* first = Section_From(Angle_Exchange());
    Imported_Section* second = Section_From(Angle_Exchange("Zweiter Querschnitt     "));
    Section_Desc_Record imported;
    Section_Desc_Init(&imported);
    Section_Desc_Set_Imported(&imported, 7, 100, second);
    EXPECT_EQ(second->ref_count, 1);
    Section_Desc_Record tapered = Tapered_Member();
    tapered.ints[8] = -4;
    tapered.start[3] = 12.125;
    std::strcpy(tapered.name, "Q31 Blech");

    for (const Section_Desc_Record* r : {&tapered, &imported})
        ASSERT_EQ(Section_Desc_Write(file_, r), 1);
    const std::string text = Written();
    EXPECT_NE(text.find("\xAEIPE300\xAF\n2\n"), std::string::npos);  // the second of the list

    Section_Desc_Record back[2];
    for (Section_Desc_Record& r : back)
        ASSERT_EQ(Section_Desc_Read(file_, &r), SECTION_DESC_READ_OK);
    Expect_Same(back[0], tapered);
    Expect_Same(back[1], imported);
    EXPECT_EQ(second->ref_count, 2);
    EXPECT_EQ(first->ref_count, 0);

    // Written again, the text is the same byte for byte.
    std::rewind(file_);
    for (const Section_Desc_Record& r : back) ASSERT_EQ(Section_Desc_Write(file_, &r), 1);
    EXPECT_EQ(Written(), text);
}

// A record without a name is written «» and read back (its reader refused
// the empty name before, and the rest of the file was lost).
TEST_F(Section_Desc, EmptyNameReadsBack) {
    Section_Desc_Record r = Tapered_Member();
    r.name[0] = '\0';
    ASSERT_EQ(Section_Desc_Write(file_, &r), 1);
    EXPECT_NE(Written().find("\xAE\xAF\n0\n"), std::string::npos);
    Section_Desc_Record back;
    ASSERT_EQ(Section_Desc_Read(file_, &back), SECTION_DESC_READ_OK);
    Expect_Same(back, r);
}

// A record of type 999 whose section is not in the list is reported, the
// file stands behind it and the next record reads.
TEST_F(Section_Desc, MissingImportedSectionIsReportedAndReadingGoesOn) {
    Section_Desc_Record r;
    Section_Desc_Init(&r);
    Section_Desc_Set_Imported(&r, 5, 100, nullptr);
    ASSERT_EQ(Section_Desc_Write(file_, &r), 1);
    Section_Desc_Record next = Tapered_Member();
    ASSERT_EQ(Section_Desc_Write(file_, &next), 1);
    std::string text = Written();
    text.replace(text.find("\xAF\n0\n"), 4, "\xAF\n3\n");  // the third section of an empty list
    std::fclose(file_);
    file_ = std::tmpfile();
    std::fputs(text.c_str(), file_);
    std::rewind(file_);

    Section_Desc_Record back;
    EXPECT_EQ(Section_Desc_Read(file_, &back), SECTION_DESC_READ_IMPORT_MISSING);
    EXPECT_EQ(back.type, SECTION_TYPE_IMPORTED);
    EXPECT_EQ(back.imported, nullptr);
    ASSERT_EQ(Section_Desc_Read(file_, &back), SECTION_DESC_READ_OK);
    Expect_Same(back, next);
}

// The text with its first real value (the first of the third line) replaced.
std::string Real_Replaced(const std::string& text, const char* value) {
    const size_t line3 = text.find('\n', text.find('\n') + 1) + 1;
    const size_t end = text.find(' ', line3 + 1);
    return text.substr(0, line3) + " " + value + text.substr(end);
}

// A missing item, a type outside the shapes, a value that is no finite
// number or a name without its guillemets fails the read.
TEST_F(Section_Desc, IncompleteTextIsRefused) {
    Section_Desc_Record r = Tapered_Member();
    ASSERT_EQ(Section_Desc_Write(file_, &r), 1);
    const std::string text = Written();
    const std::string broken[] = {
        text.substr(0, text.find(" 311")),                   // integers cut short
        text.substr(0, text.rfind("\xAE")),                  // no name
        text.substr(0, text.rfind("\xAE")) + "IPE300\n0\n",  // name without guillemets
        text.substr(0, text.rfind("\n0\n") + 1),             // no section number
        "-7" + text.substr(text.find(' ')),                  // type below the shapes
        "-1" + text.substr(text.find(' ')),                  // type below the shapes
        "2147483647" + text.substr(text.find(' ')),          // type beyond the shapes
        "4294967296" + text.substr(text.find(' ')),          // type that would wrap to 0
        Real_Replaced(text, "nan"),                          // a value that is no number
        Real_Replaced(text, "-inf"),                         // nor finite
    };
    for (const std::string& t : broken) {
        FILE* f = std::tmpfile();
        std::fputs(t.c_str(), f);
        std::rewind(f);
        Section_Desc_Record back;
        EXPECT_EQ(Section_Desc_Read(f, &back), SECTION_DESC_READ_FAILED) << t;
        std::fclose(f);
    }
    EXPECT_EQ(Section_Desc_Write(nullptr, &r), 0);
}

// The stretch x0..x1 of a member from 10 to 20, and copies at a position.
TEST_F(Section_Desc, StretchesOfATaperedMember) {
    struct Case {
        double x0, x1, start, end;
    } cases[] = {{0.0, 1.0, 10.0, 20.0},
                 {0.25, 0.75, 12.5, 17.5},
                 {0.0, 0.5, 10.0, 15.0},
                 {0.5, 1.0, 15.0, 20.0}};
    for (const Case& c : cases) {
        Section_Desc_Record r = Tapered_Member();
        ASSERT_EQ(Section_Desc_Cut(&r, c.x0, c.x1), 1);
        for (int i = 0; i < SECTION_DESC_SLOTS; ++i) {
            EXPECT_DOUBLE_EQ(r.start[i], c.start) << c.x0;
            EXPECT_DOUBLE_EQ(r.end[i], c.end) << c.x1;
        }
    }
    for (double x : {0.0, 0.5, 1.0}) {
        Section_Desc_Record r = Tapered_Member(), copy;
        ASSERT_EQ(Section_Desc_Copy_At(&copy, &r, x), 1);
        EXPECT_DOUBLE_EQ(copy.start[4], 10.0 + 10.0 * x);
        EXPECT_DOUBLE_EQ(copy.end[4], 10.0 + 10.0 * x);
        EXPECT_EQ(copy.ints[SD_TAPERED], 1);
    }
    Section_Desc_Record plain = Tapered_Member();
    plain.ints[SD_TAPERED] = 0;
    ASSERT_EQ(Section_Desc_Cut(&plain, 0.25, 0.75), 1);
    EXPECT_DOUBLE_EQ(plain.start[0], 10.0);
    EXPECT_DOUBLE_EQ(plain.end[0], 20.0);
    Section_Desc_Record copy;
    Section_Desc_Copy_At(&copy, &plain, 0.5);
    EXPECT_DOUBLE_EQ(copy.end[0], 10.0);  // the start set
}

// The slots of a plate-built box "Q31" carry over into the dimension record
// and back.
TEST_F(Section_Desc, PlateBuiltBoxDimensions) {
    const Section_Dims d = {{40, 30, 1.2, 2.0, 30, 20, 5, 5, 2.0, 2.0}};
    Section_Desc_Record r;
    Section_Desc_Init(&r);
    ASSERT_EQ(Section_Desc_Set_Plates(&r, 5, 100, 7, 0, &d, &d), 1);
    const double set[] = {2.0, 1.2, 30, 40, 5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(r.start[i], set[i]);
    Section_Dims back;
    Section_Dims_From_Set(7, r.start, &back);
    const double expected[] = {40, 30, 1.2, 2.0, 30, 10, 5, 5, 2.0, 2.0};  // d5 = 2·s4
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i) EXPECT_DOUBLE_EQ(back.d[i], expected[i]) << i;
    EXPECT_EQ(0, std::memcmp(r.start, r.end, sizeof r.start));
}

// Editing with the cross-section program missing: the copy made for the
// edit is purged, the record keeps its section.  With a program that
// changes the section, the record moves to the new one and the old one is
// freed.
TEST_F(Section_Desc, EditImportedSection) {
    Message_Capture messages;
    Imported_Section* s = Section_From(Angle_Exchange());
    Section_Desc_Record r;
    Section_Desc_Init(&r);
    Section_Desc_Set_Imported(&r, 5, 100, s);
    ASSERT_EQ(Section_Desc_Edit_Imported(&r), 1);
    EXPECT_EQ(r.imported, s);
    EXPECT_EQ(QImport_Section_Count(), 1);

    Install_Program("#!/bin/sh\nprintf 'VALUES\\n.CM_ 7.5\\n' >> \"$2\"\n");
    ASSERT_EQ(Section_Desc_Edit_Imported(&r), 1);
    ASSERT_EQ(QImport_Section_Count(), 1);
    EXPECT_EQ(r.imported, QImport_Section_By_Number(1));
    EXPECT_EQ(r.imported->ref_count, 1);
    double a = 0;
    EXPECT_EQ(QImport_Read_Values(r.imported, ".CM_", &a), 1);
    EXPECT_DOUBLE_EQ(a, 7.5);
    EXPECT_EQ(Read("P001SILOX.EIN").rfind("\n#Q000001\n", 0), 0u);  // written anew

    Section_Desc_Record plain = Tapered_Member();
    EXPECT_EQ(Section_Desc_Edit_Imported(&plain), 0);
}

}  // namespace

namespace {

// Catalogue records read the generated catalogue PROFIL.
class Section_Desc_Catalogue : public Section_Desc {
  protected:
    void SetUp() override {
        Section_Desc::SetUp();
        setenv("DATA", JD_DATA_DIR, 1);
        Profil_Clear_Cache();
    }
    void TearDown() override {
        unsetenv("DATA");
        Profil_Clear_Cache();
        Section_Desc::TearDown();
    }
};

std::string Trimmed(const char* name) {
    std::string s(name);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// IPE 300: h 300, b 150, t_w 7.1, t_f 10.7 mm, in cm in the start set.
TEST_F(Section_Desc_Catalogue, ProfileFromTheCatalogue) {
    Section_Desc_Record r;
    Section_Desc_Init(&r);
    ASSERT_EQ(Section_Desc_Set_Profile(&r, 7, 100, "IPE300"), 1);
    EXPECT_GT(r.ints[SD_RECORD], 0);
    EXPECT_EQ(r.grade_id, 7);
    EXPECT_EQ(r.code, 100);
    const double slots[][2] = {{0, 30.0}, {1, 15.0}, {5, 1.07}, {6, 0.71}};
    for (const auto& s : slots) {
        EXPECT_NEAR(r.start[int(s[0])], s[1], 1e-6);
        EXPECT_NEAR(r.end[int(s[0])], s[1], 1e-6);
    }
    Section_Dims d;
    Section_Desc_Get_Dims(&r, &d, nullptr);
    const double expected[] = {30, 15, 0.71, 1.07, 15, 15, 1.42, 1.42, 1.07, 1.07};
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i) EXPECT_NEAR(d.d[i], expected[i], 1e-6) << i;

    // A name that the catalogue does not know: record number 0, the default
    // dimension record.
    ASSERT_EQ(Section_Desc_Set_Profile(&r, 5, 100, "XYZ999"), 1);
    EXPECT_EQ(r.ints[SD_RECORD], 0);
    Section_Desc_Get_Dims(&r, &d, nullptr);
    const double defaults[] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i) EXPECT_DOUBLE_EQ(d.d[i], defaults[i]) << i;
}

// A catalogue I shape of series 5, position 32 (IPE300) changed into other
// types: the series of the new shape at the same position.
TEST_F(Section_Desc_Catalogue, ChangeTypeOfACatalogueProfile) {
    struct Case {
        int type, series, position, kind;
        const char* name;
    } cases[] = {
        {4, 6, 32, 0, "L60X5"},
        {1, 8, 32, 0, "MSH60X40X4.5"},
        {2, 2, 21, 0, "C380X86X74"},  // clamped to the last of 22 names
        {3, 10, 18, 0, "TB60"},       // clamped to the last of 19 names
        {0, 5, 32, 0, "IPE300"},
        {6, 5, 32, 0, "R152.4X3.2"},  // tube of diameter index 32, thickness index 9
    };
    for (const Case& c : cases) {
        Section_Desc_Record r;
        Section_Desc_Init(&r);
        Section_Desc_Set_Profile(&r, 5, 100, "IPE300");
        r.ints[SD_TAPERED] = 1;
        r.ints[SD_THICKNESS] = 9;
        ASSERT_EQ(Section_Desc_Change_Type(c.type, &r), 1);
        EXPECT_EQ(r.type, c.type) << c.name;
        EXPECT_EQ(r.ints[SD_SERIES], c.series) << c.name;
        EXPECT_EQ(r.ints[SD_POSITION], c.position) << c.name;
        EXPECT_EQ(r.ints[SD_KIND], c.kind) << c.name;
        if (c.type != 6) {
            EXPECT_EQ(r.ints[SD_TAPERED], 0) << c.name;
        }
        EXPECT_EQ(Trimmed(r.name), c.name);
        EXPECT_DOUBLE_EQ(r.start[0], 30.0) << c.name;  // the old dimensions carried over
    }
}

// Into a plate-built shape the catalogue dimensions carry over by the slot
// table; a name of the user's own stays when a tube is chosen.
TEST_F(Section_Desc_Catalogue, ChangeTypeIntoPlatesAndOwnNames) {
    Section_Desc_Record r;
    Section_Desc_Init(&r);
    Section_Desc_Set_Profile(&r, 5, 100, "IPE300");
    r.ints[SD_THICKNESS] = 0;  // outside the tube's range 5..33: no such tube
    Section_Desc_Record tube = r;
    ASSERT_EQ(Section_Desc_Change_Type(6, &tube), 1);
    EXPECT_STREQ(tube.name, " ??? ");
    ASSERT_EQ(Section_Desc_Change_Type(7, &r), 1);
    EXPECT_EQ(r.ints[SD_KIND], 1);
    const double q31[] = {1.07, 0.71, 15.0, 30.0, 1.42};  // s0 t_f, s1 t_w, s2 b, s3 h, s4 d6
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(r.start[i], q31[i], 1e-6) << i;

    Section_Desc_Set_Profile(&r, 5, 100, "Rohr eigen");
    r.ints[SD_POSITION] = SECTION_POSITION_OWN_NAME;
    ASSERT_EQ(Section_Desc_Change_Type(6, &r), 1);
    EXPECT_EQ(r.ints[SD_SERIES], SECTION_SERIES_OWN_TUBE);
    EXPECT_EQ(r.ints[SD_KIND], 0);
    EXPECT_STREQ(r.name, "Rohr eigen");
    ASSERT_EQ(Section_Desc_Change_Type(10, &r), 1);
    EXPECT_EQ(r.ints[SD_SERIES], SECTION_SERIES_OWN_FLAT);
    EXPECT_EQ(r.type, 10);

    ASSERT_EQ(Section_Desc_Change_Type(SECTION_TYPE_IMPORTED, &r), 1);
    EXPECT_EQ(r.type, SECTION_TYPE_IMPORTED);
    EXPECT_EQ(Section_Desc_Change_Type(0, nullptr), 0);
}

// Flat bar of type 10, tapered from 20 x 1 to 30 x 2 cm.
TEST_F(Section_Desc_Catalogue, FlatBarSize) {
    const Section_Dims a = {{20, 0, 1, 0, 0, 0, 0, 0, 0, 0}}, b = {{30, 0, 2, 0, 0, 0, 0, 0, 0, 0}};
    Section_Desc_Record r;
    Section_Desc_Init(&r);
    Section_Desc_Set_Plates(&r, 5, 100, 10, 1, &a, &b);
    double w = 0, t = 0;
    ASSERT_EQ(Section_Desc_Flat_Bar_Size(&r, 0.5, &w, &t), 1);
    EXPECT_DOUBLE_EQ(w, 25.0);
    EXPECT_DOUBLE_EQ(t, 1.5);
    Section_Desc_Set_Profile(&r, 5, 100, "IPE300");
    EXPECT_EQ(Section_Desc_Flat_Bar_Size(&r, 0.5, &w, &t), 0);
    EXPECT_EQ(w, 0.0);
}

}  // namespace

namespace {

// Saving purges the sections that no record refers to; loading restores
// the list from the conversion file and writes SILOX.EIN.
TEST_F(Section_Desc, SaveAndLoadImportedSections) {
    Section_From(Angle_Exchange("Unbenutzt               "));
    Imported_Section* used = Section_From(Angle_Exchange());
    Section_Desc_Record r;
    Section_Desc_Init(&r);
    Section_Desc_Set_Imported(&r, 5, 100, used);
    ASSERT_EQ(Section_Desc_Save_Imports(), 1);
    ASSERT_EQ(QImport_Section_Count(), 1);
    EXPECT_EQ(QImport_Section_Number(r.imported), 1);
    EXPECT_EQ(Read("P001.KWT").find("Unbenutzt"), std::string::npos);

    Free_All();
    std::remove((dir_ / "P001SILOX.EIN").c_str());
    ASSERT_EQ(Section_Desc_Load_Imports(), 1);
    ASSERT_EQ(QImport_Section_Count(), 1);
    EXPECT_STREQ(QImport_Section_Name(QImport_Section_By_Number(1)), "Winkel 100x50           ");
    EXPECT_EQ(Read("P001SILOX.EIN").rfind("\n#Q000001\n", 0), 0u);
}

}  // namespace
