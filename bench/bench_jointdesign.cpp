// Benchmarks of the refresh run: every example position in-process and as a
// whole process, a two-sided end-plate joint with 1 to 5000 load
// combinations (time and memory), the limit of formatting the same numbers
// with std::to_chars and writing the same bytes, and the parts that
// dominate (thin-walled section with plastic moduli, the M-N-V linear
// program of one side, the print list of one combination).
//
// Every iteration starts from the state a new process has (the section
// caches cleared), and no benchmark leaves state that another reads, so
// --benchmark_filter on any one gives the same figure.
//
//   jd_bench <source folder> <jointdesign executable> [benchmark options]
//
// DATA must name the built data folder (profile catalogues, annexes).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad.h"
#include "annex/nad_project.h"
#include "app/jointdesign.h"
#include "app/position.h"
#include "app/shell_services.h"
#include "components/joint_model/joint_records.h"
#include "dialogs/files/profile_database.h"
#include "foundation/wrxbase.h"
#include "joint/check_data.h"
#include "joint/exchange_file.h"
#include "joint/joint_operations.h"
#include "joint/joint_record.h"
#include "joint/loads.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/compute_joint.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/mirror_rows.h"
#include "method/component_driver.h"
#include "method/mnv_interaction.h"
#include "parts/composed_section.h"
#include "parts/profile_file.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "platform/wrx_files.h"
#include "printlist/print_header.h"
#include "sections/catalogue/profil_catalogue.h"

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

