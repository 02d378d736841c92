#include "fuzz/support/program_run.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/launcher.h"
#include "support/temp_folder.h"

namespace fuzzing {

namespace fs = std::filesystem;

const fs::path& FuzzFolder() {
  // Made in memory where the system has a memory file system: every input
  // makes and removes files and folders, which a disk makes many times
  // slower.
  if (!std::getenv("TMPDIR") && ::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 0);
  static const testing_support::TempFolder folder;
  return folder.Path();
}

void WriteFolderFile(const std::string& relative, std::string_view bytes) {
  const fs::path path = FuzzFolder() / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

platform::Bytes ReadFolderFile(const std::string& relative) {
  std::ifstream in(FuzzFolder() / relative, std::ios::binary);
  if (!in) return {};
  return platform::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

void EmptyFolder() {
  const fs::path& dir = FuzzFolder();
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
  fs::create_directory(dir / "bin", ec);
  fs::create_directory(dir / "drive_a", ec);
}

}  // namespace

ProgramRun::ProgramRun(const std::vector<std::string>& keys, std::string date) {
  EmptyFolder();
  for (const std::string& k : keys) console_.Keys({k});
  platform::PlatformConfig config;
  config.settings.values["VUZO_DRIVE_C"] = FuzzFolder().string();
  config.settings.values["VUZO_DRIVE_A"] = (FuzzFolder() / "drive_a").string();
  config.currentDir = FuzzFolder().string();
  config.programDir = (FuzzFolder() / "bin").string();
  config.searchPath = "";
  config.fixedDate = std::move(date);
  pf_ = std::make_unique<platform::Platform>(console_, std::move(config));
  pf_->shell.RecordOnly();
  pf_->shell.RecordArgv([](const std::vector<std::string>&, const std::string&) { return 0; });
}

ProgramRun::~ProgramRun() {
  // VUZO_FUZZ_KEEP=<folder>: the files the run left and its last screen are
  // copied there, to look at a run or to take files for seeds from it.
  if (const char* keep = std::getenv("VUZO_FUZZ_KEEP")) {
    std::error_code ec;
    fs::create_directories(keep, ec);
    fs::copy(FuzzFolder(), keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    std::ofstream(fs::path(keep) / "screen.txt") << platform::ScreenText(console_.LastShown());
  }
}

RunEnd ProgramRun::Run(const std::function<void()>& f) {
  try {
    f();
    return RunEnd::Returned;
  } catch (const platform::EndProgram& e) {
    endMessage_ = e.message;
    return RunEnd::Ended;
  } catch (const platform::ProgramStart&) {
    return RunEnd::Started;
  } catch (const platform::ScriptExhausted&) {
    return RunEnd::KeysRanOut;
  } catch (const platform::BackToMainMenu&) {
    // An operation run on its own, with no main-menu loop to catch it.
    return RunEnd::BackToMainMenu;
  }
}

}  // namespace fuzzing
