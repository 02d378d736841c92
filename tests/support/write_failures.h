#pragma once
// What a save leaves when one of its writes fails. The save is run again and
// again, each time in a fresh folder, with its k-th write failing as on a
// full disk (k = 1, 2, ...) until a run in which no write failed; after each
// run the files are judged:
// - every file opens, and holds whole records only;
// - every link (a race line's nextLine, an index entry's firstLine) names a
//   record of dog.dat that was written, and every chain from dog.idx walks
//   to a line whose nextLine is 0, never into a circle;
// - no record past the old end of a file was left unwritten (a gap);
// - every record (dog.dat's links aside, which the chain checks judge) is
//   as it was before the save or as the whole save leaves it: none half
//   written;
// - the user saw the failure (`SawFailure`).
// A fault that the files held before the save (a damaged chain laid out on
// purpose) is not the save's: only the faults it adds count.
#include <functional>
#include <string>
#include <vector>

#include "support/scripted_run.h"

namespace testing_support {

// A random file that a save writes, by its path relative to the folder
// ("dog.dat", "tipsht/0315.MAT") and its record length.
struct JudgedFile {
  std::string path;
  int recordLength = 0;
};

// The files of a save. dog.dat and dog.idx (their paths; empty when the save
// has no chains) are judged as race lines and index entries besides.
struct SavedFiles {
  std::string dogDat;
  std::string dogIdx;
  std::vector<JudgedFile> others;
};

// How the user learns of a failed write: vuzo's message box for error 61;
// a utility, which has no handler, ends with the condition text.
using SawFailure = std::function<bool(const ScriptedRun& run, const Outcome& outcome)>;
bool SawDiskFullMessage(const ScriptedRun& run, const Outcome& outcome);
bool EndedWithDiskFull(const ScriptedRun& run, const Outcome& outcome);

// One run of a save in `run`'s fresh folder: lays the files and the state
// out, queues the keys, calls armed() just before the save (from there on
// the k-th write fails) and runs the save. The keys must serve the whole
// save and every failed one: the message box of a failure takes one key,
// and keys left over are no fault.
using SaveRun = std::function<void(ScriptedRun& run, const std::function<void()>& armed)>;

// Called after a failed run has been judged, with write k failing no more:
// what the run left can be taken further in its folder (a save made again
// and what it must then leave).
using AfterFailedRun = std::function<void(ScriptedRun& run, int k)>;

// Fails each write of the save in turn and judges what every run leaves, as
// above; after each failed run, `afterFailed` when given. Returns the number
// of writes of the whole save.
int FailEachWriteInTurn(const SavedFiles& files, const SaveRun& save,
                        const SawFailure& sawFailure = SawDiskFullMessage,
                        const AfterFailedRun& afterFailed = {});

}  // namespace testing_support
