#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace platform {

// `reading` matters only for ENOENT: a read misses the file itself (53), while an open that may
// create the file, or a mkdir, fails this way because a directory on the path is missing (76).
int FileErrorOf(int hostErrno, bool reading) {
  switch (hostErrno) {
    case ENOENT: return reading ? err::kFileNotFound : err::kPathNotFound;
    case ENOTDIR: return err::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return err::kPermissionDenied;
    case EMFILE:
    case ENFILE: return err::kTooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::kDiskFull;
    case EISDIR: return err::kPathFileAccessError;
    case EEXIST: return err::kPathFileAccessError;
    case ENAMETOOLONG: return err::kBadFileName;
    case EIO: return err::kDeviceIOError;
    default: return err::kPathFileAccessError;
  }
}

namespace {

constexpr int kCtrlZ = 26;  // the end of a PC text file
constexpr std::size_t kChunk = 8192;

enum class Mode { Random, Input, Output, Append };

// Whether `name` matches the wildcard `pattern`, letters of either case
// alike.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  // Greedy with one back-track point: the last "*" seen.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool ValidNumber(int number) { return number >= 1 && number <= 255; }

// Where a line of `text` from `from` stops: its line feed or a Ctrl-Z,
// whichever comes first; npos when neither does.
std::size_t LineStop(std::string_view text, std::size_t from) {
  const std::size_t feed = text.find('\n', from);
  const std::size_t end = text.substr(0, feed).find(static_cast<char>(kCtrlZ), from);
  return end != std::string_view::npos ? end : feed;
}

// The byte offset of record `record` (the first is 1) in a file of
// `recordLength`-byte records; -1 for a record number of 0 or below or one
// too large to address.
std::int64_t RecordOffset(std::int64_t record, std::int64_t recordLength) {
  if (record <= 0 || record > std::numeric_limits<std::int64_t>::max() / recordLength) return -1;
  return (record - 1) * recordLength;
}

// The length of an open file. Its end, asked of the host, is the cheaper
// question (every read and write here names its offset, so moving the
// file's own offset matters to none); a file without one asks its size.
std::int64_t SizeOf(int fd) {
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end >= 0) return end;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return -1;
  return st.st_size;
}

// Writes all of `data` at `offset`; 0 or the host errno (ENOSPC when the
// device takes no more bytes without saying why).
int WriteAllAt(int fd, const std::uint8_t* data, std::size_t size, std::int64_t offset) {
  // pwrite may take only part of the data, so the loop goes on from what is done; a call
  // interrupted by a signal is simply repeated.
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<std::int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Reads up to `size` bytes at `offset` into `data`, stopping early only at
// the end of the file; the bytes read, or -1 with errno set.
std::int64_t ReadAllAt(int fd, std::uint8_t* data, std::size_t size, std::int64_t offset) {
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::pread(fd, data + got, size - got, offset + static_cast<std::int64_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<std::int64_t>(got);
}

// Whether the descriptor `fd` is of the file that `st` describes.
bool SameFile(int fd, const struct stat& st) {
  struct stat other {};
  return ::fstat(fd, &other) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino;
}

}  // namespace

// The advisory lock of a held file, on a descriptor of its own (a
// duplicate of the one opened, so the lock is the same): a reopen of the
// file hands it on, so that it is held without a gap.
struct HeldLock {
  int fd = -1;
  ~HeldLock() {
    if (fd >= 0) ::close(fd);
  }
};

struct FileTable::OpenFile {
  int fd = -1;
  std::shared_ptr<HeldLock> lock;  // a held file's lock; none for the others
  dev_t device = 0;                // the file's identity, whatever path opened it
  ino_t inode = 0;
  Mode mode = Mode::Random;
  std::int64_t recordLength = 0;
  bool lastGetShort = false;  // random: the last Get read past the end
  // Sequential input: bytes read ahead and the file offset after them.
  std::string buffer;
  std::size_t bufferPos = 0;
  std::int64_t readOffset = 0;
  bool sawEnd = false;  // a Ctrl-Z ended the text
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }

  // Reads ahead; false at the end of the file. 0 or the host errno in `error`.
  bool Fill(int& error) {
    error = 0;
    // Consumed bytes are dropped before more are added, which keeps the buffer from growing with
    // the file. Positions taken in the buffer before this call are no longer valid.
    if (bufferPos > 0) {
      buffer.erase(0, bufferPos);
      bufferPos = 0;
    }
    char chunk[kChunk];
    for (;;) {
      ssize_t n = ::pread(fd, chunk, sizeof chunk, readOffset);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = errno;
        return false;
      }
      // False with `error` still 0 means the end of the file; false with an errno means a failed
      // read. Callers have to tell the two apart.
      if (n == 0) return false;
      buffer.append(chunk, static_cast<std::size_t>(n));
      readOffset += n;
      return true;
    }
  }

  // Whether sequential input has nothing left to read.
  bool InputAtEnd(int& error) {
    error = 0;
    if (sawEnd) return true;
    // A failed read also answers true, so the caller must look at `error` before taking this as
    // the end.
    if (bufferPos >= buffer.size() && !Fill(error)) return true;
    // The Ctrl-Z is left unread in the buffer, and sawEnd makes the end final: bytes after it are
    // never delivered.
    if (static_cast<unsigned char>(buffer[bufferPos]) == kCtrlZ) {
      sawEnd = true;
      return true;
    }
    return false;
  }
};

