// How long each fuzz target takes over one of its stored inputs in this build, without
// libFuzzer and, in an ordinary build, without sanitizers: the least an input costs the
// fuzzer, which adds coverage tracing and AddressSanitizer on top.
//
//   fuzz_target_bench [--corpus=FOLDER] [Google Benchmark options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace {

namespace fs = std::filesystem;
using Input = std::vector<std::uint8_t>;

std::vector<Input> ReadCorpus(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<Input> inputs;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return inputs;
}

void RunTarget(benchmark::State& state, torvik::fuzz::FuzzFunction run,
               const std::vector<Input>& inputs) {
    std::size_t next = 0;
    for (auto _ : state) {
        const Input& input = inputs[next];
        next = (next + 1) % inputs.size();
        benchmark::DoNotOptimize(run(input.data(), input.size()));
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    fs::path corpus = TORVIK_FUZZ_CORPUS;
    constexpr const char* kCorpusOption = "--corpus=";
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], kCorpusOption, std::strlen(kCorpusOption)) == 0) {
            corpus = argv[i] + std::strlen(kCorpusOption);
        } else {
            rest.push_back(argv[i]);
        }
    }
    // Kept alive until the benchmarks have run.
    static std::vector<std::vector<Input>> corpora;
    corpora.reserve(std::size(torvik::fuzz::kFuzzTargets));
    for (const torvik::fuzz::FuzzTarget& target : torvik::fuzz::kFuzzTargets) {
        corpora.push_back(ReadCorpus(corpus / target.name));
        if (corpora.back().empty()) continue;
        benchmark::RegisterBenchmark(std::string(target.name).c_str(), RunTarget, target.run,
                                     std::cref(corpora.back()));
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
