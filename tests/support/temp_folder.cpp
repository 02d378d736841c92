/*
 * Makes a uniquely named folder, reads and writes whole files below it, and removes the tree on
 * destruction.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "vuzo-test-XXXXXX").string();
  // mkdtemp replaces the X's inside `pattern` itself, so the string holds the real folder name
  // afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload reports failure without a filesystem exception; one leaving a
  // destructor would terminate the test program.
  fs::remove_all(path_, ec);
}

platform::Bytes TempFolder::ReadFile(const std::string& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  if (!in) return {};
  return platform::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempFolder::WriteFile(const std::string& relative, const platform::Bytes& bytes) const {
  const fs::path path = path_ / relative;
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Truncation makes the file exactly `bytes`, with nothing left of a longer earlier one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

bool TempFolder::FileExists(const std::string& relative) const { return fs::exists(path_ / relative); }

}  // namespace testing_support
