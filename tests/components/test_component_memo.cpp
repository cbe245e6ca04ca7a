// The memo of a basic component's silent computations, on a record of
// two inputs and a result.
#include <gtest/gtest.h>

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

}  // namespace
