/*
 * Keeps each distinct text once in a set whose nodes never move, so returned pointers stay valid.
 */
#include "sections/grades/grades_common.h"

#include <set>
#include <string>

const char* Grade_Keep_Text(const char* text) {
    if (text == nullptr) return GRADE_UNKNOWN_NAME;
    static std::set<std::string, std::less<>> kept;
    return kept.emplace(text).first->c_str();
}
