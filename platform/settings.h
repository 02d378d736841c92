#pragma once
// The settings the platform reads (VUZO_DRIVE_<LETTER>, VUZO_PRINTER), taken
// from the environment by the real program and set directly by tests.
#include <map>
#include <optional>
#include <string>

namespace platform {

struct Settings {
  std::map<std::string, std::string> values;
  std::optional<std::string> Get(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  // Every VUZO_* variable of the environment.
  static Settings FromEnvironment();
};

}  // namespace platform
