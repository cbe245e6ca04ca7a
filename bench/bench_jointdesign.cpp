// Benchmarks of the refresh run: every example position in-process and as a
// whole process, a two-sided end-plate joint with 1 to 1000 load
// combinations, the floor of writing the same bytes, and the parts that
// dominate (thin-walled section with plastic moduli, the M-N-V linear
// program of one side, the print list of one combination).
//
//   jd_bench <source folder> <jointdesign executable> [benchmark options]
//
// DATA must name the built data folder (profile catalogues, annexes).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad_project.h"
#include "app/jointdesign.h"
#include "app/shell_services.h"
#include "components/joint_model/joint_records.h"
#include "jointchecks/compute_joint.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/mirror_rows.h"
#include "joint/check_data.h"
#include "joint/exchange_file.h"
#include "joint/joint_operations.h"
#include "joint/joint_record.h"
#include "joint/loads.h"
#include "jointchecks/calc_state.h"
#include "method/component_driver.h"
#include "method/mnv_interaction.h"
#include "parts/composed_section.h"
#include "parts/profile_file.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"

namespace fs = std::filesystem;

namespace {

std::string source_dir;  // the project's source folder (examples/)
std::string exe;         // the jointdesign executable
fs::path work;           // scratch folder of this run

std::vector<std::string> Example_Names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(source_dir) / "examples"))
        if (e.is_directory() && fs::exists(e.path() / "P001_01.INP"))
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int Application_Of(const std::string& name) {
    return std::atoi(name.c_str());
}

// A fresh position folder with the example's input and title files.
fs::path Position_Folder(const std::string& name) {
    const fs::path dir = work / name;
    fs::remove_all(dir);
    fs::create_directories(dir / "tmp");
    for (const char* f : {"P001_01.INP", "P001_01.TXT"})
        fs::copy_file(fs::path(source_dir) / "examples" / name / f, dir / f);
    return dir;
}

void Set_Position_Environment(const fs::path& dir, const std::string& name) {
    setenv("EXEC", fs::path(exe).parent_path().c_str(), 1);
    setenv("DRAM", dir.c_str(), 1);
    setenv("TEMP", (dir / "tmp").c_str(), 1);
    setenv("WRX_APPLICATION_NUMBER", std::to_string(Application_Of(name)).c_str(), 1);
}

std::string Read_All(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- Refresh of the examples ---------------------------------------------------------

void BM_Refresh_In_Process(benchmark::State& state, std::string name) {
    const fs::path dir = Position_Folder(name);
    Set_Position_Environment(dir, name);
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    char a0[] = "jointdesign", a1[] = "P001", a2[] = "0", a3[] = "1", a4[] = "1",
         a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    for (auto _ : state) {
        const int code = Jointdesign_Main(6, argv);
        if (code != kExit_Done) state.SkipWithError("refresh failed");
    }
    fs::current_path(old);
}

double Children_Cpu_Seconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// The time is the child's CPU time (user and system, from getrusage of the
// waited-for children), not the wall clock of a shared machine.
void BM_Refresh_Process(benchmark::State& state, std::string name) {
    const fs::path dir = Position_Folder(name);
    Set_Position_Environment(dir, name);
    for (auto _ : state) {
        const double before = Children_Cpu_Seconds();
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 1), dup2(null, 2);
            execl(exe.c_str(), "jointdesign", "P001", "0", "1", "1", "-refresh",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != kExit_Done)
            state.SkipWithError("refresh failed");
        state.SetIterationTime(Children_Cpu_Seconds() - before);
    }
}

// The floor: the same print-list and plot-file bytes written with plain
// write calls into fresh files.
void Write_File(const fs::path& p, const std::string& bytes) {
    const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    close(fd);
}

void BM_Floor(benchmark::State& state, std::string name) {
    // The bytes of a refresh of the example (computed once, outside the timing).
    const fs::path dir = work / (name + "-floor");
    fs::remove_all(dir);
    const fs::path src = Position_Folder(name);
    Set_Position_Environment(src, name);
    const fs::path old = fs::current_path();
    fs::current_path(src);
    char a0[] = "jointdesign", a1[] = "P001", a2[] = "0", a3[] = "1", a4[] = "1",
         a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    Jointdesign_Main(6, argv);
    fs::current_path(old);
    const std::string list = Read_All(src / "P001_01.OLI");
    const std::string plot = Read_All(src / "P0010001.SPF");
    fs::create_directories(dir);
    for (auto _ : state) {
        Write_File(dir / "P001_01.OLI", list);
        Write_File(dir / "P0010001.SPF", plot);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(list.size() + plot.size()));
}

