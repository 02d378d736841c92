/*
 * Shows a numbered message in a box near the bottom of the screen and holds the program until a
 * key is pressed. Texts come from a fixed table looked up by code, except for one code whose text
 * is built around the current error number. One function does all the display work, in the order
 * draw, print, wait, blank; the variant without a result just drops the key.
 */
#include "screenlib/message_box.h"

#include <map>

#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/windows.h"

namespace screenlib {

namespace {

struct Message {
  const char* text;
  bool lineEnd;  // written with a line end after it
};

// Built on the first call and kept until the program ends, so iterators into it stay valid after
// the return.
const std::map<int, Message>& Messages() {
  static const std::map<int, Message> kMessages = {
      {1, {"There exists a name as you have typed.", false}},
      {2, {"Greyhound is not in your files AS you have typed", false}},
      {3, {"Check running time .. validation has failed", false}},
      {4, {"Post to finish validation does not pass.. re-enter", false}},
      {5, {"Length won by seems incorrect ...  re-enter", false}},
      {6, {"Race line is tagged NO USE .. select again ", false}},
      {13, {"Track preference should be 'I', 'M' or 'O'    ", false}},
      {20, {"Valid course codes are 1 3 5 or 7 ", true}},
      {21, {"This race results has already been posted ....", false}},
      {22, {"That race number is not in this tip sheet file", false}},
      {24, {"Printer is not ON-LINE correct and press a key", false}},
      {25, {"Valid perfomances are N E M A or S", true}},
      {27, {"Printer is out of paper, correct and press a key", false}},
      {53, {"File does not exist  ............  re-enter", false}},
      {61, {"This floppy diskette is FULL, replace and press a key", false}},
      {70, {"Diskette is write protected, replace and press a key", false}},
      {71, {"There is a problem with disk drive, press a key", false}},
      {75, {"Path or file is not accessible, press a key", false}},
      {76, {"Path does not exist, press a key           ", false}},
      {80, {"Race number out of range .. re-enter", true}},
      {81, {"Kennel number must be greate than 0 ... reenter", true}},
      {90, {"All Races for this date in SETUP.TXT complete.. ", true}},
      {123, {"Check your CONFIG.SYS file for statement FILES=20", true}},
      {170, {"Data files are in use by another program, press a key", false}},
  };
  return kMessages;
}

// Tested before the table lookup; the table has no entry 99, so MessageTable gives an empty string
// for it.
constexpr int kUnidentifiedError = 99;

// The box on rows 22-24 and its colours, the same for the text in it.
constexpr Box kBox{.top = 22, .left = 8, .bottom = 24, .right = 72};
constexpr Colours kColours{14, 4};

}  // namespace

std::string MessageTable(int code) {
  const auto it = Messages().find(code);
  return it == Messages().end() ? std::string() : it->second.text;
}

std::string ShowMessageWithKey(platform::Platform& pf, int code) {
  platform::Screen& s = pf.screen;
  s.ResetTextArea();
  DrawWindow(s, kBox, kColours, kColours, Frame::Sunken);
  // The sunken frame leaves 15 on 4 in force, so the message is printed in 15 and not in the 14 of
  // kColours.
  s.Locate(kBox.top + 1, kBox.left + 2);
  pf.Beep();
  // A code that is neither 99 nor in the table prints nothing: the box stays empty but still waits
  // for a key.
  if (code == kUnidentifiedError) {
    s.Print("Un-identified error ");
    s.Print(platform::FormatInteger(pf.errors.CurrentError()));
    s.Print(" has occured, press a key ");
  } else if (const auto it = Messages().find(code); it != Messages().end()) {
    if (it->second.lineEnd) s.PrintLine(it->second.text);
    else s.Print(it->second.text);
  }
  const std::string key = WaitKey(pf);
  // Background 1 is still in force on return; the caller's colours are not restored.
  s.SetBackground(1);
  // The box and its shadow column.
  for (int row = kBox.top; row <= kBox.bottom; ++row) {
    // 72 - 8 + 1 = 65 blanks: the + 1 takes in column 72, which lies outside the box proper.
    s.PrintAt(row, kBox.left, std::string(kBox.right - kBox.left + 1, ' '));
  }
  return key;
}

void ShowMessage(platform::Platform& pf, int code) { ShowMessageWithKey(pf, code); }

}  // namespace screenlib
