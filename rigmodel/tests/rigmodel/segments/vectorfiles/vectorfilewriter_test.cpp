// vectorfilewriter_test.cpp - vector file and dump export: golden text, backups, dumps, round trips
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "rigmodel/vectorparser.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"
#include "segments/editor/patternlayout.h"
#include "vectorfilefixture.h"

namespace {

class VectorFileWriterTest : public VectorFileFixture {
protected:
  // Stores a segment of folder "SET" with trace rows given as packed bytes, trace 0 first.
  void Store(const char* name, const char* coding, unsigned width, unsigned length,
             const std::vector<unsigned char>& rows) {
    STSegment* segment = nullptr;
    ASSERT_NE(database.GetObject(name, "SET", segment, 1, 0), 0);
    segment->SetCoding(coding);
    segment->SetWidth(width);
    segment->SetLength(length);
    segment->SetSemantic(1);
    segment->GetByteStream().reset();
    segment->GetByteStream().put(rows.data(), rows.size());
    ASSERT_EQ(database.SaveObject(segment, conditions), 0);
    database.PassBack(segment);
  }
  std::string Export(const std::string& fileName, const std::string& segmentName,
                     const std::string& folder = "SET") {
    conditions.remove();
    Dstring text;
    return Outcome(VectorParser().ExportVectors(fileName.c_str(), conditions, &database, text, 0,
                                                nullptr, folder.c_str(), segmentName.c_str()));
  }
  std::string ExportText(const std::string& segmentName, Dstring& text) {
    conditions.remove();
    return Outcome(VectorParser().ExportVectors("", conditions, &database, text, 1, nullptr,
                                                "SET", segmentName.c_str()));
  }
  void AddEveryParameterKind(const std::string& name) {
    STSegment* segment = nullptr;
    ASSERT_NE(database.GetObject(name.c_str(), "SET", segment, 1, 0), 0);
    segment->SetParameter("_Text", "(PURE)");
    segment->SetParameter("_Unsigned", 3000000000ul);
    segment->SetParameter("_Signed", -7l);
    segment->SetParameter("_Float", 0.25f);
    segment->SetParameter("_Double", -1.125);
    ASSERT_EQ(database.SaveObject(segment, conditions), 0);
    database.PassBack(segment);
  }
  // Each parameter as "name:type=value".
  std::string Parameters(const std::string& name) {
    STSegment* segment = nullptr;
    if (database.GetObject(name.c_str(), "SET", segment, 2, 0) == 0) return "missing";
    STCStringList names;
    segment->ListOfParaNames(names);
    std::string text;
    for (std::size_t i = 0; i < names.length(); ++i) {
      const int type = segment->TypeOfParameter(names[i]);
      STCString value;
      unsigned long u = 0;
      long l = 0;
      float f = 0;
      double d = 0;
      text += std::string(" ") + names[i].c_str() + ":" + std::to_string(type) + "=";
      if (segment->GetParameter(names[i], value) == 0) text += value.c_str();
      if (segment->GetParameter(names[i], u) == 0) text += std::to_string(u);
      if (segment->GetParameter(names[i], l) == 0) text += std::to_string(l);
      if (segment->GetParameter(names[i], f) == 0) text += std::to_string(f);
      if (segment->GetParameter(names[i], d) == 0) text += std::to_string(d);
    }
    database.PassBack(segment);
    return text;
  }
  std::string Read(const std::string& fileName) {
    std::ifstream file(cDirectory / fileName);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(VectorFileWriterTest, FileAndTextShowRowsWithTraceZeroAtTheRight) {
  // Traces 0 and 1 of vectors 0 and 1: trace 0 holds 1,0 and trace 1 holds 0,1.
  Store("TWO", "01", 2, 2, {0x80, 0x40});
  STSegment* segment = nullptr;
  ASSERT_NE(database.GetObject("TWO", "SET", segment, 1, 0), 0);
  segment->SetParameter("_Polynom", "(\"2^7-1\")");
  segment->SetParameter("_U", 4294967295ul);
  segment->SetParameter("_F", 1.5f);
  ASSERT_EQ(database.SaveObject(segment, conditions), 0);
  database.PassBack(segment);
  EXPECT_EQ(Export("two.vec", "TWO"), "0");
  EXPECT_EQ(Read("two.vec"),
            ":vectorVariablesDefinitions:\n{\n  :paraPatternVar:\n  {\n    :name: TWO\n"
            "    :statePar: {  {A \"01\"}  }\n    :stateSet: A\n    :vectorWidth: 2\n"
            "    :vectors:\n    {\n01\n10\n    }\n    :parameters:\n    {\n"
            "      { _Polynom (\"2^7-1\") }\n      { _U -1U }\n      { _F 1.500000F }\n    }\n"
            "  }\n}\n");
  Dstring text("(");
  EXPECT_EQ(ExportText("TWO", text), "0");
  EXPECT_STREQ(text.c_str(),
               "( :vectorVariablesDefinitions: { :paraPatternVar: { :name: TWO :statePar: {  {A "
               "\"01\"}  } :stateSet: A :vectorWidth: 2 :vectors: { 01 10 } :parameters: { { "
               "_Polynom (\"2^7-1\") } { _U -1U } { _F 1.500000F } } } }");
}

TEST_F(VectorFileWriterTest, StatesBeyondTheCodingShowAQuestionMark) {
  Store("Q", "0ix", 1, 2, {0xC0});  // states 3 and 0
  EXPECT_EQ(Export("q.vec", "Q"), "0");
  EXPECT_NE(Read("q.vec").find("\n?\n0\n"), std::string::npos) << Read("q.vec");
}

TEST_F(VectorFileWriterTest, ExportKeepsTheFormerFileAsBackupInsideTheCDirectory) {
  Store("A", "01", 1, 1, {0x80});
  std::ofstream(cDirectory / "out.vec") << "first";
  std::ofstream(cDirectory / "out.vec.bak") << "older";
  EXPECT_EQ(Export("out.vec", "A"), "0");
  EXPECT_EQ(Read("out.vec.bak"), "first");
  EXPECT_NE(Read("out.vec").find(":name: A"), std::string::npos);
  EXPECT_EQ(Export("../out.vec", "A"), "2 FW_FILE_OUTSIDE_DIRECTORY");
  EXPECT_EQ(Export("", "A"), "2 DB_VECTOR_EXPORT_OUTPUT_FILE_OPEN_ERROR");
  EXPECT_EQ(Export("x.vec", "MISSING"), "2 DB_VECTOR_EXPORT_NO_SUCH_SEGMENT");
  EXPECT_EQ(Export("x.vec", "A", "Analyzer"), "2 DB_VECTOR_EXPORT_ERROR") << "no segment editor";
}

// A file that takes only part of the export, whether a write of the text, the final flush or
// the close finds it out, reports the failure and keeps what it took under the name; the
// former file stays as the backup.
TEST_F(VectorFileWriterTest, ExportThatCannotBeWrittenWholeIsRefusedAndKeepsItsStart) {
  Store("SMALL", "01", 3, 5, {0x98, 0x08, 0x00});
  std::vector<unsigned char> rows(64 * 8192 / 8);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<unsigned char>(i * 37);
  Store("WIDE", "01", 64, 8192, rows);
  const struct {
    const char* file;
    const char* segment;
  } cases[] = {{"small.vec", "SMALL"}, {"small.vcd", "SMALL"}, {"wide.vec", "WIDE"},
               {"wide.vcd", "WIDE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ofstream(cDirectory / c.file) << "former";
    std::string outcome;
    {
      const FileSizeLimit limit(16);
      outcome = Export(c.file, c.segment);
    }
    EXPECT_EQ(outcome, "2 DB_VECTOR_EXPORT_OUTPUT_FILE_OPEN_ERROR");
    ASSERT_EQ(conditions.length(), 1u);
    EXPECT_NE(Message(0).find(c.file), std::string::npos) << Message(0);
    const std::string start = Read(c.file);
    EXPECT_EQ(start.size(), 16u);
    EXPECT_EQ(Read(std::string(c.file) + ".bak"), "former");
    // Without the limit the same export is whole and begins with what was kept.
    EXPECT_EQ(Export(c.file, c.segment), "0");
    EXPECT_GT(std::filesystem::file_size(cDirectory / c.file), 16u);
    EXPECT_EQ(Read(c.file).rfind(start, 0), 0u);
  }
}

// A small reader of dumps: the value changes per time, "#t" followed by "vn<i>" lines.
struct VectorDumpRead {
  std::vector<std::string> variables;
  std::map<unsigned long, std::string> changes;  // time: "0n1 1n0 ..."
  bool dumpOff = false;
};

VectorDumpRead ReadVectorDump(const std::string& text) {
  VectorDumpRead dump;
  std::istringstream lines(text);
  std::string line;
  unsigned long time = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("$var wire 1 ", 0) == 0) dump.variables.push_back(line);
    if (line == "$dumpoff") dump.dumpOff = true;
    if (!line.empty() && line[0] == '#') time = std::stoul(line.substr(1));
    if (!dump.dumpOff && line.size() > 2 && (line[0] == '0' || line[0] == '1') && line[1] == 'n')
      dump.changes[time] += (dump.changes[time].empty() ? "" : " ") + line;
    if (line[0] == '#' && !dump.dumpOff) dump.changes[time];
  }
  return dump;
}

TEST_F(VectorFileWriterTest, DumpListsChangesAndEndsAtTheLength) {
  // Trace 0: 1 0 0 1 1; trace 1: 0 0 0 0 1; trace 2 never changes.
  Store("D", "01", 3, 5, {0x98, 0x08, 0x00});
  EXPECT_EQ(Export("d.vcd", "D"), "0");
  const std::string text = Read("d.vcd");
  const VectorDumpRead dump = ReadVectorDump(text);
  EXPECT_EQ(dump.variables, (std::vector<std::string>{"$var wire 1 n0 trace0 $end",
                                                      "$var wire 1 n1 trace1 $end",
                                                      "$var wire 1 n2 trace2 $end"}));
  const std::map<unsigned long, std::string> changes{
      {0, "1n0 0n1 0n2"}, {1, "0n0"}, {3, "1n0"}, {4, "1n1"}, {5, ""}};
  EXPECT_EQ(dump.changes, changes);
  EXPECT_NE(text.find("#5\n$dumpoff\nxn0\nxn1\nxn2\n$end\n"), std::string::npos) << text;
  EXPECT_NE(text.find("$version\n\tVelmora 38605 Version 5.6\n$end\n$timescale\n\t1ns\n$end\n"),
            std::string::npos);

  Store("S", "01", 2, 3, {0xE0, 0x00});
  EXPECT_EQ(Export("s.vcd", "S"), "0");
  EXPECT_EQ(ReadVectorDump(Read("s.vcd")).changes,
            (std::map<unsigned long, std::string>{{0, "1n0 0n1"}, {3, ""}}));

  // A refused dump keeps its file, in which it wrote nothing; the former one stays as the
  // backup.
  Store("X", "0 x1", 1, 1, {0x00});
  std::ofstream(cDirectory / "x.vcd") << "former";
  EXPECT_EQ(Export("x.vcd", "X"), "2 DB_VECTOR_EXPORT_UNSUPPORTED_CODING_ONLY_01_SUPPORTED");
  EXPECT_TRUE(std::filesystem::exists(cDirectory / "x.vcd"));
  EXPECT_EQ(Read("x.vcd"), "");
  EXPECT_EQ(Read("x.vcd.bak"), "former");
  EXPECT_EQ(Export("all.vcd", ""), "2 DB_VECTOR_EXPORT_VCD_ONE_SEGMENT");
  // Only the exact lower-case ending writes a dump.
  EXPECT_EQ(Export("d.VCD", "D"), "0");
  EXPECT_EQ(Read("d.VCD").rfind(":vectorVariablesDefinitions:", 0), 0u);
}

TEST_F(VectorFileWriterTest, EveryCreatableCodingComesBackFromItsExport) {
  unsigned index = 0;
  for (const char* coding : SegCodingCreatable) {
    SCOPED_TRACE(coding);
    const std::string name = "C" + std::to_string(index++);
    // Five traces of seven vectors with every state of the coding somewhere.
    const unsigned bits = std::string(coding).size() <= 2 ? 1 : std::string(coding).size() <= 4 ? 2 : 3;
    std::vector<unsigned char> rows;
    const unsigned rowBytes = (7 * bits + 7) / 8;
    for (unsigned t = 0; t < 5; ++t) {
      std::vector<unsigned char> row(rowBytes, 0);
      for (unsigned v = 0; v < 7; ++v) {
        const unsigned state = (t + v) % std::string(coding).size();
        for (unsigned b = 0; b < bits; ++b) {
          const unsigned p = v * bits + b;
          if ((state >> (bits - 1 - b)) & 1u) row[p / 8] |= static_cast<unsigned char>(0x80u >> (p % 8));
        }
      }
      rows.insert(rows.end(), row.begin(), row.end());
    }
    Store(name.c_str(), coding, 5, 7, rows);
    AddEveryParameterKind(name);
    const std::string before = Stored(name) + Parameters(name);
    EXPECT_EQ(Export(name + ".vec", name), "0");
    EXPECT_EQ(Read(name + ".vec").find(":base: h") != std::string::npos,
              std::string(coding).find(' ') != std::string::npos);
    ASSERT_EQ(database.RemoveObject(name.c_str(), "SET", conditions), 0);
    conditions.remove();
    EXPECT_EQ(Outcome(VectorParser().ParseVectorsFromFile((name + ".vec").c_str(), conditions,
                                                          &database, 1, "SET", "SET")),
              "0");
    EXPECT_EQ(Stored(name) + Parameters(name), before);
  }
}

// Random trace rows of a segment, the bits past the last vector 0 as an import leaves them.
std::vector<unsigned char> VectorRandomRows(unsigned width, unsigned length, unsigned bits,
                                            std::uint32_t& seed) {
  const std::uint64_t rowBytes = (std::uint64_t{length} * bits + 7) / 8;
  std::vector<unsigned char> rows(width * rowBytes);
  for (unsigned char& byte : rows) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<unsigned char>(seed >> 16);
  }
  const unsigned tail = static_cast<unsigned>(std::uint64_t{length} * bits % 8);
  for (unsigned t = 0; tail != 0 && t < width; ++t)
    rows[(t + 1) * rowBytes - 1] &= static_cast<unsigned char>(0xFF00u >> tail);
  return rows;
}

struct VectorLargeCase {
  const char* coding;
  unsigned width;
  unsigned length;
  bool text;  // exported to a text and imported from it, else through a file
};

// The segment's pattern data as stored.
std::vector<unsigned char> VectorPattern(KESS_DBInterface& database, const char* name) {
  STSegment* segment = nullptr;
  if (database.GetObject(name, "SET", segment, 2, 0) == 0) return {};
  STByteStream& stream = segment->GetByteStream();
  std::vector<unsigned char> bytes(stream.length());
  stream.setPointer(STByteStream::kRead, 0);
  stream.get(bytes.data(), bytes.size());
  database.PassBack(segment);
  return bytes;
}

// Sizes past the 64-vector and 64-trace steps of the export and the import, for one, two and
// three bits; the last one past the import's first block (which then waits in the temporary
// file) and past the export's first block of trace rows. The smaller ones are also compared
// row by row with the pattern as the fixture reads it.
TEST_F(VectorFileWriterTest, LongAndWideSegmentsComeBackFromTheirExport) {
  const VectorLargeCase cases[] = {
      {"01", 1, 200, true},       {"10", 130, 700, true},     {"0 x1", 130, 701, false},
      {"0ix1", 65, 1000, true},   {"01", 300, 3000, false},   {"01z lhx", 1000, 2800, false},
  };
  std::uint32_t seed = 12345;
  for (const VectorLargeCase& c : cases) {
    SCOPED_TRACE(std::string(c.coding) + " " + std::to_string(c.width));
    const unsigned bits = BitsPerState(std::string(c.coding).size());
    const std::vector<unsigned char> rows = VectorRandomRows(c.width, c.length, bits, seed);
    Store("BIG", c.coding, c.width, c.length, rows);
    const bool shown = std::uint64_t{c.width} * c.length <= 100000;
    const std::string before = shown ? Stored("BIG") : "";
    Dstring text;
    EXPECT_EQ(c.text ? ExportText("BIG", text) : Export("big.vec", "BIG"), "0");
    const std::string exported = c.text ? std::string(text.c_str()) : Read("big.vec");
    if (shown && std::string(c.coding).find(' ') == std::string::npos) {
      // Rows as the fixture reads them from the pattern, trace W-1 at the left.
      std::string written;
      std::istringstream lines(exported.substr(exported.find('{', exported.find(":vectors:")) + 1));
      for (std::string row; lines >> row && row != "}";) written += " " + row;
      EXPECT_EQ(before.substr(before.find(':') + 1), written);
    }
    ASSERT_EQ(database.RemoveObject("BIG", "SET", conditions), 0);
    EXPECT_EQ(c.text ? Import(exported)
                     : Outcome(VectorParser().ParseVectorsFromFile("big.vec", conditions, &database,
                                                                   1, "SET", "SET")),
              "0");
    EXPECT_TRUE(VectorPattern(database, "BIG") == rows);
    if (shown) {
      EXPECT_EQ(Stored("BIG"), before);
    }
  }
}

// Segment names cannot hold blanks (a name is one identifier), so the edges are of shape: no
// vectors, one vector, widths that are no multiple of 8 (one short of and past a word of 64
// traces), and one trace. The file comes back as the same segment and is written again byte
// for byte.
TEST_F(VectorFileWriterTest, EdgeShapesComeBackAndAreWrittenAgainByteForByte) {
  const struct {
    const char* name;
    const char* coding;
    unsigned width;
    unsigned length;
  } cases[] = {
      {"NOVECTORS", "01", 3, 0},    {"ONEVECTOR", "01", 5, 1}, {"ONEWIDE", "01", 65, 1},
      {"W13", "01", 13, 9},         {"W63", "10", 63, 64},     {"W65", "01", 65, 130},
      {"ONETRACE", "01", 1, 65},    {"BLANKS", "0 x1", 7, 3},  {"THREEBITS", "01z lhx", 9, 5},
  };
  std::uint32_t seed = 99;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const unsigned bits = BitsPerState(std::string(c.coding).size());
    Store(c.name, c.coding, c.width, c.length, VectorRandomRows(c.width, c.length, bits, seed));
    const std::string before = Stored(c.name);
    const std::string file = std::string(c.name) + ".vec";
    ASSERT_EQ(Export(file, c.name), "0");
    const std::string written = Read(file);
    ASSERT_EQ(database.RemoveObject(c.name, "SET", conditions), 0);
    conditions.remove();
    ASSERT_EQ(Outcome(VectorParser().ParseVectorsFromFile(file.c_str(), conditions, &database, 1,
                                                          "SET", "SET")),
              "0");
    // A segment without vectors comes back without them, as a pattern block without rows.
    if (c.length != 0) {
      EXPECT_EQ(Stored(c.name), before);
    } else {
      EXPECT_NE(Stored(c.name).find("length 0 "), std::string::npos) << Stored(c.name);
    }
    ASSERT_EQ(Export(file, c.name), "0");
    EXPECT_EQ(Read(file), written);
  }
}

