/*
 * Turns a PC path into a host path in three steps: pick the drive's root and a starting folder,
 * cut the rest into parts, then walk those parts through the real folders, matching each name
 * without regard to case. Failures come back as a number in the result and are not raised here.
 * The current folder and the drive settings are read afresh on each call, so a change to either
 * affects the next path resolved.
 */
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

// The name of the entry of `dir` that `name` means: the exact name when it
// exists, else the first entry (in byte order) that differs only in case;
// "" when there is none.
std::string MatchEntry(const std::string& dir, std::string_view name) {
  std::string exact(name);
  // The exact name wins even when other entries differ from it only in case, and it saves reading
  // the folder.
  if (Look(Join(dir, exact)).exists) return exact;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return "";
  std::vector<std::string> found;
  while (dirent* e = ::readdir(d)) {
    std::string_view n(e->d_name);
    if (n == "." || n == "..") continue;
    if (SameIgnoringCase(n, name)) found.emplace_back(n);
  }
  ::closedir(d);
  if (found.empty()) return "";
  // readdir promises no order, so taking the smallest name keeps the choice repeatable: "DOG.DAT"
  // comes before "Dog.dat".
  return *std::min_element(found.begin(), found.end());
}

}  // namespace

ResolvedPath Paths::Resolve(std::string_view pcPath) const {
  ResolvedPath out;
  std::string_view rest = pcPath;
  if (rest.find('\0') != std::string_view::npos) {
    out.error = err::kBadFileName;
    return out;
  }

  // The drive: its root and the folder a drive-relative path starts from.
  std::string root;
  std::string base;
  bool hasDrive = rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':';
  if (hasDrive) {
    std::string key = "VUZO_DRIVE_";
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    auto mapped = settings_.Get(key);
    if (!mapped || mapped->empty()) {
      out.error = err::kPathNotFound;
      return out;
    }
    root = WithoutTrailingSlash(*mapped);
    // With C mapped to /data, "C:dog.dat" starts in /data/racing when that is the current folder,
    // but in /data when the current folder lies elsewhere.
    base = IsWithin(currentDir_, root) ? WithoutTrailingSlash(currentDir_) : root;
    rest.remove_prefix(2);
  } else {
    base = WithoutTrailingSlash(currentDir_);
    // The current drive: the mapped drive holding the current folder
    // (the innermost one), else drive C.
    std::string best;
    for (const auto& [name, value] : settings_.values) {
      // 12 is the 11 characters of the prefix plus one drive letter.
      if (name.size() != 12 || name.compare(0, 11, "VUZO_DRIVE_") != 0 || value.empty()) continue;
      std::string r = WithoutTrailingSlash(value);
      // The longest root is the innermost: with drives at /pc and /pc/d, the current folder
      // /pc/d/x belongs to the second.
      if (IsWithin(currentDir_, r) && r.size() > best.size()) best = r;
    }
    if (best.empty()) {
      auto c = settings_.Get("VUZO_DRIVE_C");
      if (c && !c->empty()) best = WithoutTrailingSlash(*c);
    }
    // This may stay empty when no drive fits. Relative paths still work then, but a path that
    // begins with a separator has no root to start from.
    root = best;
  }

  bool fromRoot = !rest.empty() && IsSeparator(rest[0]);
  if (fromRoot && root.empty()) {
    out.error = err::kPathNotFound;
    return out;
  }

  // The parts between separators, each without its trailing blanks.
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i < rest.size()) {
    std::size_t j = i;
    while (j < rest.size() && !IsSeparator(rest[j])) ++j;
    std::string_view raw = rest.substr(i, j - i);
    // Doubled and closing separators give empty pieces, which are dropped: "A\\B\" has the parts
    // "A" and "B".
    if (!raw.empty()) {
      std::size_t end = raw.find_last_not_of(' ');
      if (end == std::string_view::npos) {
        out.error = err::kBadFileName;
        return out;
      }
      parts.emplace_back(raw.substr(0, end + 1));
    }
    i = j + 1;
  }
  // "C:" and "\" have no parts either but do name a folder; an empty path names nothing.
  if (parts.empty() && !hasDrive && !fromRoot) {
    out.error = err::kBadFileName;
    return out;
  }

  std::string dir = fromRoot ? root : base;
  // For "C:\RACING\dog.dat" with C at /data and a folder "racing" there, dir goes from /data to
  // /data/racing, and the last part then ends the walk.
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::string& part = parts[k];
    bool last = k + 1 == parts.size();
    if (part == ".") continue;
    if (part == "..") {
      // There is nothing above a drive's root, so ".." there is an error, not a step out of the
      // mapped folder.
      if (!root.empty() && WithoutTrailingSlash(dir) == root) {
        out.error = err::kPathNotFound;
        return out;
      }
      dir = Parent(dir);
      continue;
    }
    std::string name = MatchEntry(dir, part);
    // A missing last part is no error: exists is false and host carries the name as given, so the
    // caller can create it.
    if (last) {
      out.host = Join(dir, name.empty() ? part : name);
      out.exists = !name.empty();
      return out;
    }
    if (name.empty() || !Look(Join(dir, name)).isDir) {
      out.error = err::kPathNotFound;
      return out;
    }
    dir = Join(dir, name);
  }
  // The path names a folder itself ("C:\", "C:", "..").
  Entry e = Look(dir);
  if (!e.exists || !e.isDir) {
    out.error = err::kPathNotFound;
    return out;
  }
  out.host = dir;
  out.exists = true;
  return out;
}

}  // namespace platform
