/*
 * Collects the prefixed environment entries into a map, splitting each at its first '=', so
 * VUZO_X=a=b gives VUZO_X the value a=b.
 */
#include "platform/settings.h"

#include <string_view>

extern char** environ;

namespace platform {

Settings Settings::FromEnvironment() {
  Settings s;
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    if (entry.substr(0, 5) != "VUZO_") continue;
    auto eq = entry.find('=');
    if (eq == std::string_view::npos) continue;
    s.values[std::string(entry.substr(0, eq))] = std::string(entry.substr(eq + 1));
  }
  return s;
}

}  // namespace platform
