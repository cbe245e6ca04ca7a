// The last results of a basic component for the record bytes they were
// computed from.
//
// A component whose record holds no design force (the T-stub components 4
// and 5: effective lengths, alpha, groups and F_T,Rd follow from geometry
// and material alone, EN 1993-1-8 6.2.4 to 6.2.6) comes out the same on
// every side of every load combination.  A silent computation (no print
// list) of a record whose every byte, padding included, equals that of an
// earlier one takes the record as that computation left it; the key is the
// whole record after the component cleared its results, so an input that
// does change (a force angle, a row selector) is simply another entry.
// Records are kept only within one computation of a joint
// (foundation/memo_scope.h).  A record may bring its own compare of keys
// (Same): the row fields first, or the bytes but those of the results,
// which the clearing leaves the same in every key (only padding between
// them, which no computation reads, may differ).  Where it reads the inputs
// alone, an entry holds only the computed record: its inputs are the key.
// Where Same also gives Take(to, from), copying every byte it does not
// compare, a found record takes those bytes alone (the others are equal).
#pragma once

#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

#include "components/basic_component.h"
#include "foundation/memo_scope.h"
#include "parts/record_bytes.h"

// Two keys the same in every byte.
struct Same_Bytes {
    template <class Record>
    bool operator()(const Record& a, const Record& b) const {
        return std::memcmp(&a, &b, sizeof(Record)) == 0;
    }
};

// Bytes [from, to) of two records the same.
template <class Record>
bool Same_Range(const Record& a, const Record& b, std::size_t from, std::size_t to) {
    return std::memcmp(reinterpret_cast<const char*>(&a) + from,
                       reinterpret_cast<const char*>(&b) + from, to - from) == 0;
}

// Bytes [from, to) of from onto to.
template <class Record>
void Copy_Range(Record& to, const Record& from, std::size_t begin, std::size_t end) {
    std::memcpy(reinterpret_cast<char*>(&to) + begin, reinterpret_cast<const char*>(&from) + begin,
                end - begin);
}

// Whether Same compares the inputs of a record alone (it says so by a member
// `static constexpr bool kInputs = true`): every byte it reads is one the
// component is given and leaves as it was.  An entry of such a record then
// holds the computed record alone, whose inputs are the key; a computation
// that changed one of them is not kept.
template <class Same, class = void>
struct Compares_Inputs : std::false_type {};
template <class Same>
struct Compares_Inputs<Same, std::void_t<decltype(Same::kInputs)>>
    : std::bool_constant<Same::kInputs> {};

template <class Record, int N, class Same = Same_Bytes>
class Component_Memo {
    static_assert(std::is_trivially_copyable_v<Record>, "a plain record");
    static constexpr bool kInputs = Compares_Inputs<Same>::value;

  public:
    // True when *r (results cleared) was computed before at this level:
    // *r then holds that computation's record and *status its status.
    bool Find(Record* r, int level, Component_Status* status) {
        if (!ring_.Open()) return false;
        // The records of a combination come in the order of the one before:
        // the search starts after the entry found last.
        const int used = ring_.Used();
        const int start = next_ < used ? next_ : 0;
        for (int k = 0; k < used; ++k) {
            const int i = start + k < used ? start + k : start + k - used;
            const Entry& e = ring_[i];
            if (e.level != level || !Same{}(Key_Of(e), *r)) continue;
            Take_Kept(r, e.computed);
            *status = e.status;
            next_ = i + 1;
            return true;
        }
        return false;
    }
    // *r (results cleared) computed by compute(r) at this level, kept with
    // its key: the key goes straight into the slot of the oldest entry, which
    // it replaces once the computation is done.  No computation under it
    // finds the slot: a component does not compute itself.
    template <class Compute>
    Component_Status Compute_And_Keep(Record* r, int level, Compute compute) {
        if (!ring_.Open()) return compute(r);
        Entry& e = ring_.Slot();
        e.level = kNo_Level;  // the old entry is gone
        Record* key = Key_Slot(e);
        Record_Copy(key, r);
        const Component_Status status = compute(r);
        if (kInputs && !Same{}(*key, *r)) return status;
        Record_Copy(&e.computed, r);
        e.level = level;
        e.status = status;
        ring_.Next();
        return status;
    }

  private:
    // The kept record onto *r, whose compared bytes equal it: where Same
    // says which bytes it does not compare (a static Take(to, from) that
    // copies every one of them), those alone, else every byte.
    static void Take_Kept(Record* r, const Record& kept) {
        if constexpr (requires { Same::Take(*r, kept); })
            Same::Take(*r, kept);
        else
            Record_Copy(r, &kept);
    }
    // The level of a slot that holds no entry: no computation runs at it.
    static constexpr int kNo_Level = std::numeric_limits<int>::min();
    struct Keyed {
        Record key;
        Record computed;
        int level;
        Component_Status status;
    };
    struct Unkeyed {
        Record computed;
        int level;
        Component_Status status;
    };
    using Entry = std::conditional_t<kInputs, Unkeyed, Keyed>;
    static const Record& Key_Of(const Entry& e) {
        if constexpr (kInputs)
            return e.computed;
        else
            return e.key;
    }
    static Record* Key_Slot(Entry& e) {
        if constexpr (kInputs)
            return &e.computed;
        else
            return &e.key;
    }
    int next_ = 0;  // where the next search starts (ahead of the ring's entries)
    Memo_Ring<Entry, N> ring_;
};

