// exportmgr_test.cpp - the export settings: defaults from the user's locale (LANG), the locale
// and flag rules, and the persisted record saved, loaded and refused when damaged
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/stream.h"
#include "qzframework/qzExportMgr.h"
#include "scopedlang.h"

namespace {

// The text of a BSTR the manager handed over, which is freed.
std::string Take(BSTR text) {
  // The UTF-8 copy has to be made while the BSTR is still allocated, so the free comes second.
  // Each getter call hands over a BSTR that the caller owns, so its result goes through here
  // exactly once.
  const std::string utf8 = com::Utf8FromBstr(text);
  SysFreeString(text);
  return utf8;
}

// The setter comes in as a member pointer on the interface, so one helper serves the file name,
// the locale and the delimiter. The BSTR is freed as soon as the setter returns, so a getter
// called later can only answer from a copy the manager made.
HRESULT SetText(HRESULT (IqzExport::*setter)(BSTR), IqzExport& manager, const char* text) {
  BSTR bstr = com::BstrFromUtf8(text);
  const HRESULT result = (manager.*setter)(bstr);
  SysFreeString(bstr);
  return result;
}

TEST(ExportMgrTest, ANewManagerTakesTheUsersLocaleAndListSeparator) {
  const struct {
    const char* lang;
    const char* locale;
    const char* delimiter;
  } cases[] = {
      {"en_US.UTF-8", "English (United States)", ","},
      {"de_DE.UTF-8", "German (Germany)", ";"},
      {"fr_FR", "French (France)", ";"},
      // The system's plain locale.
      {"C.UTF-8", "English (United States)", ","},
      {"C", "English (United States)", ","},
      {"POSIX", "English (United States)", ","},
      {"", "English (United States)", ","},
  };
  for (const auto& c : cases) {
    // The language is set before the manager is built, because no setter is called in this loop:
    // everything read back comes from construction under that LANG.
    ScopedLang lang(c.lang);
    CqzExportMgr manager;
    EXPECT_EQ(Take(manager.GetFileName()), "Export.txt");
    EXPECT_EQ(manager.GetToClipboard(), VARIANT_FALSE);
    EXPECT_EQ(Take(manager.GetLocale()), c.locale);
    EXPECT_EQ(Take(manager.GetDelimiter()), c.delimiter);
    EXPECT_EQ(manager.GetDataType(), BER);
    // By default all bits are selected by this one flag, and the separate flags for ones and zeros
    // stay off.
    EXPECT_EQ(manager.GetUseAll1s0s(), VARIANT_TRUE);
    EXPECT_EQ(manager.GetUse1s(), VARIANT_FALSE);
    EXPECT_EQ(manager.GetUse0s(), VARIANT_FALSE);
    EXPECT_EQ(manager.GetUseExtrapolatedFlag(), VARIANT_FALSE);
  }
  // An unknown locale is not treated like "C" or an empty LANG, which fall back to English: the
  // list cannot be filled and the manager starts with an empty locale.
  ScopedLang unknown("xx_XX.UTF-8");
  std::vector<std::string> list;
  EXPECT_EQ(FillLocaleList(list), E_FAIL);
  CqzExportMgr manager;
  EXPECT_EQ(Take(manager.GetLocale()), "");
  // English is refused as well here, although the next test can set it under a German LANG.
  EXPECT_EQ(SetText(&IqzExport::SetLocale, manager, "English (United States)"), E_FAIL);
}

TEST(ExportMgrTest, OnlyTheUsersLocaleAndEnglishAreKeptAndFlagsAreStrict) {
  ScopedLang lang("de_DE.UTF-8");
  CqzExportMgr manager;
  // The name is matched without regard to case and kept as it was typed, so the getter returns the
  // lower-case spelling.
  EXPECT_EQ(SetText(&IqzExport::SetLocale, manager, "english (united states)"), S_OK);
  EXPECT_EQ(Take(manager.GetLocale()), "english (united states)");
  // A locale that is neither the user's nor English still returns S_OK but is replaced by the
  // user's own, so a caller must read the value back to learn what was kept.
  EXPECT_EQ(SetText(&IqzExport::SetLocale, manager, "French (France)"), S_OK);
  EXPECT_EQ(Take(manager.GetLocale()), "German (Germany)");
  EXPECT_EQ(manager.SetLocale(nullptr), E_FAIL);

  EXPECT_EQ(SetText(&IqzExport::SetDelimiter, manager, "\t"), S_OK);
  EXPECT_EQ(Take(manager.GetDelimiter()), "\t");
  // An empty delimiter means the default again, here the German list separator ";" and not the tab
  // set before.
  EXPECT_EQ(SetText(&IqzExport::SetDelimiter, manager, ""), S_OK);
  EXPECT_EQ(Take(manager.GetDelimiter()), ";");
  EXPECT_EQ(manager.SetDelimiter(nullptr), E_FAIL);

  // VARIANT_TRUE is -1, so a plain 1 is neither of the two legal values; it is refused and the
  // flag keeps its old state.
  EXPECT_EQ(manager.SetUse1s(1), E_FAIL);
  EXPECT_EQ(manager.GetUse1s(), VARIANT_FALSE);
  EXPECT_EQ(manager.SetUse1s(VARIANT_TRUE), S_OK);
  EXPECT_EQ(manager.GetUse1s(), VARIANT_TRUE);
  EXPECT_EQ(manager.SetToClipboard(2), E_FAIL);
  // Unlike the locale and the delimiter, a null file name is accepted and reads back as empty
  // text.
  EXPECT_EQ(manager.SetFileName(nullptr), S_OK);
  EXPECT_EQ(Take(manager.GetFileName()), "");
}

TEST(ExportMgrTest, TheRecordRestoresEverySettingButADataTypeAbove16Bits) {
  ScopedLang lang("en_US.UTF-8");
  // Apart from the locale and the flag for ones, the values saved here differ from a new manager's
  // defaults, so a field that was not restored shows up below.
  CqzExportMgr saved;
  SetText(&IqzExport::SetFileName, saved, "/tmp/results.txt");
  saved.SetToClipboard(VARIANT_TRUE);
  SetText(&IqzExport::SetDelimiter, saved, ";");
  saved.SetDataType(ALL);
  saved.SetUseAll1s0s(VARIANT_FALSE);
  saved.SetUse0s(VARIANT_TRUE);
  saved.SetUseExtrapolatedFlag(VARIANT_TRUE);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  ASSERT_EQ(saved.PersistSave(stream), S_OK);
  // Saving leaves the position behind the record, so the stream is rewound before it is read.
  ASSERT_EQ(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr), S_OK);
  CqzExportMgr loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_EQ(Take(loaded.GetFileName()), "/tmp/results.txt");
  EXPECT_EQ(loaded.GetToClipboard(), VARIANT_TRUE);
  EXPECT_EQ(Take(loaded.GetLocale()), "English (United States)");
  EXPECT_EQ(Take(loaded.GetDelimiter()), ";");
  EXPECT_EQ(loaded.GetDataType(), ALL);
  EXPECT_EQ(loaded.GetUseAll1s0s(), VARIANT_FALSE);
  EXPECT_EQ(loaded.GetUse1s(), VARIANT_FALSE);
  EXPECT_EQ(loaded.GetUse0s(), VARIANT_TRUE);
  EXPECT_EQ(loaded.GetUseExtrapolatedFlag(), VARIANT_TRUE);

