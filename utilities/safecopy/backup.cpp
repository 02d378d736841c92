#include "utilities/safecopy/backup.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/factor_set.h"
#include "data/record_files.h"
#include "data/set_choice.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "utilities/common/utility_files.h"
#include "utilities/common/utility_screen.h"
#include "utilities/safecopy/archivers.h"
#include "utilities/safecopy/drive_copy.h"

namespace safecopy {
namespace {

constexpr int kFactorFile = data::kUtilityFactorFile;
constexpr int kTextColumn = 15;
// The texts of the window end before its right border.
constexpr std::size_t kTextWidth = 54;
constexpr char kArchiveFolder[] = "c:\\dadodo";
constexpr char kDogFiles[] = "dog.*";
constexpr int kClosingPauseMs = 1000;

// A set's back-up that cannot go on, with the two lines that say why.
struct SetBackUpFailed {
  std::string first, second;
};

// A copy that failed on `error`: "Copy failed: " and its condition text,
// then `second`.
SetBackUpFailed CopyFailed(int error, std::string second) {
  return {"Copy failed: " + platform::ConditionText(error), std::move(second)};
}

// `text` as a line of the window at `row`, cut where the window's text ends.
void PrintInWindow(platform::Platform& pf, int row, const std::string& text) {
  pf.PrintLineAt(row, kTextColumn, text.substr(0, kTextWidth));
}

void WaitToContinue(platform::Platform& pf) {
  pf.PrintAt(17, kTextColumn, "Press any key to continue ... ");
  screenlib::WaitAnyKey(pf);
}

// Error 76 (path not found): c:\dadodo is made and the step tried again,
// once; a second failure ends the set's back-up that is running. Every other
// failure ends the program with its condition text.
platform::Answer HandleBackupError(platform::Platform& pf, SafecopyState& st, int error) {
  if (error == platform::err::kPathNotFound) {
    if (!st.ArchiveFolderTried) {
      st.ArchiveFolderTried = true;
      pf.files.TryMakeDir(kArchiveFolder);
      return platform::Answer::Retry;
    }
    if (st.BackingUpSet)
      throw SetBackUpFailed{"Back-up failed: " + platform::ConditionText(error),
                            "Data directory " + st.DataPathPrefix};
  }
  throw platform::EndProgram{1, platform::ConditionText(error)};
}

// The current folder of the back-up of one set, given back on every way out.
class SavedFolder {
 public:
  explicit SavedFolder(platform::Paths& paths) : paths_(paths), saved_(paths.CurrentDir()) {}
  ~SavedFolder() { paths_.SetCurrentDir(saved_); }
  SavedFolder(const SavedFolder&) = delete;
  SavedFolder& operator=(const SavedFolder&) = delete;

