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
