#pragma once
// A Platform on a recording scripted console in a fresh folder, a VuzoState
// with the start-up defaults, and helpers to lay out and read dog.dat and
// dog.idx byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/platform.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "vuzo/frame/error_handler.h"
#include "vuzo/frame/vuzo_state.h"
#include "vuzo/racelines/race_line.h"

namespace racelines_test {

// The scripted console that also keeps every message-box text shown (row 23
// of the red box), so a test can see messages that are gone by its end.
class RecordingConsole : public platform::Console {
 public:
  platform::ScriptedConsole keys;
  std::vector<std::string> messages;
  std::vector<platform::Screen> shown;  // the screen at each poll

  std::optional<std::string> Poll(const platform::Screen& s) override {
    shown.push_back(s);
    if (s.At(22, 8).bg == 4 && s.At(23, 10).bg == 4) {
      std::string text = platform::TrimRight(platform::RowText(s, 23, 10, 70));
      if (messages.empty() || messages.back() != text || !inBox_) messages.push_back(text);
      inBox_ = true;
    } else {
      inBox_ = false;
    }
    return keys.Poll(s);
  }
  void Beep() override { keys.Beep(); }

 private:
  bool inBox_ = false;
};

inline std::filesystem::path FreshFolder() {
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("racelines_test_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A race line with every field set; `next` links it on.
inline vuzo::RaceLine Line(const std::string& name, std::int32_t next = 0,
                           const std::string& date = "03/01/95 ") {
  vuzo::RaceLine r;
  r.name = platform::FitText(name, 18);
  r.year = "95";
  r.raceDate = platform::FitText(date, 9);
  r.raceNumber = " 7";
  r.postToFinish = "21331";
  r.runningTime = "30.45";
  r.lengthWonBy = "-2  ";
  r.grade = "B ";
  r.odds = "4.50 ";
  r.starts = 12;
  r.wins = 3;
  r.places = 2;
  r.shows = 1;
  r.tag = " ";
  r.trackPref = "M";
  r.course = "3";
  r.performance = "E";
  r.comments = platform::FitText("BUMPED AT THE TURN", 22);
  r.kennelNumber = 7;
  r.nextLine = next;
  return r;
}

inline vuzo::IndexEntry Entry(const std::string& name, std::int32_t firstLine) {
  vuzo::IndexEntry e;
  e.name = platform::FitText(name, 18);
  e.firstLine = firstLine;
  return e;
}

// The records' bytes one after another, as a file of them holds them.
template <typename Record>
platform::Bytes Concat(const std::vector<Record>& records) {
  platform::Bytes all;
  for (const Record& r : records) {
    const platform::Bytes b = r.Encode();
    all.insert(all.end(), b.begin(), b.end());
  }
  return all;
}

// What start-up leaves for the race-line operations: the key codes, the
// year 95, no entry item skipped, the runtime error handler in force.
inline void StartUpDefaults(platform::Platform& pf, vuzo::VuzoState& st) {
  screenlib::InitKeyCodes(st.KeyCodeTable);
  st.CurrentYear = "95";
  st.EntrySkipFlags = std::string(15, 'N');
  vuzo::InstallRuntimeErrorHandler(pf, st);
}

// Opens dog.dat as file 1 and dog.idx as file 2, as the menus find them.
inline void OpenDataFiles(platform::Platform& pf) {
  ASSERT_TRUE(pf.files.OpenRandom(1, "dog.dat", vuzo::kRaceLineLength));
  ASSERT_TRUE(pf.files.OpenRandom(2, "dog.idx", vuzo::kIndexEntryLength));
}

class RaceLinesTest : public ::testing::Test {
 protected:
  RaceLinesTest() : dir_(FreshFolder()) {
    platform::PlatformConfig config;
    config.currentDir = dir_.string();
    config.programDir = dir_.string();
    config.fixedDate = "03-15-1995";
    pf_ = std::make_unique<platform::Platform>(console_, config);
    pf_->shell.RecordOnly();
    StartUpDefaults(*pf_, st);
  }
  ~RaceLinesTest() override {
    pf_.reset();
    std::filesystem::remove_all(dir_);
  }

  platform::Platform& pf() { return *pf_; }
  platform::Screen& screen() { return pf_->screen; }
  platform::ScriptedConsole& keys() { return console_.keys; }
  const std::vector<std::string>& messages() const { return console_.messages; }
  // The screen as it stood when the key typed after the first `keysBefore`
  // keys of the test was read.
  const platform::Screen& ShownAt(std::size_t keysBefore) const {
    return console_.shown.at(keysBefore);
  }
  // Queues keys: each character of `text` one key.
  void Type(const std::string& text) {
    console_.keys.Type(text);
    queued_ += text.size();
  }
  void Key(const std::string& key) {
    console_.keys.Keys({key});
    ++queued_;
  }
  std::size_t Queued() const { return queued_; }

  // dog.dat as the records given (record 1 first); an empty list = an empty file.
  void WriteDat(const std::vector<vuzo::RaceLine>& records) { WriteFile("dog.dat", Concat(records)); }
  void WriteIdx(const std::vector<vuzo::IndexEntry>& entries) { WriteFile("dog.idx", Concat(entries)); }
  void WriteFile(const std::string& name, const platform::Bytes& b) {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  platform::Bytes ReadFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return platform::Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Opens dog.dat as file 1 and dog.idx as file 2, as the menus find them.
  void OpenFiles() { OpenDataFiles(pf()); }
  vuzo::RaceLine DatRecord(int r) const {
    auto b = ReadFile("dog.dat");
    platform::Bytes rec(b.begin() + (r - 1) * vuzo::kRaceLineLength,
                        b.begin() + r * vuzo::kRaceLineLength);
    return vuzo::RaceLine::Decode(rec);
  }
  vuzo::IndexEntry IdxRecord(int r) const {
    auto b = ReadFile("dog.idx");
    platform::Bytes rec(b.begin() + (r - 1) * vuzo::kIndexEntryLength,
                        b.begin() + r * vuzo::kIndexEntryLength);
    return vuzo::IndexEntry::Decode(rec);
  }
  std::size_t DatRecords() const { return ReadFile("dog.dat").size() / vuzo::kRaceLineLength; }
  std::size_t IdxRecords() const { return ReadFile("dog.idx").size() / vuzo::kIndexEntryLength; }

  // The text of a screen row from col1 to col2.
  std::string Row(int row, int col1 = 1, int col2 = 80) const {
    return platform::RowText(pf_->screen, row, col1, col2);
  }

  vuzo::VuzoState st;

 private:
  std::filesystem::path dir_;
  RecordingConsole console_;
  std::size_t queued_ = 0;
  std::unique_ptr<platform::Platform> pf_;
};

}  // namespace racelines_test