FileTable::~FileTable() { CloseAll(); }

int FileTable::InjectedWriteFailure() {
  if (failWriteIn_ == 0 || --failWriteIn_ > 0) return 0;
  return failWriteErrno_;
}

bool FileTable::OpenRandom(int number, std::string_view pcPath, int recordLength, Hold hold) {
  return OpenAs(number, pcPath, static_cast<int>(Mode::Random), recordLength, hold == Hold::Exclusive);
}

bool FileTable::ReopenRandom(int number, std::string_view pcPath, int recordLength, Hold hold) {
  // The file is closed under its number, but its descriptor (and so its
  // lock) lasts until the open is done; the lock goes to the new one.
  std::shared_ptr<OpenFile> closed;
  if (auto it = open_.find(number); it != open_.end()) {
    closed = std::move(it->second);
    open_.erase(it);
  }
  return OpenAs(number, pcPath, static_cast<int>(Mode::Random), recordLength, hold == Hold::Exclusive,
                closed ? closed->lock : nullptr);
}

bool FileTable::OpenInput(int number, std::string_view pcPath) {
  return OpenAs(number, pcPath, static_cast<int>(Mode::Input), 0);
}

bool FileTable::OpenOutput(int number, std::string_view pcPath) {
  return OpenAs(number, pcPath, static_cast<int>(Mode::Output), 0);
}

bool FileTable::OpenAppend(int number, std::string_view pcPath) {
  return OpenAs(number, pcPath, static_cast<int>(Mode::Append), 0);
}

bool FileTable::OpenAs(int number, std::string_view pcPath, int kind, int recordLength, bool exclusive,
                       const std::shared_ptr<HeldLock>& held) {
  const Mode mode = static_cast<Mode>(kind);
  // A refusal for the lock is told while its failure is handled, no longer.
  struct ClearRefusal {
    bool& refused;
    ~ClearRefusal() { refused = false; }
  } clearRefusal{lockRefused_};
  const bool reading = mode == Mode::Input;  // a missing file is "file not found"
  int flags = O_RDWR | O_CREAT;
  if (mode == Mode::Input) flags = O_RDONLY;
  if (mode == Mode::Output) flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (mode == Mode::Append) flags = O_WRONLY | O_CREAT;
  return errors_.Attempt([&]() -> int {
    lockRefused_ = false;
    if (!ValidNumber(number)) return err::kBadFileNumber;
    if (open_.count(number)) return err::kFileAlreadyOpen;
    if (mode == Mode::Random && recordLength < 1) return err::kIllegalFunctionCall;
    ResolvedPath where = paths_.Resolve(pcPath);
    if (where.error) return where.error;
    if (!where.exists && reading) return err::kFileNotFound;
    if (where.isDir) return err::kPathFileAccessError;
    struct stat st {};
    // Output and append empty or grow the file: not under another number.
    if (where.exists && (mode == Mode::Output || mode == Mode::Append) &&
        ::stat(where.host.c_str(), &st) == 0)
      for (const auto& [n, other] : open_)
        if (other->device == st.st_dev && other->inode == st.st_ino) return err::kFileAlreadyOpen;
    int fd = ::open(where.host.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return FileErrorOf(errno, reading);
    auto file = std::make_shared<OpenFile>();
    file->fd = fd;
    if (::fstat(fd, &st) == 0) {
      file->device = st.st_dev;
      file->inode = st.st_ino;
    }
    if (exclusive) {
      // The lock of the file reopened goes on; else it is taken. Held by
      // another open file: refused as the PC refused a file that another
      // program had open. A host that cannot lock at all leaves the file
      // unheld, as every file was before.
      if (held && held->fd >= 0 && SameFile(held->fd, st)) {
        file->lock = held;
      } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        file->lock = std::make_shared<HeldLock>();
        file->lock->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (file->lock->fd < 0) return FileErrorOf(errno, reading);
      } else if (errno == EWOULDBLOCK) {
        lockRefused_ = true;
        return err::kPermissionDenied;  // `file` closes the descriptor
      }
    }
    file->mode = mode;
    file->recordLength = recordLength;
    open_[number] = std::move(file);
    return 0;
  });
}

