// The concrete materials read the active annex once it is registered.
#include <gtest/gtest.h>

#include "annex/ec2.h"
#include "annex_fixture.h"
#include "foundation/concrete_laws.h"
#include "foundation/rc_material_set.h"

using namespace annex_test;

namespace {

class EC2_Materials_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Install_Builtin_Annexes();
        Register_EC2_Annex();
    }
    void TearDown() override {
        Register_EC2_Annex_Services(nullptr);
        Annex_Test::TearDown();
    }
};

TEST_F(EC2_Materials_Test, EurocodeSetTakesTheActiveAnnex) {
    EC2_Params& active = *NAD_Get_EC2();
    active.alpha_cc = 0.85;
    active.gamma_c[0] = 1.6;
    RC_Material_Set set{};
    RC_Set_Init(&set);
    ASSERT_EQ(RC_Set_Alloc(&set, 1, 1), 0);
    set.new_codes = 1;
    set.en1992_1_1 = 1;
    set.concretes[0].index = 9;
    set.concretes[0].rho = 2200;
    set.rebars[0].index = 4;
    Concrete_Partial_Factors(4, 30, 0, &set.gamma_c, &set.gamma_s, &active);
    RC_Set_Derive(&set, 1);
    EXPECT_DOUBLE_EQ(set.ec2->gamma_c[0], 1.6);
    // f_cd = alpha_cc f_ck / gamma_c = 0.85 * 30 / 1.6 (EN 1992-1-1 3.1.6(1)P).
    EXPECT_DOUBLE_EQ(set.concretes[0].f_cd, 0.85 * 30 / 1.6);
    // Other codes take the defaults of DIN 1045-1 into the set's record.
    set.en1992_1_1 = 0;
    RC_Set_Derive(&set, 1);
    EXPECT_DOUBLE_EQ(set.ec2->gamma_c[3], 1.3);
    RC_Set_Free(&set);
}

}  // namespace
