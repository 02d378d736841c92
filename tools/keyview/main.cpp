// Shows each key the terminal backend gives as its PC key text, the bytes
// in decimal ("0 59" for F1, "27" for Esc), one key a line; "q" ends.
#include <string>
#include <string_view>

#include "platform/run_program.h"

namespace {

std::string KeyText(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (!out.empty()) out += ' ';
    out += std::to_string(static_cast<unsigned char>(c));
  }
  return out;
}

int KeyView(platform::Platform& pf, std::string_view) {
  pf.screen.Color(7, 0);
  pf.screen.Clear();
  pf.screen.PrintLine("keyview: each key as its PC key text; q ends");
  for (;;) {
    std::string key = pf.keyboard.WaitKey();
    if (key == "q") return 0;
    pf.screen.PrintLine(KeyText(key));
  }
}

}  // namespace

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, KeyView); }