std::optional<Bytes> FileTable::Get(int number, std::int64_t record) { return GetRecords(number, record, 1); }

std::optional<Bytes> FileTable::GetRecords(int number, std::int64_t first, std::int64_t count) {
  Bytes out;
  if (!GetRecordsInto(number, first, count, out)) return std::nullopt;
  return out;
}

bool FileTable::GetRecordsInto(int number, std::int64_t first, std::int64_t count, Bytes& into) {
  return errors_.Attempt([&]() -> int {
    auto it = open_.find(number);
    if (it == open_.end()) return err::kBadFileNumber;
    OpenFile& f = *it->second;
    if (f.mode != Mode::Random) return err::kBadFileMode;
    const std::int64_t offset = RecordOffset(first, f.recordLength);
    const std::int64_t last = RecordOffset(first + std::max<std::int64_t>(count, 1) - 1, f.recordLength);
    if (offset < 0 || last < 0) return err::kBadRecordNumber;
    const std::size_t size = static_cast<std::size_t>(last - offset + f.recordLength);
    // One read; a further read only when the host returns less than asked
    // before the end.
    into.resize(size);
    std::int64_t got = ReadAllAt(f.fd, into.data(), size, offset);
    if (got < 0) return FileErrorOf(errno, true);
    std::fill(into.begin() + got, into.end(), 0);  // beyond the end: zero bytes
    f.lastGetShort = got < static_cast<std::int64_t>(size);
    return 0;
  });
}

bool FileTable::Put(int number, std::int64_t record, const Bytes& bytes) {
  return errors_.Attempt([&]() -> int {
    auto it = open_.find(number);
    if (it == open_.end()) return err::kBadFileNumber;
    OpenFile& f = *it->second;
    if (f.mode != Mode::Random) return err::kBadFileMode;
    const std::int64_t offset = RecordOffset(record, f.recordLength);
    if (offset < 0) return err::kBadRecordNumber;
    const Bytes rec = FitRecord(bytes, static_cast<std::size_t>(f.recordLength));
    std::int64_t oldLength = SizeOf(f.fd);
    if (oldLength < 0) return FileErrorOf(errno, false);
    // What the write replaces, to put back when it fails half way.
    Bytes old;
    if (offset < oldLength) {
      old.assign(static_cast<std::size_t>(std::min<std::int64_t>(f.recordLength, oldLength - offset)), 0);
      std::int64_t got = ReadAllAt(f.fd, old.data(), old.size(), offset);
      if (got < 0) return FileErrorOf(errno, true);
      old.resize(static_cast<std::size_t>(got));
    }
    int e = InjectedWriteFailure();
    if (e == 0) e = WriteAllAt(f.fd, rec.data(), rec.size(), offset);
    if (e != 0) {
      if (!old.empty()) WriteAllAt(f.fd, old.data(), old.size(), offset);
      if (::ftruncate(f.fd, oldLength) != 0) { /* the error below is what the caller learns */
      }
      return FileErrorOf(e, false);
    }
    return 0;
  });
}

