/*
 * Compares a region of the screen with an expected picture, cell by cell, and builds the failure
 * report on the way. Each row yields its actual text, a colour map derived from the legend and a
 * flag for whether it differs. Problems with the picture itself, such as uneven lengths or unknown
 * legend characters, are gathered apart and fail the check even when the cells match.
 */
#include "support/screen_picture.h"

#include <set>
#include <sstream>

#include "platform/cp437.h"

namespace testing_support {

namespace {

// The glyphs of a UTF-8 text: one per lead byte.
std::size_t Glyphs(const std::string& utf8) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "═" is E2 95 90, so only
  // E2 adds one.
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

bool Same(const platform::Cell& cell, const Colours& c) {
  return cell.fg == c.fg && cell.bg == c.bg && cell.blink == c.blink;
}

// The legend character of a cell's colours; "?" for colours the legend
// does not name.
char MapOf(const platform::Cell& cell, const ColourLegend& legend) {
  // If two characters name the same colours, the lower one is returned. The verdict is unaffected,
  // since it compares colours and not map characters.
  for (const auto& [name, colours] : legend) {
    if (Same(cell, colours)) return name;
  }
  return '?';
}

}  // namespace

::testing::AssertionResult ShowsPicture(const platform::Screen& s, int row, int col,
                                        const std::vector<PictureRow>& picture, const ColourLegend& legend) {
  std::ostringstream bad;
  std::vector<std::string> actualText, actualMap;
  std::vector<bool> differs;
  std::set<char> missing;  // colour-map characters that the legend lacks
  // Colours that the legend does not name: the first cell of each, and how
  // many cells have them.
  std::map<std::string, std::pair<std::string, int>> unknown;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const PictureRow& p = picture[i];
    const int r = row + static_cast<int>(i);
    const int width = static_cast<int>(p.colours.size());
    if (Glyphs(p.text) != p.colours.size()) {
      bad << "picture row " << i + 1 << ": " << Glyphs(p.text) << " glyphs of text beside "
          << p.colours.size() << " colours\n";
    }
    if (r < 1 || r > platform::kRows || col < 1 || col + width - 1 > platform::kCols) {
      bad << "picture row " << i + 1 << " lies beyond the screen\n";
      // Empty entries keep the three vectors in step with `picture`, which the report indexes
      // together.
      actualText.emplace_back();
      actualMap.emplace_back();
      differs.push_back(true);
      continue;
    }
    std::string text, map;
    bool rowDiffers = false;
    for (int k = 0; k < width; ++k) {
      const platform::Cell& cell = s.At(r, col + k);
      // Byte 0 shows as a blank, but a test tells it from one.
      text += cell.ch == 0 ? std::string("\u2400") : platform::Utf8(platform::Cp437ToUnicode(cell.ch));
      const char m = MapOf(cell, legend);
      map += m;
      const char want = p.colours[static_cast<std::size_t>(k)];
      // Only the colour check is skipped; the cell's glyph is already in `text` and still counts.
      if (want == '.') continue;
      auto it = legend.find(want);
      if (it == legend.end()) {
        missing.insert(want);
      } else if (!Same(cell, it->second)) {
        rowDiffers = true;
      }
      if (m == '?') {
        std::ostringstream pair, at;
        pair << int(cell.fg) << " on " << int(cell.bg) << (cell.blink ? " blinking" : "");
        at << "row " << r << " col " << col + k;
        // try_emplace leaves an existing entry alone, so the first position stays while the count
        // grows with each further cell.
        auto [entry, added] = unknown.try_emplace(pair.str(), at.str(), 0);
        ++entry->second.second;
      }
    }
    // Text is compared as a whole row, so a text longer or shorter than its colour map also marks
    // the row.
    rowDiffers = rowDiffers || text != p.text;
    actualText.push_back(text);
    actualMap.push_back(map);
    differs.push_back(rowDiffers);
  }
  for (char m : missing) bad << "'" << m << "' of the colour maps is not in the legend\n";
  bool any = !bad.str().empty();
  for (bool d : differs) any = any || d;
  if (!any) return ::testing::AssertionSuccess();

  std::ostringstream out;
  out << bad.str() << "screen from row " << row << ", column " << col
      << " (\">\" marks the rows that differ):\n";
  for (std::size_t i = 0; i < picture.size(); ++i) {
    out << (differs[i] ? "> " : "  ") << "expected |" << picture[i].text << "|  " << picture[i].colours
        << "\n"
        << (differs[i] ? "> " : "  ") << "actual   |" << actualText[i] << "|  " << actualMap[i] << "\n";
  }
  out << "legend:";
  for (const auto& [name, c] : legend)
    out << " " << name << "=" << c.fg << " on " << c.bg << (c.blink ? " blinking" : "");
  out << "\n";
  for (const auto& [pair, where] : unknown) {
    out << "? is " << pair << ", first at " << where.first << " (" << where.second << " cells)\n";
  }
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace testing_support
