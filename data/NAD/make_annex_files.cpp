// Writes the two built-in national-annex files of the installation with the
// annex library's own NAD writer:
//
//   Standard.NAD     "EC-Standardparameter", flag 19, variant 0: default set 0
//                    (the recommended values of the Eurocodes) of every part;
//   Deutschland.NAD  "Deutschland", flag 18, variant 1: the German national
//                    annexes where a part has a German set, else its defaults.
//
// Usage: make_annex_files <output folder>
#include <cstdio>
#include <string>

#include "annex/nad.h"

namespace {

NAD_Record Builtin_Record(int flag_index, const char* name, int variant) {
    NAD_Record record;
    NAD_Record_Defaults(&record);
    record.flag_index = flag_index;
    record.variant = variant;
    std::snprintf(record.name, sizeof record.name, "%s", name);
    return record;
}

NAD_Record Standard_Annex() {
    return Builtin_Record(kNAD_Flag_Standard, kNAD_Name_Standard, 0);
}

NAD_Record German_Annex() {
    NAD_Record record = Builtin_Record(kNAD_Flag_Germany, kNAD_Name_Germany, 1);
    // EN 1993-1-1/NA and EN 1993-1-8/NA: gamma_M1 = 1.1, gamma_M2,acc = 1.15, ...
    EC3_Defaults_Variant1(&record.ec3);
    return record;
}

bool Write(const std::string& path, const NAD_Record& record) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    NAD_Write_File(f, &record);
    const bool ok = !std::ferror(f);
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const auto& [file, record] : {std::pair{"Standard.NAD", Standard_Annex()},
                                       std::pair{"Deutschland.NAD", German_Annex()}}) {
        if (!Write(folder + "/" + file, record)) {
            std::fprintf(stderr, "%s: cannot write %s/%s\n", argv[0], folder.c_str(), file);
            return 1;
        }
    }
    return 0;
}
