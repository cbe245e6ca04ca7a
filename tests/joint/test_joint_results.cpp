// Result array of a joint and the summary over the load combinations.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "joint/loads.h"
#include "joint_test.h"

namespace {

struct Computed : Joint {
    explicit Computed(int count) {
        Loads_Alloc(&r.loads, count, kLoads_Node);
        Joint_Results_Alloc(&r);
    }
    Combination_Result_Side& Side(int i, int s) { return r.results[i].side[s]; }
};

TEST(Joint_Results_Alloc, Fresh_Zero_Array_And_Reset_Summary) {
    Computed j(3);
    j->max_utilisation = 0.9;
    j->input_error = 1;
    j.Side(2, 1).U = 0.7;
    j->loads.count = 0;
    Joint_Results_Alloc(&j.r);
    EXPECT_EQ(j->loads.count, 1);
    EXPECT_EQ(j->result_count, 1);
    EXPECT_EQ(j->governing_combination, -1);
    EXPECT_EQ(j->input_error, 0);
    EXPECT_DOUBLE_EQ(j->max_utilisation, 0.0);
    EXPECT_DOUBLE_EQ(j.Side(0, 1).U, 0.0);
    EXPECT_EQ(Joint_Result_Of(&j.r, 1), nullptr);
}

// A combination starts on a block full of the last one's values: only the
// group lists of the T-stub results and the group values of the webs stay
// (each store writes them whole, and they are read only where their
// component was computed); every other byte, the component bits, the flags
// and the accumulated maxima among them, is 0.
// Byte `at` of a whole block lies in a group list or the group values of a
// web, which a combination writes before it reads them.
bool In_Kept_List(std::size_t at) {
    if (at >= sizeof(Joint_Result::side)) return false;
    at %= sizeof(Joint_Result_Side);
    const std::size_t lists[] = {offsetof(Joint_Result_Side, fc.group_widths),
                                 offsetof(Joint_Result_Side, ep.group_widths),
                                 offsetof(Joint_Result_Side, pure_tension.ep.group_widths)};
    constexpr std::size_t bytes = offsetof(TStub_Component_Result, above_group) -
                                  offsetof(TStub_Component_Result, group_widths);
    for (std::size_t from : lists)
        if (at >= from && at < from + bytes) return true;
    const std::size_t webs[] = {offsetof(Joint_Result_Side, F_t_wc_Rd_group),
                                offsetof(Joint_Result_Side, F_t_wb_Rd_group),
                                offsetof(Joint_Result_Side, pure_tension.F_t_wb_Rd_group)};
    for (std::size_t from : webs)
        if (at >= from && at < from + kJoint_Max_Groups * sizeof(double)) return true;
    return false;
}

TEST(Joint_Result_Begin, Clears_All_But_The_Group_Lists) {
    Computed j(2);
    std::memset(static_cast<void*>(j->current), 0x5A, sizeof(Joint_Result));
    Joint_Result_Begin(&j.r, 2);  // outside the array: left alone
    EXPECT_EQ(j->current->side[0].components_done, 0x5A5A5A5A);
    Joint_Result_Begin(&j.r, 1);
    EXPECT_EQ(j->current_index, 1);
    const auto* block = reinterpret_cast<const unsigned char*>(j->current);
    std::size_t wrong = 0;
    for (std::size_t at = 0; at < sizeof(Joint_Result); ++at)
        wrong += block[at] != (In_Kept_List(at) ? 0x5A : 0);
    EXPECT_EQ(wrong, 0u);
    const Joint_Result_Side& s = j->current->side[1];
    EXPECT_FALSE(Component_Computed(s, 4) || Component_Computed(s, 5));
    EXPECT_EQ(s.pure_tension.computed, 0);
    EXPECT_EQ(s.fc.groups_scan, 0);
    EXPECT_DOUBLE_EQ(s.U, 0.0);
    EXPECT_EQ(j->current->flags, 0);
}

// A begin that leaves a side's beam to the caller (who writes it whole)
// leaves those bytes alone and clears the rest as before.
TEST(Joint_Result_Begin, Leaves_The_Beams_Written_By_The_Caller) {
    Computed j(2);
    std::memset(static_cast<void*>(j->current), 0x5A, sizeof(Joint_Result));
    const bool beams[2] = {false, true};
    Joint_Result_Begin(&j.r, 1, beams);
    const auto* block = reinterpret_cast<const unsigned char*>(j->current);
    const std::size_t from = sizeof(Joint_Result_Side) + offsetof(Joint_Result_Side, beam);
    std::size_t wrong = 0;
    for (std::size_t at = 0; at < sizeof(Joint_Result); ++at) {
        const bool beam = at >= from && at < from + sizeof(Beam_Member);
        wrong += block[at] != (In_Kept_List(at) || beam ? 0x5A : 0);
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(j->current_index, 1);
}

// What a combination kept for its repeat brings back: every byte that a
// begin clears, as it was saved (each byte its own value, so that a shifted
// piece shows); the group lists stay as the block held them.  A new block
// of the caller's own is zero-filled.
TEST(Joint_Result_Save, Restores_All_But_The_Group_Lists) {
    const Joint_Result_Block saved_block = Joint_Result_New();
    const Joint_Result_Block block = Joint_Result_New();
    auto* from = reinterpret_cast<unsigned char*>(saved_block.get());
    auto* to = reinterpret_cast<unsigned char*>(block.get());
    std::size_t nonzero = 0;
    for (std::size_t at = 0; at < sizeof(Joint_Result); ++at) nonzero += to[at] != 0;
    EXPECT_EQ(nonzero, 0u);
    for (std::size_t at = 0; at < sizeof(Joint_Result); ++at) from[at] = (at * 7 + 1) % 251;
    std::memset(to, 0xA5, sizeof(Joint_Result));
    std::vector<unsigned char> saved(kJoint_Result_Saved_Bytes + 1, 0xEE);
    Joint_Result_Save(*saved_block, saved.data());
    EXPECT_EQ(saved.back(), 0xEE);  // nothing written beyond the size
    std::memset(from, 0, sizeof(Joint_Result));
    Joint_Result_Restore(saved.data(), block.get());
    std::size_t wrong = 0;
    for (std::size_t at = 0; at < sizeof(Joint_Result); ++at)
        wrong += to[at] != (In_Kept_List(at) ? 0xA5 : (at * 7 + 1) % 251);
    EXPECT_EQ(wrong, 0u);
    Joint_Result_Save(*block, nullptr);  // null: nothing
    Joint_Result_Restore(nullptr, block.get());
    Joint_Result_Restore(saved.data(), nullptr);
    EXPECT_EQ(to[0], 1);
}

// A block of the caller's own is zero-filled however it was used before:
// the one of the program's zero pages given back with every byte written
// and given again, and the heap's beside it while it is given.
TEST(Joint_Result_New, Every_Block_Starts_Zero) {
    const auto zero = [](const Joint_Result* block) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(block);
        std::size_t nonzero = 0;
        for (std::size_t at = 0; at < sizeof(Joint_Result); ++at) nonzero += bytes[at] != 0;
        return nonzero == 0;
    };
    const Joint_Result* first = nullptr;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Joint_Result_Block a = Joint_Result_New();
        Joint_Result_Block b = Joint_Result_New();
        ASSERT_TRUE(a && b);
        EXPECT_NE(a.get(), b.get());
        EXPECT_TRUE(zero(a.get()));
        EXPECT_TRUE(zero(b.get()));
        if (round == 0) first = a.get();
        EXPECT_EQ(a.get(), first);  // the same block each time it is given back
        std::memset(a.get(), 0xA5, sizeof(Joint_Result));
        std::memset(b.get(), 0x5A, sizeof(Joint_Result));
        a.reset();
        Joint_Result_Block c = Joint_Result_New();  // a's block again, while b is out
        EXPECT_EQ(c.get(), first);
        EXPECT_TRUE(zero(c.get()));
        std::memset(c.get(), 0x3C, sizeof(Joint_Result));
    }
}