std::optional<std::string> FileTable::LineInput(int number) {
  std::string line;
  bool ok = errors_.Attempt([&]() -> int {
    auto it = open_.find(number);
    if (it == open_.end()) return err::kBadFileNumber;
    OpenFile& f = *it->second;
    if (f.mode != Mode::Input) return err::kBadFileMode;
    int e = 0;
    if (f.InputAtEnd(e)) return e ? FileErrorOf(e, true) : err::kInputPastEnd;
    line.clear();
    for (;;) {
      if (f.bufferPos >= f.buffer.size()) {
        if (!f.Fill(e)) {
          if (e) return FileErrorOf(e, true);
          break;  // the last line has no line end
        }
      }
      std::size_t start = f.bufferPos;
      std::size_t stop = LineStop(f.buffer, start);
      if (stop == std::string::npos) {
        line.append(f.buffer, start, std::string::npos);
        f.bufferPos = f.buffer.size();
        continue;
      }
      line.append(f.buffer, start, stop - start);
      if (f.buffer[stop] == '\n') {
        f.bufferPos = stop + 1;
      } else {
        f.bufferPos = stop;
        f.sawEnd = true;
      }
      break;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return 0;
  });
  if (!ok) return std::nullopt;
  return line;
}

namespace {

int WriteAppending(int fd, std::string_view text) {
  std::int64_t oldLength = SizeOf(fd);
  if (oldLength < 0) return FileErrorOf(errno, false);
  int e = WriteAllAt(fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), oldLength);
  if (e != 0) {
    if (::ftruncate(fd, oldLength) != 0) { /* the write's error is what the caller learns */
    }
    return FileErrorOf(e, false);
  }
  return 0;
}

}  // namespace

bool FileTable::Print(int number, std::string_view text) {
  return errors_.Attempt([&]() -> int {
    auto it = open_.find(number);
    if (it == open_.end()) return err::kBadFileNumber;
    OpenFile& f = *it->second;
    if (f.mode != Mode::Output && f.mode != Mode::Append) return err::kBadFileMode;
    if (const int e = InjectedWriteFailure()) return FileErrorOf(e, false);
    return WriteAppending(f.fd, text);
  });
}

bool FileTable::PrintLine(int number, std::string_view text) {
  std::string line(text);
  // Text and line end go out in a single Print, so a failure is undone and retried for both
  // together.
  line += "\r\n";
  return Print(number, line);
}

std::int64_t FileTable::Length(int number) {
  std::int64_t length = 0;
  errors_.Attempt([&]() -> int {
    auto it = open_.find(number);
    if (it == open_.end()) return err::kBadFileNumber;
    length = SizeOf(it->second->fd);
    if (length < 0) {
      // Resets the -1 from SizeOf, so that the caller gets 0 if the handler answers NextStep.
      length = 0;
      return FileErrorOf(errno, true);
    }
    return 0;
  });
  return length;
}

bool FileTable::AtEnd(int number) {
  bool atEnd = true;
  errors_.Attempt([&]() -> int {
    auto it = open_.find(number);
    if (it == open_.end()) return err::kBadFileNumber;
    OpenFile& f = *it->second;
    switch (f.mode) {
      case Mode::Random: atEnd = f.lastGetShort; return 0;
      case Mode::Input: {
        int e = 0;
        atEnd = f.InputAtEnd(e);
        return e ? FileErrorOf(e, true) : 0;
      }
      default: atEnd = true; return 0;
    }
  });
  return atEnd;
}

std::int64_t FileTable::RecordCount(int number) {
  std::int64_t count = 0;
  errors_.Attempt([&]() -> int {
    auto it = open_.find(number);
    if (it == open_.end()) return err::kBadFileNumber;
    OpenFile& f = *it->second;
    if (f.mode != Mode::Random) return err::kBadFileMode;
    std::int64_t length = SizeOf(f.fd);
    if (length < 0) return FileErrorOf(errno, true);
    // Whole records only: 300 bytes with 128-byte records count as 2.
    count = length / f.recordLength;
    return 0;
  });
  return count;
}

bool FileTable::IsOpen(int number) const { return open_.count(number) != 0; }

// The lowest unused number, or 0 when all 255 are taken. Nothing is reserved, so a second call
// before an open returns the same number.
int FileTable::FreeFile() const {
  for (int n = 1; n <= 255; ++n)
    if (!open_.count(n)) return n;
  return 0;
}

