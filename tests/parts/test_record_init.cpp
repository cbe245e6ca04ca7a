// Initial records and copies of the part records.  Records are compared and
// hashed bytewise (the section cache keys on a profile's bytes), so an init
// or a copy must leave the same bytes whatever the target held before,
// padding included.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"

namespace {

template <class T>
std::string Bytes(const T& r) {
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// The record after init over a target filled with the byte.
template <class T, class Init>
std::string Init_Over(unsigned char fill, Init init) {
    T r;
    std::memset(static_cast<void*>(&r), fill, sizeof r);
    init(&r);
    return Bytes(r);
}

// Init over a cleared and over a garbage target: the same bytes.
template <class T, class Init>
void Expect_Init_Leaves_Nothing_Behind(Init init, const char* what) {
    EXPECT_EQ(Init_Over<T>(0x00, init), Init_Over<T>(0xA5, init)) << what;
    EXPECT_EQ(Init_Over<T>(0xFF, init), Init_Over<T>(0xA5, init)) << what;
}

TEST(RecordInit, InitsLeaveNoByteOfThePreviousContents) {
    Expect_Init_Leaves_Nothing_Behind<Material>(Material_Init, "Material");
    Expect_Init_Leaves_Nothing_Behind<Plate>(Plate_Init, "Plate");
    Expect_Init_Leaves_Nothing_Behind<Bolt>(Bolt_Init, "Bolt");
    Expect_Init_Leaves_Nothing_Behind<Steel_Profile>(Init_Profile, "Steel_Profile");
}

TEST(RecordInit, InitialValues) {
    Plate p;
    Plate_Init(&p);
    const Material& m = p.material;
    EXPECT_EQ(m.grade, 0);
    EXPECT_EQ(m.user_defined, 0);
    EXPECT_STREQ(m.name, "                         ");  // 25 blanks
    EXPECT_EQ(m.E, 210000.0);
    EXPECT_EQ(m.G, 210000.0 / 2.6);
    EXPECT_EQ(m.nu, 0.3);
    EXPECT_EQ(m.beta_w, 0.8);
    EXPECT_EQ(m.alpha_T, 1.2);
    EXPECT_EQ(m.f_y, 0.0);
    EXPECT_EQ(p.t + p.b + p.l, 0.0);

    // The carriers hold the same material, everything else zero.
    Bolt b;
    Bolt_Init(&b);
    EXPECT_EQ(Bytes(b.material), Bytes(m));
    EXPECT_EQ(b.kind + b.size + b.grade, 0);
    EXPECT_EQ(b.d, 0.0);
    Steel_Profile s;
    Init_Profile(&s);
    EXPECT_EQ(Bytes(s.material), Bytes(m));
    EXPECT_EQ(std::string(s.name), std::string(kProfile_Name_Size - 1, ' '));
    EXPECT_EQ(s.type, 0);
    EXPECT_EQ(s.A, 0.0);
}

// A source with every byte set (padding too); the copy onto a garbage
// target equals it, and a copy onto itself leaves the initial record.
TEST(RecordInit, CopiesCarryEveryByte) {
    Plate src;
    std::memset(static_cast<void*>(&src), 0x3C, sizeof src);
    Plate dst;
    std::memset(static_cast<void*>(&dst), 0xA5, sizeof dst);
    Plate_Copy(&src, &dst);
    EXPECT_EQ(Bytes(dst), Bytes(src));
    Plate blank;
    Plate_Init(&blank);
    Plate_Copy(&src, &src);
    EXPECT_EQ(Bytes(src), Bytes(blank));
    Plate_Copy(nullptr, &dst);
    EXPECT_EQ(Bytes(dst), Bytes(blank));

    Bolt b_src, b_dst;
    std::memset(static_cast<void*>(&b_src), 0x3C, sizeof b_src);
    std::memset(static_cast<void*>(&b_dst), 0xA5, sizeof b_dst);
    Bolt_Copy(&b_src, &b_dst);
    EXPECT_EQ(Bytes(b_dst), Bytes(b_src));
    Bolt_Copy(&b_src, &b_src);  // onto itself only the material starts anew
    EXPECT_EQ(Bytes(b_src.material), Bytes(blank.material));
    EXPECT_EQ(b_src.d, b_dst.d);

    // A profile keeps its own link to the profile manager.
    Steel_Profile p_src, p_dst, p_blank;
    Init_Profile(&p_blank);
    std::memset(static_cast<void*>(&p_src), 0x3C, sizeof p_src);
    std::memset(static_cast<void*>(&p_dst), 0xA5, sizeof p_dst);
    Copy_Profile(&p_src, &p_dst);
    EXPECT_EQ(p_dst.manager_profile, p_blank.manager_profile);
    p_dst.manager_profile = p_src.manager_profile;
    EXPECT_EQ(Bytes(p_dst), Bytes(p_src));
    Copy_Profile(&p_src, &p_src);
    EXPECT_EQ(Bytes(p_src), Bytes(p_blank));
}

}  // namespace
