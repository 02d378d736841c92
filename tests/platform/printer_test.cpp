#include "platform/printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using platform::Answer;
using platform::Errors;
using platform::Paths;
using platform::Printer;
using platform::Settings;

namespace {

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_ = std::make_unique<Paths>(settings_, dir_.string());
    errors_.Install([this](int e) {
      raised_.push_back(e);
      return Answer::NextStep;
    });
  }

  // Called by each test after it has put its target into settings_.
  std::unique_ptr<Printer> Make() { return std::make_unique<Printer>(errors_, settings_, *paths_); }
  std::string ReadAll(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testing_support::TempFolder folder_;
  const fs::path& dir_ = folder_.Path();
  Settings settings_;
  Errors errors_;
  std::vector<int> raised_;
  std::unique_ptr<Paths> paths_;
};

TEST_F(PrinterTest, UnsetPrinterAppendsToPrinterTxt) {
  std::ofstream(dir_ / "printer.txt", std::ios::binary) << "earlier\r\n";
  auto printer = Make();
  ASSERT_TRUE(printer->Print("NAME"));
  ASSERT_TRUE(printer->PrintLine(" LINE"));
  ASSERT_TRUE(printer->Print("\f"));
  EXPECT_EQ(ReadAll("printer.txt"), "earlier\r\nNAME LINE\r\n\f");
  EXPECT_TRUE(raised_.empty());
}

TEST_F(PrinterTest, FileSettingIsRelativeToTheCurrentFolder) {
  fs::create_directory(dir_ / "out");
  settings_.values["VUZO_PRINTER"] = "out/lpt1.txt";
  auto printer = Make();
  ASSERT_TRUE(printer->PrintLine("x"));
  EXPECT_EQ(ReadAll("out/lpt1.txt"), "x\r\n");
}

TEST_F(PrinterTest, TabFillsToTheColumnOrGoesToTheNextLine) {
  auto printer = Make();
  EXPECT_EQ(printer->Column(), 1);
  printer->Print("ab");
  EXPECT_EQ(printer->Column(), 3);
  // From column 3 this prints three blanks, so the c lands in column 6 and the column becomes 7.
  // The later Tab(3) ends the line and prints two blanks, which puts the d in column 3.
  printer->Tab(6);
  printer->Print("c");
  EXPECT_EQ(printer->Column(), 7);
  printer->Tab(7);  // already there: nothing printed
  printer->Tab(3);  // past it: the next line
  printer->Print("d");
  printer->PrintLine("");
  EXPECT_EQ(printer->Column(), 1);
  // A form feed sets the column back to 1 even without a line end before it.
  printer->Print("xyz\f");
  EXPECT_EQ(printer->Column(), 1);
  EXPECT_EQ(ReadAll("printer.txt"), "ab   c\r\n  d\r\nxyz\f");
}

TEST_F(PrinterTest, UnwritablePrinterIs24AndEachPrintFailsAlone) {
  // The folder does not exist, so the file cannot be opened.
  settings_.values["VUZO_PRINTER"] = (dir_ / "missing" / "lpt1").string();
  auto printer = Make();
  EXPECT_FALSE(printer->Print("first"));
  EXPECT_FALSE(printer->PrintLine("second"));
  EXPECT_EQ(raised_, (std::vector<int>{24, 24}));
  EXPECT_EQ(printer->Column(), 1);  // nothing was printed
  fs::create_directory(dir_ / "missing");
  // The same printer tries its target again and now succeeds. The texts of the failed prints were
  // not kept, so the file holds only this one.
  EXPECT_TRUE(printer->Print("third"));
  EXPECT_EQ(ReadAll("missing/lpt1"), "third");
}

TEST_F(PrinterTest, FullDeviceIsOutOfPaper) {
  // This device opens normally but refuses every write for lack of space, so the error has to be
  // noticed while writing, within the same Print call.
  settings_.values["VUZO_PRINTER"] = "/dev/full";
  auto printer = Make();
  EXPECT_FALSE(printer->Print("x"));
  EXPECT_EQ(raised_, std::vector<int>{27});
}

TEST_F(PrinterTest, CommandReceivesEachPrintoutUpToAFormFeed) {
  // The command's own setting: each printout is appended to a file with a
  // marker, so the test sees how the output was cut into printouts.
  settings_.values["VUZO_PRINTER"] =
      "|cat >> '" + (dir_ / "jobs").string() + "'; echo '<end>' >> '" + (dir_ / "jobs").string() + "'";
  {
    auto printer = Make();
    printer->PrintLine("page one");
    EXPECT_FALSE(fs::exists(dir_ / "jobs"));  // still collecting
    printer->Print("\f");
    EXPECT_EQ(ReadAll("jobs"), "page one\r\n\f<end>\n");
    printer->PrintLine("page two");
  }  // the rest goes out when the printer ends
  EXPECT_EQ(ReadAll("jobs"), "page one\r\n\f<end>\npage two\r\n<end>\n");
  EXPECT_TRUE(raised_.empty());
}

TEST_F(PrinterTest, FailingCommandIs24) {
  // The command reads all its input, so only its exit status tells of the failure. The first print
  // merely collects text and succeeds; the form feed runs the command and gets the error.
  settings_.values["VUZO_PRINTER"] = "|cat > /dev/null; exit 3";
  auto printer = Make();
  EXPECT_TRUE(printer->Print("text"));
  EXPECT_FALSE(printer->Print("\f"));
  EXPECT_EQ(raised_, std::vector<int>{24});
}

// A FIFO as the printer: with nobody reading it the printer is off line
// (24), at once, instead of the open waiting for ever; the same when its
// reader takes nothing for a while. Each runs in a child that an alarm ends
// should it hang.
TEST_F(PrinterTest, FifoThatNobodyReadsIsNotReady) {
  const fs::path fifo = dir_ / "lpt1";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  settings_.values["VUZO_PRINTER"] = fifo.string();
  auto child = [&](bool reader) {
    ::alarm(10);
    // A reader that never reads.
    if (reader && ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) < 0) std::_Exit(2);
    auto printer = Make();
    const bool printed = printer->Print(std::string(reader ? 1 << 20 : 10, 'x'));
    std::_Exit(!printed && raised_ == std::vector<int>{24} ? 0 : 1);
  };
  EXPECT_EXIT(child(false), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(child(true), ::testing::ExitedWithCode(0), "");
}

// "|" with no command, or blanks only, is no printer: 24 when the printout
// is handed over, as for an unknown command.
TEST_F(PrinterTest, EmptyCommandIs24) {
  for (const char* setting : {"|", "|   "}) {
    raised_.clear();
    settings_.values["VUZO_PRINTER"] = setting;
    auto printer = Make();
    EXPECT_TRUE(printer->Print("text")) << setting;
    EXPECT_FALSE(printer->Print("\f")) << setting;
    EXPECT_EQ(raised_, std::vector<int>{24}) << setting;
  }
}

// A printout past the file-size limit is out of paper, and printer.txt keeps
// what it held.
TEST_F(PrinterTest, PastTheFileSizeLimitIsOutOfPaper) {
  std::ofstream(dir_ / "printer.txt", std::ios::binary) << "earlier\r\n";
  auto printer = Make();
  {
    testing_support::FileSizeLimit limit(20);
    EXPECT_FALSE(printer->PrintLine("a line much longer than the limit"));
  }
  EXPECT_EQ(raised_, std::vector<int>{27});
  EXPECT_EQ(ReadAll("printer.txt"), "earlier\r\n");
}

}  // namespace