bool FileTable::Close(int number) { return open_.erase(number) != 0; }

void FileTable::CloseAll() { open_.clear(); }

// Returns the error number instead of raising it, so a caller can deal with it without involving
// the handler; MakeDir is the raising form. Any existing path, file or directory, gives error 75.
int FileTable::TryMakeDir(std::string_view pcPath) {
  ResolvedPath where = paths_.Resolve(pcPath);
  if (where.error) return where.error;
  if (where.exists) return err::kPathFileAccessError;
  if (::mkdir(where.host.c_str(), 0777) != 0) return FileErrorOf(errno, false);
  return 0;
}

namespace {

// Flushes the file or folder `host` to its device; 0 or the host errno. A
// file system that has nothing to flush (EINVAL) is no failure.
int SyncToDevice(const std::string& host, bool folder) {
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return errno;
  const int e = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(fd);
  return e;
}

// The host folder that holds the entry `host`.
std::string FolderOf(const std::string& host) {
  const std::size_t slash = host.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : host.substr(0, slash);
}

}  // namespace

bool FileTable::Replace(std::string_view fromPcPath, std::string_view toPcPath) {
  std::string folder;
  const bool moved = errors_.Attempt([&]() -> int {
    const ResolvedPath from = paths_.Resolve(fromPcPath);
    if (from.error) return from.error;
    if (!from.exists) return err::kFileNotFound;
    const ResolvedPath to = paths_.Resolve(toPcPath);
    if (to.error) return to.error;
    if (from.isDir || to.isDir) return err::kPathFileAccessError;
    if (const int e = SyncToDevice(from.host, false)) return FileErrorOf(e, false);
    if (::rename(from.host.c_str(), to.host.c_str()) != 0) return FileErrorOf(errno, false);
    folder = FolderOf(to.host);
    return 0;
  });
  // The rename is done: a retry flushes the folder again, nothing more.
  return moved && errors_.Attempt([&]() -> int {
    const int e = SyncToDevice(folder, true);
    return e ? FileErrorOf(e, false) : 0;
  });
}

int FileTable::TryRemove(std::string_view pcPath) {
  const ResolvedPath where = paths_.Resolve(pcPath);
  if (where.error) return where.error;
  if (!where.exists) return err::kFileNotFound;
  if (where.isDir) return err::kPathFileAccessError;
  return ::unlink(where.host.c_str()) == 0 ? 0 : FileErrorOf(errno, false);
}

std::optional<FolderId> FileTable::FolderIdentity(std::string_view pcPath) const {
  const ResolvedPath where = paths_.Resolve(pcPath);
  struct stat st {};
  if (where.error || !where.isDir || ::stat(where.host.c_str(), &st) != 0) return std::nullopt;
  return FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool FileTable::MakeDir(std::string_view pcPath) {
  return errors_.Attempt([&] { return TryMakeDir(pcPath); });
}

bool FileTable::ChangeDir(std::string_view pcPath) {
  return errors_.Attempt([&]() -> int {
    ResolvedPath where = paths_.Resolve(pcPath);
    if (where.error) return where.error;
    if (!where.isDir) return err::kPathNotFound;
    paths_.SetCurrentDir(where.host);
    return 0;
  });
}

// Never raises: a path that cannot be resolved counts as absent, and so does a directory, as only
// regular files qualify.
bool FileTable::Exists(std::string_view pcPath) const {
  ResolvedPath where = paths_.Resolve(pcPath);
  if (where.error || !where.exists) return false;
  struct stat st {};
  return ::stat(where.host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileTable::FolderExists(std::string_view pcPath) const {
  // The resolution has looked at the entry already.
  const ResolvedPath where = paths_.Resolve(pcPath);
  return where.error == 0 && where.isDir;
}

std::vector<std::string> FileTable::Matching(std::string_view pattern) const {
  std::vector<std::string> names;
  const std::string& dir = paths_.CurrentDir();
  DIR* d = ::opendir(dir.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    const std::string_view name(e->d_name);
    if (name == "." || name == ".." || !WildcardMatch(pattern, name)) continue;
    struct stat st {};
    if (::stat((dir + "/" + e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.emplace_back(name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