 private:
  platform::Paths& paths_;
  std::string saved_;
};

// No file of the data folder matches `pattern`.
SetBackUpFailed NoFileToCopy(const char* pattern) {
  return CopyFailed(platform::err::kFileNotFound,
                    std::string("No ") + pattern + " file in the data directory");
}

// Packs the dog files of the current folder into the set's archive. With
// none, nothing runs: an archiver given no names would pack every file of
// the folder.
void RunArchiver(platform::Platform& pf, const Archiver& archiver, const std::string& setText) {
  const std::vector<std::string> dogFiles = pf.files.Matching(kDogFiles);
  if (dogFiles.empty()) throw NoFileToCopy(kDogFiles);
  pf.PrintLineAt(12, kTextColumn, archiver.message);
  const std::vector<std::string> argv = archiver.Arguments("vuzo" + setText, dogFiles);
  const int status = pf.shell.RunArgv(argv, pf.paths.CurrentDir(), platform::Shell::Output::Discarded);
  if (status == -1)
    throw SetBackUpFailed{std::string("The archiver ") + archiver.program + " is not installed",
                          "Nothing was copied for set " + setText};
  if (status != 0)
    throw SetBackUpFailed{std::string(archiver.program) + " failed, exit status " + std::to_string(status),
                          "Nothing was copied for set " + setText};
}

// Every cell of `saved` on the screen again; the cursor and colours stay.
void PutBackCells(platform::Screen& s, const platform::Screen& saved) {
  for (int row = 1; row <= platform::kRows; ++row)
    for (int col = 1; col <= platform::kCols; ++col) s.Put(row, col, saved.At(row, col));
}

// The drive to copy to: a drive letter (":" is added to a letter alone) or
// a PC path, naming a folder that exists; asked again until it does. An
// empty answer: none, this set's copy is left out.
std::optional<std::string> AskDrive(platform::Platform& pf) {
  platform::Screen& s = pf.screen;
  // The window before any answer, put back after a refused one.
  const platform::Screen unanswered = s;
  for (;;) {
    pf.PrintAt(13, kTextColumn, "Enter floppy disk drive letter (A: or B:) ");
    std::string drive = platform::TrimRight(platform::TrimLeft(pf.keyboard.LineInput()));
    if (drive.empty()) return std::nullopt;
    if (drive.size() == 1) drive += ':';
    if (pf.files.FolderExists(drive)) {
      pf.PrintAt(15, kTextColumn, std::string(kTextWidth, ' '));
      return drive;
    }
    // The refused answer goes wherever it ran (over the frame and the
    // shadow, onto the rows below), and with it an earlier message.
    PutBackCells(s, unanswered);
    PrintInWindow(pf, 15, "No drive or folder " + drive + " .... re-enter ");
  }
}

// The data folders of every set of factor.fil (file 4), as the back-up of
// each changes into it from the folder safecopy started in, the current one
// (which is itself the folder of a set without a data path).
std::vector<platform::FolderId> DataFolders(platform::Platform& pf) {
  std::vector<platform::FolderId> folders;
  data::ScanRecords(
      pf.files, kFactorFile, data::kFactorSetLength, 1, [&](std::int64_t, std::string_view bytes) {
        const data::FactorSet set = data::FactorSet::Decode(platform::Bytes(bytes.begin(), bytes.end()));
        const std::string folder = BackupFolder(data::DerivePathPrefix(set.dataPath));
        if (const std::optional<platform::FolderId> id =
                pf.files.FolderIdentity(folder.empty() ? "." : folder))
          folders.push_back(*id);
        return false;
      });
  return folders;
}

// Copies the current folder's files of `pattern` to `drive`. A drive that is
// the data folder of a set is refused: the copies would take the place of
// that set's own files.
void CopySetFiles(platform::Platform& pf, const char* pattern, const std::string& drive,
                  const std::vector<platform::FolderId>& dataFolders) {
  const std::vector<std::string> files = pf.files.Matching(pattern);
  if (files.empty()) throw NoFileToCopy(pattern);
  const std::optional<platform::FolderId> folder = pf.files.FolderIdentity(drive);
  if (folder && std::find(dataFolders.begin(), dataFolders.end(), *folder) != dataFolders.end())
    throw CopyFailed(platform::err::kFileAlreadyOpen, files.front() + " was not copied to " + drive);
  if (const std::optional<CopyFailure> failed = CopyToDrive(pf, files, drive))
    throw CopyFailed(failed->error, failed->driveKept ? "The drive keeps its previous back-up"
                                                      : failed->file + " was not copied to " + drive);
}

// BackingUpSet while one set's back-up runs, whichever way it ends.
class BackingUp {
 public:
  explicit BackingUp(bool& flag) : flag_(flag) { flag_ = true; }
  ~BackingUp() { flag_ = false; }
  BackingUp(const BackingUp&) = delete;
  BackingUp& operator=(const BackingUp&) = delete;

