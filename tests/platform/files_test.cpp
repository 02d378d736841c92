#include "platform/files.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using platform::Answer;
using platform::Bytes;
using platform::Errors;
using platform::FileTable;
using platform::OwnedFile;
using platform::Paths;
using platform::Settings;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_.SetCurrentDir(dir_.string());
    errors_.Install([this](int e) {
      raised_.push_back(e);
      if (answers_.empty()) return Answer::NextStep;
      Answer a = answers_.front();
      answers_.pop_front();
      return a;
    });
  }
  void TearDown() override { files_.CloseAll(); }

  std::string ReadAll(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteAll(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  testing_support::TempFolder folder_;
  const fs::path& dir_ = folder_.Path();
  Settings settings_;
  Errors errors_;
  std::vector<int> raised_;
  std::deque<Answer> answers_;
  Paths paths_{settings_, ""};
  FileTable files_{errors_, paths_};
};

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST_F(FilesTest, MissingFileIsCreatedEmptyAndReadsZerosPastTheEnd) {
  ASSERT_TRUE(files_.OpenRandom(1, "DOG.DAT", 4));
  EXPECT_TRUE(fs::exists(dir_ / "DOG.DAT"));
  EXPECT_EQ(fs::file_size(dir_ / "DOG.DAT"), 0u);
  EXPECT_EQ(files_.RecordCount(1), 0);
  // Record 3 would start at byte 8 of an empty file; that is no error, the record simply reads as
  // zeros.
  auto rec = files_.Get(1, 3);
  ASSERT_TRUE(rec);
  EXPECT_EQ(*rec, Bytes(4, 0));
  EXPECT_TRUE(files_.AtEnd(1));
  EXPECT_TRUE(raised_.empty());
}

TEST_F(FilesTest, PartialLastRecordIsNotCountedAndReadsPadded) {
  WriteAll("f.dat",
           "abcdefgh"
           "ij");
  ASSERT_TRUE(files_.OpenRandom(1, "f.dat", 4));
  EXPECT_EQ(files_.RecordCount(1), 2);
  EXPECT_EQ(files_.Length(1), 10);
  EXPECT_EQ(*files_.Get(1, 2), B("efgh"));
  EXPECT_FALSE(files_.AtEnd(1));
  EXPECT_EQ(*files_.Get(1, 3), (Bytes{'i', 'j', 0, 0}));
  EXPECT_TRUE(files_.AtEnd(1));
}

TEST_F(FilesTest, RunOfRecordsReadsAsEachRecordWould) {
  WriteAll("f.dat",
           "abcdefgh"
           "ij");
  ASSERT_TRUE(files_.OpenRandom(1, "f.dat", 4));
  EXPECT_EQ(*files_.GetRecords(1, 1, 2), B("abcdefgh"));
  EXPECT_EQ(*files_.GetRecords(1, 2, 3), (Bytes{'e', 'f', 'g', 'h', 'i', 'j', 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(files_.AtEnd(1));
  EXPECT_TRUE(raised_.empty());
  EXPECT_FALSE(files_.GetRecords(1, 0, 2));
  EXPECT_EQ(raised_, std::vector<int>{63});
}

TEST_F(FilesTest, RunReadIntoAReusedBufferHoldsOnlyWhatThisReadGives) {
  WriteAll("f.dat",
           "abcdefgh"
           "ij");
  ASSERT_TRUE(files_.OpenRandom(1, "f.dat", 4));
  // What the buffer held before never shows through: not in a shorter run,
  // nor beyond the end, where the records read as zero bytes.
  Bytes into(20, 0xFF);
  ASSERT_TRUE(files_.GetRecordsInto(1, 1, 2, into));
  EXPECT_EQ(into, B("abcdefgh"));
  into.assign(20, 0xFF);
  ASSERT_TRUE(files_.GetRecordsInto(1, 2, 3, into));
  EXPECT_EQ(into, (Bytes{'e', 'f', 'g', 'h', 'i', 'j', 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(files_.AtEnd(1));
  EXPECT_TRUE(raised_.empty());
  EXPECT_FALSE(files_.GetRecordsInto(1, 0, 2, into));
  EXPECT_FALSE(files_.GetRecordsInto(7, 1, 2, into));
  EXPECT_EQ(raised_, (std::vector<int>{63, 52}));
}

TEST_F(FilesTest, PutPastTheEndExtendsWithZerosAndOverwritesInPlace) {
  WriteAll("f.dat", "abcd");
  ASSERT_TRUE(files_.OpenRandom(1, "f.dat", 4));
  // Record 3 starts at byte 8 of a file 4 bytes long, so record 2 comes into being as zeros.
  ASSERT_TRUE(files_.Put(1, 3, B("xy")));         // padded with zeros
  ASSERT_TRUE(files_.Put(1, 1, B("123456789")));  // cut to the record length
  // The length is given because the text holds zero bytes, which would otherwise end it.
  EXPECT_EQ(ReadAll("f.dat"), std::string("1234\0\0\0\0xy\0\0", 12));
  EXPECT_EQ(files_.RecordCount(1), 3);
  EXPECT_EQ(*files_.Get(1, 3), (Bytes{'x', 'y', 0, 0}));
}

TEST_F(FilesTest, FileNumberErrors) {
  // These run only in the loop below and count on file 1 being open for records while 2 and 7 are
  // not. Error 63 answers a record number below 1, 55 a file number already in use, 52 one that is
  // not open or is out of range, and 54 a text read from a record file.
  const std::vector<std::pair<std::function<void()>, int>> cases = {
      {[&] { files_.Get(1, 0); }, 63},
      {[&] { files_.Put(1, -1, B("x")); }, 63},
      {[&] { files_.OpenRandom(1, "other", 4); }, 55},
      {[&] { files_.Get(2, 1); }, 52},
      {[&] { files_.Put(2, 1, B("x")); }, 52},
      {[&] { files_.OpenRandom(0, "x", 4); }, 52},
      {[&] { files_.OpenRandom(256, "x", 4); }, 52},
      {[&] { files_.LineInput(1); }, 54},
      {[&] { files_.Length(7); }, 52},
  };
  ASSERT_TRUE(files_.OpenRandom(1, "f.dat", 4));
  for (const auto& [op, error] : cases) {
    raised_.clear();
    op();
    EXPECT_EQ(raised_, std::vector<int>{error});
  }
  // The open refused with 55 must not have created its file.
  EXPECT_FALSE(fs::exists(dir_ / "other"));
  EXPECT_FALSE(files_.Get(1, 0).has_value());
}

TEST_F(FilesTest, FreeFileAndClose) {
  EXPECT_EQ(files_.FreeFile(), 1);
  ASSERT_TRUE(files_.OpenRandom(1, "a", 2));
  ASSERT_TRUE(files_.OpenRandom(3, "b", 2));
  // The lowest unused number is given, here the gap between 1 and 3.
  EXPECT_EQ(files_.FreeFile(), 2);
  EXPECT_TRUE(files_.Close(1));
  EXPECT_FALSE(files_.Close(1));  // not open: no error
  EXPECT_EQ(files_.FreeFile(), 1);
  {
    // The owner holds only the number; the file is opened under it afterwards and closed when the
    // block ends.
    OwnedFile owned(files_, 2);
    ASSERT_TRUE(files_.OpenRandom(owned.Number(), "c", 2));
    EXPECT_TRUE(files_.IsOpen(2));
  }
  EXPECT_FALSE(files_.IsOpen(2));
  files_.CloseAll();
  EXPECT_FALSE(files_.IsOpen(3));
  EXPECT_TRUE(raised_.empty());
}

TEST_F(FilesTest, MissingFolderIs76AndRetryFindsItOnceMade) {
  // A missing file would be created, but a missing folder is an error.
  EXPECT_FALSE(files_.OpenRandom(4, "tipsht\\tip03-15.dat", 115));
  EXPECT_EQ(raised_, std::vector<int>{76});
  // A handler that makes the folder and retries: the path is resolved anew.
  raised_.clear();
  errors_.Install([&](int e) {
    raised_.push_back(e);
    // TryMakeDir returns its error number instead of raising it, which matters here: an error
    // raised while a handler is at work ends the program.
    EXPECT_EQ(files_.TryMakeDir("TIPSHT"), 0);
    return Answer::Retry;
  });
  EXPECT_TRUE(files_.OpenRandom(4, "tipsht\\tip03-15.dat", 115));
  EXPECT_EQ(raised_, std::vector<int>{76});
  EXPECT_TRUE(fs::exists(dir_ / "TIPSHT" / "tip03-15.dat"));
}

TEST_F(FilesTest, DirectoryWhereAFileIsExpectedIs75) {
  fs::create_directory(dir_ / "sub");
  // The folder is named sub on disk, so this also shows that names match in either case.
  EXPECT_FALSE(files_.OpenRandom(1, "SUB", 4));
  EXPECT_FALSE(files_.OpenInput(2, "sub"));
  EXPECT_EQ(raised_, (std::vector<int>{75, 75}));
  EXPECT_FALSE(files_.IsOpen(1));
}

// Makes a file that even root cannot open for writing: read-only bits for an
// ordinary user, the immutable flag for root. False when neither works here.
bool WriteProtect(const fs::path& p, bool on) {
  if (::geteuid() != 0) return ::chmod(p.c_str(), on ? 0444 : 0644) == 0;
  int fd = ::open(p.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // Starting from the flags just read keeps the file's other flags unchanged.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

TEST_F(FilesTest, WriteProtectedFileIs70NextStepThenRetry) {
  WriteAll("dog.dat", "abcd");
  if (!WriteProtect(dir_ / "dog.dat", true)) GTEST_SKIP() << "cannot write-protect a file here";
  // The destructor also runs when a failed assertion leaves the test early, and it runs before
  // TearDown removes the folder.
  struct Unprotect {
    fs::path p;
    ~Unprotect() { WriteProtect(p, false); }  // so the folder can be removed
  } unprotect{dir_ / "dog.dat"};
  answers_ = {Answer::NextStep};
  EXPECT_FALSE(files_.OpenRandom(1, "DOG.DAT", 4));
  EXPECT_EQ(raised_, std::vector<int>{70});
  EXPECT_FALSE(files_.IsOpen(1));

  // Retry: the handler lifts the protection and the open goes through.
  raised_.clear();
  errors_.Install([&](int e) {
    raised_.push_back(e);
    // Without this change a Retry would meet the same error again and again.
    WriteProtect(dir_ / "dog.dat", false);
    return Answer::Retry;
  });
  EXPECT_TRUE(files_.OpenRandom(1, "DOG.DAT", 4));
  EXPECT_EQ(raised_, std::vector<int>{70});
  EXPECT_EQ(*files_.Get(1, 1), B("abcd"));
}

constexpr FileTable::Hold kExclusive = FileTable::Hold::Exclusive;

// An exclusive open holds the file for its table alone: another table's
// exclusive open is refused with 70, told as a lock while that failure is
// handled, and goes through once the holder has closed the file. Opens that
// ask for no hold are not held back.
TEST_F(FilesTest, AHeldFileIsRefusedWith70ForItsLockUntilClosed) {
  WriteAll("dog.dat", "abcd");
  FileTable other{errors_, paths_};
  std::vector<bool> forLock;
  errors_.Install([&](int e) {
    raised_.push_back(e);
    forLock.push_back(other.OpenRefusedForLock() || files_.OpenRefusedForLock());
    return Answer::NextStep;
  });
  ASSERT_TRUE(files_.OpenRandom(1, "dog.dat", 4, kExclusive));
  EXPECT_FALSE(other.OpenRandom(1, "DOG.DAT", 4, kExclusive));
  EXPECT_EQ(raised_, std::vector<int>{70});
  EXPECT_EQ(forLock, std::vector<bool>{true});
  EXPECT_FALSE(other.OpenRefusedForLock());
  EXPECT_FALSE(other.IsOpen(1));
  EXPECT_EQ(ReadAll("dog.dat"), "abcd");
  ASSERT_TRUE(other.OpenRandom(2, "dog.dat", 4));
  EXPECT_EQ(*other.Get(2, 1), B("abcd"));
  other.Close(2);

  files_.Close(1);
  EXPECT_TRUE(other.OpenRandom(1, "dog.dat", 4, kExclusive));
  EXPECT_FALSE(files_.OpenRandom(1, "dog.dat", 4, kExclusive));
  other.CloseAll();
  EXPECT_TRUE(files_.OpenRandom(1, "dog.dat", 4, kExclusive));
  EXPECT_EQ(raised_, (std::vector<int>{70, 70}));
  EXPECT_EQ(forLock, (std::vector<bool>{true, true}));
}

// A retried open is told as a lock only while the lock is what refuses it:
// here the holder lets go and a write protection refuses the next try.
TEST_F(FilesTest, A70ThatIsNoLockIsNotToldAsOne) {
  WriteAll("dog.dat", "abcd");
  if (!WriteProtect(dir_ / "dog.dat", true) || !WriteProtect(dir_ / "dog.dat", false))
    GTEST_SKIP() << "cannot write-protect a file here";
  struct Unprotect {
    fs::path p;
    ~Unprotect() { WriteProtect(p, false); }
  } unprotect{dir_ / "dog.dat"};
  FileTable other{errors_, paths_};
  ASSERT_TRUE(other.OpenRandom(1, "dog.dat", 4, kExclusive));
  std::vector<bool> forLock;
  errors_.Install([&](int e) {
    raised_.push_back(e);
    forLock.push_back(files_.OpenRefusedForLock());
    if (raised_.size() == 1) {
      other.CloseAll();
      WriteProtect(dir_ / "dog.dat", true);
    } else {
      WriteProtect(dir_ / "dog.dat", false);
    }
    return Answer::Retry;
  });
  EXPECT_TRUE(files_.OpenRandom(1, "dog.dat", 4, kExclusive));
  EXPECT_EQ(raised_, (std::vector<int>{70, 70}));
  EXPECT_EQ(forLock, (std::vector<bool>{true, false}));
}

// A holder that is killed leaves the file free: the host drops the lock with
// the process.
TEST_F(FilesTest, AKilledHolderLeavesTheFileFree) {
  WriteAll("dog.dat", "abcd");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  struct Child {
    pid_t pid;
    ~Child() {
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } child{::fork()};
  ASSERT_GE(child.pid, 0);
  if (child.pid == 0) {
    Errors errors;
    errors.Install([](int) { return Answer::NextStep; });
    Paths paths{settings_, dir_.string()};
    FileTable files{errors, paths};
    const char held = files.OpenRandom(1, "dog.dat", 4, kExclusive) ? 'h' : '-';
    if (::write(ready[1], &held, 1) == 1) ::pause();
    std::_Exit(0);
  }
  ::close(ready[1]);
  char held = 0;
  EXPECT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(held, 'h');
  EXPECT_FALSE(files_.OpenRandom(1, "dog.dat", 4, kExclusive));
  ::kill(child.pid, SIGKILL);
  ::waitpid(child.pid, nullptr, 0);
  child.pid = 0;
  EXPECT_TRUE(files_.OpenRandom(1, "dog.dat", 4, kExclusive));
  EXPECT_EQ(raised_, std::vector<int>{70});
}

// A held file reopened stays held throughout: while the reopen's failure is
// handled (a folder of its path missing until the handler makes it) and
// after it, another table's exclusive open is refused; once the file is
// closed it goes through. A reopen that gives up lets the file go.
TEST_F(FilesTest, AReopenedHeldFileIsHeldWithoutAGap) {
  WriteAll("dog.dat", "abcd");
  Errors otherErrors;
  otherErrors.Install([](int) { return Answer::NextStep; });
  FileTable other{otherErrors, paths_};
  std::vector<bool> otherOpened;
  errors_.Install([&](int e) {
    raised_.push_back(e);
    otherOpened.push_back(other.OpenRandom(1, "dog.dat", 4, kExclusive));
    fs::create_directory(dir_ / "sub");
    return raised_.size() == 1 ? Answer::Retry : Answer::NextStep;
  });
  ASSERT_TRUE(files_.OpenRandom(1, "dog.dat", 4, kExclusive));
  ASSERT_TRUE(files_.ReopenRandom(1, "sub\\..\\dog.dat", 4, kExclusive));
  EXPECT_EQ(raised_, std::vector<int>{76});
  EXPECT_EQ(otherOpened, std::vector<bool>{false});
  EXPECT_EQ(*files_.Get(1, 1), B("abcd"));
  EXPECT_FALSE(other.OpenRandom(1, "dog.dat", 4, kExclusive));
  files_.Close(1);
  EXPECT_TRUE(other.OpenRandom(1, "dog.dat", 4, kExclusive));
  other.CloseAll();

  errors_.Install([&](int e) {
    raised_.push_back(e);
    return Answer::NextStep;
  });
  ASSERT_TRUE(files_.OpenRandom(1, "dog.dat", 4, kExclusive));
  EXPECT_FALSE(files_.ReopenRandom(1, "none\\dog.dat", 4, kExclusive));
  EXPECT_FALSE(files_.IsOpen(1));
  EXPECT_TRUE(other.OpenRandom(1, "dog.dat", 4, kExclusive));
}

TEST_F(FilesTest, WriteToAFullDeviceIs61) {
  // Drive F: is mapped to /dev, so the file opened is /dev/full, which can be opened but fails
  // each write for lack of space.
  settings_.values["VUZO_DRIVE_F"] = "/dev";
  ASSERT_TRUE(files_.OpenOutput(1, "F:\\full"));
  EXPECT_FALSE(files_.PrintLine(1, "text"));
  EXPECT_EQ(raised_, std::vector<int>{61});
}

// A write cut short by the file size limit leaves the file as it was: no half
// record, no half line.
TEST_F(FilesTest, FailedWriteLeavesTheFileAsItWas) {
  WriteAll("f.dat", "abcdefgh");
  WriteAll("out.txt", "line\r\n");
  auto child = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{10, 10};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    bool ok = files_.OpenRandom(1, "f.dat", 4) && !files_.Put(1, 3, B("wxyz")) &&
              files_.OpenAppend(2, "out.txt") && !files_.PrintLine(2, "longer") &&
              raised_ == std::vector<int>{61, 61} && ReadAll("f.dat") == "abcdefgh" &&
              ReadAll("out.txt") == "line\r\n";
    std::_Exit(ok ? 0 : 1);
  };
  EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

// The test hook fails exactly the k-th write from now, through the handler,
// and leaves the file as it was; the writes around it go through.
TEST_F(FilesTest, InjectedWriteFailureFailsTheKthWriteOnly) {
  WriteAll("f.dat", "abcdefgh");
  ASSERT_TRUE(files_.OpenRandom(1, "f.dat", 4));
  ASSERT_TRUE(files_.OpenOutput(2, "out.txt"));
  files_.FailWrite(3, ENOSPC);
  EXPECT_TRUE(files_.Put(1, 1, B("1111")));
  EXPECT_TRUE(files_.PrintLine(2, "one"));
  EXPECT_FALSE(files_.Put(1, 2, B("2222")));
  EXPECT_EQ(raised_, std::vector<int>{61});
  EXPECT_EQ(ReadAll("f.dat"), "1111efgh");
  EXPECT_TRUE(files_.Put(1, 3, B("3333")));
  EXPECT_EQ(ReadAll("f.dat"), "1111efgh3333");

  // A sequential write; a retry after the failure is the next write.
  answers_ = {Answer::Retry};
  files_.FailWrite(1, EROFS);
  EXPECT_TRUE(files_.PrintLine(2, "two"));
  EXPECT_EQ(raised_, (std::vector<int>{61, 70}));
  EXPECT_EQ(ReadAll("out.txt"), "one\r\ntwo\r\n");

  files_.FailWrite(0, ENOSPC);
  EXPECT_TRUE(files_.Put(1, 1, B("4444")));
  EXPECT_EQ(raised_.size(), 2u);
}

// Opening for output or append a file that is open under another number is
// 55, and the file keeps its bytes; reading it under a second number is
// allowed.
TEST_F(FilesTest, OutputOfAnOpenFileIs55) {
  WriteAll("form.txt", "keep\r\n");
  ASSERT_TRUE(files_.OpenInput(10, "form.txt"));
  EXPECT_FALSE(files_.OpenOutput(11, "FORM.TXT"));
  EXPECT_FALSE(files_.OpenAppend(11, "form.txt"));
  EXPECT_EQ(raised_, (std::vector<int>{55, 55}));
  EXPECT_FALSE(files_.IsOpen(11));
  EXPECT_EQ(ReadAll("form.txt"), "keep\r\n");
  EXPECT_TRUE(files_.OpenInput(11, "form.txt"));
  files_.Close(10);
  files_.Close(11);
  EXPECT_TRUE(files_.OpenOutput(11, "form.txt"));
  EXPECT_EQ(raised_.size(), 2u);
}

// A missing name depends on the purpose: 53 when reading, but 76 when not, since a file to be
// written would be created and only its folder can be lacking.
TEST(FileErrorOf, HostErrorsAsPcNumbers) {
  const std::tuple<int, bool, int> cases[] = {
      {ENOENT, true, 53},  {ENOENT, false, 76}, {ENOTDIR, false, 76}, {EACCES, false, 70},
      {EPERM, false, 70},  {EROFS, false, 70},  {EMFILE, false, 67},  {ENFILE, true, 67},
      {ENOSPC, false, 61}, {EDQUOT, false, 61}, {EISDIR, false, 75},
  };
  for (const auto& [host, reading, pc] : cases) EXPECT_EQ(platform::FileErrorOf(host, reading), pc) << host;
}

TEST_F(FilesTest, SequentialTextLinesAndEnd) {
  // One line ends in CR LF, one in LF alone and the last in nothing; all come back without their
  // ends.
  WriteAll("in.txt", "one\r\ntwo\nthree");
  ASSERT_TRUE(files_.OpenInput(1, "IN.TXT"));
  EXPECT_FALSE(files_.AtEnd(1));
  EXPECT_EQ(files_.LineInput(1), "one");
  EXPECT_EQ(files_.LineInput(1), "two");
  EXPECT_EQ(files_.LineInput(1), "three");
  // For text files the end shows right after the last line, before any read has failed.
  EXPECT_TRUE(files_.AtEnd(1));
  EXPECT_TRUE(raised_.empty());
  EXPECT_EQ(files_.LineInput(1), std::nullopt);
  EXPECT_EQ(raised_, std::vector<int>{62});
}

TEST_F(FilesTest, CtrlZEndsATextFile) {
  WriteAll("in.txt",
           "one\r\ntwo\x1a"
           "garbage\r\n");
  ASSERT_TRUE(files_.OpenInput(1, "in.txt"));
  EXPECT_EQ(files_.LineInput(1), "one");
  EXPECT_EQ(files_.LineInput(1), "two");
  EXPECT_TRUE(files_.AtEnd(1));
}

// A Ctrl-Z that the next read would meet is the end already; a file open
// for output is always at its end.
TEST_F(FilesTest, AtEndBeforeACtrlZAndForAnOutputFile) {
  WriteAll("in.txt", "one\r\n\x1arest\r\n");
  ASSERT_TRUE(files_.OpenInput(1, "in.txt"));
  EXPECT_EQ(files_.LineInput(1), "one");
  EXPECT_TRUE(files_.AtEnd(1));
  ASSERT_TRUE(files_.OpenOutput(2, "out.txt"));
  EXPECT_TRUE(files_.AtEnd(2));
  EXPECT_TRUE(raised_.empty());
}

// With every number from 1 to 255 open there is no free file number.
TEST_F(FilesTest, NoFreeFileWhenAllNumbersAreOpen) {
  for (int n = 1; n <= 255; ++n) ASSERT_TRUE(files_.OpenOutput(n, "f" + std::to_string(n) + ".txt")) << n;
  EXPECT_EQ(files_.FreeFile(), 0);
  files_.Close(17);
  EXPECT_EQ(files_.FreeFile(), 17);
}

TEST_F(FilesTest, LongLinesAcrossReadChunks) {
  std::string longLine(20000, 'x');
  WriteAll("in.txt", longLine + "\r\nend\r\n");
  ASSERT_TRUE(files_.OpenInput(1, "in.txt"));
  EXPECT_EQ(files_.LineInput(1), longLine);
  EXPECT_EQ(files_.LineInput(1), "end");
  EXPECT_TRUE(files_.AtEnd(1));
}

TEST_F(FilesTest, MissingInputFileIs53) {
  EXPECT_FALSE(files_.OpenInput(1, "none.txt"));
  EXPECT_EQ(raised_, std::vector<int>{53});
  // Opening for input, unlike opening for records, does not create the file.
  EXPECT_FALSE(fs::exists(dir_ / "none.txt"));
}

TEST_F(FilesTest, OutputWritesCrLfAndAppendKeeps) {
  WriteAll("out.txt", "old\r\n");
  ASSERT_TRUE(files_.OpenAppend(1, "out.txt"));
  ASSERT_TRUE(files_.Print(1, "a"));
  ASSERT_TRUE(files_.PrintLine(1, "b"));
  files_.Close(1);
  EXPECT_EQ(ReadAll("out.txt"), "old\r\nab\r\n");
  // Opening for output empties the existing file, while the append above kept it.
  ASSERT_TRUE(files_.OpenOutput(1, "out.txt"));
  ASSERT_TRUE(files_.PrintLine(1, "new"));
  // File 1 is still open, so the line must have reached the disk by the time PrintLine returned.
  EXPECT_EQ(ReadAll("out.txt"), "new\r\n");
  EXPECT_FALSE(files_.Get(1, 1).has_value());
  EXPECT_EQ(raised_, std::vector<int>{54});
}

TEST_F(FilesTest, FoldersMadeAndChanged) {
  EXPECT_TRUE(files_.MakeDir("Data"));
  EXPECT_TRUE(fs::is_directory(dir_ / "Data"));
  EXPECT_EQ(files_.TryMakeDir("DATA"), 75);
  EXPECT_EQ(files_.TryMakeDir("none\\sub"), 76);
  EXPECT_TRUE(raised_.empty());
  ASSERT_TRUE(files_.ChangeDir("data"));
  ASSERT_TRUE(files_.OpenOutput(1, "x.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "Data" / "x.txt"));
  EXPECT_TRUE(files_.Exists("X.TXT"));
  EXPECT_FALSE(files_.Exists("y.txt"));
  EXPECT_FALSE(files_.FolderExists("X.TXT"));
  EXPECT_TRUE(files_.FolderExists(".."));
  EXPECT_TRUE(files_.FolderExists("..\\DATA"));
  EXPECT_FALSE(files_.FolderExists("nowhere"));
  EXPECT_FALSE(files_.FolderExists("Q:"));
  EXPECT_FALSE(files_.ChangeDir("nowhere"));
  EXPECT_EQ(raised_, std::vector<int>{76});
}

TEST_F(FilesTest, MatchingListsTheFilesOfTheCurrentFolderThatAPatternMatches) {
  for (const char* name :
       {"dog.dat", "DOG.IDX", "dog", "dogs.dat", "vuzo1.ZIP", "vuzo2.zip", "a.zip.old", "b.arj"})
    std::ofstream(dir_ / name) << "x";
  fs::create_directory(dir_ / "dog.dir");
  EXPECT_EQ(files_.Matching("dog.*"), (std::vector<std::string>{"DOG.IDX", "dog.dat"}));
  EXPECT_EQ(files_.Matching("*.zip"), (std::vector<std::string>{"vuzo1.ZIP", "vuzo2.zip"}));
  EXPECT_EQ(files_.Matching("*.ARJ"), (std::vector<std::string>{"b.arj"}));
  EXPECT_EQ(files_.Matching("vuzo?.zip"), (std::vector<std::string>{"vuzo1.ZIP", "vuzo2.zip"}));
  EXPECT_TRUE(files_.Matching("*.lzh").empty());
  ASSERT_TRUE(files_.ChangeDir("dog.dir"));
  EXPECT_TRUE(files_.Matching("*").empty());
}

// Whether the failing write named by the hook is still to come, so that a
// test can tell a save that failed from one that wrote less than k times.
TEST_F(FilesTest, InjectedWriteFailureTellsWhetherItIsStillToCome) {
  ASSERT_TRUE(files_.OpenRandom(1, "f.dat", 4));
  EXPECT_FALSE(files_.WriteFailurePending());
  files_.FailWrite(2, ENOSPC);
  EXPECT_TRUE(files_.Put(1, 1, B("1111")));
  EXPECT_TRUE(files_.WriteFailurePending());
  EXPECT_FALSE(files_.Put(1, 2, B("2222")));
  EXPECT_FALSE(files_.WriteFailurePending());
  files_.FailWrite(5, ENOSPC);
  files_.FailWrite(0, ENOSPC);
  EXPECT_FALSE(files_.WriteFailurePending());
}

// Replace puts a file in the place of another in one step: an existing
// target of another case keeps its name, a missing one takes the name given.
TEST_F(FilesTest, ReplacePutsTheFileInTheTargetsPlace) {
  WriteAll("DOG.IDX", "old index");
  WriteAll("dog.idx.tmp", "new index");
  WriteAll("dog.dat.tmp", "new lines");
  ASSERT_TRUE(files_.Replace("dog.idx.tmp", "dog.idx"));
  ASSERT_TRUE(files_.Replace("DOG.DAT.TMP", "dog.dat"));
  EXPECT_EQ(ReadAll("DOG.IDX"), "new index");
  EXPECT_EQ(ReadAll("dog.dat"), "new lines");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DOG.IDX", "dog.dat"}));
  EXPECT_TRUE(raised_.empty());
}

// A missing file is 53 and a folder on either side 75; nothing moves.
TEST_F(FilesTest, ReplaceOfAMissingFileOrOverAFolderIsRaised) {
  WriteAll("new.tmp", "new");
  fs::create_directory(dir_ / "dog.dat");
  EXPECT_FALSE(files_.Replace("none.tmp", "dog.idx"));
  EXPECT_FALSE(files_.Replace("new.tmp", "DOG.DAT"));
  EXPECT_FALSE(files_.Replace("dog.dat", "new.tmp"));
  EXPECT_EQ(raised_, (std::vector<int>{53, 75, 75}));
  EXPECT_EQ(ReadAll("new.tmp"), "new");
  EXPECT_TRUE(fs::is_directory(dir_ / "dog.dat"));
  EXPECT_FALSE(fs::exists(dir_ / "dog.idx"));
}

// TryRemove answers with the error number and raises nothing.
TEST_F(FilesTest, TryRemoveAnswersTheErrorWithoutRaisingIt) {
  WriteAll("Gone.Tmp", "x");
  fs::create_directory(dir_ / "sub");
  EXPECT_EQ(files_.TryRemove("gone.tmp"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "Gone.Tmp"));
  EXPECT_EQ(files_.TryRemove("gone.tmp"), 53);
  EXPECT_EQ(files_.TryRemove("sub"), 75);
  EXPECT_EQ(files_.TryRemove("nowhere\\x"), 76);
  EXPECT_TRUE(fs::is_directory(dir_ / "sub"));
  EXPECT_TRUE(raised_.empty());
}

// Every spelling of one folder gives one identity, a drive's mapping
// included; another folder another; a file or nothing none.
TEST_F(FilesTest, FolderIdentityIsTheSameForEverySpellingOfAFolder) {
  fs::create_directories(dir_ / "Data" / "sub");
  WriteAll("Data/dog.dat", "x");
  settings_.values["VUZO_DRIVE_X"] = (dir_ / "Data").string();
  const std::optional<platform::FolderId> data = files_.FolderIdentity("Data");
  ASSERT_TRUE(data);
  for (const char* spelling : {"data\\", "DATA/", ".\\data", "data\\sub\\..", "X:", "X:\\", "x:\\SUB\\.."})
    EXPECT_EQ(files_.FolderIdentity(spelling), data) << spelling;
  const std::optional<platform::FolderId> sub = files_.FolderIdentity("data\\sub");
  ASSERT_TRUE(sub);
  EXPECT_NE(*sub, *data);
  EXPECT_FALSE(files_.FolderIdentity("data\\dog.dat"));
  EXPECT_FALSE(files_.FolderIdentity("nowhere"));
  EXPECT_FALSE(files_.FolderIdentity("Y:"));
  EXPECT_TRUE(raised_.empty());
}

}  // namespace
