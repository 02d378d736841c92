#include "support/write_failures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <set>

#include "data/chain.h"
#include "data/index_entry.h"
#include "data/race_line.h"
#include "platform/bytes.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace testing_support {
namespace {

// A save that has not completed after this many writes is a failure of its
// own, never a test that runs on and on.
constexpr int kMostWrites = 2000;
// The nextLine field of a race line.
constexpr std::size_t kNextLineAt = 112;

// Every judged file's bytes by its path.
using Snapshot = std::map<std::string, platform::Bytes>;

std::vector<JudgedFile> AllFiles(const SavedFiles& saved) {
  std::vector<JudgedFile> all = saved.others;
  if (!saved.dogDat.empty()) all.push_back({saved.dogDat, data::kRaceLineLength});
  if (!saved.dogIdx.empty()) all.push_back({saved.dogIdx, data::kIndexEntryLength});
  return all;
}

Snapshot Take(const ScriptedRun& run, const SavedFiles& saved) {
  Snapshot s;
  for (const JudgedFile& f : AllFiles(saved)) s[f.path] = run.ReadFile(f.path);
  return s;
}

std::int64_t Records(const platform::Bytes& file, int length) {
  return static_cast<std::int64_t>(file.size()) / length;
}

// Record r (from 1) of a file's bytes; it must lie in the file.
platform::Bytes Record(const platform::Bytes& file, int length, std::int64_t r) {
  const auto from = file.begin() + static_cast<std::ptrdiff_t>((r - 1) * length);
  return platform::Bytes(from, from + length);
}

bool AllZero(const platform::Bytes& b) {
  return std::all_of(b.begin(), b.end(), [](std::uint8_t c) { return c == 0; });
}

std::string RecordName(const std::string& path, std::int64_t r) {
  return "record " + std::to_string(r) + " of " + path;
}

// The faults of the judged files as they stand in `now`; with `before`, the
// records past the old end are judged as well.
std::vector<std::string> Faults(const std::filesystem::path& dir, const SavedFiles& saved,
                                const Snapshot& now, const Snapshot* before) {
  std::vector<std::string> faults;

  // Every file opens, in a file table of its own, as the next program would
  // open it.
  platform::Settings settings;
  platform::Errors errors;
  platform::Paths paths(settings, dir.string());
  platform::FileTable table(errors, paths);
  int raised = 0;
  errors.Install([&](int e) {
    raised = e;
    return platform::Answer::NextStep;
  });
  for (const JudgedFile& f : AllFiles(saved)) {
    raised = 0;
    if (!table.OpenRandom(1, f.path, f.recordLength)) {
      faults.push_back(f.path + " does not open: error " + std::to_string(raised));
    }
    table.Close(1);
    const platform::Bytes& bytes = now.at(f.path);
    if (bytes.size() % static_cast<std::size_t>(f.recordLength) != 0) {
      faults.push_back(f.path + " ends in part of a record");
    }
    if (before == nullptr) continue;
    for (std::int64_t r = Records(before->at(f.path), f.recordLength) + 1;
         r <= Records(bytes, f.recordLength); ++r) {
      const bool reserved = f.path == saved.dogDat && r == 1;  // dog.dat's record 1 is zero bytes
      if (!reserved && AllZero(Record(bytes, f.recordLength, r))) {
        faults.push_back(RecordName(f.path, r) + " lies inside the file but was never written");
      }
    }
  }
  if (saved.dogDat.empty()) return faults;

  // Every link names a written line of dog.dat.
  const platform::Bytes& dat = now.at(saved.dogDat);
  const std::int64_t lines = Records(dat, data::kRaceLineLength);
  auto line = [&](std::int64_t r) { return data::RaceLine::Decode(Record(dat, data::kRaceLineLength, r)); };
  auto linkFault = [&](const std::string& from, std::int64_t link) {
    if (!data::LinkInFile(link, lines)) {
      faults.push_back(from + " links to record " + std::to_string(link) +
                       ", which holds no line of dog.dat");
      return true;
    }
    if (AllZero(Record(dat, data::kRaceLineLength, link))) {
      faults.push_back(from + " links to record " + std::to_string(link) + ", which was never written");
      return true;
    }
    return false;
  };
  for (std::int64_t r = 2; r <= lines; ++r) {
    const std::int32_t next = line(r).nextLine;
    if (next != 0) linkFault(RecordName(saved.dogDat, r), next);
  }
  if (saved.dogIdx.empty()) return faults;

  // Every chain walks to its last line.
  const platform::Bytes& idx = now.at(saved.dogIdx);
  for (std::int64_t e = 1; e <= Records(idx, data::kIndexEntryLength); ++e) {
    const data::IndexEntry entry = data::IndexEntry::Decode(Record(idx, data::kIndexEntryLength, e));
    const std::string from = RecordName(saved.dogIdx, e);
    if (linkFault(from, entry.firstLine)) continue;
    std::set<std::int32_t> walked;
    for (std::int32_t r = entry.firstLine;;) {
      if (!walked.insert(r).second) {
        faults.push_back("the chain of " + from + " runs in a circle at record " + std::to_string(r));
        break;
      }
      const std::int32_t next = line(r).nextLine;
      // A bad link is reported above, at the line that holds it.
      if (next == 0 || !data::LinkInFile(next, lines) || AllZero(Record(dat, data::kRaceLineLength, next)))
        break;
      r = next;
    }
  }
  return faults;
}

// A record as it is compared: a race line's nextLine, which a save writes
// on its own, is left to the chain checks.
platform::Bytes Compared(platform::Bytes record, bool raceLine) {
  if (raceLine) std::fill_n(record.begin() + kNextLineAt, 4, 0);
  return record;
}

// Every record that a failed run left is as it was before the save or as
// the whole save leaves it.
void ExpectNoRecordHalfWritten(const SavedFiles& saved, int k, const Snapshot& before, const Snapshot& failed,
                               const Snapshot& whole) {
  for (const JudgedFile& f : AllFiles(saved)) {
    const int n = f.recordLength;
    const bool raceLine = f.path == saved.dogDat;
    const platform::Bytes& left = failed.at(f.path);
    for (std::int64_t r = 1; r <= Records(left, n); ++r) {
      const platform::Bytes got = Compared(Record(left, n, r), raceLine);
      auto same = [&](const platform::Bytes& other) {
        return r <= Records(other, n) && Compared(Record(other, n, r), raceLine) == got;
      };
      EXPECT_TRUE(same(before.at(f.path)) || same(whole.at(f.path)))
          << "write " << k << " failed: " << RecordName(f.path, r)
          << " is neither as before the save nor as the whole save leaves it";
    }
  }
}

}  // namespace

