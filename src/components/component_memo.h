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
// them, which no computation reads, may differ).
#pragma once

#include <cstddef>
#include <cstring>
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

template <class Record, int N, class Same = Same_Bytes>
class Component_Memo {
    static_assert(std::is_trivially_copyable_v<Record>, "a plain record");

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
            if (e.level != level || !Same{}(e.key, *r)) continue;
            Record_Copy(r, &e.computed);
            *status = e.status;
            next_ = i + 1;
            return true;
        }
        return false;
    }
    // Keeps the record computed from key (the oldest entry makes room).
    void Keep(const Record& key, int level, const Record& computed, Component_Status status) {
        if (!ring_.Open()) return;
        Entry& e = ring_.Next();
        e.level = level;
        Record_Copy(&e.key, &key);
        Record_Copy(&e.computed, &computed);
        e.status = status;
    }

  private:
    struct Entry {
        Record key;
        Record computed;
        int level;
        Component_Status status;
    };
    Memo_Ring<Entry, N> ring_;
    int next_ = 0;  // where the next search starts
};

// GkNN_Compute through a memo: silent computations (file null) of a record
// seen before take its kept result; compute(r, file, level) is the
// component's own computation, called with the results already cleared.
template <class Record, int N, class Same, class Compute>
Component_Status Component_Memo_Compute(Component_Memo<Record, N, Same>& memo, Record* r,
                                        FILE* file, int level, Compute compute) {
    if (file || Memo_Scope_Current() == 0) return compute(r, file, level);
    Component_Status status = kComponent_Computed;
    if (memo.Find(r, level, &status)) return status;
    Record key;
    Record_Copy(&key, r);
    status = compute(r, file, level);
    memo.Keep(key, level, *r, status);
    return status;
}
