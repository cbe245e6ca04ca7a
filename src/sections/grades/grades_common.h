// Parts shared by the steel and aluminium grade tables: the name of unlisted
// grades, the kept texts of user grades and the user grade list.
#pragma once

#include <cstdint>
#include <vector>

// Name of every grade that is not listed; one shared constant.
inline constexpr const char GRADE_UNKNOWN_NAME[] = "?????";

// A copy of a user grade's text that lives for the whole run, so that a
// copied grade record never holds a dangling name when its grade is
// replaced or deleted; equal texts share one copy.  Null gives
// GRADE_UNKNOWN_NAME.
const char* Grade_Keep_Text(const char* text);

// User grades of one table kind, keyed by id (bit 15 set).  The position of
// the last grade found is tried first by every search.
template <class Record>
class User_Grade_List {
  public:
    static std::int32_t Key(std::int32_t id) { return (id & 0x7FFF) | 0x8000; }

    // Index of the grade with this key, or -1.
    int Find(std::int32_t key) {
        const int n = Count();
        if (last_ >= 0 && last_ < n && grades_[last_].id == key) return last_;
        for (int i = 0; i < n; ++i)
            if (grades_[i].id == key) return last_ = i;
        return -1;
    }
    // The grade with this key, appended (zero-filled) when it is new.
    Record& Slot(std::int32_t key) {
        int i = Find(key);
        if (i >= 0) return grades_[i];
        if (grades_.size() == grades_.capacity()) grades_.reserve(grades_.size() + 10);
        return grades_.emplace_back();
    }
    int Remove(std::int32_t key) {
        int i = Find(key);
        if (i < 0) return 0;
        grades_.erase(grades_.begin() + i);
        last_ = -1;
        return 1;
    }
    void Clear() {
        grades_.clear();
        last_ = -1;
    }
    int Count() const { return static_cast<int>(grades_.size()); }
    // Record at list position index, or null outside the list.
    const Record* At(int index) const {
        return index >= 0 && index < Count() ? &grades_[index] : nullptr;
    }

  private:
    std::vector<Record> grades_;
    int last_ = -1;
};
