// Cross-section description record: text form, the stretch of a tapered
// member, and its link to the imported sections.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/capture.h"
#include "sections/import_fixture.h"
#include "sections/section_desc.h"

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
    const std::string zeros = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                              "0.000000 0.000000 0.000000\n";
    EXPECT_EQ(Written(), "0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n"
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

    for (const Section_Desc_Record* r : {&tapered, &imported}) ASSERT_EQ(Section_Desc_Write(file_, r), 1);
    const std::string text = Written();
    EXPECT_NE(text.find("\xAEIPE300\xAF\n2\n"), std::string::npos);  // the second of the list

    Section_Desc_Record back[2];
    for (Section_Desc_Record& r : back) ASSERT_EQ(Section_Desc_Read(file_, &r), SECTION_DESC_READ_OK);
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

// A missing item, or a name without its guillemets, fails the read.
TEST_F(Section_Desc, IncompleteTextIsRefused) {
    Section_Desc_Record r = Tapered_Member();
    ASSERT_EQ(Section_Desc_Write(file_, &r), 1);
    const std::string text = Written();
    const std::string broken[] = {
        text.substr(0, text.find(" 311")),                    // integers cut short
        text.substr(0, text.rfind("\xAE")),                   // no name
        text.substr(0, text.rfind("\xAE")) + "IPE300\n0\n",   // name without guillemets
        text.substr(0, text.rfind("\n0\n") + 1),              // no section number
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
    } cases[] = {{0.0, 1.0, 10.0, 20.0}, {0.25, 0.75, 12.5, 17.5}, {0.0, 0.5, 10.0, 15.0},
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
