#include "annex/nad_print.h"

#include "annex/nad.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/oli_stream.h"
#include "printlist/table_block.h"

void NAD_Print_Caption(FILE* stream, Design_Code_Type type, int with_annex_name) {
    if (!stream) return;
    OLI_End_Text(stream);
    Oli_Table_Begin(stream, 0, 0, 1, 0);
    OLI_Fprintf(stream, " %s", Design_Code_Name(type, 0, 0));
    if (with_annex_name) OLI_Fprintf(stream, ", NA %s", NAD_Get_Name());
    OLI_Fprintf(stream, "\n");
    Oli_Table_Line(stream, 0, 0, -1, -1, 0);
    Oli_Table_End(stream);
    OLI_setYPositionCM(stream, 1, -0.5f);
}

void NAD_Print_Table_Head(FILE* stream) {
    Oli_Table_Begin(stream, 0, 0, 0, 0);
    OLI_Fprintf(stream, "%s", "1 0 -1 -1 2\n 12 42\n");
    OLI_Fprintf(stream, "%s", " Kapitel      Wert                          Bedeutung\n");
}

void NAD_Print_Factor_Row(FILE* stream, const char* subscript, double value,
                          const char* explanation) {
    char label[32];
    std::snprintf(label, sizeof label, "└╬\\%s╬r"_cp, subscript);
    OLI_Fprintf(stream, "              %-11.11s = %-5.2lf               %-40s\n", label, value,
                explanation);
}
