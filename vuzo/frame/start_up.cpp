#include "vuzo/frame/start_up.h"

#include <string>

#include "data/default_set.h"
#include "data/set_choice.h"
#include "screenlib/keys.h"
#include "vuzo/frame/factor_screen.h"
#include "vuzo/frame/open_data_files.h"
#include "vuzo/state/error_handler.h"

namespace vuzo {

void LoadDefaults(platform::Platform& pf, VuzoState& st) {
  const std::string date = pf.Date();  // MM-DD-YYYY
  st.CurrentYear = date.size() >= 10 ? date.substr(8, 2) : "00";
  st.EntrySkipFlags = std::string(15, 'N');
  st.RacingDate = "";
  st.CurrentSetNumber = data::ReadDefaultSetNumber(pf.files);
}

int StartUp(platform::Platform& pf, VuzoState& st, std::string_view commandLine) {
  screenlib::InitKeyCodes(st.KeyCodeTable);
  // Before the handler is installed a failure ends the program with its
  // condition text.
  LoadDefaults(pf, st);
  InstallRuntimeErrorHandler(pf, st);
  st.CurrentSetNumber = data::TakeCommandLineSet(commandLine, st.CurrentSetNumber);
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
