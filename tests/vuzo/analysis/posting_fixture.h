#pragma once
// Tip files for the tests of the tip sheet and of results posting, written
// record by record as the analysis writes them, and a vuzo state with the
// start-up defaults on a scripted run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tip_record.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "support/dog_files.h"
#include "support/scripted_run.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace posting_test {

// One runner of an analysed race as its tip record.
inline data::TipRecord Tip(int race, int standing, int post, const std::string& name,
                           const std::string& course = "5", const std::string& grade = "b",
                           const std::string& performance = "E") {
  data::TipRecord t;
  t.raceNumber = static_cast<std::int16_t>(race);
  t.analysisDate = "03-15-199";
  t.grade = grade;
  t.post = static_cast<std::int16_t>(post);
  t.standing = static_cast<std::int16_t>(standing);
  t.name = platform::FitText(name, 15);
  t.total = standing * 10.0;
  t.course = course;
  t.performance = performance;
  return t;
}

// Text lines joined, each followed by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\r\n";
  return all;
}

inline platform::Bytes Bytes(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }
inline std::string Text(const platform::Bytes& b) { return std::string(b.begin(), b.end()); }

// A scripted run with vuzo's state: operations called directly (with the
// key codes and the runtime handler in force), or vuzo run whole. The run
// is its own, or one given (a run of the shared write-failure checker).
class VuzoRun {
 public:
  VuzoRun() : VuzoRun(nullptr) {}
  explicit VuzoRun(testing_support::ScriptedRun& given) : VuzoRun(&given) {}
  platform::Platform& pf() { return run.P(); }
  const platform::Screen& screen() { return run.Screen(); }
  // Each character of `text` one key / each element one key.
  void Type(const std::string& text) { run.Console().Type(text); }
  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) run.Console().Keys({k});
  }
  // The tip file of a racing date's month and day, "dat" or "MAT".
  void WriteTipFile(const std::string& monthDay, const std::vector<data::TipRecord>& records,
                    const std::string& extension = "dat") {
    run.WriteFile("tipsht/tip" + monthDay + "." + extension, testing_support::Concat(records));
  }
  // Runs `operation` with the runtime handler installed, as start-up leaves it.
  testing_support::Outcome Call(void (*operation)(platform::Platform&, vuzo::VuzoState&)) {
    vuzo::InstallRuntimeErrorHandler(pf(), st);
    return run.Run([&] { operation(pf(), st); });
  }
  // vuzo from its start: the keys queued drive the main menu.
  testing_support::Outcome StartVuzo() {
    return run.Run([&] { vuzo::StartUp(pf(), st, ""); });
  }
  std::string Row(int row, int col1 = 1, int col2 = 80) {
    return platform::RowText(screen(), row, col1, col2);
  }

 private:
  explicit VuzoRun(testing_support::ScriptedRun* given)
      : own_(given ? nullptr : std::make_unique<testing_support::ScriptedRun>()),
        run(given ? *given : *own_) {
    screenlib::InitKeyCodes(st.KeyCodeTable);
    run.KeepScreens();
  }
  std::unique_ptr<testing_support::ScriptedRun> own_;

 public:
  testing_support::ScriptedRun& run;
  vuzo::VuzoState st;
};

class VuzoRunTest : public ::testing::Test, public VuzoRun {};

}  // namespace posting_test
