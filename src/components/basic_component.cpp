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

int Component_Read_Version(FILE* file, int module_version, int* version) {
    *version = 0;
    if (!file || std::fscanf(file, "%d", version) != 1) return 1;
    if (!Check_File_Version(*version, module_version, 0)) return 1;
    return 0;
}

int Component_Read_Count(FILE* file, int* count, int max) {
    int n = 0;
    if (std::fscanf(file, "%d", &n) != 1 || n < 0 || n > max) return 1;
    *count = n;
    return 0;
}
