// Seeds of the fuzz targets: what the project's own writers make of sound
// records, one folder per target below the folder given.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "annex/nad.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/profile_file.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile.h"
#include "parts/weld_connection.h"
#include "parts/weld_seam.h"
#include "printlist/print_options.h"
#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_rc.h"
#include "sections/composite/xmasque_text.h"
#include "sections/request/section_desc.h"

namespace {

std::filesystem::path Root;

void Seed(const char* target, const char* name, const std::function<void(FILE*)>& write) {
    const std::filesystem::path dir = Root / target;
    std::filesystem::create_directories(dir);
    FILE* f = std::fopen((dir / name).c_str(), "wb");
    if (!f) return;
    write(f);
    std::fclose(f);
}

Material Grade(int grade, int user_defined) {
    Material m;
    Material_Init_Default(&m);
    m.grade = grade;
    m.user_defined = user_defined;
    Material_Check(&m, 10.0, nullptr, 0, nullptr);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    Root = argv[1];
    const Material s355 = Grade(2, 0), own = Grade(0, 1);
    Seed("material", "s355", [&](FILE* f) { Material_Write(f, &s355); });
    Seed("material", "user", [&](FILE* f) { Material_Write(f, &own); });

    Plate plate;
    Plate_Init(&plate);
    plate.t = 10, plate.b = 120, plate.l = 240, plate.material = s355;
    Seed("plate", "plate", [&](FILE* f) { Plate_Write(f, &plate); });

    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    Seed("safety_factors", "defaults", [&](FILE* f) { Safety_Factors_Write(f, &sf); });

    Bolt bolt;
    Bolt_Init_Default(&bolt);
    Seed("bolt", "m20", [&](FILE* f) { Bolt_Write(f, &bolt); });

    Weld_Seam seam;
    Weld_Seam_Init(&seam);
    seam.a = 4, seam.l = seam.l_w = 150, seam.angle = 90;
    Seed("weld_seam", "fillet", [&](FILE* f) { Weld_Seam_Write(f, &seam); });

    Weld_Connection wc;
    Weld_Connection_Init(&wc);
    wc.seam = seam, wc.plate1 = plate, wc.plate2 = plate, wc.N_Ed = 100e3;
    Seed("weld_connection", "fillet", [&](FILE* f) { Weld_Connection_Write(f, &wc); });

    Steel_Profile bar;
    Set_Default_Flat_Bar_100x10(&bar);
    Seed("profile", "flat_bar", [&](FILE* f) { Write_Profile(f, &bar); });

    const double y[3] = {0, 0.4, 0}, z[3] = {0, 0, 0.3};
    const double by[2] = {0.05, 0.1}, bz[2] = {0.05, 0.05}, ba[2] = {3.14e-4, 2.01e-4};
    Composite_Section_Model* model =
        XMasque_New_RC_Section(7, 3, y, z, 2, by, bz, ba, XMasque_Find_Builtin_Law("B25"),
                               XMasque_Find_Builtin_Law("BSt 500 SA"));
    Seed("xmasque_model", "triangle", [&](FILE* f) { XMasque_Write_Model(f, model); });
    XMasque_Delete_Model(model);

    Section_Desc_Record desc;
    Section_Desc_Init(&desc);
    Seed("section_desc", "default", [&](FILE* f) { Section_Desc_Write(f, &desc); });
    Section_Desc_Set_Profile(&desc, 0, 0, "IPE300");
    Seed("section_desc", "ipe300", [&](FILE* f) { Section_Desc_Write(f, &desc); });
    Section_Desc_Release(&desc);

    NAD_Record nad;
    NAD_Record_Defaults(&nad);
    Seed("nad_file", "defaults", [&](FILE* f) { NAD_Write_File(f, &nad); });

    Print_Options options;
    Print_Options_Defaults(&options);
    Seed("print_options", "defaults", [&](FILE* f) { Print_Options_Write(f, &options); });

    Seed("text_fields", "fields", [](FILE* f) {
        std::fputs(
            "\xAE"
            "Stirnblech\xAF(M20)\xAEPos. 1\xAF\nZeile\n",
            f);
    });
    return 0;
}
