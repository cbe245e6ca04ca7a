#include "foundation/memo_scope.h"

namespace {

unsigned Last = 0;     // the number of the last scope opened
unsigned Current = 0;  // 0: none open

}  // namespace

void Memo_Scope_Begin() {
    if (++Last == 0) Last = 1;
    Current = Last;
}

void Memo_Scope_End() {
    Current = 0;
}

unsigned Memo_Scope_Current() {
    return Current;
}