TEST(Joint_Results_Summary, Governing_Combination) {
    struct Case {
        const char* name;
        double U[3][2];  // combination, side
        double max;
        int governing;
    };
    const Case cases[] = {
        {"ties keep the first", {{0.8, 0.2}, {0.3, 0.8}, {0.1, 0}}, 0.8, 1},
        {"left side governs", {{0.4, 0.2}, {0.3, 0.9}, {0.1, 0}}, 0.9, 2},
        {"a failure wins over later values", {{0.4, 0}, {-1.0, 0}, {0.5, 0}}, -1.0, 2},
        {"a failure wins over earlier values", {{1.4, 0}, {0.5, -1.0}, {-1.0, 0}}, -1.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Computed j(3);
        for (int i = 0; i < 3; ++i)
            for (int s = 0; s < 2; ++s) j.Side(i, s).U = c.U[i][s];
        Joint_Results_Summary(&j.r);
        EXPECT_DOUBLE_EQ(j->max_utilisation, c.max);
        EXPECT_EQ(j->governing_combination, c.governing);
    }
}

TEST(Joint_Results_Summary, Further_Utilisations_And_Input_Error) {
    Computed j(2);
    j.Side(1, 0).U_z = 1.3;
    j.Side(0, 1).splice.U_max = 0.6;
    Joint_Results_Summary(&j.r);
    EXPECT_DOUBLE_EQ(j->max_utilisation, 1.3);
    EXPECT_EQ(j->governing_combination, 2);
    j->input_error = 1;
    Joint_Results_Summary(&j.r);
    EXPECT_DOUBLE_EQ(j->max_utilisation, 0.0);
    EXPECT_EQ(j->governing_combination, -1);
}

TEST(Joint_Results_Summary, Smallest_Stiffness_Per_Side) {
    Computed j(3);
    const double S_j[3] = {5e9, 2e9, 3e9};
    for (int i = 0; i < 3; ++i) {
        j.Side(i, 0).S_j = S_j[i];
        j.Side(i, 0).S_j_ini = 2 * S_j[i];
        j.Side(i, 0).phi_j = 0.001 * (i + 1);
        j.Side(i, 1).S_j = 2e20;  // infinitely stiff
    }
    j.Side(2, 0).S_j = -1.0;  // a later error is kept
    Joint_Results_Summary(&j.r);
    EXPECT_DOUBLE_EQ(j->min_stiffness[0], -1.0);
    EXPECT_DOUBLE_EQ(j->min_stiffness[1], 2e20);
    j.Side(2, 0).S_j = 3e9;
    Joint_Results_Summary(&j.r);
    EXPECT_DOUBLE_EQ(j->min_stiffness[0], 2e9);
    EXPECT_DOUBLE_EQ(j->initial_stiffness[0], 4e9);
    EXPECT_DOUBLE_EQ(j->rotation[0], 0.002);
}

}  // namespace

