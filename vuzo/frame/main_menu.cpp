/*
 * Paints the main menu and turns each key pressed there into a call of one of the program's
 * operations. RunMainMenu draws the menu, resets the shared state that operations leave behind,
 * waits for a key and hands it to Dispatch; when the operation returns, the next round starts. An
 * operation can also come back by throwing BackToMainMenu, which the loop catches. The loop has no
 * exit of its own: Esc leaves it by throwing EndProgram.
 */
#include "vuzo/frame/start_up.h"

#include <string>

#include "platform/text.h"
#include "screenlib/utilities_screen.h"
#include "screenlib/windows.h"
#include "vuzo/analysis/race_analysis.h"
#include "vuzo/analysis/results_posting.h"
#include "vuzo/analysis/tip_sheet.h"
#include "vuzo/frame/data_path_selection.h"
#include "vuzo/frame/factor_editor.h"
#include "vuzo/frame/factor_screen.h"
#include "vuzo/frame/utilities_menu.h"
#include "vuzo/racelines/greyhound_screen.h"
#include "vuzo/racelines/race_line_correction.h"
#include "vuzo/racelines/race_line_entry.h"
#include "vuzo/racelines/race_line_printout.h"
#include "vuzo/state/codes.h"

namespace vuzo {
namespace {

struct MenuEntry {
  int row;
  int col;
  const char* letter;
  const char* text;
};

// This table only draws the menu. The keys are acted on in Dispatch, so a new entry needs a line
// here and a case there.
const MenuEntry kEntries[] = {
    {10, 7, " A)", " Enter a New Greyhound "},
    {11, 7, " B)", " Add lines to a file"},
    {12, 7, " C)", " Correct race line errors"},
    {13, 7, " D)", " Perform Race Analysis"},
    {14, 7, " E)", " Print Greyhound race lines"},
    {15, 7, " F)", " Factoring Parameters"},
    {16, 7, " G)", " Utilities Menu    "},
    {10, 42, " H)", " Help Manual"},
    {11, 42, " I)", " Change DataPath Selection"},
    {12, 42, " J)", " Print Tip Sheet"},
    {13, 42, " K)", " Fast UpDate "},
};

// Esc: all files closed, the screen left clear in light grey on black.
[[noreturn]] void EndByEsc(platform::Platform& pf) {
  pf.files.CloseAll();
  pf.screen.Color(7, 0);
  pf.screen.Clear();
  // RunMainMenu catches only BackToMainMenu, so this passes through its loop and ends it.
  throw platform::EndProgram{0, ""};
}

// Entry A: a new greyhound and its lines.
void EnterNewGreyhound(platform::Platform& pf, VuzoState& st) {
  // Both fields are set on every entry because the state outlives an operation: after entry B the
  // mode would still be kAddLinesMode.
  st.AddLinesMode = kNewGreyhoundMode;
  st.ReturnToPrompt = 0;
  DrawGreyhoundScreen(pf, st);
  EnterRaceLines(pf, st);
}

// Entry B: lines added to a greyhound chosen on the greyhound screen.
void AddLinesToGreyhound(platform::Platform& pf, VuzoState& st) {
  st.AddLinesMode = kAddLinesMode;
  st.ReturnToPrompt = 0;
  DrawGreyhoundScreen(pf, st);
  SelectGreyhound(pf, st);
  // A cancelled selection shows only in StatusCode, and then no lines are entered and control goes
  // back to the menu.
  if (st.StatusCode != status::kCancelled) EnterRaceLines(pf, st);
}

// Entry C: the lines of a greyhound chosen on the greyhound screen
// corrected.
void CorrectGreyhoundLines(platform::Platform& pf, VuzoState& st) {
  DrawGreyhoundScreen(pf, st);
  SelectGreyhound(pf, st);
  if (st.StatusCode != status::kCancelled) CorrectRaceLines(pf, st);
}

// Entry F: the factor set's screen and its editor.
void EditFactors(platform::Platform& pf, VuzoState& st) {
  DrawFactorScreen(pf, st);
  EditFactorSet(pf, st);
}

// Entry G: the utilities menu.
void ShowUtilitiesMenu(platform::Platform& pf, VuzoState& st) {
  screenlib::DrawUtilitiesMenu(pf);
  RunUtilitiesMenu(pf, st);
}

// Calls the operations of the entry that `key` selects; any other key does
// nothing.
void Dispatch(platform::Platform& pf, VuzoState& st, const std::string& key) {
  if (key == st.KeyCodeTable.KeyEsc) EndByEsc(pf);
  // Drops an empty key and any key of several characters, so key[0] below exists and is the whole
  // key.
  if (key.size() != 1) return;
  // Only a to z are folded, 'd' to 'D' for example; a digit passes unchanged, which lets '7' reach
  // its case.
  const char c = key[0] >= 'a' && key[0] <= 'z' ? static_cast<char>(key[0] - 'a' + 'A') : key[0];
  switch (c) {
    case 'A': EnterNewGreyhound(pf, st); break;
    case 'B': AddLinesToGreyhound(pf, st); break;
    case 'C': CorrectGreyhoundLines(pf, st); break;
    case 'E': PrintRaceLines(pf, st); break;
    case 'F': EditFactors(pf, st); break;
    case 'G':
    // A second key for the utilities menu, which the drawn menu does not show.
    case '7': ShowUtilitiesMenu(pf, st); break;
    case 'H': pf.launcher.Start("manview"); break;
    case 'I': ChangeDataPath(pf, st); break;
    case 'D': PerformRaceAnalysis(pf, st); break;
    case 'J': PrintTipSheet(pf, st); break;
    case 'K': PostRaceResults(pf, st); break;
    default: break;
  }
}

}  // namespace

void DrawMainMenu(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  screenlib::ShowTitle(pf);
  screenlib::DrawWindow(s, {.top = 9, .left = 5, .bottom = 18, .right = 39}, {14, 2}, {11, 7},
                        screenlib::Frame::Sunken);
  screenlib::DrawWindow(s, {.top = 9, .left = 41, .bottom = 18, .right = 75}, {14, 2}, {11, 7},
                        screenlib::Frame::Sunken);
  for (const MenuEntry& e : kEntries) {
    pf.Locate(e.row, e.col);
    s.Color(10, 2);
    s.Print(e.letter);
    s.Color(0, 2);
    s.PrintLine(e.text);
  }
  screenlib::DrawWindow(s, {.top = 20, .left = 18, .bottom = 22, .right = 62}, {14, 7}, {11, 3},
                        screenlib::Frame::Raised);
  pf.Locate(21, 27);
  s.Color(14, 7);
  // The number after the text is that of the factor set in use, so it changes with entry I.
  s.PrintLine(" [ESC] Ends program " + platform::FormatInteger(st.CurrentSetNumber));
  pf.Locate(25, 1);
  s.Color(0, 0);
  // Blanks all 80 columns of row 25, in black on black, to remove what an operation left there.
  s.Print(std::string(80, ' '));
  screenlib::DrawWindow(s, {.top = 3, .left = 10, .bottom = 6, .right = 68}, {14, 7}, {14, 1},
                        screenlib::Frame::Raised);
  pf.Locate(4, 18);
  s.Color(11, 7);
  s.PrintLine("          K E S T R A N E   ");
  pf.Locate(5, 18);
  s.Color(4, 7);
  s.PrintLine("  Greyhound Factor/Analysis Handicapper");
  pf.Locate(6, 35);
  s.Color(0, 7);
  s.Print("[");
  s.Color(15, 7);
  s.Print("v2.0");
  s.Color(0, 7);
  s.PrintLine("]");
  s.Color(1, 7);
}

void RunMainMenu(platform::Platform& pf, VuzoState& st) {
  for (;;) {
    // The try stands inside the loop so that BackToMainMenu ends one round only, even when it is
    // thrown while the menu is being drawn.
    try {
      DrawMainMenu(pf, st);
      // Entries B and C test StatusCode after the selection, so a kCancelled left by an earlier
      // operation must be gone before the next key is handled.
      st.StatusCode = status::kNone;
      st.DefaultTrackPref = " ";
      Dispatch(pf, st, pf.keyboard.WaitKey());
    } catch (const platform::BackToMainMenu&) {
      // The abandoned operation may have left a smaller text area; the
      // menu is drawn on the whole screen.
      pf.screen.ResetTextArea();
    }
  }
}

}  // namespace vuzo
