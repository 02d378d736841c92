#include "vuzo/frame/start_up.h"

#include <string>

#include "platform/text.h"
#include "screenlib/keys.h"
#include "vuzo/frame/data_files.h"
#include "vuzo/frame/default_set.h"
#include "vuzo/frame/error_handler.h"
#include "vuzo/frame/factor_screen.h"

namespace vuzo {
namespace {

// The set number of the command line, when it overrides the default: its
// numeric value above 1, rounded halves to even. A value beyond 16 bits
// names no set that can exist in range, so it counts as set 1.
void TakeCommandLineSet(VuzoState& st, std::string_view commandLine) {
  const double value = platform::NumericValue(commandLine);
  if (!(value > 1)) return;
  std::optional<std::int16_t> n = platform::ToInt16(platform::RoundHalfEven(value));
  st.CurrentSetNumber = n ? *n : 1;
}

}  // namespace

void LoadDefaults(platform::Platform& pf, VuzoState& st) {
  const std::string date = pf.Date();  // MM-DD-YYYY
  st.CurrentYear = date.size() >= 10 ? date.substr(8, 2) : "00";
  st.EntrySkipFlags = std::string(15, 'N');
  st.RacingDate = "";
  st.CurrentSetNumber = ReadDefaultSetNumber(pf);
}

int StartUp(platform::Platform& pf, VuzoState& st, std::string_view commandLine) {
  screenlib::InitKeyCodes(st.KeyCodeTable);
  // Before the handler is installed a failure ends the program with its
  // condition text.
  LoadDefaults(pf, st);
  InstallRuntimeErrorHandler(pf, st);
  TakeCommandLineSet(st, commandLine);
  try {
    OpenDataFiles(pf, st);
  } catch (const platform::BackToMainMenu&) {
    // The menu comes up with whatever the opening had done.
  }
  BuildFactorScreenLayout(st);
  RunMainMenu(pf, st);
  return 0;
}

}  // namespace vuzo
