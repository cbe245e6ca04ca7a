// Seeds of the fuzz targets: what the project's own writers make of sound
// records, one folder per target below the folder given.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "annex/ec1.h"
#include "annex/nad.h"
#include "annex/nad_project.h"
#include "ec1_tables.h"
#include "foundation/plotfile.h"
#include "foundation/wrxbase.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/profile_file.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile.h"
#include "parts/weld_connection.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "platform/ocm_picture.h"
#include "printlist/print_options.h"
#include "profil_records.h"
#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_rc.h"
#include "sections/composite/xmasque_text.h"
#include "sections/imported/qimport.h"
#include "sections/imported/silox_ein.h"
#include "sections/request/section_desc.h"

namespace {

// main sets this from its one argument before the first seed is written. The folder of each target
// hangs below it, so no helper may run earlier.
std::filesystem::path Root;

// The writer gets a file that is already open and must leave it open, because it is closed here.
// If the file cannot be opened the writer is not called and the seed is left out without a
// message. The writer runs before this returns, so the lambdas may capture locals of their caller
// by reference.
void Seed(const char* target, const char* name, const std::function<void(FILE*)>& write) {
    const std::filesystem::path dir = Root / target;
    std::filesystem::create_directories(dir);
    // Binary mode keeps the bytes as the writer gives them, and an existing seed of the same name
    // is replaced on a second run.
    FILE* f = std::fopen((dir / name).c_str(), "wb");
    if (!f) return;
    write(f);
    std::fclose(f);
}

// Says a seed whose writer failed; the others are still written.
void Check_Written(int status) {
    // Zero counts as success. A failure is only reported on stderr; the exit code of main stays 0.
    if (status != 0) std::fprintf(stderr, "make_seeds: a seed could not be written\n");
}

// The defaults are set first, because the two fields given here must override them. The check then
// runs with a thickness of 10 and with null for its output file.
Material Grade(int grade, int user_defined) {
    Material m;
    Material_Init_Default(&m);
    m.grade = grade;
    m.user_defined = user_defined;
    Material_Check(&m, 10.0, nullptr, 0, nullptr);
    return m;
}

// The length comes from the string, not from a terminating zero, so the binary catalogue records
// with their zero bytes go out whole.
void Seed_Text(const char* target, const char* name, const std::string& text) {
    Seed(target, name, [&](FILE* f) { std::fwrite(text.data(), 1, text.size(), f); });
}

// A file the project writes elsewhere, taken as a seed.
void Seed_File(const char* target, const char* name, const std::filesystem::path& file) {
    std::filesystem::create_directories(Root / target);
    std::error_code ignored;
    // With the error code passed in, a missing source does not throw: that seed is simply absent
    // and the run goes on. An older copy is overwritten.
    std::filesystem::copy_file(file, Root / target / name,
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

// The annex files: each EN-part body, the older list and project key, the
// wind and snow tables, the registry and the VERSION file.
void Annex_Seeds() {
    // One record with default values feeds all the bodies below, so the seeds of this function
    // agree with each other.
    NAD_Record nad;
    NAD_Record_Defaults(&nad);
    Seed("annex_ec0", "defaults", [&](FILE* f) { EC0_Write(f, &nad.ec0); });
    Seed("annex_ec2", "defaults", [&](FILE* f) { EC2_Write(f, &nad.ec2); });
    Seed("annex_ec3", "defaults", [&](FILE* f) { EC3_Write(f, &nad.ec3); });
    Seed("annex_ec5", "defaults", [&](FILE* f) { EC5_Write(f, &nad.ec5); });
    Seed("annex_ec6", "defaults", [&](FILE* f) { EC6_Write(f, &nad.ec6); });
    Seed("annex_ec9", "defaults", [&](FILE* f) { EC9_Write(f, &nad.ec9); });

    // The older list: blocks of the EN 1992, EN 1993 and EN 1995 bodies and
    // the load factors.
    auto legacy_block = [&](FILE* f, int flag, const char* name) {
        // AE and AF are the guillemets of code page 850, given as raw bytes because the name is
        // written without conversion.
        std::fprintf(f, "#NAD\n %d \xAE%s\xAF\n", flag, name);
        EC2_Write(f, &nad.ec2);
        EC3_Write(f, &nad.ec3);
        EC5_Write(f, &nad.ec5);
        std::fprintf(f, "Lastfaktoren 1\n");
        // 92 numbers on one line: indices 0 to 55 give 56 times 1.35, the remaining 36 are written
        // as 0.70.
        for (int i = 0; i < 92; ++i) std::fprintf(f, " %.2f", i < 56 ? 1.35 : 0.7);
        std::fprintf(f, "\n");
    };
    // Two blocks follow each other in one file, so a reader has to find where the first ends
    // before it meets the second.
    Seed("annex_legacy", "two", [&](FILE* f) {
        legacy_block(f, 18, "Deutschland alt");
        legacy_block(f, 17, "Projekt");
    });
    Seed("annex_project", "name", [&](FILE* f) {
        std::fprintf(f, "Daten\n");
        NAD_Write_Project(f);
    });
    // Here the keyword and the three bodies are written by hand, whereas the seed before leaves
    // the whole key to NAD_Write_Project.
    Seed("annex_project", "legacy", [&](FILE* f) {
        std::fprintf(f, "Daten\nACTIV_NAD_EC2\n");
        EC2_Write(f, &nad.ec2);
        EC3_Write(f, &nad.ec3);
        EC5_Write(f, &nad.ec5);
    });

    Seed_Text("ec1_definitions", "two_tables", fuzz::kEC1_Definitions);
    Seed_Text("ec1_values", "builtin", fuzz::kEC1_Values);
    Seed("ec1_values", "written", [&](FILE* f) {
        std::fprintf(f, "#NAD\nDeutschland\n2\n\n");
        EC1_Write_Body(f, &nad.ec1);
    });

    // Texts with characters beyond ASCII carry the _cp suffix, here for the guillemets; the plain
    // ASCII ones below go without it.
    Seed_Text("registry", "mask", "#NADS 12\n#NAME\n«X7-EC3KX»\n#SERVICE\n«Stahlbau»\n"_cp);
    // The other form of the registry: #NADS has -1 and ten lines of digits follow it, where the
    // seed before has the single number 12.
    Seed_Text("registry", "words",
              "#NADS -1\n0\n1\n0110\n1111111\n0\n0\n0\n0\n0\n0\n#NAME\n«X7-EC3KX»\n"
              "#GROUP\nGruppe\n«Anschlüsse»\n"_cp);
    Seed_Text("version_file", "log", "3.12.0\n<01 Rahmenecke\n<02 Stirnblech\n");
    Seed_Text("user_settings", "keys",
              "# Einstellungen\nUseSheetOkShortKey = 13\n; alt\nUseSheetBreakShortKey=27\na=b\n");
    Seed_Text("position_title", "one_line", "Pos. 1: Rahmenecke Achse B\n");
    Seed_Text("position_title", "three_lines", "Bauteil\n1.2\nStirnblechstoß \n"_cp);
}

// The section files: catalogues, and the files of the cross-section
// program written by this program from a section of two plates.
void Section_Seeds() {
    Seed_Text("profil_catalogue", "four", fuzz::Profil_File());
    Seed_Text("profil_data", "four", fuzz::ProfilData_File());

    // The writers below place their files by the base name P001, which has no folder of its own.
    // Working from a scratch folder keeps those files out of the caller's directory.
    const std::filesystem::path scratch = Root / "scratch";
    std::filesystem::create_directories(scratch);
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(scratch);
    Set_Base_Dir("P001");
    const QImport_Node nodes[3] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 20}};
    QImport_Line lines[2] = {{1, 1, 2, 1, {1.2, 1.2}}, {2, 2, 3, 1, {0.8, 0.8}}};
    const double values[3] = {28.0, 1500.0, 3.2};
    // The source only points to the arrays, and the counts 3, 2 and 3 are given by hand, so they
    // must change together with nodes, lines and values.
    const QImport_Array_Source source{"Winkel", 1, 3, 2, nodes, lines, 3, values};
    // A null result means no section was made, and then none of the three seeds below is
    // attempted.
    if (Imported_Section* s = QImport_Write_XPRT_From_Arrays(&source)) {
        Section_Ref_Add(s, 1);
        Seed_File("qimport_exchange", "angle", QImport_Exchange_Path());
        QImport_Write_Conversion_File(-1);
        Seed_File("qimport_conversion", "angle", QImport_Conversion_Path(-1));
        Write_SILOX_EIN();
        Seed_File("silox_ein", "angle", Make_Base_Path_Static("SILOX.EIN"));
    }
    // The old folder must be current again before scratch is deleted, otherwise the joint seeds
    // would run from a directory that no longer exists.
    std::filesystem::current_path(here);
    std::filesystem::remove_all(scratch);
}

// The joint file as each reader finds it: the written joint, the exchange
// file with the annex key after it.
void Joint_Seeds() {
    static Joint_Record joint;
    Joint_Init(&joint);
    Joint_Defaults(&joint);
    // The same joint serves reader kinds 0 and 2; kind 1 differs and gets its own seed below.
    for (const char* target : {"joint_file0", "joint_file2"})
        Seed(target, "standard", [&](FILE* f) { Check_Written(Joint_Write(f, &joint)); });
    Seed("joint_file1", "standard", [&](FILE* f) {
        Check_Written(Joint_Write(f, &joint));
        NAD_Write_Project(f);
    });
    // The input files of the examples: for the readers of the joint file and
    // for the refresh target of each example's application (the number
    // before the first '-' of its folder).
    std::error_code ignored;
    // If the examples folder cannot be opened, the error code makes this an empty range and the
    // loop does nothing.
    for (const auto& entry : std::filesystem::directory_iterator(JD_EXAMPLES, ignored)) {
        const std::filesystem::path input = entry.path() / "P001_01.INP";
        if (!std::filesystem::exists(input)) continue;
        const std::string name = entry.path().filename().string();
        // For "153-end-plate" the dash is at index 3, which gives "refresh153". A name without a
        // dash is taken whole.
        const std::string refresh = "refresh" + name.substr(0, name.find('-'));
        for (const std::string& target :
             {std::string("joint_file0"), std::string("joint_file2"), refresh})
            Seed_File(target.c_str(), name.c_str(), input);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    Root = argv[1];
    const Material s355 = Grade(2, 0), own = Grade(0, 1);
    Seed("material", "s355", [&](FILE* f) { Check_Written(Material_Write(f, &s355)); });
    Seed("material", "user", [&](FILE* f) { Check_Written(Material_Write(f, &own)); });

    Plate plate;
    Plate_Init(&plate);
    // Set after Plate_Init so that the defaults do not overwrite it. The weld connection below
    // takes this plate twice, so a change here alters that seed too.
    plate.t = 10, plate.b = 120, plate.l = 240, plate.material = s355;
    Seed("plate", "plate", [&](FILE* f) { Check_Written(Plate_Write(f, &plate)); });

    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    Seed("safety_factors", "defaults",
         [&](FILE* f) { Check_Written(Safety_Factors_Write(f, &sf)); });

    Bolt bolt;
    Bolt_Init_Default(&bolt);
    Seed("bolt", "m20", [&](FILE* f) { Check_Written(Bolt_Write(f, &bolt)); });

    Weld_Seam seam;
    Weld_Seam_Init(&seam);
    // The chained assignment gives l and l_w the same 150.
    seam.a = 4, seam.l = seam.l_w = 150, seam.angle = 90;
    Seed("weld_seam", "fillet", [&](FILE* f) { Check_Written(Weld_Seam_Write(f, &seam)); });

    Weld_Connection wc;
    Weld_Connection_Init(&wc);
    wc.seam = seam, wc.plate1 = plate, wc.plate2 = plate, wc.N_Ed = 100e3;
    Seed("weld_connection", "fillet",
         [&](FILE* f) { Check_Written(Weld_Connection_Write(f, &wc)); });

    Steel_Profile bar;
    Set_Default_Flat_Bar_100x10(&bar);
    Seed("profile", "flat_bar", [&](FILE* f) { Write_Profile(f, &bar); });

    // A triangle with legs 0.4 and 0.3. Both bars must lie inside it: for the second, 0.1/0.4 +
    // 0.05/0.3 is about 0.42, below the 1 of the sloping side.
    const double y[3] = {0, 0.4, 0}, z[3] = {0, 0, 0.3};
    const double by[2] = {0.05, 0.1}, bz[2] = {0.05, 0.05}, ba[2] = {3.14e-4, 2.01e-4};
    Composite_Section_Model* model =
        XMasque_New_RC_Section(7, 3, y, z, 2, by, bz, ba, XMasque_Find_Builtin_Law("B25"),
                               XMasque_Find_Builtin_Law("BSt 500 SA"));
    Seed("xmasque_model", "triangle", [&](FILE* f) { XMasque_Write_Model(f, model); });
    // The model belongs to this function and may be deleted only once Seed has returned, since the
    // writer uses it.
    XMasque_Delete_Model(model);

    Section_Desc_Record desc;
    Section_Desc_Init(&desc);
    Seed("section_desc", "default", [&](FILE* f) { Section_Desc_Write(f, &desc); });
    // The same record is written a second time with a profile set, so it is released only after
    // both seeds.
    Section_Desc_Set_Profile(&desc, 0, 0, "IPE300");
    Seed("section_desc", "ipe300", [&](FILE* f) { Section_Desc_Write(f, &desc); });
    Section_Desc_Release(&desc);
    // Copies the two files just written, so this must stay below both section_desc seeds.
    for (const char* name : {"default", "ipe300"})
        Seed_File("section_desc_values", name, Root / "section_desc" / name);

    NAD_Record nad;
    NAD_Record_Defaults(&nad);
    Seed("nad_file", "defaults", [&](FILE* f) { NAD_Write_File(f, &nad); });

    Print_Options options;
    Print_Options_Defaults(&options);
    Seed("print_options", "defaults", [&](FILE* f) { Print_Options_Write(f, &options); });

    // The first line holds two fields in guillemets with bare text between them, the second line
    // has none.
    Seed("text_fields", "fields", [](FILE* f) {
        std::fputs(
            "\xAE"
            "Stirnblech\xAF(M20)\xAEPos. 1\xAF\nZeile\n",
            f);
    });
    // A print list of every kind of block (the example's) and a plot file.
    Seed_File("oli_list", "end_plate",
              std::filesystem::path(JD_SOURCE_DIR) / "examples" / "153-end-plate" / "P001_01.OLI");
    Seed("spf_plot", "plate", [](FILE* f) {
        // The four corners span the same 200 by 100 as the plot opened below; the first corner is
        // not repeated at the end.
        const double xs[4] = {0, 200, 200, 0}, ys[4] = {0, 0, 100, 100};
        Plot_Open_Colour(f, 0, 0, 200, 100, 1.0, 0.0, "Position %d", 1);
        Plot_Set_Filling(2);
        // The contour is written only if the area could be begun, which a zero result tells.
        if (Plot_Area_Begin(0, 4) == 0) Plot_Area_Contour(4, xs, ys, Plot_Edge::Polygon);
        Plot_Write_Circle_Area(50, 50, 13, 6.5);
        Plot_Write_Line(0, 0, 200, 100);
        Plot_Set_Layer(4);
        Plot_Write_Text("Stirnblech", 5, 100, 80, 0.0);
        std::fputs("*EOI\n\n", f);
        Plot_Suspend();  // the plot forgets the file; Seed closes it
    });
    // A picture of the font folder: one element of each kind.
    Seed("ocm_picture", "elements", [](FILE* f) {
        Ocm_Picture p;
        p.width = 350, p.height = 350;
        Ocm_Element line, arc, head, label;
        // The kind is not set here, so this element depends on the default of Ocm_Element. The
        // coordinates are x, y pairs: from 0, 0 to 350, 175.
        line.xy = {0, 0, 350, 175};
        arc.kind = kOcm_Arc, arc.style = 2, arc.xy = {175, 175}, arc.r = 26, arc.a1 = 140;
        head.kind = kOcm_Polygon, head.colour = 1, head.xy = {100, 100, 116, 105, 116, 95};
        label.kind = kOcm_Text, label.height = 22, label.xy = {10, 300};
        label.text = "N", label.subscript = "b,Ed";
        p.elements = {line, arc, head, label};
        std::string bytes;
        // Seed has already created the file, so if the picture cannot be encoded an empty seed
        // remains.
        if (Ocm_Write(p, &bytes)) std::fwrite(bytes.data(), 1, bytes.size(), f);
    });
    Annex_Seeds();
    Section_Seeds();
    Joint_Seeds();
    return 0;
}
