#pragma once

// What every benchmark file shares: the generated maps, the bare expat pass that is the floor of
// every figure, and the registry of benchmarks and headline figures.

#include "storymapgen/StoryMapGenerator.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

inline constexpr int sizes[] = {2000, 20000, 100000};

struct Sample {
    storymapgen::GeneratedMap map;
    std::vector<std::string> tailIds; // ids near the end that no other id contains, last first
};

// Made once per size.
const Sample& sampleOf(int nodes);

// One expat pass with handlers that do nothing: the floor.
bool expatPass(const std::string& bytes);

struct Registration {
    std::string name;
    std::function<void(benchmark::State&)> run;
    int nodes;
    benchmark::TimeUnit unit;
};

// A headline figure: the median of `measured` over the median of `floor`, divided by `divisor`;
// with several measured benchmarks, the worst of them. Without a floor, the median itself in
// `unit` (divided by `divisor`), for targets that are a time budget.
struct Figure {
    std::string name;
    std::vector<std::pair<std::string, double>> measured; // benchmark, divisor
    std::string floor;
    std::string target;
    std::string unit = "ms"; // of an absolute figure: "s", "ms", "us" or "ns"
};

std::vector<Registration>& registrations();
std::vector<Figure>& figures();

// Adds benchmarks and figures at start-up, from each benchmark file.
struct Registrar {
    explicit Registrar(const std::function<void()>& add) { add(); }
};

} // namespace bench
