// The screen-picture helper of the tests: it passes on the picture the screen
// shows and fails, naming the rows, on any other.
#include "support/screen_picture.h"

#include <gtest/gtest.h>

#include "platform/screen.h"

namespace {

using testing_support::ShowsPicture;

class ScreenPictureTest : public ::testing::Test {
 protected:
  ScreenPictureTest() {
    s.Color(7, 0);
    s.Clear();
    s.Locate(2, 3);
    s.Color(14, 1);
    s.Print("AB");
    s.Color(12, 4);
    s.Print(std::string(1, static_cast<char>(205)));
    s.Print(std::string(1, '\0'));
  }
  platform::Screen s;
  const testing_support::ColourLegend legend{{'-', {7, 0}}, {'y', {14, 1}}, {'r', {12, 4}}};
};

TEST_F(ScreenPictureTest, PassesOnWhatTheScreenShows) {
  EXPECT_TRUE(ShowsPicture(s, 1, 2, {{"      ", "------"}, {" AB═␀ ", "-yyrr-"}}, legend));
  EXPECT_TRUE(ShowsPicture(s, 2, 4, {{"B═", "y."}}, legend));  // "." leaves a cell's colours unchecked
}

TEST_F(ScreenPictureTest, FailsOnAnotherTextOrColourAndShowsBothPictures) {
  const auto text = ShowsPicture(s, 2, 3, {{"AC═", "yyr"}}, legend);
  EXPECT_FALSE(text);
  EXPECT_NE(std::string(text.message()).find("> expected |AC═|  yyr"), std::string::npos) << text.message();
  EXPECT_NE(std::string(text.message()).find("> actual   |AB═|  yyr"), std::string::npos) << text.message();
  EXPECT_FALSE(ShowsPicture(s, 2, 3, {{"AB═", "yyy"}}, legend));
  // A blank is not byte 0.
  EXPECT_FALSE(ShowsPicture(s, 2, 6, {{" ", "r"}}, legend));
  const auto unnamed = ShowsPicture(s, 2, 3, {{"AB", "yy"}}, {{'y', {14, 2}}});
  EXPECT_FALSE(unnamed);
  EXPECT_NE(std::string(unnamed.message()).find("? is 14 on 1, first at row 2 col 3 (2 cells)"),
            std::string::npos)
      << unnamed.message();
}

TEST_F(ScreenPictureTest, AMalformedPictureFails) {
  EXPECT_FALSE(ShowsPicture(s, 2, 3, {{"AB", "y"}}, legend));     // text and map of other widths
  EXPECT_FALSE(ShowsPicture(s, 2, 3, {{"AB", "yz"}}, legend));    // z is not in the legend
  EXPECT_FALSE(ShowsPicture(s, 25, 80, {{"  ", "--"}}, legend));  // beyond the screen
}

}  // namespace
