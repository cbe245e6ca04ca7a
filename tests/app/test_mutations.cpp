// Hostile but readable input files: each example position with one field
// set to an edge value (not a number, infinite, huge, zero, negative, a
// count at or beyond its limit), refreshed as the environment refreshes it.
// Every run ends either in a refusal that names the part and field of the
// file, or in a print list whose verdict agrees with its checks and that
// shows no number that is not finite.  The rows marked as fixtures are the
// mutants that once ended in "Nachweis erbracht", a crash or a signal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/jointdesign.h"
#include "jd_test_paths.h"
#include "joint/exchange_file.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "joint/loads.h"

namespace fs = std::filesystem;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// What a mutant must end in.
enum class Expect {
    Refused,       // the reader refuses the file, naming `named`
    Input_Error,   // a print list with the data check's error naming `named`, no checks
    Sound,         // a refusal or any print list that agrees with itself
    Not_Computed,  // the run says `named` and ends without the success code, computing nothing
};

struct Edit {
    const char* name;
    std::function<void(Joint_Record&)> apply;
    Expect expect;
    const char* named;  // in the refusal or the print list (Refused, Input_Error)
    // The environment of the run, changed in its folder (none: as given).
    std::function<void(const fs::path&)> environment = nullptr;
};

// A DATA folder beside the run's own whose built-in annex files are changed
// by `change` (the text of the file, nothing for a missing file); the rest
// is the build's data.
void Data_With_Annexes(const fs::path& dir,
                       const std::function<std::optional<std::string>(std::string)>& change) {
    const fs::path data = dir / "data";
    fs::create_directories(data / "NAD");
    for (const auto& e : fs::directory_iterator(JD_DATA_DIR))
        if (e.path().filename() != "NAD") fs::create_symlink(e.path(), data / e.path().filename());
    for (const char* name : {"Standard.NAD", "Deutschland.NAD"}) {
        std::ifstream in(fs::path(JD_DATA_DIR) / "NAD" / name, std::ios::binary);
        const auto text = change({std::istreambuf_iterator<char>(in), {}});
        if (text) std::ofstream(data / "NAD" / name, std::ios::binary) << *text;
    }
    setenv("DATA", data.c_str(), 1);
}

// The annex text with the k-th number of its EN 1993-1-1 body (0 the
// version, 1 gamma_M0, 2 gamma_M1, 3 gamma_M2) replaced.
std::string With_EC3_Value(std::string text, int k, const char* value) {
    size_t at = text.find(" EC3-1 Parameter\n");
    if (at == std::string::npos) return text;
    at = text.find('\n', at) + 1;
    for (int i = 0; i <= k; ++i) at = text.find_first_not_of(' ', text.find(' ', at));
    const size_t end = text.find(' ', at);
    return text.replace(at, end - at, value);
}

Joint_Side& Used(Joint_Record& j) {
    return j.connection.joint_side == kSide_Left ? j.connection.left : j.connection.right;
}

void Set_Force(Joint_Record& j, int index, double value) {
    for (Load_Combination* a :
         {j.loads.face_axis_loads, j.loads.node_loads, j.loads.face_plane_loads})
        if (a && j.loads.count > 0) a[0].forces[index] = value;
}

