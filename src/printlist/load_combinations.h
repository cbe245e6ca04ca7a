// The load-combination table: one row per combination with its running
// number, optional name and design situation, and the factorisation as
// text ("1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬r0.7╬/.╬rLf3"): each case times its
// partial and combination factor, cases of equal factors grouped in
// parentheses.  The factor texts of the last run stay for other prints.
#pragma once

#include <cstdio>

struct Oli_Load_Combination {
    const char* name;  // none shows "???"
    int kind;          // design situation, given to situation_name
    double* factor_a;  // per case, 1.0 at start
    double* factor_b;  // per case, 1.0 at start
};

struct Oli_Load_Combination_Set {
    int tail;          // not 0: the table line gets the tail of flag 0x8
    int no_names;      // not 0: no column "Bezeichnung" (1 at start)
    int no_situation;  // not 0: no column "Bemessungssit."
    int ncases;
    int* case_numbers;  // 1 .. n at start; -1 leaves a case out
    int ncombinations;
    Oli_Load_Combination* combinations;
    const char* (*case_name)(int case_index);  // none: "Lf%d" with the number
    const char* (*situation_name)(int kind);   // none: "???"
};

void Oli_Load_Combinations_Init(int ncases, int ncombinations, Oli_Load_Combination_Set* set);
void Oli_Load_Combinations_Free(Oli_Load_Combination_Set* set);
// Builds the factor texts and, with a file, writes the table.
void Oli_Load_Combination_Table(FILE* file, const Oli_Load_Combination_Set* set);
// Factor text of combination i of the last run; "???" beyond them.
const char* Oli_Load_Combination_Text(int i);
