// vectorfilefixture.cpp - test helper: an in-memory settings database with C and temporary directories
#include "vectorfilefixture.h"

#include <unistd.h>

#include <csignal>

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "rigmodel/vectorparser.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

void VectorFileFixture::SetUp() {
  const std::filesystem::path base = std::filesystem::temp_directory_path() /
                                     ("vectorfiles_" + std::to_string(getpid()) + "_" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(base);
  cDirectory = base / "c";
  tmpDirectory = base / "tmp";
  std::filesystem::create_directories(cDirectory);
  std::filesystem::create_directories(tmpDirectory);
  savedCDirectory = VYREnvironment::GetEnv(VYRKESSCDIR).c_str();
  savedTmpDirectory = VYREnvironment::GetEnv(VYRKESSTMPFILE).c_str();
  VYREnvironment::SetEnv(VYRKESSCDIR, cDirectory.c_str());
  VYREnvironment::SetEnv(VYRKESSTMPFILE, tmpDirectory.c_str());
  ASSERT_EQ(database.InitDsrIntf("SYS", conditions), 0);
}

void VectorFileFixture::TearDown() {
  VYREnvironment::SetEnv(VYRKESSCDIR, savedCDirectory.c_str());
  VYREnvironment::SetEnv(VYRKESSTMPFILE, savedTmpDirectory.c_str());
  std::filesystem::remove_all(cDirectory.parent_path());
}

std::string VectorFileFixture::Outcome(ExState result) {
  std::string text = std::to_string(result);
  for (const std::string& token : Tokens(conditions)) text += " " + token;
  return text;
}

std::string VectorFileFixture::Import(const std::string& text) {
  conditions.remove();
  Dstring input;  // NUL bytes included
  input.setbin(text.data(), static_cast<unsigned long>(text.size()));
  return Outcome(VectorParser().ParseVectorsFromString(input, conditions, &database, 1, "SET", "SET"));
}

std::string VectorFileFixture::Stored(const std::string& name, const std::string& folder) {
  STSegment* segment = nullptr;
  if (database.GetObject(name.c_str(), folder.c_str(), segment, 2, 0) == 0) return "missing";
  const std::string coding = segment->GetCoding().c_str();
  const unsigned width = segment->GetWidth();
  const unsigned length = segment->GetLength();
  const unsigned bits = segment->GetCoding_bitsUsed();
  const std::uint64_t rowBytes = (std::uint64_t{length} * bits + 7) / 8;
  std::vector<unsigned char> data(width * rowBytes);
  STByteStream& stream = segment->GetByteStream();
  stream.setPointer(STByteStream::kRead, 0);
  if (!data.empty()) stream.get(data.data(), data.size());
  std::string text = "width " + std::to_string(width) + " length " + std::to_string(length) +
                     " coding " + coding + " semantic " + std::to_string(segment->GetSemantic()) +
                     ":";
  for (unsigned v = 0; v < length; ++v) {
    text += " ";
    for (unsigned t = width; t-- > 0;) {
      unsigned state = 0;
      for (unsigned b = 0; b < bits; ++b) {
        const std::uint64_t p = std::uint64_t{v} * bits + b;
        state = state * 2 + ((data[t * rowBytes + p / 8] >> (7 - p % 8)) & 1u);
      }
      text += state < coding.size() ? coding[state] : '?';
    }
  }
  database.PassBack(segment);
  return text;
}

std::string VectorFileFixture::Names(const std::string& folder) {
  DstringList names;
  ConditionList ignored;
  database.ListOfObjectNames(folder.c_str(), names, ignored);
  std::string text;
  for (unsigned long i = 0; i < names.length(); ++i)
    text += (text.empty() ? "" : " ") + std::string(names[i].c_str());
  return text;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &saved_);
  savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = saved_;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, savedSignal_);
}