const std::vector<Edit>& Edits() {
    static const std::vector<Edit> edits = {
        // Not a number and infinite: refused by the readers, with the field.
        {"moment nan (fixture)", [](Joint_Record& j) { Set_Force(j, 1, kNan); }, Expect::Refused,
         "Lk 1"},
        {"axial force -inf", [](Joint_Record& j) { Set_Force(j, 0, -kInf); }, Expect::Refused,
         "Lk 1"},
        {"end plate t nan (fixture)", [](Joint_Record& j) { Used(j).end_plate.t = kNan; },
         Expect::Refused, "end_plate"},
        {"edge distance nan (fixture)", [](Joint_Record& j) { Used(j).edge_e2 = kNan; },
         Expect::Refused, "edge_e2"},
        {"column depth nan (fixture)",
         [](Joint_Record& j) { j.connection.column.profile.d1 = kNan; }, Expect::Refused, "d1"},
        {"beam web inf", [](Joint_Record& j) { Used(j).beam.profile.d2 = kInf; }, Expect::Refused,
         "d2"},
        // Finite but absurd: the data check names field and value.
        {"beam web 1e308 (fixture)",
         [](Joint_Record& j) {
             Used(j).beam.profile.source = kProfile_Parametrised;
             Used(j).beam.profile.d2 = 1e308;
         },
         Expect::Input_Error, "d2 = 1e+308"},
        {"moment 1e308 (fixture)", [](Joint_Record& j) { Set_Force(j, 1, 1e308); },
         Expect::Input_Error, "M[1]"},
        {"bolt pitch -1e6", [](Joint_Record& j) { Used(j).row_pitches[0] = -1e6; }, Expect::Sound,
         ""},
        {"edge distance 1e300", [](Joint_Record& j) { Used(j).edge_e2 = 1e300; }, Expect::Sound,
         ""},
        // Geometry inside the ranges that no joint can have: bolts outside
        // the cover plates, a box flange narrower than its two webs.
        {"top cover plates 100 mm long",
         [](Joint_Record& j) { j.connection.cover_plates_top.outer.l = 100.0; }, Expect::Sound, ""},
        {"box column flange 1 mm",
         [](Joint_Record& j) {
             Steel_Profile& p = j.connection.column.profile;
             p.source = kProfile_Parametrised;
             p.type = kType_Box;
             p.d3 = 1.0;
         },
         Expect::Sound, ""},
        // Zero and negative.
        {"end plate t 0", [](Joint_Record& j) { Used(j).end_plate.t = 0.0; }, Expect::Sound, ""},
        {"end plate t -10", [](Joint_Record& j) { Used(j).end_plate.t = -10.0; }, Expect::Sound,
         ""},
        {"edge distance -50", [](Joint_Record& j) { Used(j).edge_e2 = -50.0; }, Expect::Sound, ""},
        {"bolt diameter 0", [](Joint_Record& j) { Used(j).bolt.d = 0.0; }, Expect::Sound, ""},
        // Counts at and beyond their limits.
        {"no bolt rows", [](Joint_Record& j) { Used(j).row_count = 0; }, Expect::Sound, ""},
        {"20 bolt rows", [](Joint_Record& j) { Used(j).row_count = kJoint_Max_Rows; },
         Expect::Sound, ""},
        {"21 bolt rows", [](Joint_Record& j) { Used(j).row_count = kJoint_Max_Rows + 1; },
         Expect::Refused, "row_count"},
        {"detailed combination INT_MIN (fixture)",
         [](Joint_Record& j) {
             j.print_options.result_level = 3;
             j.print_options.detailed_combination = INT_MIN;
         },
         Expect::Refused, "detailed_combination"},
        {"detailed combination -INT_MAX (fixture)",
         [](Joint_Record& j) {
             j.print_options.result_level = 5;
             j.print_options.detailed_combination = -INT_MAX;
         },
         Expect::Refused, "detailed_combination"},
        {"10001 load combinations",
         [](Joint_Record& j) {
             const int mode = j.loads.input_mode;
             Loads_Free(&j.loads);
             Loads_Alloc(&j.loads, kLoads_Max_Count + 1, mode);
         },
         Expect::Refused, "Lastdaten"},
        {"three web plates", [](Joint_Record& j) { j.connection.column.web_plate_count = 3; },
         Expect::Refused, "web_plate_count"},
        {"stiffeners -7", [](Joint_Record& j) { j.connection.column.stiffeners = -7; },
         Expect::Refused, "stiffeners"},
        // The drawing scale 1:n of the print options: once 1:inf and some
        // 2000 lines of inf and nan coordinates.
        {"drawing scale 1e308 (fixture)",
         [](Joint_Record& j) { j.print_options.drawing_scale = 1e308; }, Expect::Refused,
         "drawing_scale = 1e+308"},
        {"drawing scale -5", [](Joint_Record& j) { j.print_options.drawing_scale = -5.0; },
         Expect::Refused, "drawing_scale = -5"},
        {"drawing scale 1:1000", [](Joint_Record& j) { j.print_options.drawing_scale = 1000.0; },
         Expect::Sound, ""},
        // The built-in annex files: once computed with the record's defaults
        // under the annex's name, and "Nachweis erbracht".
        {"annex files missing (fixture)", [](Joint_Record&) {}, Expect::Not_Computed,
         "Datei fehlt oder ist nicht lesbar",
         [](const fs::path& dir) {
             Data_With_Annexes(dir, [](std::string) { return std::optional<std::string>(); });
         }},
        {"annex files empty", [](Joint_Record&) {}, Expect::Not_Computed,
         "keine Datei eines nationalen Anhangs",
         [](const fs::path& dir) {
             Data_With_Annexes(dir, [](std::string) { return std::optional<std::string>(""); });
         }},
        {"annex files cut", [](Joint_Record&) {}, Expect::Not_Computed, "kann nicht gelesen werden",
         [](const fs::path& dir) {
             Data_With_Annexes(dir, [](std::string t) {
                 return std::optional<std::string>(t.substr(0, t.size() / 2));
             });
         }},
        {"annex gamma_M1 0.001 (fixture)", [](Joint_Record&) {}, Expect::Not_Computed,
         "gamma_M1 = 0.001 liegt nicht zwischen 1 und 2",
         [](const fs::path& dir) {
             Data_With_Annexes(dir, [](std::string t) {
                 return std::optional<std::string>(With_EC3_Value(t, 2, "0.001"));
             });
         }},
        {"annex gamma_M0 nan", [](Joint_Record&) {}, Expect::Not_Computed, "gamma_M0 = nan",
         [](const fs::path& dir) {
             Data_With_Annexes(dir, [](std::string t) {
                 return std::optional<std::string>(With_EC3_Value(t, 1, "nan"));
             });
         }},
        {"annex gamma_M2 0", [](Joint_Record&) {}, Expect::Not_Computed, "gamma_M2 = 0 liegt",
         [](const fs::path& dir) {
             Data_With_Annexes(dir, [](std::string t) {
                 return std::optional<std::string>(With_EC3_Value(t, 3, "0"));
             });
         }},
        {"DATA empty (fixture)", [](Joint_Record&) {}, Expect::Not_Computed, "EXEC und DATA",
         [](const fs::path&) { setenv("DATA", "", 1); }},
    };
    return edits;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Mutant_Run {
    int status = 0;
    std::string log;   // what the program said
    std::string list;  // the print list, empty when none was written
};

// The example's input file with the edit applied is written into `dir` and
// refreshed there, each in a process of its own: a crash of one mutant is a
// finding of that mutant, and no state passes from one run to the next.
pid_t Start(const fs::path& example, int application, const Edit& edit, const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir / "tmp");
    fs::copy_file(example / "P001_01.TXT", dir / "P001_01.TXT");
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(dir.c_str()) != 0 || !std::freopen("run.log", "w", stderr) ||
        !std::freopen("run.log", "a", stdout))
        _exit(127);
    setenv("EXEC", dir.c_str(), 1);
    setenv("DATA", JD_DATA_DIR, 1);
    setenv("DRAM", dir.c_str(), 1);
    setenv("TEMP", (dir / "tmp").c_str(), 1);
    setenv("WRX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
    static Joint_Record joint;
    Joint_Init(&joint);
    if (Read_Input_File((example / "P001_01.INP").c_str(), &joint) != 0) _exit(126);
    edit.apply(joint);
    FILE* f = std::fopen("P001_01.INP", "w");
    if (!f || Joint_Write(f, &joint) != 0 || std::fclose(f) != 0) _exit(125);
    if (edit.environment) edit.environment(dir);
    std::fflush(stderr);
    const char* argv[] = {"jointdesign", "P001", "0", "1", "1", "-refresh", nullptr};
    _exit(Jointdesign_Main(6, const_cast<char**>(argv)));
}

