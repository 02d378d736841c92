// The table of factored totals, the race's tip records and the adjustment
// of totals, after which the table and the records are made again.
#include "vuzo/analysis/race_ranking.h"

#include <string>

#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "vuzo/analysis/analysis_call.h"
#include "vuzo/analysis/factoring.h"
#include "vuzo/analysis/tip_file.h"

namespace vuzo {

// Each pass of the loop forms the totals, prints the table and writes one tip record per runner,
// so an adjustment shows its effect on the next pass.
void RankRace(AnalysisCall& call) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  VuzoState& st = call.st;
  const int n = call.fieldSize;
  for (;;) {
    s.ResetTextArea();
    s.Color(12, 1);
    s.Clear();
    s.PrintLine(kTableTitle);
    s.PrintLine("");
    s.SetForeground(10);
    s.PrintLine(kTableHeader);
    FormTotals(call.race, n);
    int standing = 0;
    for (int post : RankingOrder(call.race, n)) {
      s.Color(3, 1);
      ++standing;
      s.PrintLine(TableRow(post, st.PostNames[platform::Slot(post)], call.race[post]));
      WriteTipRecord(call, post, standing);
    }

    s.Color(14, 1);
    pf.PrintAt(22, 1, "Do you wish to adjust any total  .. Y/N ");
    const std::string key = screenlib::WaitKey(pf);
    if (!platform::Contains("Yy", key)) break;
    // The question is 40 characters long and the next prompt 33, so without these blanks its tail
    // would stay on the row.
    pf.PrintAt(22, 1, std::string(78, ' '));
    pf.PrintAt(22, 1, "Enter POST position to change    ");
    const std::string post = pf.keyboard.LineInput();
    pf.PrintAt(23, 1, "Enter an adjusting amount +/-    ");
    const double amount = pf.keyboard.NumberInputDouble();
    AdjustTotal(call.race, n, platform::NumericValue(post), amount);
    for (int p = 1; p <= n; ++p) call.race[p].TOTAL = 0;
    // Back to the race's first record, so the next pass writes its records again from there and
    // not after the ones just written.
    call.runningRecord = call.firstRecord;
  }
  // Reached once per race, after the last adjustment.
  call.EndRace();
  s.Clear();
}

}  // namespace vuzo