bool SawDiskFullMessage(const ScriptedRun& run, const Outcome&) {
  const std::vector<std::string>& shown = run.Messages();
  return std::find(shown.begin(), shown.end(), "This floppy diskette is FULL, replace and press a key") !=
         shown.end();
}

bool EndedWithDiskFull(const ScriptedRun&, const Outcome& outcome) {
  return outcome.kind == Outcome::Ended &&
         outcome.message.find(platform::ConditionText(platform::err::kDiskFull)) != std::string::npos;
}

int FailEachWriteInTurn(const SavedFiles& saved, const SaveRun& save, const SawFailure& sawFailure,
                        const AfterFailedRun& afterFailed) {
  struct Failed {
    int k;
    Snapshot before, after;
  };
  std::vector<Failed> failed;
  for (int k = 1; k <= kMostWrites; ++k) {
    ScriptedRun run;
    Snapshot before;
    std::vector<std::string> known;  // the faults the files held before the save
    bool armed = false;
    const Outcome outcome = run.Run([&] {
      save(run, [&] {
        before = Take(run, saved);
        known = Faults(run.Dir(), saved, before, nullptr);
        armed = true;
        run.P().files.FailWrite(k, ENOSPC);
      });
    });
    if (!armed) {
      ADD_FAILURE() << "the save never called armed()";
      return 0;
    }
    const bool writeFailed = !run.P().files.WriteFailurePending();
    run.P().files.FailWrite(0, 0);
    const std::string when = writeFailed ? "write " + std::to_string(k) + " failed: " : "the whole save: ";
    EXPECT_NE(outcome.kind, Outcome::KeysRanOut) << when << outcome.message;
    Snapshot after = Take(run, saved);
    for (const std::string& fault : Faults(run.Dir(), saved, after, &before)) {
      if (std::find(known.begin(), known.end(), fault) == known.end()) ADD_FAILURE() << when << fault;
    }
    if (!writeFailed) {
      for (const Failed& f : failed) ExpectNoRecordHalfWritten(saved, f.k, f.before, f.after, after);
      return k - 1;
    }
    EXPECT_TRUE(sawFailure(run, outcome)) << when << "the user was not told";
    failed.push_back({k, std::move(before), std::move(after)});
    if (afterFailed) afterFailed(run, k);
  }
  ADD_FAILURE() << "the save had not completed after " << kMostWrites << " writes";
  return kMostWrites;
}

}  // namespace testing_support
