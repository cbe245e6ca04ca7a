// A second state of the thin-walled solver: the model with everything its
// solve leaves (section record and values, part tree, cells, kept arc
// points), put aside whole while another model is built and solved, and
// taken back as it was.  A solve reads and writes only the state in use.
#pragma once

struct DWQB_State_Bank;

// A bank holding the state of a program start (no model).
DWQB_State_Bank* DWQB_New_State_Bank();

// The state in use and the bank's exchange places.  The composite models
// built on the model in use are dropped first, and the model generation is
// raised: whoever kept results of the model in use trusts them no longer.
void DWQB_Swap_State(DWQB_State_Bank* bank);
