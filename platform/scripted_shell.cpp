// The shell of tests: command lines recorded instead of run.
#include "platform/shell.h"

namespace platform {

void Shell::RecordOnly(std::function<void(const std::string&, Screen&)> fake) {
  standIn_ = [this, fake = std::move(fake)](const std::string& commandLine) {
    recorded_.push_back(commandLine);
    if (fake) fake(commandLine, screen_);
    return 0;
  };
}

}  // namespace platform
