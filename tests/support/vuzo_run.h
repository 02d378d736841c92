#pragma once
// vuzo on a scripted run: its state, the keys queued and the screen; vuzo
// run whole from its start-up (which sets the key codes itself), or one of
// its operations called directly with the key codes and the runtime error
// handler in force. The run is its own, or one given (a run of the shared
// write-failure checker); it keeps the screen at every key for ShownAt.
// Header only: it stands on vuzo's layers, which only vuzo's tests link.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted_console.h"
#include "screenlib/keys.h"
#include "support/scripted_run.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace testing_support {

class Vuzo {
 public:
  Vuzo() : Vuzo(nullptr) {}
  explicit Vuzo(ScriptedRun& given) : Vuzo(&given) {}
  Vuzo(const Vuzo&) = delete;
  Vuzo& operator=(const Vuzo&) = delete;

  platform::Platform& P() { return run.P(); }
  const platform::Screen& Screen() { return run.Screen(); }
  // Each element one key / each character of `text` one key / `text` and
  // Enter, as a line is typed.
  void Keys(const std::vector<std::string>& keys) { run.Keys(keys); }
  void Type(const std::string& text) { run.Console().Type(text); }
  void Line(const std::string& text) {
    Type(text);
    Keys({platform::keys::kEnter});
  }
  // The text of a screen row from col1 to col2.
  std::string Row(int row, int col1 = 1, int col2 = 80) {
    return testing_support::Row(Screen(), row, col1, col2);
  }

  // vuzo from its start: the keys queued drive the main menu.
  Outcome Start(std::string_view commandLine = "") {
    return run.Run([&] { vuzo::StartUp(P(), st, commandLine); });
  }
  // Runs `operation` with the key codes and the runtime handler in force,
  // as start-up leaves them.
  Outcome Call(void (*operation)(platform::Platform&, vuzo::VuzoState&)) {
    screenlib::InitKeyCodes(st.KeyCodeTable);
    vuzo::InstallRuntimeErrorHandler(P(), st);
    return run.Run([&] { operation(P(), st); });
  }

 private:
  explicit Vuzo(ScriptedRun* given)
      : own_(given ? nullptr : std::make_unique<ScriptedRun>()), run(given ? *given : *own_) {
    run.KeepScreens();
  }
  std::unique_ptr<ScriptedRun> own_;

 public:
  ScriptedRun& run;
  vuzo::VuzoState st;
};

}  // namespace testing_support
