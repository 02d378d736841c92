// The race analysis of a whole card: 15 races of 8 runners in ALL mode from
// "SETUP.TXT", on an index of 30,000 greyhounds, with Enter at each
// lines-per-runner question and N at each adjustment question. Its baseline
// is the bare reads it needs: dog.idx once, and each runner's chain record
// by record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/index.h"
#include "data/race_line.h"
#include "data/record_files.h"
#include "paired.h"
#include "platform/platform.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "support/analysis_factors.h"
#include "support/temp_folder.h"
#include "vuzo/analysis/race_analysis.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGreyhounds = 30000;
constexpr int kRaces = 15;
constexpr int kRunnersPerRace = 8;
constexpr int kRunners = kRaces * kRunnersPerRace;
constexpr int kLinesPerRunner = 8;

// Greyhound i's name: three syllables of four letters, so that no name is
// part of another and each card name finds its own greyhound.
std::string NameOf(int i) {
  static const char* const kSyllables[] = {"BACO", "BELU", "BIRA", "BODE", "BUKA", "CALI", "CERO", "CIMA",
                                           "CODA", "CUNE", "DARO", "DENI", "DIVA", "DOMU", "DURA", "FALE",
                                           "FERO", "FINA", "FOLK", "FURY", "GALO", "GEMI", "GIRO", "GOLD",
                                           "GUSA", "HALO", "HERO", "HIKA", "HOPE", "HUMA", "JADE", "JETA",
                                           "JIVE", "JOLT", "JUNO", "KALE", "KENO", "KIRA", "KOLA", "KUDO"};
  return std::string(kSyllables[i % 40]) + " " + kSyllables[i / 40 % 40] + " " + kSyllables[i / 1600 % 40];
}

// The index place of card runner k, spread over the whole index.
int RunnerGreyhound(int k) { return 17 + k * (kGreyhounds / kRunners); }

// The first record of card runner k's chain in dog.dat.
std::int32_t RunnerFirstLine(int k) { return 2 + k * kLinesPerRunner; }

// dog.dat, dog.idx and "SETUP.TXT" of the card, written through the data
// library.
void WriteCardFiles(platform::FileTable& files) {
  data::OpenDogDat(files, "");
  data::OpenDogIdx(files, "");
  files.Put(data::kDogDatFile, 1, platform::Bytes(data::kRaceLineLength, 0));
  for (int k = 0; k < kRunners; ++k) {
    for (int l = 0; l < kLinesPerRunner; ++l) {
      data::RaceLine line;
      line.name = platform::FitText(NameOf(RunnerGreyhound(k)), 18);
      line.year = "95";
      line.raceDate = "03/01/95 ";
      line.raceNumber = " 5";
      line.postToFinish = std::string{char('1' + l % 8), char('1' + (k + l) % 8), char('1' + (k * 3 + l) % 8),
                                      char('1' + (k + 2 * l) % 8), char('1' + (k * 5 + l) % 8)};
      line.runningTime = platform::FitText("30." + std::to_string(10 + (k * 7 + l * 13) % 80), 5);
      line.lengthWonBy = platform::FitText(std::to_string((k + l) % 9), 4);
      line.grade = "B ";
      line.odds = "4.50 ";
      line.starts = static_cast<std::int16_t>(10 + l);
      line.wins = 2;
      line.places = 3;
      line.shows = 1;
      line.tag = (l == 6) ? "*" : " ";
      line.trackPref = "IMO"[k % 3] == 'I' ? "I" : (k % 3 == 1 ? "M" : "O");
      line.course = "5";
      line.performance = "E";
      line.comments = platform::FitText("EVENLY", 22);
      line.kennelNumber = 7;
      line.nextLine = l + 1 < kLinesPerRunner ? RunnerFirstLine(k) + l + 1 : 0;
      files.Put(data::kDogDatFile, RunnerFirstLine(k) + l, line.Encode());
    }
  }
  data::IndexEntry entry;
  for (int i = 0; i < kGreyhounds; ++i) data::AppendIndexEntry(files, entry, NameOf(i), 2);
  for (int k = 0; k < kRunners; ++k) {
    entry.name = platform::FitText(NameOf(RunnerGreyhound(k)), 18);
    entry.firstLine = RunnerFirstLine(k);
    files.Put(data::kDogIdxFile, RunnerGreyhound(k) + 1, entry.Encode());
  }
  files.OpenOutput(11, "SETUP.TXT");
  for (int race = 1; race <= kRaces; ++race) {
    std::string card;
    for (int post = 0; post < 9; ++post) {
      const int k = (race - 1) * kRunnersPerRace + post;
      card += platform::FitText(post < kRunnersPerRace ? NameOf(RunnerGreyhound(k)) : "", 17);
    }
    card += std::string(63, ' ') + "5B E03/15/95" + platform::FitText(std::to_string(race), 2);
    files.PrintLine(11, card);
  }
  files.Close(11);
  files.MakeDir("tipsht");
}

// vuzo's state and platform on a scripted console in the card's folder.
struct Card {
  Card() {
    platform::PlatformConfig config;
    config.currentDir = folder.Path().string();
    config.programDir = folder.Path().string();
    config.fixedDate = "03-15-1995";
    pf = std::make_unique<platform::Platform>(console, config);
    pf->shell.RecordOnly();
    WriteCardFiles(pf->files);
    screenlib::InitKeyCodes(st.KeyCodeTable);
    vuzo::InstallRuntimeErrorHandler(*pf, st);
    st.RacingDate = "03/15/95";
    testing_support::SetAnalysisFactors(st.CurrentFactorSet);
  }
  testing_support::TempFolder folder;
  platform::ScriptedConsole console;
  std::unique_ptr<platform::Platform> pf;
  vuzo::VuzoState st;
};

Card& TheCard() {
  static Card card;
  return card;
}

void WholeCardAnalysis(benchmark::State& state) {
  Card& card = TheCard();
  platform::FileTable& files = card.pf->files;
  const fs::path tip = card.folder.Path() / "tipsht" / "tip03-15.dat";
  bench::Paired("race analysis of a whole card (15 x 8 runners)", "reading dog.idx once and the chains")
      .Run(
          state,
          [&] {
            fs::remove(tip);
            card.st.RaceSelector.clear();
            card.console.Type("ALL\r");
            for (int race = 0; race < kRaces; ++race) card.console.Type("\rn");
            card.console.Type("\r");  // the end of the card
            const double s = bench::Seconds([&] { vuzo::PerformRaceAnalysis(*card.pf, card.st); });
            // One record per runner, or the card went wrong.
            return fs::file_size(tip) == static_cast<std::uintmax_t>(kRunners) * data::kTipRecordLength ? s
                                                                                                        : -1;
          },
          [&] {
            return bench::Seconds([&] {
              auto index =
                  files.GetRecords(data::kDogIdxFile, 1, data::WholeRecords(files, data::kDogIdxFile));
              benchmark::DoNotOptimize(index);
              for (int k = 0; k < kRunners; ++k) {
                std::int32_t link = RunnerFirstLine(k);
                while (link != 0) {
                  const data::RaceLine line = data::RaceLine::Decode(*files.Get(data::kDogDatFile, link));
                  benchmark::DoNotOptimize(line);
                  link = line.nextLine;
                }
              }
            });
          });
}
BENCHMARK(WholeCardAnalysis)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