// Bytes packed with their runs of zero 64-byte blocks left out.
namespace memo_pack {
// The n bytes at src packed into dst (room for `room` bytes); the packed
// length, 0 when it does not fit.
std::size_t Pack(const unsigned char* src, std::size_t n, unsigned char* dst, std::size_t room);
// Every one of the n bytes at dst written from the packed bytes.
void Unpack(const unsigned char* packed, std::size_t length, unsigned char* dst, std::size_t n);
}  // namespace memo_pack

// Component_Memo of a record whose inputs are every byte outside its results
// [Ranges::kResults_From, Ranges::kResults_To), results that mostly stay
// zero (the row and group tables of the T-stub components: of 5.7 kB some
// 2 kB are written).  An entry holds the inputs as they are and the results
// packed, one entry after the other, so that the pages written are about
// those of the bytes in use.  Its inputs are the key; a computation that
// changed one of them is not kept.  When all N entries are used, or the
// next does not fit, the entries kept make room together.
template <class Record, int N, class Ranges>
class Packed_Component_Memo {
    static_assert(std::is_trivially_copyable_v<Record>, "a plain record");
    static constexpr std::size_t kFrom = Ranges::kResults_From, kTo = Ranges::kResults_To;
    static_assert(kFrom <= kTo && kTo <= sizeof(Record));
    static constexpr std::size_t kTail = sizeof(Record) - kTo;  // the inputs after the results
    static constexpr std::size_t kInputs = kFrom + kTail;
    static constexpr std::size_t kRoom = std::size_t(N) * sizeof(Record);

  public:
    // True when a record of *r's inputs was computed before at this level
    // (the results of *r need not be cleared): *r then holds that
    // computation's record, every byte, and *status its status.
    bool Find(Record* r, int level, Component_Status* status) {
        if (!Open()) return false;
        // The records of a combination come in the order of the one before:
        // the search starts after the entry found last.
        const int start = next_ < used_ ? next_ : 0;
        for (int k = 0; k < used_; ++k) {
            const int i = start + k < used_ ? start + k : start + k - used_;
            const Entry& e = entries_[i];
            if (e.level != level || !Same_Inputs(room_ + e.at, r)) continue;
            memo_pack::Unpack(room_ + e.at + kInputs, e.length, Bytes(r) + kFrom, kTo - kFrom);
            *status = e.status;
            next_ = i + 1;
            return true;
        }
        return false;
    }
    // *r (results cleared) computed by compute(r) at this level and kept
    // when the computation left its inputs as it was given them.  A
    // computation under it keeps nothing.
    template <class Compute>
    Component_Status Compute_And_Keep(Record* r, int level, Compute compute) {
        if (!Open() || busy_) return compute(r);
        if (used_ == N || kRoom - end_ < kInputs) Forget();
        unsigned char* at = room_ + end_;
        std::memcpy(at, Bytes(r), kFrom);
        std::memcpy(at + kFrom, Bytes(r) + kTo, kTail);
        busy_ = true;
        const Component_Status status = compute(r);
        busy_ = false;
        if (!Same_Inputs(at, r)) return status;
        const std::size_t length =
            memo_pack::Pack(Bytes(r) + kFrom, kTo - kFrom, at + kInputs, kRoom - end_ - kInputs);
        if (!length && kTo > kFrom) return status;
        entries_[used_++] = Entry{end_, length, level, status};
        end_ += kInputs + length;
        return status;
    }

  private:
    static unsigned char* Bytes(Record* r) { return reinterpret_cast<unsigned char*>(r); }
    // The inputs kept at `kept` and those of *r the same in every byte.
    static bool Same_Inputs(const unsigned char* kept, Record* r) {
        return std::memcmp(kept, Bytes(r), kFrom) == 0 &&
               std::memcmp(kept + kFrom, Bytes(r) + kTo, kTail) == 0;
    }
    // The entries of the open scope; false outside a scope.
    bool Open() {
        const unsigned scope = Memo_Scope_Current();
        if (scope == 0) return false;
        if (scope != scope_) {
            scope_ = scope;
            Forget();
        }
        return true;
    }
    void Forget() { used_ = next_ = 0, end_ = 0; }
    struct Entry {
        std::size_t at, length;  // its inputs at `at`, then its results packed
        int level;
        Component_Status status;
    };
    // The counts and entries ahead of the bytes kept, on their first page.
    unsigned scope_ = 0;
    int used_ = 0, next_ = 0;  // next_: where the next search starts
    bool busy_ = false;
    std::size_t end_ = 0;  // the end of the bytes in use
    Entry entries_[N];
    unsigned char room_[kRoom];
};

// GkNN_Compute through a memo: silent computations (file null) of a record
// seen before take its kept result; compute(r, file, level) is the
// component's own computation, called with the results already cleared.
// The same for the packed memo (Packed_Component_Memo).
template <class Memo, class Record, class Compute>
Component_Status Component_Memo_Compute(Memo& memo, Record* r, FILE* file, int level,
                                        Compute compute) {
    if (file || Memo_Scope_Current() == 0) return compute(r, file, level);
    Component_Status status = kComponent_Computed;
    if (memo.Find(r, level, &status)) return status;
    return memo.Compute_And_Keep(r, level, [&](Record* rec) { return compute(rec, file, level); });
}
