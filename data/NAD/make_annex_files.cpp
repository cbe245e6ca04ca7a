// Writes the two built-in national-annex files of the installation with the
// annex library's own NAD writer:
//
//   Standard.NAD     "EC-Standardparameter", flag 19, variant 0: default set 0
//                    (the recommended values of the Eurocodes) of every part;
//   Deutschland.NAD  "Deutschland", flag 18, variant 1: the German national
//                    annexes of EN 1992, 1993, 1995 and 1996; EN 1990 and
//                    EN 1999 with their defaults.
//
// Usage: make_annex_files <output folder>
#include <cstdio>
#include <string>

#include "annex/design_code.h"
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
    // EN 1992-1-1/NA: the German values (gamma_c = 1.3 accidental,
    // alpha_cc = 0.85, k1 ... k6 of 5.5(4), 6.2.5(1) c = 0.5/0.4/0.2/0 ...)
    // of the current editions.
    const intptr_t context = Set_Design_Code_Context(0);
    EC2_Defaults_By_Type(1, &record.ec2);
    Set_Design_Code_Context(context);
    record.ec2.variant = 1;
    // EN 1995-1-1/NA: NA.20, NA.21, NA.8.1.6, NA.8.6 applied; k_shape =
    // 1 + 0.05 h/b <= 1.3.
    record.ec5.variant = 1;
    for (int32_t* rule : {&record.ec5.na20_shear_walls, &record.ec5.na21_shear_walls,
                          &record.ec5.na816_tension, &record.ec5.na86_hole})
        *rule = 1;
    record.ec5.kshape_factor = 0.05;
    record.ec5.kshape_max = 1.3;
    // EN 1996-1-1/NA: gamma_M 1.3 accidental, 1.2 seismic.
    EC6_Defaults_Variant1(&record.ec6);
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
