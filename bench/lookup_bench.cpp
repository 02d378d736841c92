// The greyhound lookup of the last greyhound (every entry of dog.idx read
// and tested), against reading dog.idx once.
#include <string>

#include "data/index.h"
#include "dog_files.h"
#include "paired.h"

namespace bench {
namespace {

void Lookup(benchmark::State& state) {
  DogFiles dogs(static_cast<int>(state.range(0)));
  const std::string idx = dogs.Folder() + "/dog.idx";
  data::IndexEntry buffer;
  Paired("lookup, " + std::to_string(dogs.Greyhounds()) + " greyhounds", "reading dog.idx once")
      .Run(
          state,
          [&] {
            std::int64_t found = 0;
            const double s =
                Seconds([&] { found = data::FindGreyhound(dogs.Files(), dogs.LastName(), buffer); });
            return found == dogs.Greyhounds() ? s : -1;
          },
          [&] { return ReadWholeFile(idx, 4096 * data::kIndexEntryLength); });
}
BENCHMARK(Lookup)->Arg(30000)->Iterations(301)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Lookup)->Arg(300000)->Iterations(101)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