 private:
  bool& flag_;
};

// The set's data path read and changed into, with the data folders of
// every set taken before.
std::vector<platform::FolderId> EnterDataFolder(platform::Platform& pf, SafecopyState& st) {
  pf.files.Close(kFactorFile);
  ReadBackupPath(pf, st);
  std::vector<platform::FolderId> dataFolders = DataFolders(pf);
  if (!st.DataPathPrefix.empty()) pf.files.ChangeDir(st.DataPathPrefix);
  return dataFolders;
}

// The back-up of set CurrentSetNumber: into its data folder, the archive
// (with an archiver), the drive, the copy; back to the folder it started in.
void BackUpSet(platform::Platform& pf, SafecopyState& st, const Archiver* archiver) {
  SavedFolder saved(pf.paths);
  st.ArchiveFolderTried = false;
  const BackingUp running(st.BackingUpSet);
  const std::string setText = std::to_string(st.CurrentSetNumber);
  try {
    const std::vector<platform::FolderId> dataFolders = EnterDataFolder(pf, st);
    if (archiver) RunArchiver(pf, *archiver, setText);

    const std::optional<std::string> drive = AskDrive(pf);
    if (!drive) return;
    pf.PrintAt(14, kTextColumn, "Press any key to start copy ");
    screenlib::WaitAnyKey(pf);

    CopySetFiles(pf, archiver ? archiver->pattern : kDogFiles, *drive, dataFolders);

    PrintInWindow(pf, 15, "Copy is complete..remove and label this diskette");
    PrintInWindow(pf, 16, "as DOG DATA directory-" + setText + " " + pf.Date());
    WaitToContinue(pf);
  } catch (const SetBackUpFailed& failed) {
    PrintInWindow(pf, 15, failed.first);
    PrintInWindow(pf, 16, failed.second);
    WaitToContinue(pf);
  }
}

// The first screen; false when the user does not go on.
bool AskToContinue(platform::Platform& pf) {
  platform::Screen& s = pf.screen;
  s.Color(11, 2);
  pf.PrintLineAt(10, kTextColumn, "This process will copy or compress and copy all race");
  pf.PrintLineAt(11, kTextColumn, "data to floppy diskettes.                   ");
  pf.PrintAt(14, kTextColumn, "Do you wish to continue   Y/N ");
  return platform::Contains("Yy", pf.keyboard.LineInput());
}

// The data-set loop: one set per pass until an empty answer.
void BackUpSets(platform::Platform& pf, SafecopyState& st) {
  for (;;) {
    utilities::DrawUtilityWindow(pf, utilities::Utility::Safecopy);
    pf.PrintLineAt(18, 30, "[ENTER] to Quit");
    pf.PrintAt(10, kTextColumn,
               "Which data directory 1 -" + platform::FormatInteger(st.FactorSetCount) + " ");
    const std::string setText = pf.keyboard.LineInput();
    if (setText.empty()) return;
    // Compared as it is: any number outside the sets, however large, is
    // asked again.
    const double set = platform::RoundHalfEven(platform::NumericValue(setText));
    if (!(set >= 1 && set <= st.FactorSetCount)) {
      pf.Beep();
      continue;
    }
    st.CurrentSetNumber = static_cast<std::int16_t>(set);
    pf.PrintAt(11, kTextColumn, "Which COMPRESS 'Z'ip, 'A'rj, 'N'one, 'Q'uit : ");
    const std::string answer = pf.keyboard.LineInput();
    const char letter = answer.empty() ? ' ' : answer[0];
    if (const Archiver* archiver = ArchiverFor(letter)) BackUpSet(pf, st, archiver);
    else if (letter == 'N' || letter == 'n') BackUpSet(pf, st, nullptr);
  }
}

}  // namespace

std::string BackupFolder(const std::string& prefix) {
  if (prefix.empty()) return prefix;
  const char last = prefix.back();
  if (last != '\\' && last != '/') return prefix;
  if (prefix.size() == 3 && prefix[1] == ':') return prefix;
  return prefix.substr(0, prefix.size() - 1);
}

void ReadBackupPath(platform::Platform& pf, SafecopyState& st) {
  utilities::LoadUtilitySet(pf, st);
  st.DataPathPrefix = BackupFolder(st.DataPathPrefix);
}

int BackUpDataFiles(platform::Platform& pf, SafecopyState& st, std::string_view commandLine) {
  pf.errors.Install([&pf, &st](int error) { return HandleBackupError(pf, st, error); });
  st.CurrentSetNumber = utilities::ReadStartingSet(pf, commandLine);
  ReadBackupPath(pf, st);
  utilities::DrawUtilityScreen(pf, utilities::Utility::Safecopy);
  if (!AskToContinue(pf)) {
    utilities::StartVuzo(pf);
    return 0;
  }
  BackUpSets(pf, st);
  pf.files.CloseAll();
  PrintInWindow(pf, 17, "BACK UP Process is complete.................");
  pf.Pause(kClosingPauseMs);
  utilities::StartVuzo(pf);
  return 0;
}

}  // namespace safecopy
