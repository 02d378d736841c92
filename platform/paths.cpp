#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/errors.h"

namespace platform {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string Join(const std::string& dir, std::string_view name) {
  std::string out = dir;
  if (out.empty() || out.back() != '/') out += '/';
  out += name;
  return out;
}

// The host folder above `dir` ("/a/b" -> "/a"); "/" stays "/".
std::string Parent(const std::string& dir) {
  std::string d = dir;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  auto slash = d.rfind('/');
  // A relative name with no slash has nothing to cut off, so "data" becomes "data/..".
  if (slash == std::string::npos) return d + "/..";
  if (slash == 0) return "/";
  return d.substr(0, slash);
}

std::string WithoutTrailingSlash(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

// Whether `dir` is `root` or lies below it.
bool IsWithin(const std::string& dir, const std::string& root) {
  std::string r = WithoutTrailingSlash(root);
  std::string d = WithoutTrailingSlash(dir);
  // The host root needs its own case: the test below looks for a slash just after the root's text,
  // and in "/a" that place holds "a".
  if (r == "/") return !d.empty() && d[0] == '/';
  // The slash test keeps "/database" from counting as part of "/data".
  return d == r || (d.size() > r.size() && d.compare(0, r.size(), r) == 0 && d[r.size()] == '/');
}

struct Entry {
  bool exists = false;
  bool isDir = false;
};

Entry Look(const std::string& host) {
  struct stat st {};
  // A failed stat of whatever kind reads as "does not exist". Links are followed, so a link to a
  // folder counts as a folder.
  if (::stat(host.c_str(), &st) != 0) return {};
  return {true, S_ISDIR(st.st_mode)};
}

// The entry of `dir` that a name means, and what it is.
struct Match {
  std::string name;  // "" when there is none
  Entry entry;
};

// The entry of `dir` that `name` means: the exact name when it exists, else
// the first entry (in byte order) that differs only in case.
Match MatchEntry(const std::string& dir, std::string_view name) {
  std::string exact(name);
  if (const Entry e = Look(Join(dir, exact)); e.exists) return {exact, e};
  DIR* d = ::opendir(dir.c_str());
  if (!d) return {};
  std::vector<std::string> found;
  while (dirent* e = ::readdir(d)) {
    std::string_view n(e->d_name);
    if (n == "." || n == "..") continue;
    if (SameIgnoringCase(n, name)) found.emplace_back(n);
  }
  ::closedir(d);
  if (found.empty()) return {};
  std::string first = *std::min_element(found.begin(), found.end());
  const Entry e = Look(Join(dir, first));
  return {std::move(first), e};
}

ResolvedPath Failure(int error) { return ResolvedPath{error, "", false, false}; }

// Where a path on a drive starts: the drive's host root ("" when no drive
// is mapped) and the folder a path without a leading separator starts from.
struct DriveStart {
  int error = 0;
  std::string root;
  std::string base;
};

// The drive named by `letter`: its setting, and the current folder when it
// lies on that drive; error 76 when the drive has no setting.
DriveStart NamedDrive(char letter, const Settings& settings, const std::string& currentDir) {
  std::string key = "VUZO_DRIVE_";
  key += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  auto mapped = settings.Get(key);
  if (!mapped || mapped->empty()) return {err::kPathNotFound, "", ""};
  std::string root = WithoutTrailingSlash(*mapped);
  std::string base = IsWithin(currentDir, root) ? WithoutTrailingSlash(currentDir) : root;
  return {0, root, base};
}

// The current drive: the mapped drive holding the current folder (the
// innermost one), else drive C; the current folder is where it starts.
DriveStart CurrentDrive(const Settings& settings, const std::string& currentDir) {
  std::string best;
  for (const auto& [name, value] : settings.values) {
    if (name.size() != 12 || name.compare(0, 11, "VUZO_DRIVE_") != 0 || value.empty()) continue;
    std::string r = WithoutTrailingSlash(value);
    if (IsWithin(currentDir, r) && r.size() > best.size()) best = r;
  }
  if (best.empty()) {
    auto c = settings.Get("VUZO_DRIVE_C");
    if (c && !c->empty()) best = WithoutTrailingSlash(*c);
  }
  return {0, best, WithoutTrailingSlash(currentDir)};
}

// The parts of `rest` between separators, each without its trailing
// blanks; error 64 for a part of blanks alone.
int SplitParts(std::string_view rest, std::vector<std::string>& parts) {
  std::size_t i = 0;
  while (i < rest.size()) {
    std::size_t j = i;
    while (j < rest.size() && !IsSeparator(rest[j])) ++j;
    std::string_view raw = rest.substr(i, j - i);
    if (!raw.empty()) {
      std::size_t end = raw.find_last_not_of(' ');
      if (end == std::string_view::npos) return err::kBadFileName;
      parts.emplace_back(raw.substr(0, end + 1));
    }
    i = j + 1;
  }
  return 0;
}

// Follows `parts` from the folder `dir`: "." stays, ".." goes up but never
// above the drive's `root`, every folder before the last part must exist,
// and each part is matched without regard to case.
ResolvedPath Walk(std::string dir, const std::string& root, const std::vector<std::string>& parts) {
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::string& part = parts[k];
    bool last = k + 1 == parts.size();
    if (part == ".") continue;
    if (part == "..") {
      if (!root.empty() && WithoutTrailingSlash(dir) == root) return Failure(err::kPathNotFound);
      dir = Parent(dir);
      continue;
    }
    const Match match = MatchEntry(dir, part);
    if (last) {
      if (match.name.empty()) return ResolvedPath{0, Join(dir, part), false, false};
      return ResolvedPath{0, Join(dir, match.name), true, match.entry.isDir};
    }
    if (match.name.empty() || !match.entry.isDir) return Failure(err::kPathNotFound);
    dir = Join(dir, match.name);
  }
  // The path names a folder itself ("C:\", "C:", "..").
  Entry e = Look(dir);
  if (!e.exists || !e.isDir) return Failure(err::kPathNotFound);
  return ResolvedPath{0, dir, true, true};
}

}  // namespace

ResolvedPath Paths::Resolve(std::string_view pcPath) const {
  std::string_view rest = pcPath;
  // A byte below 32 (NUL, control keys typed into a path, a damaged set's
  // path) makes no PC file name.
  if (std::any_of(rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
    return Failure(err::kBadFileName);
  const bool hasDrive =
      rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':';
  const DriveStart drive =
      hasDrive ? NamedDrive(rest[0], settings_, currentDir_) : CurrentDrive(settings_, currentDir_);
  if (drive.error) return Failure(drive.error);
  if (hasDrive) rest.remove_prefix(2);

  const bool fromRoot = !rest.empty() && IsSeparator(rest[0]);
  if (fromRoot && drive.root.empty()) return Failure(err::kPathNotFound);
  std::vector<std::string> parts;
  if (int e = SplitParts(rest, parts)) return Failure(e);
  if (parts.empty() && !hasDrive && !fromRoot) return Failure(err::kBadFileName);
  return Walk(fromRoot ? drive.root : drive.base, drive.root, parts);
}

}  // namespace platform
