// The shell of tests: command lines and argument vectors recorded instead
// of run.
#include "platform/shell.h"

namespace platform {

void Shell::RecordOnly(std::function<void(const std::string&, Screen&)> fake) {
  standIn_ = [this, fake = std::move(fake)](const std::string& commandLine) {
    recorded_.push_back(commandLine);
    if (fake) fake(commandLine, screen_);
    return 0;
  };
}

void Shell::RecordArgv(std::function<int(const std::vector<std::string>&, const std::string&)> standIn) {
  argvStandIn_ = std::move(standIn);
}

void Shell::RunForReal() {
  standIn_ = nullptr;
  argvStandIn_ = nullptr;
}

}  // namespace platform