// ---- Load combinations ---------------------------------------------------------------

// The end-plate example made two-sided (the same beam and end plate on the
// left), with column stiffeners and n load combinations that vary the
// moments and shears of both beams.
void Two_Sided_Joint(Joint_Record* j, int n) {
    setenv("WRX_APPLICATION_NUMBER", "153", 1);
    const fs::path in = fs::path(source_dir) / "examples" / "153-end-plate" / "P001_01.INP";
    Joint_Init(j);
    if (Read_Input_File(in.c_str(), j) != 0) std::fprintf(stderr, "jd_bench: cannot read %s\n", in.c_str());
    Joint_Connection& c = j->connection;
    c.joint_side = kSide_Both;
    Joint_Side_Copy(&c.right, &c.left);
    c.column.stiffeners = 1;
    c.column.stiffener_plate.t = 15.0;
    c.column.stiffener_plate.b = 130.0;
    c.column.stiffener_weld_flange = 6.0;
    c.column.stiffener_weld_web = 5.0;
    Loads_Alloc(&j->loads, n, kLoads_Face_Plane);
    Load_Combination* l = Loads_Array_In_Force(&j->loads);
    for (int i = 0; i < n; ++i) {
        std::snprintf(l[i].name, sizeof l[i].name, "LK%d", i + 1);
        const double f = 0.5 + 0.5 * (i % 17) / 16.0;
        l[i].forces[0] = 10e3 * (i % 3);    // N right
        l[i].forces[1] = 180e6 * f;          // M right
        l[i].forces[2] = 120e3 * f;          // V right
        l[i].forces[4] = -90e6 * f;          // M left
        l[i].forces[5] = 70e3 * f;           // V left
    }
    Joint_Check_Data(&c, 0, nullptr, 0, 0);
}

void BM_Combinations(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path list = work / ("combinations-" + std::to_string(n) + ".OLI");
    Joint_Record j{};
    Two_Sided_Joint(&j, n);
    for (auto _ : state) {
        FILE* f = std::fopen(list.c_str(), "wb");
        Compute_Joint(&j, f);
        std::fclose(f);
    }
    state.counters["per_combination"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                    benchmark::Counter::kInvert);
    Joint_Release(&j);
}

// The same computation without a print list: the difference to one
// combination with a list is the cost of writing it.
void BM_Combination_Without_List(benchmark::State& state) {
    Joint_Record j{};
    Two_Sided_Joint(&j, 1);
    for (auto _ : state) Compute_Joint(&j, nullptr);
    Joint_Release(&j);
}

// ---- Parts ---------------------------------------------------------------------------

void BM_Section_Plastic(benchmark::State& state, std::string name) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = kType_I;
    if (Set_Profile_From_Library(&p, name.c_str()) != 0) state.SkipWithError("no profile");
    for (auto _ : state) {
        // A new position: the section is solved, not taken from the cache.
        Clear_Profile_Values_Cache();
        Steel_Profile q = p;
        Set_Plastic_Moduli_Flag(1);
        benchmark::DoNotOptimize(Compute_Profile_Values(&q, nullptr, 0, ""));
        Set_Plastic_Moduli_Flag(0);
    }
}

void BM_MNV_One_Side(benchmark::State& state) {
    Joint_Record j{};
    Two_Sided_Joint(&j, 1);
    j.connection.mnv_interaction = 1;
    // The design forces and components of the right side, computed once into
    // a result block.
    Joint_Results_Alloc(&j);
    Joint_Mirror_Rows(&j);
    Design_Forces_Compute(&j, &j.results[0], 0, 0, nullptr, 0, 0, 0, 1);
    Joint_Components_Driver(&j, 0, &j.results[0], nullptr, 0, 0, 1, 0);
    Joint_Result_Side rs = j.results[0].side[0];
    Joint_Connection c = j.connection;
    {
        Joint_Result_Side work_rs = rs;
        if (MNV_Interaction_Solve(&c, 0, &work_rs) != 0)
            state.SkipWithError("the M-N-V interaction has no solution for this side");
    }
    for (auto _ : state) {
        Joint_Result_Side work_rs = rs;
        benchmark::DoNotOptimize(MNV_Interaction_Solve(&c, 0, &work_rs));
    }
    Joint_Release(&j);
}

