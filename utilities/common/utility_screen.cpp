#include "utilities/common/utility_screen.h"

#include "screenlib/windows.h"

namespace utilities {
namespace {

constexpr unsigned char kMediumShade = 177;

const UtilityScreen kScreens[] = {
    // pinfirst
    {{1, 3},
     {{.top = 8, .left = 10, .bottom = 16, .right = 72}, {14, 7}, {14, 7}, screenlib::Frame::Raised},
     {15, 7},
     " [ Set a NEW first race in index ] ",
     23,
     {14, 7},
     "Enter Name of Dog to set beginning race : ",
     10,
     12,
     {0, 7},
     13,
     15},
    // unlist
    {{4, 2},
     {{.top = 8, .left = 10, .bottom = 16, .right = 75}, {14, 4}, {14, 4}, screenlib::Frame::Raised},
     {14, 4},
     " [ Cancel and delete dog from files ] ",
     22,
     {12, 4},
     "Enter Name of Dog to remove : ",
     11,
     15,
     {11, 4},
     15,
     20},
    // linecheck
    {{11, 1},
     {{.top = 8, .left = 10, .bottom = 16, .right = 72}, {14, 3}, {14, 3}, screenlib::Frame::Raised},
     {14, 3},
     " [ Verify race pointers and correct ] ",
     22,
     {4, 3},
     "Enter Name of Dog to verify and correct : ",
     11,
     12,
     {1, 3},
     13,
     15},
    // pinreset
    {{11, 1},
     {{.top = 8, .left = 10, .bottom = 16, .right = 72}, {14, 1}, {14, 1}, screenlib::Frame::Raised},
     {14, 1},
     " [ Reset to first race in index ] ",
     23,
     {14, 1},
     "Enter Name of Dog to set beginning race : ",
     12,
     12,
     {14, 1},
     13,
     15},
    // safecopy: its bar keeps the 0 on 2 that its window leaves; no prompt.
    {{4, 2},
     {{.top = 8, .left = 10, .bottom = 18, .right = 70}, {14, 2}, {14, 2}, screenlib::Frame::Raised},
     {0, 2},
     " [ Back-Up of Data files ] ",
     27,
     {14, 2},
     "",
     0,
     0,
     {0, 2},
     0,
     0},
};

}  // namespace

const UtilityScreen& ScreenOf(Utility which) { return kScreens[static_cast<int>(which)]; }

void DrawUtilityWindow(platform::Platform& pf, Utility which) {
  const Window& w = ScreenOf(which).window;
  screenlib::DrawWindow(pf.screen, w.box, w.colours, w.text, w.frame);
}

void DrawUtilityScreen(platform::Platform& pf, Utility which) {
  const UtilityScreen& v = ScreenOf(which);
  platform::Screen& s = pf.screen;
  // pinfirst's listing narrows the text area to rows 3 to 24; the other
  // programs leave it whole.
  s.ResetTextArea();
  s.Clear();
  s.Color(v.fill.fg, v.fill.bg);
  s.Locate(1, 1);
  // The last shade lands in row 25, column 80 and leaves the wrap pending:
  // the screen does not scroll.
  s.Print(std::string(platform::kRows * platform::kCols, static_cast<char>(kMediumShade)));
  DrawUtilityWindow(pf, which);
  s.Color(v.bar.fg, v.bar.bg);
  s.PrintAt(1, 1, std::string(platform::kCols, ' '));
  s.PrintLineAt(1, 30, "KESTRANE Utilities");
  s.Color(v.titleColours.fg, v.titleColours.bg);
  s.PrintLineAt(8, v.titleCol, v.title);
}

}  // namespace utilities