// A dump of traces past one word and of vectors past one block of 64, against the dump written
// from its definition: a time mark before the changes of each vector that changes, one line
// per changed trace in rising order, and the initial states and the end as the format gives.
TEST_F(VectorFileWriterTest, DumpOfManyTracesHoldsEveryChangeByteForByte) {
  // The last shape's changes fill the writer's buffer several times.
  const struct {
    unsigned width;
    unsigned length;
  } shapes[] = {{1, 200}, {13, 200}, {130, 200}, {70, 24000}};
  for (const auto [width, length] : shapes) {
    SCOPED_TRACE(width);
    const unsigned rowBytes = length / 8;
    std::uint32_t seed = width;
    std::vector<unsigned char> rows = VectorRandomRows(width, length, 1, seed);
    // Runs of equal states too, so that some vectors change nothing.
    for (unsigned t = 0; t < width; ++t)
      for (unsigned byte = 10; byte < 14; ++byte) rows[t * rowBytes + byte] = 0;
    Store("DUMP", "01", width, length, rows);
    ASSERT_EQ(Export("dump.vcd", "DUMP"), "0");
    const auto state = [&](unsigned t, unsigned v) {
      return ((rows[t * rowBytes + v / 8] >> (7 - v % 8)) & 1u) != 0 ? '1' : '0';
    };
    std::string expected;
    for (unsigned t = 0; t < width; ++t)
      expected += "$var wire 1 n" + std::to_string(t) + " trace" + std::to_string(t) + " $end\n";
    expected += "$upscope $end\n$enddefinitions $end\n#0\n$dumpvars\n";
    for (unsigned t = 0; t < width; ++t) expected += state(t, 0) + ("n" + std::to_string(t)) + "\n";
    expected += "$end\n";
    for (unsigned v = 1; v < length; ++v) {
      std::string changes;
      for (unsigned t = 0; t < width; ++t)
        if (state(t, v) != state(t, v - 1)) changes += state(t, v) + ("n" + std::to_string(t)) + "\n";
      if (!changes.empty()) expected += "#" + std::to_string(v) + "\n" + changes;
    }
    expected += "#" + std::to_string(length) + "\n$dumpoff\n";
    for (unsigned t = 0; t < width; ++t) expected += "xn" + std::to_string(t) + "\n";
    expected += "$end\n";
    const std::string text = Read("dump.vcd");
    const std::size_t scope = text.find("$scope module segment $end\n");
    ASSERT_NE(scope, std::string::npos);
    const std::string written = text.substr(scope + std::string("$scope module segment $end\n").size());
    // The first difference with a little context: a diff of megabytes would not fit in memory.
    const std::size_t common = std::min(written.size(), expected.size());
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(written.begin(), written.begin() + common, expected.begin()).first - written.begin());
    EXPECT_EQ(written.substr(at, 40), expected.substr(at, 40)) << "from byte " << at;
    EXPECT_EQ(written.size(), expected.size());
  }
}

}  // namespace
