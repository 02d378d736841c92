// The title screen: the system's name in a box on a shaded field, written
// as ANSI sequences and UTF-8 to standard output. It exits at once, since
// the menus run it on every pass.
#include <cstdio>
#include <string>

namespace {

constexpr int kRows = 25;
constexpr int kCols = 80;

std::string At(int row, int col) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H"; }

std::string Repeat(const char* s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// `text` centred in `width` blanks.
std::string Centred(const std::string& text, int width) {
  int left = (width - static_cast<int>(text.size())) / 2;
  int right = width - static_cast<int>(text.size()) - left;
  return std::string(static_cast<std::size_t>(left), ' ') + text +
         std::string(static_cast<std::size_t>(right), ' ');
}

}  // namespace

int main() {
  std::string out = "\x1b[0m\x1b[2J";
  // Field: light shade, cyan on blue.
  out += "\x1b[0;36;44m";
  for (int row = 1; row <= kRows; ++row) out += At(row, 1) + Repeat("\u2591", kCols);

  // The box: a double frame, white on blue, rows 3 to 6, columns 19 to 62,
  // where the menus' title windows cover it again.
  const int top = 3, left = 19, inner = 42;
  out += "\x1b[1;37;44m";
  out += At(top, left) + "\u2554" + Repeat("\u2550", inner) + "\u2557";
  const std::string lines[] = {"K E S T R A N E", "Greyhound Factor/Analysis Handicapper"};
  for (int i = 0; i < 2; ++i) {
    out += At(top + 1 + i, left) + "\u2551";
    out += i == 0 ? "\x1b[1;33;44m" : "\x1b[0;37;44m";
    out += Centred(lines[i], inner);
    out += "\x1b[1;37;44m\u2551";
  }
  out += At(top + 3, left) + "\u255a" + Repeat("\u2550", inner) + "\u255d";
  out += "\x1b[0m" + At(1, 1);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
