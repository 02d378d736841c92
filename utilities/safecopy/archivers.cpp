/*
 * Maps an answer's letter to an entry of a fixed table, whose argument vector RunArchiver then
 * runs.
 */
#include "utilities/safecopy/archivers.h"

#include <cctype>
#include <string_view>

namespace safecopy {
namespace {

// zip names its archive with the extension; arj and lha add their own.
const Archiver kArchivers[] = {
    {'Z', "Compressing using ZIP ...please wait", "zip", "*.zip"},
    {'A', "Compressing using ARJ ...please wait", "arj", "*.arj"},
    {'L', "Compressing using LZH ...please wait", "lha", "*.lzh"},
};

}  // namespace

std::vector<std::string> Archiver::Arguments(const std::string& name,
                                             const std::vector<std::string>& files) const {
  std::vector<std::string> argv;
  // The string_view compares characters; == on the bare pointers would compare addresses. For
  // "vuzo3", zip gets "vuzo3.zip", arj "a vuzo3".
  if (std::string_view(program) == "zip") argv = {"zip", "-q", name + ".zip"};
  else argv = {program, "a", name};
  argv.insert(argv.end(), files.begin(), files.end());
  return argv;
}

const Archiver* ArchiverFor(char letter) {
  // toupper is undefined for negative values other than EOF, which a plain char above 127 can be.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const Archiver& a : kArchivers)
    if (a.letter == upper) return &a;
  return nullptr;
}

}  // namespace safecopy