// ---- Report --------------------------------------------------------------------------

// Keeps every run for the ratios printed after the table.
class Ratio_Reporter : public benchmark::ConsoleReporter {
   public:
    std::map<std::string, double> real_ns;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                // CPU time; the process rows' manual time is the child's CPU time.
                real_ns[r.benchmark_name()] =
                    (r.benchmark_name().ends_with("manual_time") ? r.GetAdjustedRealTime()
                                                                 : r.GetAdjustedCPUTime()) *
                    (r.time_unit == benchmark::kMillisecond   ? 1e6
                     : r.time_unit == benchmark::kMicrosecond ? 1e3
                     : r.time_unit == benchmark::kSecond      ? 1e9
                                                              : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::getenv("DATA") == nullptr) {
        std::fprintf(stderr, "usage: DATA=<data> %s <source folder> <jointdesign> [options]\n",
                     argv[0]);
        return 2;
    }
    source_dir = fs::absolute(argv[1]).string();
    exe = fs::absolute(argv[2]).string();
    work = fs::temp_directory_path() / ("jd_bench." + std::to_string(getpid()));
    fs::create_directories(work);
    // Computations without a position write their plot file into the
    // current folder: keep them in the scratch folder.
    fs::current_path(work);
    argv[2] = argv[0];
    int bench_argc = argc - 2;
    char** bench_argv = argv + 2;

    const std::vector<std::string> names = Example_Names();
    for (const std::string& name : names) {
        benchmark::RegisterBenchmark(("refresh_in_process/" + name).c_str(),
                                     BM_Refresh_In_Process, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("refresh_process/" + name).c_str(), BM_Refresh_Process,
                                     name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("floor/" + name).c_str(), BM_Floor, name)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("combinations", BM_Combinations)
        ->Arg(1)
        ->Arg(10)
        ->Arg(100)
        ->Arg(1000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("combination_without_list", BM_Combination_Without_List)
        ->Unit(benchmark::kMillisecond);
    for (const char* p : {"HE280A", "IPE300"})
        benchmark::RegisterBenchmark((std::string("section_plastic/") + p).c_str(),
                                     BM_Section_Plastic, std::string(p))
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("mnv_one_side", BM_MNV_One_Side)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&bench_argc, bench_argv);
    Ratio_Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto t = [&](const std::string& k) {
        const auto it = reporter.real_ns.find(k);
        return it == reporter.real_ns.end() ? 0.0 : it->second;
    };
    std::printf("\nRefresh against the floor (writing the same bytes):\n");
    for (const std::string& name : names) {
        const double floor = t("floor/" + name);
        if (floor > 0.0)
            std::printf("  %-26s in-process %8.2f ms  process (CPU) %8.2f ms  floor %7.3f ms  "
                        "refresh/floor %7.1f\n",
                        name.c_str(), t("refresh_in_process/" + name) * 1e-6,
                        t("refresh_process/" + name + "/manual_time") * 1e-6, floor * 1e-6,
                        t("refresh_in_process/" + name) / floor);
    }
    const double t100 = t("combinations/100"), t1000 = t("combinations/1000");
    if (t100 > 0.0 && t1000 > 0.0)
        std::printf("\nLinearity: time(1000)/time(100) = %.2f (must stay below 11)\n",
                    t1000 / t100);
    const double one = t("combinations/1"), bare = t("combination_without_list");
    if (one > 0.0 && bare > 0.0)
        std::printf("Print list of one combination: %.3f ms of %.3f ms\n", (one - bare) * 1e-6,
                    one * 1e-6);
    std::error_code ec;
    fs::remove_all(work, ec);
    benchmark::Shutdown();
    return 0;
}