  // 65537 is 0x10001; the record keeps the low 16 bits, so 1 comes back.
  saved.SetDataType(65536 + 1);
  // The old record is dropped first. SetSize does not move the position, so the seek is needed
  // too.
  ASSERT_EQ(stream->SetSize(ULARGE_INTEGER{0}), S_OK);
  ASSERT_EQ(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr), S_OK);
  ASSERT_EQ(saved.PersistSave(stream), S_OK);
  ASSERT_EQ(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr), S_OK);
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_EQ(loaded.GetDataType(), 1);
  stream->Release();
}

// Damaged byte counts are refused before anything is allocated; what came before is kept.
TEST(ExportMgrTest, DamagedRecordsFailAndKeepWhatWasRead) {
  ScopedLang lang("en_US.UTF-8");
  // Each count is bad in its own way: 3 is odd while UTF-16 text takes two bytes a unit, 1048578
  // is even but just over 1 MiB, and 1000 is plausible but more than the stream holds.
  const std::uint32_t counts[] = {3, (1u << 20) + 2, 1000};
  for (std::uint32_t count : counts) {
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
    BSTR name = com::BstrFromUtf8("kept.txt");
    ASSERT_EQ(com::WriteText(stream, name), S_OK);
    SysFreeString(name);
    const std::int16_t clipboard = VARIANT_TRUE;
    ASSERT_EQ(com::WriteAll(stream, &clipboard, sizeof clipboard), S_OK);
    ASSERT_EQ(com::WriteAll(stream, &count, sizeof count), S_OK);
    // Four bytes follow the count, enough for a count of 3, so that case can only fail on the
    // count itself, while 1000 runs past the end.
    ASSERT_EQ(com::WriteAll(stream, "abcd", 4), S_OK);
    ASSERT_EQ(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr), S_OK);
    CqzExportMgr manager;
    EXPECT_EQ(manager.PersistLoad(stream), E_FAIL) << count;
    EXPECT_EQ(Take(manager.GetFileName()), "kept.txt");
    EXPECT_EQ(manager.GetToClipboard(), VARIANT_TRUE);
    // The locale was not reached in the record, so it is still the one from construction.
    EXPECT_EQ(Take(manager.GetLocale()), "English (United States)");
    stream->Release();
  }
}

}  // namespace
