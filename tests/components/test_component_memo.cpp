// The memo of a basic component's silent computations, on a record of
// two inputs and a result, and the packed memo of a record whose results
// mostly stay zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "components/component_memo.h"
#include "foundation/memo_scope.h"

namespace {

struct Toy_Record {
    double a, b;  // inputs
    double sum;   // result
};

// Compares the inputs alone: an entry holds the computed record only.
struct Same_Toy_Inputs {
    static constexpr bool kInputs = true;
    bool operator()(const Toy_Record& x, const Toy_Record& y) const {
        return Same_Range(x, y, 0, offsetof(Toy_Record, sum));
    }
};

int computed = 0;

Component_Status Sum(Toy_Record* r, FILE*, int) {
    ++computed;
    r->sum = r->a + r->b;
    return kComponent_Computed;
}

// A computation that changes an input (b rounded down to 1): its record is
// not found under the inputs it was given.
Component_Status Sum_Changing_Input(Toy_Record* r, FILE*, int) {
    ++computed;
    if (r->b > 1.0) r->b = 1.0;
    r->sum = r->a + r->b;
    return r->b == 1.0 ? kComponent_Failed : kComponent_Computed;
}

template <class Memo, class Compute>
Toy_Record Memo_Run(Memo& memo, Toy_Record r, int level, Compute compute,
                    Component_Status* status = nullptr) {
    r.sum = 0.0;
    const Component_Status s = Component_Memo_Compute(memo, &r, nullptr, level, compute);
    if (status) *status = s;
    return r;
}

TEST(Component_Memo, Inputs_Only_Entries_Are_Found_By_Their_Inputs_And_Level) {
    static Component_Memo<Toy_Record, 2, Same_Toy_Inputs> memo;
    computed = 0;
    Memo_Scope_Begin();
    EXPECT_EQ(Memo_Run(memo, {1.0, 2.0, 0.0}, 0, Sum).sum, 3.0);
    EXPECT_EQ(Memo_Run(memo, {1.0, 2.0, 0.0}, 0, Sum).sum, 3.0);
    EXPECT_EQ(computed, 1);
    // Another level, other inputs: computed; two entries kept, the oldest
    // makes room for a third.
    EXPECT_EQ(Memo_Run(memo, {1.0, 2.0, 0.0}, 1, Sum).sum, 3.0);
    EXPECT_EQ(Memo_Run(memo, {4.0, 2.0, 0.0}, 0, Sum).sum, 6.0);
    EXPECT_EQ(computed, 3);
    EXPECT_EQ(Memo_Run(memo, {4.0, 2.0, 0.0}, 0, Sum).sum, 6.0);
    EXPECT_EQ(Memo_Run(memo, {1.0, 2.0, 0.0}, 1, Sum).sum, 3.0);
    EXPECT_EQ(Memo_Run(memo, {1.0, 2.0, 0.0}, 0, Sum).sum, 3.0);
    EXPECT_EQ(computed, 4);
    Memo_Scope_End();
    // Outside a scope nothing is kept or found.
    EXPECT_EQ(Memo_Run(memo, {4.0, 2.0, 0.0}, 0, Sum).sum, 6.0);
    EXPECT_EQ(computed, 5);
}

TEST(Component_Memo, A_Computation_That_Changes_An_Input_Is_Not_Kept) {
    static Component_Memo<Toy_Record, 2, Same_Toy_Inputs> memo;
    computed = 0;
    Memo_Scope_Begin();
    Component_Status status = kComponent_Computed;
    EXPECT_EQ(Memo_Run(memo, {1.0, 0.5, 0.0}, 0, Sum_Changing_Input).sum, 1.5);
    EXPECT_EQ(Memo_Run(memo, {2.0, 0.5, 0.0}, 0, Sum_Changing_Input).sum, 2.5);
    EXPECT_EQ(computed, 2);
    // b = 3 comes back as 1 and fails: not kept, and the slot it took (that
    // of the oldest entry) holds no entry: computed again each time.
    for (int round = 0; round < 2; ++round) {
        const Toy_Record r = Memo_Run(memo, {1.0, 3.0, 0.0}, 0, Sum_Changing_Input, &status);
        EXPECT_EQ(r.sum, 2.0) << round;
        EXPECT_EQ(r.b, 1.0) << round;
        EXPECT_EQ(status, kComponent_Failed) << round;
    }
    EXPECT_EQ(computed, 4);
    // The entry the slot held is gone, the other one stays.
    EXPECT_EQ(Memo_Run(memo, {2.0, 0.5, 0.0}, 0, Sum_Changing_Input).sum, 2.5);
    EXPECT_EQ(computed, 4);
    EXPECT_EQ(Memo_Run(memo, {1.0, 0.5, 0.0}, 0, Sum_Changing_Input).sum, 1.5);
    EXPECT_EQ(computed, 5);
    Memo_Scope_End();
}

// A record of inputs before and after results that mostly stay zero (the
// shape of the T-stub records): 2 inputs, a table of 301 results (2408
// bytes: 37 blocks of 64 and 40 bytes more), one input after them.
struct Sparse_Record {
    double a, b;
    int row;
    double table[301];
    double after;
};
struct Sparse_Results {
    static constexpr std::size_t kResults_From = offsetof(Sparse_Record, table);
    static constexpr std::size_t kResults_To = offsetof(Sparse_Record, after);
};

// Writes a few results here and there (the row, the last entry, one in
// the 40 bytes after the last whole block); with b < 0 it changes b.
Component_Status Fill(Sparse_Record* r, FILE*, int) {
    ++computed;
    r->table[r->row] = r->a * r->b;
    r->table[300] = r->a + r->after;
    r->table[296] = r->b;
    if (r->b < 0.0) r->b = 0.0;
    return r->row % 2 ? kComponent_Failed : kComponent_Computed;
}

Sparse_Record Sparse(double a, double b, int row) {
    Sparse_Record r;
    std::memset(&r, 0, sizeof r);
    r.a = a, r.b = b, r.row = row, r.after = 0.5;
    return r;
}

// What a fresh computation gives, every byte.
Sparse_Record Fresh(Sparse_Record r) {
    Fill(&r, nullptr, 0);
    --computed;
    return r;
}

bool Same_Bytes_Of(const Sparse_Record& x, const Sparse_Record& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// A query holds its results cleared, but the memo must not rely on it: the
// results of a query are written whole, the zero blocks too (here a query
// with every result byte set gets the kept record byte for byte).
TEST(Packed_Component_Memo, A_Hit_Is_The_Computed_Record_In_Every_Byte) {
    static Packed_Component_Memo<Sparse_Record, 3, Sparse_Results> memo;
    computed = 0;
    Memo_Scope_Begin();
    Component_Status status = kComponent_Computed;
    for (int row : {0, 64, 290}) {
        Sparse_Record r = Sparse(2.0, 3.0, row);
        EXPECT_EQ(Component_Memo_Compute(memo, &r, nullptr, 0, Fill), kComponent_Computed);
    }
    EXPECT_EQ(computed, 3);
    for (int row : {290, 0, 64}) {
        Sparse_Record r = Sparse(2.0, 3.0, row);
        std::memset(r.table, 0xA5, sizeof r.table);
        status = Component_Memo_Compute(memo, &r, nullptr, 0, Fill);
        EXPECT_EQ(status, kComponent_Computed);
        EXPECT_TRUE(Same_Bytes_Of(r, Fresh(Sparse(2.0, 3.0, row)))) << row;
        EXPECT_EQ(r.table[row], 6.0);
    }
    EXPECT_EQ(computed, 3);
    // The status is kept with the record; another level or an input after
    // the results is another record.
    Sparse_Record odd = Sparse(2.0, 3.0, 7);
    EXPECT_EQ(Component_Memo_Compute(memo, &odd, nullptr, 0, Fill), kComponent_Failed);
    odd = Sparse(2.0, 3.0, 7);
    EXPECT_EQ(Component_Memo_Compute(memo, &odd, nullptr, 0, Fill), kComponent_Failed);
    EXPECT_EQ(computed, 4);
    Sparse_Record other = Sparse(2.0, 3.0, 7);
    other.after = 1.5;
    Component_Memo_Compute(memo, &other, nullptr, 1, Fill);
    EXPECT_TRUE(Same_Bytes_Of(other, Fresh([] {
                                  Sparse_Record x = Sparse(2.0, 3.0, 7);
                                  x.after = 1.5;
                                  return x;
                              }())));
    EXPECT_EQ(computed, 5);
    Memo_Scope_End();
    Sparse_Record outside = Sparse(2.0, 3.0, 0);
    Component_Memo_Compute(memo, &outside, nullptr, 0, Fill);
    EXPECT_EQ(computed, 6);
}

// A computation that changes an input is not kept; when all entries are
// used they make room together and the next are kept anew.
TEST(Packed_Component_Memo, Changed_Inputs_Are_Not_Kept_And_A_Full_Memo_Starts_Again) {
    static Packed_Component_Memo<Sparse_Record, 2, Sparse_Results> memo;
    computed = 0;
    Memo_Scope_Begin();
    for (int round = 0; round < 2; ++round) {
        Sparse_Record r = Sparse(2.0, -1.0, 4);
        Component_Memo_Compute(memo, &r, nullptr, 0, Fill);
        EXPECT_TRUE(Same_Bytes_Of(r, Fresh(Sparse(2.0, -1.0, 4)))) << round;
        EXPECT_EQ(r.b, 0.0);
    }
    EXPECT_EQ(computed, 2);
    for (int row : {10, 20, 30, 10, 20, 30}) {
        Sparse_Record r = Sparse(1.0, 4.0, row);
        Component_Memo_Compute(memo, &r, nullptr, 0, Fill);
        EXPECT_TRUE(Same_Bytes_Of(r, Fresh(Sparse(1.0, 4.0, row)))) << row;
    }
    // Three records in turn through two entries: 30 finds both used and
    // makes room, then 20 does; each is computed (a ring of two would push
    // each out just the same), and the last two kept are found.
    EXPECT_EQ(computed, 2 + 6);
    for (int row : {30, 20}) {
        Sparse_Record r = Sparse(1.0, 4.0, row);
        Component_Memo_Compute(memo, &r, nullptr, 0, Fill);
    }
    EXPECT_EQ(computed, 2 + 6);
    Memo_Scope_End();
}

// The packed bytes give back what was packed, every byte, for any length;
// none when they do not fit the room.
TEST(Memo_Pack, Bytes_Come_Back_As_Packed) {
    std::vector<unsigned char> bytes(64 * 9 + 23, 0);
    bytes[0] = 1, bytes[64 * 3 + 5] = 2, bytes[64 * 4] = 3, bytes[64 * 9 + 22] = 4;
    for (std::size_t n :
         {std::size_t(0), std::size_t(40), std::size_t(64), std::size_t(64 * 5), bytes.size()}) {
        std::vector<unsigned char> packed(2 * bytes.size() + 64), back(n, 0xEE);
        const std::size_t length = memo_pack::Pack(bytes.data(), n, packed.data(), packed.size());
        memo_pack::Unpack(packed.data(), length, back.data(), n);
        EXPECT_TRUE(std::equal(back.begin(), back.end(), bytes.begin())) << n;
        if (n == bytes.size()) {
            EXPECT_LT(length, 5 * 64u);  // blocks 0, 3 and 4 and the last bytes
            EXPECT_EQ(memo_pack::Pack(bytes.data(), n, packed.data(), length - 1), 0u);
        }
    }
}

}  // namespace
