#pragma once
// The PC file table: files by number (1-255), random-access files of
// fixed-length records and sequential text files, under PC paths. Every
// failure is raised as its PC error number through Errors; a method that
// returns false (or nullopt) had no effect because the handler answered
// "next step".
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace platform {

// The advisory lock of a held file (files.cpp).
struct HeldLock;

// A host folder's identity, whatever path names it: its device and inode.
struct FolderId {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FolderId&) const = default;
};

class FileTable {
 public:
  FileTable(Errors& errors, Paths& paths) : errors_(errors), paths_(paths) {}
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // Whether a random file is held for this table alone while it is open.
  enum class Hold { Shared, Exclusive };
  // Random access with records of `recordLength` bytes; a missing file is
  // created empty. 55 when the number is open, 76 a missing folder, 70
  // read-only, 67 no handle left. Exclusive takes the file's advisory lock
  // (flock), which another open file holding it refuses with 70; closing the
  // file, exec and the end of the process release it.
  bool OpenRandom(int number, std::string_view pcPath, int recordLength, Hold hold = Hold::Shared);
  // Closes file `number` (when open) and opens it again, as Close and then
  // OpenRandom do, but a lock it held passes to the file opened when that
  // is the same file: no other program can take it in between.
  bool ReopenRandom(int number, std::string_view pcPath, int recordLength, Hold hold = Hold::Shared);
  // Sequential: input (53 when missing), output (created or emptied), append.
  // Output and append refuse a file that is open under any number (55), as
  // the PC does, so that it is never emptied under its reader.
  bool OpenInput(int number, std::string_view pcPath);
  bool OpenOutput(int number, std::string_view pcPath);
  bool OpenAppend(int number, std::string_view pcPath);

  // Record `record` (from 1). Beyond the end: zero bytes, no error. 63 for a
  // record number of 0 or below, 52 when the number is not open.
  std::optional<Bytes> Get(int number, std::int64_t record);
  // Records first .. first + count - 1 in one read, as Get gives each of
  // them (for scans of a whole file).
  std::optional<Bytes> GetRecords(int number, std::int64_t first, std::int64_t count);
  // The same records into `into`, whose room is reused rather than made
  // anew (for a scan that reads run after run); false when the read had no
  // effect (what `into` then holds is not to be used).
  bool GetRecordsInto(int number, std::int64_t first, std::int64_t count, Bytes& into);
  // Writes a whole record (bytes cut or zero-padded to the record length); a
  // record after the end extends the file. Never leaves half a record: a
  // failed write (61 disk full, 70 ...) leaves the file as it was.
  bool Put(int number, std::int64_t record, const Bytes& bytes);

  // Sequential input: the next line without its line end (CR LF or LF);
  // nullopt at the end (error 62 raised).
  std::optional<std::string> LineInput(int number);
  // Sequential output: the text as given / followed by CR LF.
  bool Print(int number, std::string_view text);
  bool PrintLine(int number, std::string_view text);

  // Length in bytes (LOF), end of file (EOF) of an open file.
  std::int64_t Length(int number);
  bool AtEnd(int number);
  // Whole records of an open random file: its length / record length.
  std::int64_t RecordCount(int number);

  // Whether the failure being handled is an open refused because another
  // open file holds the lock (told only while that failure is handled).
  bool OpenRefusedForLock() const { return lockRefused_; }

  bool IsOpen(int number) const;
  int FreeFile() const;    // the lowest number not open
  bool Close(int number);  // closing a number not open is no error
  void CloseAll();

  // Folders. MakeDir: 75 when it exists, 76 when its parent is missing.
  bool MakeDir(std::string_view pcPath);
  bool ChangeDir(std::string_view pcPath);
  // The same operations returning the PC error number instead of raising it
  // (for a handler at work, which must not raise).
  int TryMakeDir(std::string_view pcPath);

  // Puts the file `fromPcPath` in the place of `toPcPath` in one step: an
  // existing target of any letter case is the one replaced, else the file
  // takes the target's name. The file is flushed to its device first and
  // its folder after, so that a device taken out right after keeps it. 53
  // when the file is missing, 75 when either is a folder.
  bool Replace(std::string_view fromPcPath, std::string_view toPcPath);
  // Removes a file; 0 or the PC error number, never raised (for clean-up on
  // the way out, also while a failure ends the program).
  int TryRemove(std::string_view pcPath);
  // The identity of the folder a PC path names, resolved as every path is
  // (so "C:\DATA", "c:\data\" and "C:\DATA\..\DATA" give one); nullopt
  // when it names no folder.
  std::optional<FolderId> FolderIdentity(std::string_view pcPath) const;

  // Whether a PC path names an existing file / folder.
  bool Exists(std::string_view pcPath) const;
  bool FolderExists(std::string_view pcPath) const;
  // The names of the files of the current folder that a PC wildcard pattern
  // matches ("dog.*", "*.zip": "*" any run of characters, "?" any one),
  // without regard to case, in byte order. Folders are left out.
  std::vector<std::string> Matching(std::string_view pattern) const;

  Paths& PathMap() { return paths_; }

  // For tests of what a failed save leaves: from now, the k-th write (Put,
  // Print or PrintLine; k = 1 the next one) fails with the host error
  // `hostErrno` (ENOSPC for a full disk) as a real failed write would: its
  // PC error number goes through the error handler and the file keeps what it
  // held. Only that one write fails; k = 0 turns the hook off, as it is by
  // default, and off it costs one comparison per write.
  void FailWrite(int k, int hostErrno) {
    failWriteIn_ = k;
    failWriteErrno_ = hostErrno;
  }
  // Whether the write that FailWrite named is still to come: false once it
  // has failed, and with the hook off.
  bool WriteFailurePending() const { return failWriteIn_ > 0; }

 private:
  struct OpenFile;
  bool OpenAs(int number, std::string_view pcPath, int kind, int recordLength, bool exclusive = false,
              const std::shared_ptr<HeldLock>& held = nullptr);
  // The host error of a write that the test hook makes fail, 0 for none.
  int InjectedWriteFailure();
  Errors& errors_;
  Paths& paths_;
  int failWriteIn_ = 0;
  int failWriteErrno_ = 0;
  bool lockRefused_ = false;
  std::map<int, std::shared_ptr<OpenFile>> open_;  // shared_ptr: OpenFile is defined in files.cpp
};

// The PC error number of a failed host file call (`reading`: a missing file
// is "file not found" rather than "path not found").
int FileErrorOf(int hostErrno, bool reading);

// An operation's own file number: closed when the operation ends, also when
// it is abandoned by BackToMainMenu.
class OwnedFile {
 public:
  OwnedFile(FileTable& files, int number) : files_(files), number_(number) {}
  ~OwnedFile() { files_.Close(number_); }
  OwnedFile(const OwnedFile&) = delete;
  OwnedFile& operator=(const OwnedFile&) = delete;
  int Number() const { return number_; }

 private:
  FileTable& files_;
  int number_;
};

}  // namespace platform