Mutant_Run Finish(pid_t pid, const fs::path& dir) {
    Mutant_Run r;
    waitpid(pid, &r.status, 0);
    r.log = Slurp(dir / "run.log");
    if (fs::exists(dir / "P001_01.OLI")) r.list = Slurp(dir / "P001_01.OLI");
    return r;
}

// A print list agrees with itself: "Nachweis erbracht" only without a check
// that is not ok, without a check left to the user, without an input error
// and with max U up to 1; no number that is not finite, none of absurd
// length.
void Expect_Sound_List(const std::string& list, const std::string& what) {
    static const std::regex non_finite("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)");
    static const std::regex long_number("[0-9]{40}");
    static const std::regex max_u("max U = ([-0-9.]+)");
    EXPECT_FALSE(std::regex_search(list, non_finite)) << what;
    EXPECT_FALSE(std::regex_search(list, long_number)) << what;
    const bool passed = list.find("Nachweis erbracht") != std::string::npos;
    if (!passed) return;
    EXPECT_EQ(list.find("nicht ok"), std::string::npos) << what;
    EXPECT_EQ(list.find("Fehler in den Eingabedaten"), std::string::npos) << what;
    for (const char* left : {"ist gesondert zu untersuchen", "sind gesondert nachzuweisen",
                             "Nachweis der Stegsteifen erforderlich", "Beulnachweis erforderlich"})
        EXPECT_EQ(list.find(left), std::string::npos) << what << ": " << left;
    std::smatch m;
    for (auto it = list.cbegin(); std::regex_search(it, list.cend(), m, max_u); it = m[0].second)
        EXPECT_LE(std::stod(m[1].str()), 1.0) << what;
}

