// The walk of a greyhound's chain of ten lines, against reading its ten
// records once each.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "data/chain.h"
#include "dog_files.h"
#include "paired.h"

namespace bench {
namespace {

// Walks are short: each sample is the mean of this many.
constexpr int kWalks = 100;

// Open and setup stay outside the timed lambdas, so the samples hold only the walks and the reads.
void ChainWalk(benchmark::State& state) {
  DogFiles dogs(static_cast<int>(state.range(0)));
  const int fd = ::open((dogs.Folder() + "/dog.dat").c_str(), O_RDONLY);
  data::RaceLine buffer;
  data::LineSlots slots{};
  unsigned char record[data::kRaceLineLength];
  const auto& chain = dogs.Chain();
  // The greyhound count is part of the figure's name because Paired::Report keeps one closing line
  // per name; without it the 300000 run would replace the 30000 one.
  Paired("walk of a 10-line chain, " + std::to_string(dogs.Greyhounds()) + " greyhounds",
         "reading its 10 records once")
      .Run(
          state,
          [&] {
            int lines = 0;
            const double s = Seconds([&] {
              for (int i = 0; i < kWalks; ++i) {
                lines = data::WalkChain(dogs.Files(), buffer, chain.front(), slots, data::kMaxLines, [](int) {
                          return true;
                        }).lines;
              }
            });
            // The count is that of the last walk; if it differs from the chain's length the sample
            // is -1, which Paired::Run reports as an error.
            return lines == static_cast<int>(chain.size()) ? s / kWalks : -1;
          },
          [&] {
            bool read = true;
            const double s = Seconds([&] {
              for (int i = 0; i < kWalks; ++i) {
                for (std::int32_t r : chain) {
                  // Records count from 1, so record 2 starts one record length in; off_t widens
                  // the product before it can overflow.
                  read &= ::pread(fd, record, sizeof record, off_t{r - 1} * data::kRaceLineLength) ==
                          static_cast<ssize_t>(sizeof record);
                }
              }
            });
            return read ? s / kWalks : -1;
          });
  ::close(fd);
}
BENCHMARK(ChainWalk)->Arg(30000)->Arg(300000)->Iterations(101)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
