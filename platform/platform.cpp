#include "platform/platform.h"

#include <ctime>

namespace platform {

Platform::Platform(Console& c, PlatformConfig config)
    : console(c),
      settings(std::move(config.settings)),
      screen(),
      errors(),
      paths(settings, std::move(config.currentDir)),
      files(errors, paths),
      printer(errors, settings, paths),
      shell(screen, config.programDir),
      launcher(errors, paths, config.programDir, std::move(config.searchPath)),
      keyboard(console, screen),
      fixedDate_(std::move(config.fixedDate)) {}

Platform::~Platform() = default;

std::string Platform::Date() const {
  if (!fixedDate_.empty()) return fixedDate_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%m-%d-%Y", &local);
  return buf;
}

void Platform::Locate(int row, int col) {
  errors.Attempt([&] { return screen.Locate(row, col) ? 0 : err::kIllegalFunctionCall; });
}

void Platform::PrintAt(int row, int col, std::string_view text) {
  Locate(row, col);
  screen.Print(text);
}

void Platform::PrintLineAt(int row, int col, std::string_view text) {
  Locate(row, col);
  screen.PrintLine(text);
}

}  // namespace platform
