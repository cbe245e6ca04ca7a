/*
 * Turns a final resistance into a status, prints derivation headings and opens a record's version
 * line. The caller owns the Indent_Scope, so lines printed after a heading stay indented until
 * that scope ends.
 */
#include "components/basic_component.h"

#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/text_utils.h"

Component_Status Component_Verdict(double R, FILE* file) {
    if (R < -0.001) {
        if (file)
            OLI_Printf(file, "%s╬HWiderstand < 0 %s\n"_cp, OLI_Line_Prefix,
                       Markup_Error_Exclamation());
        return kComponent_Failed;
    }
    // Values within 0.001 N of zero land here: R = -0.0005 passes the test above and is reported
    // as zero, not negative.
    if (R < 0.001) {
        if (file)
            OLI_Printf(file, "%s╬HWiderstand = 0 %s\n"_cp, OLI_Line_Prefix,
                       Markup_Warning_Exclamation());
        return kComponent_Failed;
    }
    return kComponent_Computed;
}

void Component_Heading(FILE* file, const char* heading, Indent_Scope& scope) {
    if (!file) return;
    OLI_Printf(file, "%s╬H%s\n"_cp, OLI_Line_Prefix, heading);
    scope.Add(file);
}

void Component_Block(FILE* file, int level, const char* heading, const char* tail0,
                     Indent_Scope& scope, int indent_from) {
    if (!file) return;
    if (level >= 2)
        OLI_Printf(file, "%s╬H%s\n"_cp, OLI_Line_Prefix, heading);
    else
        OLI_Printf(file, "%s%s%s", OLI_Line_Prefix, heading, level == 1 ? ":\n" : tail0);
    if (level >= indent_from) scope.Add(file);
}

int Component_Read_Version(FILE* file, int module_version, int* version, const char* section) {
    *version = 0;
    // Read_Section_Version yields true to continue, so the result is inverted to the 0 for success
    // used by the modules.
    return Read_Section_Version(file, module_version, 0, section, version) ? 0 : 1;
}
