// The scope of the results kept within one computation of a joint: results
// that follow from their inputs alone (a basic component's record, the
// geometry of a weld line section) are kept only between
// Memo_Scope_Begin and Memo_Scope_End, so that nothing outlives the
// national annex and the options it was computed with, and callers outside
// a joint computation compute as before.
#pragma once

// Opens a new scope: whatever earlier scopes kept is forgotten.
void Memo_Scope_Begin();
// Closes the scope: nothing is kept or found until the next one opens.
void Memo_Scope_End();
// The number of the open scope (a new one with each Begin), 0 when none is
// open.  A kept result belongs to the scope it was kept in.
unsigned Memo_Scope_Current();

// The last N entries kept within the open scope (the oldest makes room);
// entries of an earlier scope are dropped.  The memos of the basic
// components and of the weld line sections keep their entries here.
template <class Entry, int N>
class Memo_Ring {
  public:
    // The entries kept in the open scope, and their count; false outside a
    // scope.
    bool Open() {
        const unsigned scope = Memo_Scope_Current();
        if (scope == 0) return false;
        if (scope != scope_) {
            scope_ = scope;
            used_ = next_ = 0;
        }
        return true;
    }
    int Used() const { return used_; }
    const Entry& operator[](int i) const { return entries_[i]; }
    // The slot the next entry takes (call Open first): the oldest entry
    // when all N are used.
    Entry& Slot() { return entries_[next_]; }
    // The slot of a new entry (call Open first).
    Entry& Next() {
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % N;
        if (used_ < N) ++used_;
        return e;
    }

  private:
    // The counts ahead of the entries: they share a page with the first
    // entry, not one of their own after the last (most rings are large and
    // only their first entries are used).
    int used_ = 0, next_ = 0;
    unsigned scope_ = 0;
    Entry entries_[N];
};
