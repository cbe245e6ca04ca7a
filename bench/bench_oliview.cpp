// Rendering speed of the print-list viewer: each example print list of
// examples/ to a PDF (read, lay out, write), in the benchmark's process.
// The 153 end-plate example must take at most 100 ms in Release.
//
//   oliview_bench <source folder> [benchmark options]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "oliview/oli_pdf.h"

namespace {

namespace fs = std::filesystem;

void Render(benchmark::State& state, const fs::path& list) {
    const fs::path pdf =
        fs::temp_directory_path() / ("oliview_bench_" + std::to_string(getpid()) + ".pdf");
    for (auto _ : state) {
        std::string message;
        if (Oliview_Print_List_To_Pdf(list.c_str(), pdf.c_str(), nullptr, &message, nullptr) !=
            kOliview_Done) {
            state.SkipWithError(message.c_str());
            break;
        }
    }
    fs::remove(pdf);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path source = argc > 1 ? argv[1] : ".";
    for (const auto& entry : fs::directory_iterator(source / "examples")) {
        const fs::path list = entry.path() / "P001_01.OLI";
        if (!fs::exists(list)) continue;
        benchmark::RegisterBenchmark(("render_pdf/" + entry.path().filename().string()).c_str(),
                                     Render, list)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