TEST(Mutations, EveryExampleWithEveryEditEndsInARefusalOrASoundPrintList) {
    const fs::path examples = fs::path(JD_SOURCE_DIR) / "examples";
    const fs::path work = fs::temp_directory_path() / ("jd_mutations_" + std::to_string(getpid()));
    std::vector<fs::path> positions;
    for (const auto& e : fs::directory_iterator(examples))
        if (fs::exists(e.path() / "P001_01.INP")) positions.push_back(e.path());
    ASSERT_EQ(positions.size(), 8u);

    // All mutants of one example run side by side.
    for (const fs::path& example : positions) {
        const std::string name = example.filename().string();
        const int application = std::stoi(name.substr(0, name.find('-')));
        std::vector<pid_t> pids;
        for (size_t i = 0; i < Edits().size(); ++i)
            pids.push_back(Start(example, application, Edits()[i], work / std::to_string(i)));
        for (size_t i = 0; i < Edits().size(); ++i) {
            const Edit& edit = Edits()[i];
            const std::string what = name + ": " + edit.name;
            const Mutant_Run r = Finish(pids[i], work / std::to_string(i));
            ASSERT_TRUE(WIFEXITED(r.status)) << what << ": signal " << WTERMSIG(r.status);
            const int code = WEXITSTATUS(r.status);
            if (edit.expect == Expect::Not_Computed) {
                // Said, not the success code, and no result under the name.
                EXPECT_NE(code, kExit_Done) << what << "\n" << r.log;
                EXPECT_NE(r.log.find(edit.named), std::string::npos) << what << "\n" << r.log;
                EXPECT_EQ(r.list.find("Nachweis erbracht"), std::string::npos) << what;
                EXPECT_EQ(r.list.find("max U"), std::string::npos) << what;
                continue;
            }
            ASSERT_TRUE(code == kExit_Done || code == kRefresh_Unreadable_Exit_Code)
                << what << ": exit " << code << "\n"
                << r.log;
            if (code == kRefresh_Unreadable_Exit_Code) {
                // A refusal names the part of the file and the field.
                EXPECT_NE(r.log.find("Lesefehler: "), std::string::npos) << what << r.log;
                EXPECT_TRUE(r.list.empty()) << what;
                if (edit.expect == Expect::Refused) {
                    EXPECT_NE(r.log.find(edit.named), std::string::npos) << what << "\n" << r.log;
                }
                EXPECT_NE(edit.expect, Expect::Input_Error) << what << "\n" << r.log;
                continue;
            }
            EXPECT_NE(edit.expect, Expect::Refused) << what;
            Expect_Sound_List(r.list, what);
            if (edit.expect == Expect::Input_Error) {
                EXPECT_NE(r.list.find("Fehler in den Eingabedaten"), std::string::npos) << what;
                EXPECT_NE(r.list.find(edit.named), std::string::npos) << what;
            }
        }
    }
    if (!std::getenv("JD_KEEP_MUTANTS")) fs::remove_all(work);
}

}  // namespace