// A fresh position folder (the example's name, or folder) with the
// example's input and title files.
fs::path Position_Folder(const std::string& name, const std::string& folder = "") {
    const fs::path dir = work / (folder.empty() ? name : folder);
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

// ---- Rows computed in a fresh process ----------------------------------------------

// A row that must not see this process's heap or caches (the first call of a
// refresh, the peak memory of many combinations) runs its work in a new
// process of this program, started as
//   jd_bench <source> <jointdesign> --jd-child=<what> <scratch folder> <argument> <fd>
// which writes one number to the file descriptor fd and ends with 0.
std::string self_exe;  // this program (/proc/self/exe)

// Starts such a child and returns the number it wrote, or NaN when it wrote
// none or failed.
double Run_Child(const std::string& what, const std::string& argument) {
    int fd[2];
    if (pipe(fd) != 0) return std::nan("");
    const std::string mode = "--jd-child=" + what, out = std::to_string(fd[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1), dup2(null, 2);
        execl(self_exe.c_str(), "jd_bench", source_dir.c_str(), exe.c_str(), mode.c_str(),
              work.c_str(), argument.c_str(), out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fd[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(fd[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return std::nan("");
    return std::strtod(text.c_str(), nullptr);
}

// The caches a new process starts without: the section values, the
// profile catalogues and the profile database read, the annex.
void Cold_State() {
    Joint_Position_Start();
    WRX_Forget_Folder_Listings();
    NAD_Forget_State();
    Profil_Clear_Cache();
    ProfilData_Forget_Cache();
}

// What Jointdesign_Main leaves set after a refresh: the position's identity
// (its file names, the plot file among them), title and base folder.  Every
// row that sets them tears them down, so that a row after it computes as it
// does alone (without it a later Compute_Joint also writes a plot file).
void Position_Tear_Down() {
    Component_Id[0] = Print_List_Name[0] = Position_Plot_File_Name[0] = '\0';
    Position_Number[0] = Position_Title[0] = '\0';
    Refresh_Mode = 0;
    Set_Base_Dir("");
}

// ---- Refresh of the examples ---------------------------------------------------------

void BM_Refresh_In_Process(benchmark::State& state, std::string name) {
    const fs::path dir = Position_Folder(name);
    Set_Position_Environment(dir, name);
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    char a0[] = "jointdesign", a1[] = "P001", a2[] = "0", a3[] = "1", a4[] = "1", a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    for (auto _ : state) {
        state.PauseTiming();
        Cold_State();
        state.ResumeTiming();
        const int code = Jointdesign_Main(6, argv);
        if (code != kExit_Done) state.SkipWithError("refresh failed");
    }
    Position_Tear_Down();
    fs::current_path(old);
}

// The first refresh of a fresh process (the catalogues, the annex, the
// section values and the program's first page faults in it), timed in the
// child as the process's CPU time around the one call: what the in-process
// rows leave out when they make every iteration cold again.
void BM_First_Call(benchmark::State& state, std::string name) {
    Position_Folder(name, name + "-first");
    for (auto _ : state) {
        const double seconds = Run_Child("first", name);
        if (!(seconds >= 0.0)) {
            state.SkipWithError("refresh failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

double Process_Cpu_Seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The child of BM_First_Call: the position folder the parent made.
int Child_First_Call(const std::string& name, int fd) {
    const fs::path dir = work / (name + "-first");
    Set_Position_Environment(dir, name);
    fs::current_path(dir);
    char a0[] = "jointdesign", a1[] = "P001", a2[] = "0", a3[] = "1", a4[] = "1", a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    const double before = Process_Cpu_Seconds();
    if (Jointdesign_Main(6, argv) != kExit_Done) return 1;
    const std::string t = std::to_string(Process_Cpu_Seconds() - before);
    return write(fd, t.data(), t.size()) == static_cast<ssize_t>(t.size()) ? 0 : 1;
}

double Children_Cpu_Seconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// Runs jointdesign in dir (a refresh of its position, or with refresh
// false the bare start that prints the usage); the exit code.
int Run_Jointdesign(const fs::path& dir, bool refresh) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1), dup2(null, 2);
        if (refresh)
            execl(exe.c_str(), "jointdesign", "P001", "0", "1", "1", "-refresh",
                  static_cast<char*>(nullptr));
        else
            execl(exe.c_str(), "jointdesign", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The time is the child's CPU time (user and system, from getrusage of the
// waited-for children), not the wall clock of a shared machine.
void BM_Refresh_Process(benchmark::State& state, std::string name) {
    const fs::path dir = Position_Folder(name);
    Set_Position_Environment(dir, name);
    for (auto _ : state) {
        const double before = Children_Cpu_Seconds();
        if (Run_Jointdesign(dir, true) != kExit_Done) state.SkipWithError("refresh failed");
        state.SetIterationTime(Children_Cpu_Seconds() - before);
    }
}

// Starting the program and nothing else (it prints its usage): the part of
// a refresh process that no computation can save.
void BM_Process_Start(benchmark::State& state) {
    const fs::path dir = work / "start";
    fs::create_directories(dir);
    for (auto _ : state) {
        const double before = Children_Cpu_Seconds();
        Run_Jointdesign(dir, false);
        state.SetIterationTime(Children_Cpu_Seconds() - before);
    }
}

// The limit: the print list and the plot file of a refresh rebuilt from
// their numbers, each formatted by the fastest exact formatter below
// (std::to_chars where that one would not give the same bytes) into one
// buffer, and the bytes written with plain write calls into fresh files.
// It leaves out everything but formatting and writing: reading the input
// and the data files, computing, and deciding what the pages hold.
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

// A text as literal pieces and numbers (a sign, digits and at most one
// point, not glued to a letter), each number with its decimals.
struct Number_Piece {
    size_t literal_end;  // the literal text before the number ends here
    double value;
    int decimals;  // -1: a whole number
    size_t number_end;
    bool fast = false;  // Put_Number_Fast writes the same bytes as Put_Number
};

struct Numbered_Text {
    std::string text;
    std::vector<Number_Piece> numbers;
};

char* Put_Number(char* p, char* end, const Number_Piece& n) {
    return n.decimals < 0
               ? std::to_chars(p, end, static_cast<long long>(n.value)).ptr
               : std::to_chars(p, end, n.value, std::chars_format::fixed, n.decimals).ptr;
}

// The fastest exact formatting we have: the number as one rounded integer
// (value·10^decimals) written two digits at a time from a table, the point
// put in; no locale, no shortest-round-trip search.  It writes the bytes of
// Put_Number wherever the scaled value stays below 2^53 and its rounding
// lands on the digits to_chars gives; Split_Numbers checks that for every
// number and keeps Put_Number for the others.
constexpr double kPowers_Of_Ten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

char* Put_Digits(char* p, unsigned long long v, int min_digits) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[24];
    char* q = digits + sizeof digits;
    while (v >= 100) {
        const unsigned k = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        *--q = pairs[k + 1];
        *--q = pairs[k];
    }
    if (v >= 10) {
        *--q = pairs[v * 2 + 1];
        *--q = pairs[v * 2];
    } else {
        *--q = static_cast<char>('0' + v);
    }
    while (digits + sizeof digits - q < min_digits) *--q = '0';
    const size_t n = static_cast<size_t>(digits + sizeof digits - q);
    std::memcpy(p, q, n);
    return p + n;
}

char* Put_Number_Fast(char* p, const Number_Piece& n) {
    const int d = n.decimals < 0 ? 0 : n.decimals;
    const double scaled = std::nearbyint(std::fabs(n.value) * kPowers_Of_Ten[d]);
    if (std::signbit(n.value) && (scaled != 0.0 || n.decimals >= 0)) *p++ = '-';
    const auto v = static_cast<unsigned long long>(scaled);
    if (d == 0) return Put_Digits(p, v, 1);
    const unsigned long long unit = static_cast<unsigned long long>(kPowers_Of_Ten[d]);
    p = Put_Digits(p, v / unit, 1);
    *p++ = '.';
    return Put_Digits(p, v % unit, d);
}

// Whether Put_Number_Fast may stand for Put_Number at this number.
bool Fast_Is_Exact(const Number_Piece& n, const char* exact, size_t length) {
    if (n.decimals >= static_cast<int>(std::size(kPowers_Of_Ten))) return false;
    const int d = n.decimals < 0 ? 0 : n.decimals;
    if (!(std::fabs(n.value) * kPowers_Of_Ten[d] < 9007199254740992.0)) return false;
    char text[64];
    const char* e = Put_Number_Fast(text, n);
    return static_cast<size_t>(e - text) == length && std::memcmp(text, exact, length) == 0;
}

Numbered_Text Split_Numbers(const std::string& t) {
    Numbered_Text r{t, {}};
    auto glued = [&](size_t i) {
        return i < t.size() && (std::isalpha(static_cast<unsigned char>(t[i])) || t[i] == '_');
    };
    size_t i = 0;
    while (i < t.size()) {
        const size_t start = i;
        size_t k = i + (t[i] == '-' ? 1 : 0);
        if (k >= t.size() || !std::isdigit(static_cast<unsigned char>(t[k])) ||
            (start > 0 &&
             (glued(start - 1) || std::isdigit(static_cast<unsigned char>(t[start - 1]))))) {
            ++i;
            continue;
        }
        while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
        int decimals = -1;
        if (k + 1 < t.size() && t[k] == '.' && std::isdigit(static_cast<unsigned char>(t[k + 1]))) {
            const size_t point = k++;
            while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
            decimals = static_cast<int>(k - point - 1);
        }
        i = k;
        if (glued(k) || k - start > 18) continue;
        double value = 0;
        std::from_chars(t.data() + start, t.data() + k, value);
        Number_Piece n{start, value, decimals, k};
        // Only numbers that come back to the same bytes count as numbers.
        char text[64];
        const char* e = Put_Number(text, text + sizeof text, n);
        if (t.compare(start, k - start, text, static_cast<size_t>(e - text)) == 0) {
            n.fast = Fast_Is_Exact(n, text, static_cast<size_t>(e - text));
            r.numbers.push_back(n);
        }
    }
    return r;
}

const std::string& Rebuild(const Numbered_Text& n, std::string& out) {
    out.resize(n.text.size() + 64);
    char* p = out.data();
    size_t from = 0;
    for (const Number_Piece& x : n.numbers) {
        std::memcpy(p, n.text.data() + from, x.literal_end - from);
        p += x.literal_end - from;
        p = x.fast ? Put_Number_Fast(p, x) : Put_Number(p, out.data() + out.size(), x);
        from = x.number_end;
    }
    std::memcpy(p, n.text.data() + from, n.text.size() - from);
    p += n.text.size() - from;
    out.resize(static_cast<size_t>(p - out.data()));
    return out;
}

double Thread_Cpu_Seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The print list and the plot file of a refresh of the example as literal
// pieces and numbers, made by a child process (this process keeps no state
// of it); false where the refresh failed or the rebuilt bytes differ.
bool Limit_Texts(const std::string& name, Numbered_Text* list, Numbered_Text* plot) {
    const fs::path src = Position_Folder(name, name + "-limit-source");
    Set_Position_Environment(src, name);
    if (Run_Jointdesign(src, true) != kExit_Done) return false;
    *list = Split_Numbers(Read_All(src / "P001_01.OLI"));
    *plot = Split_Numbers(Read_All(src / "P0010001.SPF"));
    std::string a, b;
    return Rebuild(*list, a) == list->text && Rebuild(*plot, b) == plot->text;
}

void BM_Limit(benchmark::State& state, std::string name) {
    Numbered_Text list, plot;
    if (!Limit_Texts(name, &list, &plot)) state.SkipWithError("refresh failed or bytes differ");
    std::string a, b;
    const fs::path dir = work / (name + "-limit");
    fs::create_directories(dir);
    // The two parts of the limit, each as this thread's CPU time: the
    // formatting (the numbers and the literal pieces copied into one
    // buffer) and the plain writes of the bytes into fresh files.
    double format_s = 0.0, write_s = 0.0;
    const fs::path list_file = dir / "P001_01.OLI", plot_file = dir / "P0010001.SPF";
    for (auto _ : state) {
        const double t0 = Thread_Cpu_Seconds();
        Rebuild(list, a);
        Rebuild(plot, b);
        const double t1 = Thread_Cpu_Seconds();
        Write_File(list_file, a);
        Write_File(plot_file, b);
        format_s += t1 - t0;
        write_s += Thread_Cpu_Seconds() - t1;
    }
    const double runs = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["format_ms"] = format_s / runs * 1e3;
    state.counters["write_ms"] = write_s / runs * 1e3;
    state.counters["numbers"] = static_cast<double>(list.numbers.size() + plot.numbers.size());
    size_t fast = 0;
    for (const Numbered_Text* x : {&list, &plot})
        fast += static_cast<size_t>(std::count_if(x->numbers.begin(), x->numbers.end(),
                                                  [](const Number_Piece& n) { return n.fast; }));
    state.counters["to_chars"] =
        static_cast<double>(list.numbers.size() + plot.numbers.size() - fast);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(list.text.size() + plot.text.size()));
}

// The three parts of the ratio side by side in every iteration: bare
// starts, refreshes as processes and the limit, each a short series of its
// own kind of which the last runs are timed (the limit warmed by one
// untimed round).  The machine's speed moves by up to a half within a run,
// so rows measured minutes apart give ratios that scatter by a quarter;
// the paired figures share one moment.  A process also pays for what the
// one before it left to the kernel (the freeing of its pages, the
// completion of its writes) and finds the caches as that one left them: a
// bare start right after a refresh costs some 0.3 to 0.6 ms more than one
// in a series of bare starts.  A series keeps each kind in the state of its
// own row.  The manual time is the refresh's; `ratio` is the refresh over
// the limit plus the bare start, each summed over the iterations.
void BM_Refresh_Paired(benchmark::State& state, std::string name) {
    Numbered_Text list, plot;
    if (!Limit_Texts(name, &list, &plot)) state.SkipWithError("refresh failed or bytes differ");
    const fs::path dir = Position_Folder(name, name + "-paired");
    const fs::path limit_dir = work / (name + "-paired-limit"), start_dir = work / "start";
    fs::create_directories(limit_dir);
    fs::create_directories(start_dir);
    Set_Position_Environment(dir, name);
    const fs::path list_file = limit_dir / "P001_01.OLI", plot_file = limit_dir / "P0010001.SPF";
    std::string a, b;
    double start_s = 0.0, refresh_s = 0.0, limit_s = 0.0;
    constexpr int kSeries = 8, kTimed = 4;
    for (auto _ : state) {
        double start = 0.0, refresh = 0.0;
        for (int k = 0; k < kSeries; ++k) {
            const double before = Children_Cpu_Seconds();
            Run_Jointdesign(start_dir, false);
            if (k >= kSeries - kTimed) start += (Children_Cpu_Seconds() - before) / kTimed;
        }
        for (int k = 0; k < kSeries; ++k) {
            const double before = Children_Cpu_Seconds();
            if (Run_Jointdesign(dir, true) != kExit_Done) state.SkipWithError("refresh failed");
            if (k >= kSeries - kTimed) refresh += (Children_Cpu_Seconds() - before) / kTimed;
        }
        double limit = 0.0;
        for (int round = 0; round < 4; ++round) {
            const double t0 = Thread_Cpu_Seconds();
            Rebuild(list, a);
            Rebuild(plot, b);
            Write_File(list_file, a);
            Write_File(plot_file, b);
            if (round > 0) limit += (Thread_Cpu_Seconds() - t0) / 3.0;
        }
        start_s += start;
        refresh_s += refresh;
        limit_s += limit;
        state.SetIterationTime(refresh);
    }
    const double runs = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["start_ms"] = start_s / runs * 1e3;
    state.counters["limit_ms"] = limit_s / runs * 1e3;
    state.counters["ratio"] = start_s + limit_s > 0.0 ? refresh_s / (start_s + limit_s) : 0.0;
}

// ---- Load combinations ---------------------------------------------------------------

// The end-plate example made two-sided (the same beam and end plate on the
// left), with column stiffeners and n load combinations that vary the
// moments and shears of both beams.
void Two_Sided_Joint(Joint_Record* j, int n) {
    // The environment of a position of its own, whatever row ran before:
    // the annex and the print list's heading depend on EXEC.
    const fs::path dir = work / "combinations";
    fs::create_directories(dir / "tmp");
    Set_Position_Environment(dir, "153-end-plate");
    // The start-up hooks the program sets before it computes (the writer
    // of the print list, the rib-weld check, ...), whatever row ran before.
    Shell_Register_Services();
    const fs::path in = fs::path(source_dir) / "examples" / "153-end-plate" / "P001_01.INP";
    Joint_Init(j);
    if (Read_Input_File(in.c_str(), j) != 0)
        std::fprintf(stderr, "jd_bench: cannot read %s\n", in.c_str());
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
        l[i].forces[0] = 10e3 * (i % 3);  // N right
        l[i].forces[1] = 180e6 * f;       // M right
        l[i].forces[2] = 120e3 * f;       // V right
        l[i].forces[4] = -90e6 * f;       // M left
        l[i].forces[5] = 70e3 * f;        // V left
    }
    Joint_Check_Data(&c, 0, nullptr, 0, 0);
}

// The list is opened without the print-list header (no position, no
// contents entry), but starts from the header's state: the heading numbering
// and compact headings, bookmark and group depths, and the literature list
// would else carry over from the row or iteration before (a refresh row
// leaves "6." and compact headings, a combinations row its own counters).
void List_Start_State(const Joint_Record& j) {
    Print_List_Start_State(j.print_options.no_numbering);
}

void BM_Combinations(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path list = work / ("combinations-" + std::to_string(n) + ".OLI");
    Joint_Record j{};
    Two_Sided_Joint(&j, n);
    for (auto _ : state) {
        state.PauseTiming();
        Cold_State();
        List_Start_State(j);
        state.ResumeTiming();
        FILE* f = std::fopen(list.c_str(), "wb");
        Compute_Joint(&j, f);
        std::fclose(f);
    }
    state.counters["per_combination"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    Joint_Release(&j);
}

// Resident memory (kB) of the process now.
long Resident_Kb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The growth of the peak resident memory while a fresh process computes n
// combinations with their print list: the counter growth_MB (and
// per_combination_kB).  The process is new (started from this program, not
// forked from it), so it reuses no heap that earlier rows freed.  The time
// reported is the child's CPU time.
//
// Most of the growth does not depend on n (the catalogues, the annex, the
// sections, the print list's drawings and tables): the same child with one
// combination measures that fixed part (fixed_MB, untimed), and
// per_combination_kB is the growth beyond it over the further n - 1
// combinations.
void BM_Combination_Memory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double growth_kb = 0, fixed_kb = 0;
    for (auto _ : state) {
        const double before = Children_Cpu_Seconds();
        growth_kb = Run_Child("memory", std::to_string(n));
        state.SetIterationTime(Children_Cpu_Seconds() - before);
        fixed_kb = Run_Child("memory", "1");
        if (!(growth_kb >= 0.0) || !(fixed_kb >= 0.0)) {
            state.SkipWithError("the child computed nothing");
            break;
        }
    }
    state.counters["growth_MB"] = growth_kb / 1024.0;
    state.counters["fixed_MB"] = fixed_kb / 1024.0;
    state.counters["per_combination_kB"] = n > 1 ? (growth_kb - fixed_kb) / (n - 1) : 0.0;
}

// The child of BM_Combination_Memory.
int Child_Combination_Memory(int n, int fd) {
    const long start = Resident_Kb();
    const fs::path list = work / ("memory-" + std::to_string(n) + ".OLI");
    Joint_Record j{};
    Two_Sided_Joint(&j, n);
    List_Start_State(j);
    FILE* f = std::fopen(list.c_str(), "wb");
    Compute_Joint(&j, f);
    if (f) std::fclose(f);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const std::string grown = std::to_string(u.ru_maxrss - start);
    return write(fd, grown.data(), grown.size()) == static_cast<ssize_t>(grown.size()) ? 0 : 1;
}

// The same computation without a print list: the difference to one
// combination with a list is the cost of writing it.
void BM_Combination_Without_List(benchmark::State& state) {
    Joint_Record j{};
    Two_Sided_Joint(&j, 1);
    for (auto _ : state) {
        Joint_Position_Start();  // each run a new position: its sections solved
        Compute_Joint(&j, nullptr);
    }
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
    Joint_Mirror_Rows(&j, 0, j.current);
    Design_Forces_Compute(&j, j.current, 0, 0, nullptr, 0, 0, 0, 1);
    Joint_Components_Driver(&j, 0, j.current, nullptr, 0, 0, 1, 0);
    Joint_Result_Side rs = j.current->side[0];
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

// ---- The rows' start state, checked ---------------------------------------------------

// One iteration of refresh_in_process/<name> with its set-up and tear-down:
// the print list it wrote.
std::string Refresh_In_Process_Once(const std::string& name) {
    const fs::path dir = Position_Folder(name, name + "-check");
    Set_Position_Environment(dir, name);
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    char a0[] = "jointdesign", a1[] = "P001", a2[] = "0", a3[] = "1", a4[] = "1", a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    Cold_State();
    const int code = Jointdesign_Main(6, argv);
    Position_Tear_Down();
    fs::current_path(old);
    return code == kExit_Done ? Read_All(dir / "P001_01.OLI") : std::string();
}

// One iteration of combinations/n with its set-up: the print list it wrote.
std::string Combinations_Once(int n) {
    const fs::path list = work / ("check-combinations-" + std::to_string(n) + ".OLI");
    Joint_Record j{};
    Two_Sided_Joint(&j, n);
    Cold_State();
    List_Start_State(j);
    FILE* f = std::fopen(list.c_str(), "wb");
    Compute_Joint(&j, f);
    if (f) std::fclose(f);
    Joint_Release(&j);
    return Read_All(list);
}

// jd_bench <source> <jointdesign> --jd-check-rows: every row starts from the
// state its first run in a fresh process has.  The list of combinations/10
// alone, after a refresh row and after itself, and the refresh's list
// before and after it (and the example's pinned list) must be the same bytes.
int Check_Row_State() {
    const std::string name = "153-end-plate";
    const std::string pinned = Read_All(fs::path(source_dir) / "examples" / name / "P001_01.OLI");
    const std::string alone = Combinations_Once(10);
    const std::string refresh_after_combinations = Refresh_In_Process_Once(name);
    const std::string after_refresh = Combinations_Once(10);
    const std::string after_itself = Combinations_Once(10);
    const std::string refresh_after_refresh = Refresh_In_Process_Once(name);
    struct Pair {
        const char* what;
        const std::string &a, &b;
    };
    const Pair pairs[] = {
        {"combinations/10 after a refresh row", alone, after_refresh},
        {"combinations/10 after itself", alone, after_itself},
        {"refresh after combinations/10 against the pinned list", pinned,
         refresh_after_combinations},
        {"refresh after a refresh against the pinned list", pinned, refresh_after_refresh},
    };
    int faults = alone.empty() || pinned.empty() ? 1 : 0;
    for (const Pair& p : pairs) {
        const bool same = p.a == p.b;
        std::printf("%-56s %s\n", p.what, same ? "byte-identical" : "DIFFERENT");
        faults += same ? 0 : 1;
    }
    return faults == 0 ? 0 : 1;
}

// ---- Report --------------------------------------------------------------------------

// Keeps every run for the ratios printed after the table; with
// --benchmark_repetitions the ratios are taken from the medians.
class Ratio_Reporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, std::vector<double>> real_ns;
    std::map<std::string, double> medians;   // reported by the library
    std::map<std::string, double> counters;  // "<run name>:<counter>"
    // CPU time in ns; the process rows' manual time is the child's CPU time.
    static double Ns(const Run& r) {
        return (r.benchmark_name().find("/manual_time") != std::string::npos
                    ? r.GetAdjustedRealTime()
                    : r.GetAdjustedCPUTime()) *
               (r.time_unit == benchmark::kMillisecond   ? 1e6
                : r.time_unit == benchmark::kMicrosecond ? 1e3
                : r.time_unit == benchmark::kSecond      ? 1e9
                                                         : 1.0);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Aggregate) {
                // The median of the repetitions (the only runs a report of
                // aggregates alone hands over).
                const std::string name = r.benchmark_name(), suffix = "_median";
                if (r.aggregate_name == "median" && name.ends_with(suffix)) {
                    const std::string base = name.substr(0, name.size() - suffix.size());
                    medians[base] = Ns(r);
                    for (const auto& [key, c] : r.counters) counters[base + ":" + key] = c.value;
                }
                continue;
            }
            for (const auto& [key, c] : r.counters)
                counters[r.benchmark_name() + ":" + key] = c.value;
            real_ns[r.benchmark_name()].push_back(Ns(r));
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median of a row's runs; 0 when it did not run.
    double Median(const std::string& name) const {
        if (const auto m = medians.find(name); m != medians.end()) return m->second;
        const auto it = real_ns.find(name);
        if (it == real_ns.end() || it->second.empty()) return 0.0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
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
    if (argc == 7 && std::strncmp(argv[3], "--jd-child=", 11) == 0) {
        // A row's work in a fresh process (Run_Child).
        work = argv[4];
        fs::current_path(work);
        const std::string what = argv[3] + 11;
        const int fd = std::atoi(argv[6]);
        if (what == "first") return Child_First_Call(argv[5], fd);
        if (what == "memory") return Child_Combination_Memory(std::atoi(argv[5]), fd);
        return 2;
    }
    if (argc == 4 && std::strcmp(argv[3], "--jd-check-rows") == 0) {
        work = fs::temp_directory_path() / ("jd_bench.check." + std::to_string(getpid()));
        fs::create_directories(work);
        fs::current_path(work);
        const int result = Check_Row_State();
        std::error_code ec;
        if (const char* keep = std::getenv("JD_BENCH_KEEP"); !keep || std::strcmp(keep, "1") != 0)
            fs::remove_all(work, ec);
        return result;
    }
    std::error_code self_error;
    self_exe = fs::read_symlink("/proc/self/exe", self_error).string();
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
        benchmark::RegisterBenchmark(("refresh_in_process/" + name).c_str(), BM_Refresh_In_Process,
                                     name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("refresh_process/" + name).c_str(), BM_Refresh_Process, name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("limit/" + name).c_str(), BM_Limit, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("refresh_paired/" + name).c_str(), BM_Refresh_Paired, name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("first_call/" + name).c_str(), BM_First_Call, name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    benchmark::RegisterBenchmark("process_start", BM_Process_Start)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("combinations", BM_Combinations)
        ->Arg(1)
        ->Arg(10)
        ->Arg(100)
        ->Arg(1000)
        ->Arg(5000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("combination_memory", BM_Combination_Memory)
        ->Arg(1000)
        ->Arg(5000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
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

    auto t = [&](const std::string& k) { return reporter.Median(k); };
    // The limit of a refresh process: starting the program, formatting the
    // numbers with to_chars and writing the bytes.
    const double start = t("process_start/manual_time");
    std::printf(
        "\nRefresh against the limit (the same numbers formatted by the fastest exact "
        "formatter, the same bytes written; a process: and the bare program start, %.2f ms):\n",
        start * 1e-6);
    for (const std::string& name : names) {
        const double limit = t("limit/" + name);
        if (limit <= 0.0) continue;
        const double in_process = t("refresh_in_process/" + name);
        const double process = t("refresh_process/" + name + "/manual_time");
        std::printf(
            "  %-26s in-process %7.2f ms  process (CPU) %7.2f ms  limit %6.3f ms  "
            "refresh/limit %5.2f in-process, %5.2f as a process\n",
            name.c_str(), in_process * 1e-6, process * 1e-6, limit * 1e-6, in_process / limit,
            start > 0.0 ? process / (limit + start) : 0.0);
        const std::string key = "limit/" + name;
        if (reporter.counters.count(key + ":format_ms"))
            std::printf("  %-26s limit: formatting and copying %6.3f ms, the plain writes %6.3f ms\n",
                        "", reporter.counters[key + ":format_ms"],
                        reporter.counters[key + ":write_ms"]);
        const std::string paired = "refresh_paired/" + name + "/manual_time";
        if (reporter.counters.count(paired + ":ratio"))
            std::printf(
                "  %-26s paired: bare start %5.2f ms, refresh %5.2f ms, limit %5.3f ms, "
                "%5.2f as a process\n",
                "", reporter.counters[paired + ":start_ms"], t(paired) * 1e-6,
                reporter.counters[paired + ":limit_ms"], reporter.counters[paired + ":ratio"]);
        const double first = t("first_call/" + name + "/manual_time");
        if (first > 0.0 && in_process > 0.0)
            std::printf("  %-26s first call of a fresh process %7.2f ms, %4.2f x a steady call\n",
                        "", first * 1e-6, first / in_process);
    }
    const double t100 = t("combinations/100"), t1000 = t("combinations/1000"),
                 t5000 = t("combinations/5000");
    if (t100 > 0.0 && t1000 > 0.0)
        std::printf("\nLinearity: time(1000)/time(100) = %.2f (must stay below 11)\n",
                    t1000 / t100);
    if (t1000 > 0.0 && t5000 > 0.0)
        std::printf("Marginal cost per combination from 1000 to 5000: %.3f ms\n",
                    (t5000 - t1000) / 4000.0 * 1e-6);
    const std::string m1 = "combination_memory/1000/iterations:1/manual_time",
                      m5 = "combination_memory/5000/iterations:1/manual_time";
    if (reporter.counters.count(m1 + ":growth_MB") && reporter.counters.count(m5 + ":growth_MB"))
        std::printf(
            "Memory: peak growth %.1f MB for 1000 and %.1f MB for 5000 combinations (%.1f MB "
            "for one), %.1f kB per combination from 1000 to 5000\n",
            reporter.counters[m1 + ":growth_MB"], reporter.counters[m5 + ":growth_MB"],
            reporter.counters[m1 + ":fixed_MB"],
            (reporter.counters[m5 + ":growth_MB"] - reporter.counters[m1 + ":growth_MB"]) * 1024.0 /
                4000.0);
    const double one = t("combinations/1"), bare = t("combination_without_list");
    if (one > 0.0 && bare > 0.0)
        std::printf("Print list of one combination: %.3f ms of %.3f ms\n", (one - bare) * 1e-6,
                    one * 1e-6);
    // JD_BENCH_KEEP=1 leaves the scratch folder (the print lists the rows
    // wrote) for comparing outputs of two builds.
    std::error_code ec;
    if (const char* keep = std::getenv("JD_BENCH_KEEP"); !keep || std::strcmp(keep, "1") != 0)
        fs::remove_all(work, ec);
    benchmark::Shutdown();
    return 0;
}
