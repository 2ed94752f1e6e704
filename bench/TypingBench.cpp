// Robert's typing delay for a message of a hundred characters, English and Russian, once the text
// tools are built: the parse queue computes one per message before it is stored.
#include "BenchSupport.h"

#include <gameplay/TimeDistance.h>

namespace bench {
namespace {

using namespace vesperholm;

// Each a hundred characters and as many symbols once in Latin script.
const std::string english = "The lighthouse keepers said the storm would pass by morning, but the "
                            "radio kept crackling all night.";
const std::string russian = "Смотритель маяка сказал, что шторм пройдёт к утру, но рация трещала "
                            "всю ночь до самого рассвета, ёж.";

void typingTime(benchmark::State& state, const std::string& text) {
    TimeDistance distance;
    Message message;
    message.text = text;
    // The first call builds the transliterator; it is not part of the figure.
    if (distance.countSymbols(text) != state.range(0) || distance.messageDistance(message) != 8.0)
        return state.SkipWithError("the text is not a hundred symbols");
    for (auto _ : state)
        benchmark::DoNotOptimize(distance.messageDistance(message));
}

const Registrar typingBenchmarks([] {
    registrations().push_back({"typing_time_english", [](auto& s) { typingTime(s, english); }, 100,
                               benchmark::kMicrosecond});
    registrations().push_back({"typing_time_russian", [](auto& s) { typingTime(s, russian); }, 100,
                               benchmark::kMicrosecond});
    // An absolute figure: the worse of the two languages, well inside a message's typing delay.
    figures().push_back({"typing_time_100_us",
                         {{"typing_time_english/100", 1.0}, {"typing_time_russian/100", 1.0}},
                         "",
                         "<= 30",
                         "us"});
});

} // namespace
} // namespace bench
