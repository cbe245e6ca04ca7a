// Application registry: which Eurocode parts and clauses the running
// application uses, read once from the registry files APP<nnnn>.DEF in the
// application folders under the EXEC directory, and the display state
// "alle Regeln darstellen".
//
// Registry file (keys found from the start of the file, in any order):
//     #NADS n      n > 0: part mask; n < 0: ten part words follow
//     #NAME        the application name «...» on a following line
//     #SERVICE     the group text «...» on a following line
//     #GROUP       the line after the key line is skipped, then «...»
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One registry entry.
struct NAD_Application {
    std::string name;                          // upper case, at most 54 characters
    std::string group_text;                    // "Bauteil" when the file gives none
    std::optional<std::string> part_word[10];  // per Eurocode part: its word when used
    int32_t part_mask;                         // bit k: Eurocode part k is used
    int32_t application_number;                // from the file name
    int32_t detail_flag;                       // 1 when the file listed the ten part words
};

inline constexpr int kNAD_Registry_Capacity = 300;

// 1 when every clause is shown, 0 when those of the current application.
extern int NAD_All_Rules;

// Builds the registry once per process.
void Scan_Application_Registry();
// True once the registry is built: a scan then reads nothing.
bool Application_Registry_Scanned();
// True once a scan reads nothing more: the registry built, or the program
// folder listed and found to hold no application folder.
bool Application_Registry_Settled();
// The registry of the last scan.
const std::vector<NAD_Application>& NAD_Registry();
// The application number of the current entry, 0 when none.
int Find_Current_Application();
// Whether the running application uses position p of Eurocode part k.
int NAD_Part_Used(int part, int position);
// 1 when no entry is current, else the current entry's detail flag.
int NAD_Registry_Detail();

// The sheet "Darstellungsoptionen": every clause, or those of one
// application.  1 when closed with "ok" (the choice then holds), else 0.
int NAD_Display_Options_Sheet();

// Parameter-group counts of this program.
int NAD_Groups_Used_EC2();
int NAD_Groups_Used_EC3();
int NAD_Groups_Used_EC5();
int NAD_Groups_Used_EC6();
int NAD_Groups_Used_EC9();
int NAD_Groups_Used_Extra();

// Returns the registry to its state at process start.
void NAD_Registry_Forget_State();
