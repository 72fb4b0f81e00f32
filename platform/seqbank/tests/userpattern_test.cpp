// userpattern_test.cpp - pattern data in the three formats, tracks, texts and the ".ptrn" file
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "seqbank/userpattern.h"

namespace {

// Exercises UserPattern from outside: bits go in through setData, travel through a pattern file or
// stream, and come back through getData, where they are compared as text. The fixture gives each
// test an empty folder that is removed afterwards, and its helpers turn out-parameters and thrown
// codes into plain values that the checks can compare. Length and pattern count are set before the
// data, because they decide which bits and which track can be written. The later tests feed broken
// files and bad arguments, and check the code thrown and that the object still holds its earlier
// contents.
class UserPatternTest : public ::testing::Test {
protected:
  // The process id in the folder name keeps test programs that run at the same time apart. Tests
  // within one process reuse the name, which works because the destructor empties it in between.
  UserPatternTest() : base(std::filesystem::temp_directory_path() / ("seqbank_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(base);
  }
  ~UserPatternTest() override { std::filesystem::remove_all(base); }

  std::string File(const char* name) const { return (base / name).string(); }

  // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
  // the file closed before the caller opens it. An existing file is replaced whole.
  void WriteRaw(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // count is in units of the format: hex digits for 0, binary characters for 1, packed bytes for
  // 2. The buffer is prefilled with 'x', so the NUL at buffer[count] proves that getData wrote the
  // terminator. The result is built from the count, so zero bytes within packed data survive.
  static std::string Get(const UserPattern& pattern, int track, std::uint32_t start, int format, std::uint32_t count) {
    std::vector<char> buffer(count + 1, 'x');
    pattern.getData(track, start, format, count, buffer.data());
    EXPECT_EQ(buffer[count], '\0');
    return std::string(buffer.data(), count);
  }

  static std::uint32_t Length(const UserPattern& pattern) {
    std::uint32_t bits = 0;
    pattern.getPatternLength(bits);
    return bits;
  }

  // Returns the thrown code as an int, or 0 when the call returns normally. An exception of
  // another type is not caught here and so fails the test.
  static int ErrorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (_ErrorCode code) {
      return code;
    }
    return 0;
  }

  std::filesystem::path base;
};

// The same 16 bits, 1010 0101 1111 0000, in each format.
struct FormatCase {
  int format;
  // The size of this string doubles as the count passed to setData and getData: 4, 16 and 2 for
  // the same 16 bits.
  std::string data;
};

const FormatCase kFormats[] = {
    {0, "A5F0"},
    {1, "1010010111110000"},
    {2, std::string("\xA5\xF0", 2)},
};

// Each of the three formats is written once and read back in all three, nine combinations, so what
// is stored must not depend on the format it was written in.
TEST_F(UserPatternTest, DataRoundTripsThroughTheFileInEveryFormat) {
  for (const FormatCase& c : kFormats) {
    SCOPED_TRACE(c.format);
    UserPattern pattern;
    pattern.putPatternLength(16);
    pattern.setData(0, 0, c.format, static_cast<std::uint32_t>(c.data.size()), c.data.data());
    const std::string path = File("round.ptrn");
    pattern.savePattern(path.c_str());

    UserPattern read;
    read.openPattern(path.c_str());
    EXPECT_EQ(Length(read), 16u);
    for (const FormatCase& other : kFormats)
      EXPECT_EQ(Get(read, 0, 0, other.format, static_cast<std::uint32_t>(other.data.size())), other.data)
          << "read back in format " << other.format;
  }
}

TEST_F(UserPatternTest, DataFromAStartBitChangesOnlyTheBitsWritten) {
  UserPattern pattern;
  pattern.putPatternLength(12);
  pattern.setData(0, 0, 1, 12, "000000000000");
  // The start is a bit position even when the data is hex: one digit F at bit 3 sets bits 3 to 6.
  pattern.setData(0, 3, 0, 1, "F");
  EXPECT_EQ(Get(pattern, 0, 0, 1, 12), "000111100000");
  EXPECT_EQ(Get(pattern, 0, 2, 0, 2), "78") << "0111 1000, the bit past the end read as 0";
  // F at bit 10 would cover bits 10 to 13. Only 10 and 11 exist in a length of 12, and the call
  // must succeed all the same.
  pattern.setData(0, 10, 0, 1, "F");
  EXPECT_EQ(Get(pattern, 0, 0, 1, 12), "000111100011") << "bits past the length are dropped";
}

TEST_F(UserPatternTest, TrackBNeedsACountOfTwoAndTravelsWithTheFile) {
  UserPattern pattern;
  pattern.putPatternLength(8);
  // Track 1 is pattern B, which a new object refuses until the count is two.
  EXPECT_EQ(ErrorOf([&] { pattern.setData(1, 0, 0, 2, "FF"); }), PtrnInvalidArg);
  pattern.putTotalPatternCount(2);
  EXPECT_EQ(Get(pattern, 1, 0, 0, 2), "00") << "a new pattern B starts cleared";
  pattern.setData(0, 0, 0, 2, "3C");
  pattern.setData(1, 0, 0, 2, "C3");
  const std::string path = File("ab.ptrn");
  pattern.savePattern(path.c_str());

  UserPattern read;
  read.openPattern(path.c_str());
  int count = 0;
  read.getTotalPatternCount(count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Get(read, 0, 0, 0, 2), "3C");
  EXPECT_EQ(Get(read, 1, 0, 0, 2), "C3");

  // Lowering the count takes pattern B out of reach again, for reading too.
  read.putTotalPatternCount(1);
  EXPECT_EQ(ErrorOf([&] { Get(read, 1, 0, 0, 2); }), PtrnInvalidArg);
  EXPECT_EQ(ErrorOf([&] { read.putTotalPatternCount(3); }), PtrnInvalidArg);
}

TEST_F(UserPatternTest, DescriptionAndFileNameAreKeptAndCutToTheirBuffers) {
  UserPattern pattern;
  pattern.putDescription("framing word");
  const std::string path = File("label.ptrn");
  pattern.savePattern(path.c_str());
  UserPattern read;
  read.openPattern(path.c_str());
  std::vector<char> buffer(UserPattern::kTextBufferSize);
  read.getDescription(buffer.data());
  EXPECT_STREQ(buffer.data(), "framing word");
  read.getLastPatternFilename(buffer.data());
  EXPECT_EQ(std::string(buffer.data()), path);

  const std::string longText(5000, 'd');
  // The terminator counts towards kTextBufferSize, so one character less than that remains of the
  // long text.
  read.putDescription(longText.c_str());
  read.getDescription(buffer.data());
  EXPECT_EQ(std::string(buffer.data()).size(), UserPattern::kTextBufferSize - 1);
}

// A file written through a stream reads back by path and the other way round, whole, and the
// name given with the stream is the one the object answers.
TEST_F(UserPatternTest, StreamsTheCallerOpenedCarryTheSameFileAsPaths) {
  UserPattern pattern;
  pattern.putPatternLength(12);
  pattern.putTotalPatternCount(2);
  pattern.setData(0, 0, 1, 12, "101100111000");
  pattern.setData(1, 0, 1, 12, "010011000111");
  pattern.putDescription("through a stream");
  const std::string path = File("stream.ptrn");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  pattern.savePattern(out, "shown/name.ptrn");
  // savePattern leaves the stream open for its caller. Closing it flushes the buffered bytes, so
  // this must come before the file is opened by path.
  ASSERT_EQ(std::fclose(out), 0);
  std::vector<char> buffer(UserPattern::kTextBufferSize);
  pattern.getLastPatternFilename(buffer.data());
  EXPECT_STREQ(buffer.data(), "shown/name.ptrn");

  UserPattern byPath;
  byPath.openPattern(path.c_str());
  EXPECT_EQ(Get(byPath, 0, 0, 1, 12), "101100111000");
  EXPECT_EQ(Get(byPath, 1, 0, 1, 12), "010011000111");
  byPath.getDescription(buffer.data());
  EXPECT_STREQ(buffer.data(), "through a stream");

  // Only the first four bits of A change, 1011 to 0000, so the next read also shows that the rest
  // of A and all of B were carried over.
  byPath.setData(0, 0, 1, 4, "0000");
  byPath.savePattern(path.c_str());
  std::FILE* in = std::fopen(path.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  UserPattern byStream;
  byStream.openPattern(in, "read/name.ptrn");
  std::fclose(in);
  EXPECT_EQ(Get(byStream, 0, 0, 1, 12), "000000111000");
  EXPECT_EQ(Get(byStream, 1, 0, 1, 12), "010011000111");
  EXPECT_EQ(Length(byStream), 12u);
  byStream.getLastPatternFilename(buffer.data());
  EXPECT_STREQ(buffer.data(), "read/name.ptrn");

  // A damaged stream fails as a damaged path does and leaves the object as it was.
  WriteRaw(path, "PTRN 1\nLENGTH 2\n12");
  in = std::fopen(path.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  // The bytes stop right after the two length digits, without the closing newline or a PATTERNA
  // section.
  EXPECT_EQ(ErrorOf([&] { byStream.openPattern(in, "bad.ptrn"); }), PtrnInvalidPatternFormat);
  std::fclose(in);
  EXPECT_EQ(Length(byStream), 12u);
}

TEST_F(UserPatternTest, ShrinkingAndGrowingTheLengthClearsTheUncoveredBits) {
  UserPattern pattern;
  pattern.putPatternLength(16);
  pattern.setData(0, 0, 0, 4, "FFFF");
  // Five ones stay. If the cut bits were merely hidden, growing back to 16 would bring eleven old
  // ones into view.
  pattern.putPatternLength(5);
  pattern.putPatternLength(16);
  EXPECT_EQ(Get(pattern, 0, 0, 1, 16), "1111100000000000");
  EXPECT_EQ(ErrorOf([&] { pattern.putPatternLength(static_cast<std::uint32_t>(UserPattern::kMaxLength) + 1); }),
            PtrnInvalidArg);
  EXPECT_EQ(Length(pattern), 16u);
}

TEST_F(UserPatternTest, FindDataGivesTheFirstRunAndWrapsRoundTheEnd) {
  UserPattern pattern;
  pattern.putPatternLength(10);
  pattern.setData(0, 0, 1, 10, "0011111000");
  // 99 is no possible answer here, so a findData that left position alone would be noticed.
  std::int64_t position = 99;
  pattern.findData(0, 0, 1, "000", position);
  EXPECT_EQ(position, 7) << "bits 7, 8, 9 are the first run of three";
  pattern.findData(0, 0, 1, "00000", position);
  EXPECT_EQ(position, 7) << "the run of five wraps from bit 9 to bit 1";
  // Bits 7, 8, 9, 0 and 1 are the longest run of zeros even round the end, so six are not found.
  // That is reported as -1 in position, not thrown.
  pattern.findData(0, 0, 1, "000000", position);
  EXPECT_EQ(position, -1);
  pattern.putPatternLength(0);
  pattern.findData(0, 0, 1, "0", position);
  EXPECT_EQ(position, -1) << "an empty pattern holds nothing";
}

TEST_F(UserPatternTest, CopyAllDataTakesTheOtherPattern) {
  UserPattern source;
  source.putPatternLength(8);
  source.putTotalPatternCount(2);
  // Only B is written, so reading 5A from the target shows that the pattern count was copied along
  // with the data.
  source.setData(1, 0, 0, 2, "5A");
  source.putDescription("copied");
  UserPattern target;
  target.copyAllData(source);
  EXPECT_EQ(Length(target), 8u);
  EXPECT_EQ(Get(target, 1, 0, 0, 2), "5A");
  std::vector<char> buffer(UserPattern::kTextBufferSize);
  target.getDescription(buffer.data());
  EXPECT_STREQ(buffer.data(), "copied");
}

TEST_F(UserPatternTest, PatternExistSeesOnlyRegularFiles) {
  UserPattern pattern;
  const std::string path = File("there.ptrn");
  EXPECT_EQ(pattern.patternExist(path.c_str()), 0);
  pattern.savePattern(path.c_str());
  EXPECT_NE(pattern.patternExist(path.c_str()), 0);
  EXPECT_EQ(pattern.patternExist(base.string().c_str()), 0);
}

TEST_F(UserPatternTest, ALinkAtTheTemporaryNameLeadsTheWriteNowhereElse) {
  const std::string outside = File("outside.txt");
  WriteRaw(outside, "outside\n");
  const std::string path = File("new.ptrn");
  // The link sits at the name the save uses for its temporary file. A save that wrote through it
  // would change outside.txt.
  std::filesystem::create_symlink(outside, path + ".part");
  UserPattern pattern;
  pattern.savePattern(path.c_str());
  std::ifstream in(outside, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "outside\n");
  // symlink_status does not follow links, so this fails if the link itself ended up at the final
  // name. A plain is_regular_file(path) would follow it and pass.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
  EXPECT_TRUE(pattern.patternExist(path.c_str()));
}

TEST_F(UserPatternTest, LaterSectionsThatTheReaderDoesNotKnowAreSkipped) {
  const std::string path = File("later.ptrn");
  using namespace std::string_literals;
  // A section is a tag with a byte count, a newline, that many bytes and a newline. The four bytes
  // of NOTES contain newlines themselves, so skipping must go by the count, not by lines. EXTRA2
  // covers an unknown section with no bytes.
  WriteRaw(path, "PTRN 1\nLENGTH 1\n8\nNOTES 4\na\nb\n\nPATTERNA 1\n\x81\nEXTRA2 0\n\n"s);
  UserPattern pattern;
  pattern.openPattern(path.c_str());
  EXPECT_EQ(Get(pattern, 0, 0, 0, 2), "81");
}

// Calls that must fail with a given code and leave the object as it was.
TEST_F(UserPatternTest, FailuresThrowTheirCodeAndChangeNothing) {
  const std::string good = File("good.ptrn");
  {
    UserPattern pattern;
    pattern.putPatternLength(8);
    pattern.setData(0, 0, 0, 2, "C3");
    pattern.savePattern(good.c_str());
  }
  const std::string bad = File("bad.ptrn");
  struct Case {
    const char* what;
    std::string bytes;  // written to bad.ptrn and opened; empty: no file
    _ErrorCode code;
  };
  // Sizes count bytes of the section's body: "LENGTH 2" announces the two characters "16", which
  // then ask for two data bytes where PATTERNA 1 brings one. 9999999999 has its correct ten digits
  // but does not fit in 32 bits.
  const Case cases[] = {
      {"missing file", "", PtrnOpenFail},
      {"wrong header", "PTRN 2\nLENGTH 1\n8\nPATTERNA 1\nx\n", PtrnInvalidPatternFormat},
      {"lower-case tag", "PTRN 1\nlength 1\n8\n", PtrnInvalidTag},
      {"size past the end", "PTRN 1\nLENGTH 9\n8\n", PtrnInvalidPatternFormat},
      {"no pattern A", "PTRN 1\nLENGTH 1\n8\n", PtrnInvalidPatternFormat},
      {"data shorter than the length", "PTRN 1\nLENGTH 2\n16\nPATTERNA 1\nx\n", PtrnInvalidPatternFormat},
      {"count of three", "PTRN 1\nLENGTH 1\n8\nCOUNT 1\n3\nPATTERNA 1\nx\n", PtrnInvalidPatternFormat},
      {"length too long", "PTRN 1\nLENGTH 10\n9999999999\nPATTERNA 1\nx\n", PtrnInvalidPatternFormat},
      {"length twice", "PTRN 1\nLENGTH 1\n8\nLENGTH 1\n8\nPATTERNA 1\nx\n", PtrnInvalidPatternFormat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(bad);
    if (!c.bytes.empty()) WriteRaw(bad, c.bytes);
    // Each case starts from a fresh object loaded with C3, so a failed open that had already
    // replaced something would show in the read after it.
    UserPattern pattern;
    pattern.openPattern(good.c_str());
    EXPECT_EQ(ErrorOf([&] { pattern.openPattern(bad.c_str()); }), c.code);
    EXPECT_EQ(Get(pattern, 0, 0, 0, 2), "C3");
  }

  UserPattern pattern;
  pattern.openPattern(good.c_str());
  EXPECT_EQ(ErrorOf([&] { pattern.setData(0, 0, 0, 2, "G0"); }), PtrnUnreadableData);
  EXPECT_EQ(ErrorOf([&] { pattern.setData(0, 0, 1, 2, "12"); }), PtrnUnreadableData);
  EXPECT_EQ(Get(pattern, 0, 0, 0, 2), "C3") << "a bad character writes nothing";
  EXPECT_EQ(ErrorOf([&] { pattern.setData(0, 0, 3, 1, "1"); }), PtrnInvalidArg);
  // Start bit 9 lies beyond the length of 8.
  EXPECT_EQ(ErrorOf([&] { pattern.setData(0, 9, 1, 1, "1"); }), PtrnInvalidArg);
  EXPECT_EQ(ErrorOf([&] { pattern.setData(0, 0, 1, 1, nullptr); }), PtrnPointerError);
  EXPECT_EQ(ErrorOf([&] { pattern.openPattern(nullptr); }), PtrnPointerError);
  const std::string unwritable = File("no/such/folder/x.ptrn");
  // Saving does not create missing parent folders. The code differs in name from the PtrnOpenFail
  // of a failed read.
  EXPECT_EQ(ErrorOf([&] { pattern.savePattern(unwritable.c_str()); }), PtrnOpenFailed);
}

// Truncated and mutated copies of a valid file either read or fail with a code, never worse.
TEST_F(UserPatternTest, DamagedFilesFailCleanly) {
  UserPattern source;
  // 21 bits leave the last packed byte partly used, and the last three bits of the six hex digits
  // are dropped.
  source.putPatternLength(21);
  source.putTotalPatternCount(2);
  source.setData(0, 0, 0, 6, "ABCDEF");
  source.putDescription("damaged");
  const std::string good = File("source.ptrn");
  source.savePattern(good.c_str());
  std::ifstream in(good, std::ios::binary);
  // The extra parentheses round the first argument keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // A fixed seed gives the same damage on every run, so a failing round can be repeated.
  std::mt19937 random(48);
  const std::string damaged = File("damaged.ptrn");
  int opened = 0;
  for (int round = 0; round < 600; ++round) {
    // Keeps a prefix of 0 bytes up to the whole file, then overwrites up to three bytes. The empty
    // check also prevents a modulo by zero.
    std::string copy = bytes.substr(0, random() % (bytes.size() + 1));
    for (int n = random() % 4; n > 0 && !copy.empty(); --n) copy[random() % copy.size()] = static_cast<char>(random());
    WriteRaw(damaged, copy);
    UserPattern pattern;
    const int code = ErrorOf([&] { pattern.openPattern(damaged.c_str()); });
    EXPECT_TRUE(code >= 0 && code <= 16) << code;
    if (code == 0) {
      ++opened;
      std::uint32_t bits = Length(pattern);
      // A damaged file may open with a changed length, so all the bits it claims are read to show
      // that the data really covers them.
      Get(pattern, 0, 0, 1, bits);
    }
  }
  EXPECT_GT(opened, 0) << "the untouched file must open in some rounds";
}

}  // namespace
