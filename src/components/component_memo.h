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
// (foundation/memo_scope.h).  A record whose inputs differ mostly in a few
// fields names them in Quick: a cheap test that two keys surely differ,
// before the full byte compare that alone accepts an entry.
#pragma once

#include <cstring>
#include <type_traits>

#include "components/basic_component.h"
#include "foundation/memo_scope.h"
#include "parts/record_bytes.h"

// No cheap test: every entry is compared byte for byte.
struct No_Quick_Check {
    template <class Record>
    bool operator()(const Record&, const Record&) const {
        return false;
    }
};

template <class Record, int N, class Quick = No_Quick_Check>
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
            if (e.level != level || Quick{}(e.key, *r)) continue;
            if (std::memcmp(&e.key, r, sizeof(Record)) != 0) continue;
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
template <class Record, int N, class Quick, class Compute>
Component_Status Component_Memo_Compute(Component_Memo<Record, N, Quick>& memo, Record* r,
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
