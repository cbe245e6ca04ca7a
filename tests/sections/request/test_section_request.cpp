// The section description as a request for section values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "jd_test_paths.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/imported/import_fixture.h"
#include "sections/request/profile_request.h"
#include "sections/request/section_desc.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

class Section_Request_Test : public Import_Test {
  protected:
    void SetUp() override {
        Import_Test::SetUp();
        setenv("DATA", JD_DATA_DIR, 1);
        Profil_Clear_Cache();
        Reset_Profile_Key();
        Section_Desc_Init(&record_);
    }
    void TearDown() override {
        Reset_Profile_Key();
        unsetenv("DATA");
        Import_Test::TearDown();
    }
    // The request with fields that show what was left alone.
    int At(double x) {
        request_ = Section_Request{11, 0, 12, -5, 13, -7, 14};
        for (float& r : dims_.r) r = -1.0f;
        name_ = Profile_Name_Record{};
        return Section_Desc_At(&record_, x, &request_, &dims_, &name_);
    }
    std::string Name() const {
        return std::string(1, name_.mark) + std::string(name_.reserved, 3) + name_.name;
    }

    Section_Desc_Record record_;
    Section_Request request_;
    Section_Dimension_Record dims_;
    Profile_Name_Record name_;
};

TEST_F(Section_Request_Test, CatalogueProfile) {
    Section_Desc_Set_Profile(&record_, 7, 100, "IPE300");
    ASSERT_EQ(At(0.5), 1);
    EXPECT_EQ(Name(), "    IPE300" + std::string(29, ' '));
    EXPECT_EQ(request_.request_code, 0);
    EXPECT_EQ(request_.catalogue_number, record_.ints[SD_RECORD]);
    EXPECT_GT(request_.catalogue_number, 0);
    EXPECT_EQ(request_.grade_id, 7);
    EXPECT_EQ(request_.reserved3, 0);
    EXPECT_EQ(dims_.r[0], -1.0f);  // dimensions untouched

    record_.ints[SD_MIRRORED] = 1;
    ASSERT_EQ(At(0.5), 1);
    EXPECT_EQ(Name(), "-   IPE300" + std::string(29, ' '));
}

TEST_F(Section_Request_Test, ImportedSection) {
    for (int i = 0; i < 3; ++i) Section_From(Angle_Exchange());
    Section_Desc_Set_Imported(&record_, 5, 100, QImport_Section_By_Number(3));
    ASSERT_EQ(At(0.0), 1);
    EXPECT_EQ(Name(), "    #Q000003");
    EXPECT_EQ(request_.request_code, 99);
    EXPECT_EQ(request_.catalogue_number, 0);

    Section_Desc_Set_Imported(&record_, 5, 100, nullptr);
    EXPECT_EQ(At(0.0), 0);
    record_.type = 13;
    EXPECT_EQ(At(0.0), 0);
}

// A tapered plate-built box "Q31" from 10 to 20 cm in every slot: x = 0 and
// x = 1 give the start and the end set, x = 0.5 their mean.
TEST_F(Section_Request_Test, TaperedPlateBuiltBox) {
    Section_Desc_Set_Plates(&record_, 5, 100, 7, 1, nullptr, nullptr);
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i)
        record_.start[i] = 10.0 + i, record_.end[i] = 20.0 + i;
    struct Case {
        double x;
        float r[8];  // s2, s0, s4, 0, s2, s0, 2·s1, s3
    } cases[] = {{0.0, {12, 10, 14, 0, 12, 10, 22, 13}},
                 {1.0, {22, 20, 24, 0, 22, 20, 42, 23}},
                 {0.5, {17, 15, 19, 0, 17, 15, 32, 18}}};
    for (const Case& c : cases) {
        ASSERT_EQ(At(c.x), 1);
        EXPECT_EQ(request_.request_code, 8);
        for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(dims_.r[i], c.r[i]) << c.x << " r" << i;
    }
    // An I shape uses r0 to r3 only: h, b, t_w, t_f.
    record_.type = 0;
    record_.ints[SD_TAPERED] = 0;
    ASSERT_EQ(At(0.5), 1);
    EXPECT_EQ(request_.request_code, 1);
    const float i_shape[] = {10, 11, 16, 15, -1, -1, -1, -1};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(dims_.r[i], i_shape[i]) << i;
}

double Area() {
    return DWQB_Value(DWQB_Global_Section.values, 1);
}

// Section values of IPE 300 from the catalogue (A = 53.8 cm²), and of the
// imported angle read from SILOX.EIN (A = 10·1.0 + 5·0.9 = 14.5 cm² along
// the centre lines).
TEST_F(Section_Request_Test, SectionValues) {
    Section_Desc_Set_Profile(&record_, 5, 100, "IPE300");
    EXPECT_EQ(Section_Desc_Values(&record_, 0.5, nullptr, 2), 1);
    EXPECT_NEAR(Area(), 53.8, 1e-4);

    Section_Desc_Set_Imported(&record_, 5, 100, Section_From(Angle_Exchange()));
    EXPECT_EQ(Section_Desc_Values(&record_, 0.5, nullptr, 2), 0);  // no SILOX.EIN yet
    Reset_Profile_Key();
    Section_Desc_Save_Imports();
    EXPECT_EQ(Section_Desc_Values(&record_, 0.5, nullptr, 2), 1);
    EXPECT_NEAR(Area(), 14.5, 1e-5);  // nodes read in single precision

    Section_Desc_Set_Imported(&record_, 5, 100, nullptr);
    EXPECT_EQ(Section_Desc_Values(&record_, 0.5, nullptr, 2), 0);
    EXPECT_EQ(Section_Request_Values(nullptr, nullptr, nullptr, nullptr, 2), 0);
}

}  // namespace
