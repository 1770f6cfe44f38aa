// The URL analysis runs for every page of every analysed session: its cost per address must stay
// linear in the number of definition lines and in the length of the address.
#include <benchmark/benchmark.h>

#include <string>

#include "engines/analyse_engine_url.h"
#include "engines/decode_url_text.h"
#include "engines/engine_line.h"

namespace {

using namespace tovik;

// `engines` engines of seven definition lines each, every one on its own server.
EngineDefinitions manyEngines(int engines) {
    EngineDefinitions m;
    for (int i = 0; i < engines; ++i) {
        const std::string name = "Moteur" + std::to_string(i);
        const std::string server = "www.moteur" + std::to_string(i) + ".example";
        for (const std::string& line : {
                 "[URL VALIDE]\t" + name + "\t" + server + "\t/images",
                 "[APPEL SIMPLE]\t" + name + "\t" + server + "\t/accueil.html",
                 "[APPEL AVANCE]\t" + name + "\t" + server + "\t/avance.html",
                 "[APPEL THEMATIQUE]\t" + name + "\t" + server + "\t/rubriques/",
                 "[RECHERCHE SIMPLE]\t" + name + "\t" + server +
                     "\t/recherche\tavance=\tq=\tdebut=",
                 "[RECHERCHE AVANCE]\t" + name + "\t" + server + "\tavance=1\t\tq=\tdebut=",
                 "[AVANCE COMPLEXE]\t" + name + "\t" + server +
                     "\t/resultats?\tET\top1=\tET\tmot1=\tpage=",
             })
            addEngineLine(splitEngineLine(line), m);
    }
    return m;
}

// The worst case: the last engine's address, which every list is gone through for, and which
// reaches the last test.
void BM_AnalyseEngineUrl(benchmark::State& state) {
    const int engines = static_cast<int>(state.range(0));
    const EngineDefinitions m = manyEngines(engines);
    const std::string address = "http://www.moteur" + std::to_string(engines - 1) +
                                ".example/resultats?mot1=chat&op1=ET&page=2";
    LastSimpleSearch last;
    for (auto _ : state) benchmark::DoNotOptimize(analyseEngineUrl(m, last, address));
    state.SetComplexityN(engines);
}
BENCHMARK(BM_AnalyseEngineUrl)->RangeMultiplier(4)->Range(4, 1024)->Complexity(benchmark::oN);

void BM_DecodeUrlText(benchmark::State& state) {
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0))) text += "%25%E9+%22a%%";
    for (auto _ : state) benchmark::DoNotOptimize(decodeUrlText(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeUrlText)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