namespace {

TEST(Joint_Results_Copy_Back, Summary_And_Shown_Values_Only) {
    Computed copy(3), caller(2);
    copy->governing_combination = 2;
    copy->max_utilisation = 0.8;
    copy->min_stiffness[1] = 4e9;
    // The whole block of combination 1, of which its kept result is made.
    Joint_Result block{};
    Joint_Result_Side& s = block.side[0];
    s.U = 0.8;
    s.M_j_Rd = 2.5e8;
    s.V_j_Rd = 300e3;
    s.V_ep_Rd = 250e3;
    s.V_cf_Rd = 0.0005;    // not determined: left out of the smallest
    s.F_tr_Rd[0] = 100e3;  // a working value: not kept
    s.splice.parts[2].slot[10] = 0.4;
    s.splice.parts[2].slot[0] = 5e4;
    block.flags = 0x10;
    Combination_Result_Of(block, &copy->results[1]);
    EXPECT_DOUBLE_EQ(copy.Side(1, 0).V_ep_Rd, 250e3);
    EXPECT_DOUBLE_EQ(copy.Side(1, 0).splice.parts[2].slot[0], 5e4);
    Joint_Results_Copy_Back(&copy.r, &caller.r);
    EXPECT_EQ(caller->governing_combination, 2);
    EXPECT_DOUBLE_EQ(caller->max_utilisation, 0.8);
    EXPECT_DOUBLE_EQ(caller->min_stiffness[1], 4e9);
    const Combination_Result_Side& t = caller.Side(1, 0);
    EXPECT_DOUBLE_EQ(t.U, 0.8);
    EXPECT_DOUBLE_EQ(t.M_j_Rd, 2.5e8);
    EXPECT_DOUBLE_EQ(t.V_j_Rd, 250e3);
    EXPECT_DOUBLE_EQ(t.V_ep_Rd, 0.0);  // only its part of the shear resistance shown
    EXPECT_DOUBLE_EQ(t.splice.parts[2].slot[10], 0.4);
    EXPECT_DOUBLE_EQ(t.splice.parts[2].slot[0], 0.0);
    EXPECT_EQ(caller->results[1].flags, 0);
}

}  // namespace
