/*
 * Writes the annex tables of a printout to an OLI stream. The group counts decide which parts
 * appear: NAD_Print_EC0 and NAD_Print_Used_Parts take the program's own counts, while their _Of
 * forms take the caller's. The title and caption blocks open and close their own table.
 */
#include "annex/nad_print.h"

#include "annex/ec0_views.h"
#include "annex/ec2_print.h"
#include "annex/ec3_print.h"
#include "annex/ec5_views.h"
#include "annex/ec6.h"
#include "annex/ec9.h"
#include "annex/nad.h"
#include "annex/registry.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/oli_stream.h"
#include "printlist/table_block.h"

void NAD_Print_Caption(FILE* stream, Design_Code_Type type, int with_annex_name) {
    if (!stream) return;
    OLI_End_Text(stream);
    Oli_Table_Begin(stream, 0, 0, 1, 0);
    OLI_Fprintf(stream, " %s", Design_Code_Name(type, 0, 0));
    // NAD_Get_Name activates an annex when none is active yet, so asking for the name here can
    // read an annex file.
    if (with_annex_name) OLI_Fprintf(stream, ", NA %s", NAD_Get_Name());
    OLI_Fprintf(stream, "\n");
    Oli_Table_Line(stream, 0, 0, -1, -1, 0);
    Oli_Table_End(stream);
    OLI_setYPositionCM(stream, 1, -0.5f);
}

// The table stays open on return: the caller adds its rows and then ends it.
void NAD_Print_Table_Head(FILE* stream) {
    Oli_Table_Begin(stream, 0, 0, 0, 0);
    OLI_Fprintf(stream, "%s", "1 0 -1 -1 2\n 12 42\n");
    OLI_Fprintf(stream, "%s", " Kapitel      Wert                          Bedeutung\n");
}

void NAD_Print_Factor_Row(FILE* stream, const char* subscript, double value,
                          const char* explanation) {
    char label[32];
    Checked_Snprintf(label, sizeof label, "└╬\\%s╬r"_cp, subscript);
    // The label is padded or cut to 11 characters, which keeps the equals signs in one column; a
    // value of 1.1 prints as "1.10" and a blank.
    OLI_Fprintf(stream, "              %-11.11s = %-5.2lf               %-40s\n", label, value,
                explanation);
}

void NAD_Print_Title(FILE* stream) {
    if (!stream) return;
    Oli_Table_Begin(stream, 1, 1, 0, 0);
    OLI_Fprintf(stream, "%s", " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
    OLI_Fprintf(stream, " %s\n", NAD_Get_Name());
    Oli_Table_Line(stream, 0, 0, -1, -1, 0);
    Oli_Table_End(stream);
    OLI_setYPositionCM(stream, 1, -0.5f);
}

namespace {

bool Any(const NAD_Part_Counts& c) {
    return c.ec2 || c.ec3 || c.ec5 || c.ec6 || c.ec9;
}

}  // namespace

NAD_Part_Counts NAD_Groups_Used() {
    // The order must match the members of NAD_Part_Counts; all are int, so a swap would still
    // compile.
    return {NAD_Groups_Used_EC2(), NAD_Groups_Used_EC3(), NAD_Groups_Used_EC5(),
            NAD_Groups_Used_EC6(), NAD_Groups_Used_EC9()};
}

void NAD_Print_EC0(FILE* stream) {
    NAD_Print_EC0_Of(stream, NAD_Groups_Used());
}

void NAD_Print_EC0_Of(FILE* stream, const NAD_Part_Counts& counts) {
    // One non-zero count is enough: with only ec3 set, the EN 1990 table prints here and
    // NAD_Print_Used_Parts_Of adds just the EN 1993 tables.
    if (Any(counts)) EC0_Print(stream);
}

void NAD_Print_Used_Parts(FILE* stream) {
    NAD_Print_Used_Parts_Of(stream, NAD_Groups_Used());
}

void NAD_Print_Used_Parts_Of(FILE* stream, const NAD_Part_Counts& counts) {
    if (counts.ec2) EC2_Print_All(stream);
    if (counts.ec3) EC3_Print(stream);
    if (counts.ec5) EC5_Print(stream);
    if (counts.ec6) EC6_Print(stream);
    if (counts.ec9) EC9_Print(stream);
}
