// settingsdbtest.cpp - the fixed exercises of the settings database behind :CONFiguratio:HHTest?
#include <cstdio>
#include <iterator>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dataparceldumper.h"
#include "basetypes/dstringlist.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/opcodegroups.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/instrument/sessioncalls.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stbytestream.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stprofile.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"

namespace {

// More copies than this are refused: each copy is a full segment save.
constexpr unsigned long kMaxCopies = 1000;
constexpr unsigned short kStoreCategories = 0x7F0;

// The arguments of one exercise and the verdict text it builds.
struct DbTest {
  KESS_DBInterface& db;
  unsigned long number;
  Dstring segment;  // the first text
  Dstring setting;  // the second text
  ConditionList& conditions;
  std::string answer;

  void Append(const char* text) { answer += text; }
};

Dstring DbTestTextOf(const DataParcel& side, unsigned long index) {
  Dstring text;
  if (index < side.length()) side[index].GetValue(text);
  return text;
}

// The test buffer of the segment write: all "a" but three marks.
std::string DbTestSegmentTestBuffer() {
  std::string buffer(100, 'a');
  buffer[20] = '\0';
  buffer[90] = '\0';
  buffer[99] = static_cast<char>(0xFF);
  return buffer;
}

void DbTestPutBytes(STSegment& segment, const std::string& bytes) {
  STByteStream& stream = segment.GetByteStream();
  stream.reset();
  stream.put(bytes.data(), bytes.size());
}

std::string DbTestReadBytes(STSegment& segment) {
  STByteStream& stream = segment.GetByteStream();
  std::string bytes(stream.length(), '\0');
  stream.setPointer(STByteStream::kRead, 0);
  bytes.resize(stream.get(bytes.data(), bytes.size()));
  return bytes;
}

void DbTestSegmentWriteAndReadBack(DbTest& t) {
  STSegment* in = nullptr;
  if (t.db.GetObject(t.segment, t.setting, in, 1, 0) == 0) {
    t.answer = "<segIn> GetObject() failed.";
    return;
  }
  const std::string buffer = DbTestSegmentTestBuffer();
  in->SetSemantic(1);
  in->SetWidth(3);
  in->SetLength(100);
  in->SetCoding("01X");
  DbTestPutBytes(*in, buffer);
  ExState state = t.db.SaveObject(in, t.conditions, 1);
  if (t.db.PassBack(in) == 0) {
    t.Append("<segIn> PassBack() failed.");
    state = 2;
  }
  if (t.number == 0 || state != 0) {
    if (state < 2) t.Append("Test passed");
    return;
  }
  STSegment* out = nullptr;
  if (t.db.GetObject(t.segment, t.setting, out, 1, 0) == 0) {
    t.Append("<segOut> GetObject() failed");
    return;
  }
  const bool same = out->GetSemantic() == 1 && out->GetWidth() == 3 && out->GetLength() == 100 &&
                    out->GetCoding() == STCString("01X") && DbTestReadBytes(*out) == buffer;
  t.Append(same ? "Test passed" : "Test failed");
  if (t.db.PassBack(out) == 0) t.Append("<segOut> PassBack() failed.");
}

void DbTestNames(DbTest& t) {
  t.answer = "\"No segment names!\"";
  DstringList names;
  const ExState state = t.number != 0 ? t.db.ListOfObjectNames(names, t.conditions)
                                      : t.db.ListOfObjectNames(t.setting, names, t.conditions);
  if (state >= 2 || names.length() == 0) return;
  Dstring joined;
  KessAdmTransActionHdlg::JoinQuotedList(names, joined);
  t.answer = joined.c_str();
}

void DbTestSegmentParameters(DbTest& t) {
  STSegment* segment = nullptr;
  if (t.db.GetObject(t.segment, t.setting, segment, 1, 0) == 0) {
    t.Append("First GetObject() failed");
    return;
  }
  segment->SetSemantic(2);
  segment->SetCoding("01X");
  DbTestPutBytes(*segment, "Block of data");
  segment->SetParameter("StringType", STCString("IamAString"));
  segment->SetParameter("UnsignedInteger", 1234ul);
  segment->SetParameter("Integer", 4567l);
  segment->SetParameter("Float", 123.4567f);
  segment->SetParameter("Double", 23456.4567876567);
  segment->SetParameter("Double1", 23456.4567876567);
  segment->RemParameter("Double1");
  ExState state = t.db.SaveObject(segment, t.conditions, 1);
  if (t.db.PassBack(segment) == 0) {
    t.Append("First PassBack() failed.");
    state = 2;
  }
  if (state != 0) return;
  if (t.db.GetObject(t.segment, t.setting, segment, 1, 0) == 0) {
    t.Append("Second GetObject() failed.");
    state = 2;
  } else {
    STCStringList names;
    segment->ListOfParaNames(names);
    if (t.db.PassBack(segment) == 0) {
      t.Append("Second PassBack() failed.");
      state = 2;
    }
  }
  t.Append(state >= 2 ? " FAILURE" : " OK");
}

std::string DbTestSettingSegmentText(const char* format, const DbTest& t) {
  char text[600];
  std::snprintf(text, sizeof text, format, t.setting.c_str(), t.segment.c_str());
  return text;
}

void DbTestRemove(DbTest& t) {
  const bool kept = t.db.RemoveObject(t.segment, t.setting, t.conditions) > 1;
  t.answer = DbTestSettingSegmentText(
      kept ? "Setting<%s>: Segment<%s> wasn't deleted." : "Setting<%s>: Segment<%s> was deleted.",
      t);
}

void DbTestExists(DbTest& t) {
  const bool exists = t.db.ObjectExists(t.segment, t.setting, 1) != 0;
  t.answer = DbTestSettingSegmentText(
      exists ? "Setting<%s>: Segment<%s> exists." : "Setting<%s>: Segment<%s> doesn't exists.", t);
}

void DbTestCopies(DbTest& t) {
  STSegment* segment = nullptr;
  if (t.db.GetObject(t.segment, Dstring(), segment, 1, 0) == 0) {
    t.answer = "First GetObject() failed";
    return;
  }
  segment->SetSemantic(2);
  segment->SetCoding("01");
  DbTestPutBytes(*segment, "I'am a block of bytes. AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAZ");
  t.answer = "Test failed";
  ExState state = 0;
  for (unsigned long i = 0; i < t.number && state < 2; ++i) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%06lu", i);
    Dstring name = t.segment;
    name += suffix;
    state = t.db.SaveObjectAs(name, t.setting, segment, t.conditions, 1);
  }
  if (t.db.PassBack(segment) == 0)
    t.answer = "First PassBack() failed.";
  else if (state < 2)
    t.answer = "Test passed";
}

// Runs the steps on the setting of the second text, handed out for writing; the setting goes
// back when a step ends the test early.
template <class Steps>
void DbTestWithSetting(DbTest& t, Steps steps) {
  STSetting* setting = nullptr;
  if (t.db.GetObject(t.setting, setting, 1) == 0) {
    t.Append("GetObject() failed");
    return;
  }
  if (!steps(*setting)) t.db.PassBack(setting);
}

bool DbTestPassBackVerdict(DbTest& t, STItem* item, const char* failure) {
  t.Append(t.db.PassBack(item) != 0 ? "Test passed" : failure);
  return true;
}

void DbTestFolders(DbTest& t) {
  DataParcel parcel;
  parcel.append(DataItem(Dstring("P[0]: int")));
  parcel.append(DataItem(123l));
  parcel.append(DataItem(Dstring("P[1]: u_in32")));
  parcel.append(DataItem(456ul));
  parcel.append(DataItem(Dstring("P[2]: float")));
  parcel.append(DataItem(78.99f));
  parcel.append(DataItem(Dstring("P[3]: double")));
  parcel.append(DataItem(234.56789023456787));
  parcel.append(DataItem(Dstring("P[4]: string")));
  parcel.append(DataItem(Dstring("I am the string")));
  DbTestWithSetting(t, [&](STSetting& setting) {
    const struct {
      const char* folder;
      const char* properties[3];
    } folders[] = {{"0101001", {"MCLK", "PER", "WID"}},
                   {"0101002", {"SEQ", "SEGMENT"}},
                   {"0101003", {"MUSIK"}}};
    for (const auto& folder : folders) {
      if (setting.AddFolder(folder.folder, t.conditions) != 0) {
        t.Append("AddFolder() failed");
        return false;
      }
      for (const char* property : folder.properties) {
        if (property != nullptr &&
            setting.AddPropParcel2CurrFolder(property, 255, parcel, t.conditions) != 0) {
          t.Append("AddPropParcel2CurrFolder() failed");
          return false;
        }
      }
    }
    if (t.db.SaveObject(&setting, t.conditions, 1) != 0) {
      t.Append("SaveObject() failed");
      return false;
    }
    return DbTestPassBackVerdict(t, &setting, "PassBack() failed.");
  });
}

void DbTestFolderRead(DbTest& t) {
  DbTestWithSetting(t, [&](STSetting& setting) {
    setting.ResetFolder();
    DataParcel parcel;
    setting.GetCurrPropParcel(parcel);
    std::fprintf(stderr, "NrFolder<%lu> SignalName<%s>NrItems<%lu> PropName<%s> Flags<%d>\n",
                 setting.NrOfFolders(), setting.GetCurrFolderName().c_str(),
                 setting.CurrFolderLength(), setting.GetCurrPropName().c_str(),
                 static_cast<int>(setting.GetCurrPropFlags()));
    DataParcelDumper(parcel).Dump();
    return DbTestPassBackVerdict(t, &setting, "PassBack() failed.");
  });
}

// Store (T9) or recall (T10) of the firmware state in one firmware transaction; a failure
// appends its texts and fetches the firmware's conditions.
void DbTestFirmwareTransfer(DbTest& t, STSetting& setting, bool store) {
  ExState state = KessAdmTransActionHdlg::BeginTransaction(t.conditions);
  if (state < 2) {
    const ExState transfer =
        CallInSession(t.conditions, store ? &FirmwareInterface::Store : &FirmwareInterface::Recall,
                      kStoreCategories, &setting);
    if (Raise(state, transfer) >= 2) t.Append(store ? "Store() failed." : "Recall() failed.");
    Raise(state, KessAdmTransActionHdlg::EndTransaction(VcRcNewRecord, t.conditions));
  }
  if (state != 0) t.Append("Test() failed.");
}

void DbTestStoreFirmwareState(DbTest& t) {
  DbTestWithSetting(t, [&](STSetting& setting) {
    DbTestFirmwareTransfer(t, setting, true);
    if (t.db.SaveObject(&setting, t.conditions, 1) != 0) {
      t.Append("SaveObject() failed");
      return false;
    }
    if (t.db.PassBack(&setting) == 0) {
      t.Append("PassBack() failed.");
      return true;
    }
    t.Append(t.db.ObjectExists(t.setting) != 0 ? "Setting exists " : "Setting doesn't exists ");
    if (t.number != 0 && t.db.RemoveObject(t.setting, t.conditions) != 0)
      t.Append("RemoveObject failed ");
    t.Append("Test passed");
    return true;
  });
}

void DbTestRecallFirmwareState(DbTest& t) {
  DbTestWithSetting(t, [&](STSetting& setting) {
    DbTestFirmwareTransfer(t, setting, false);
    if (setting.SetSequence("I'am a sequence. You know.", t.conditions) != 0)
      t.Append("SetSequence() failed.");
    if (t.db.SaveObject(&setting, t.conditions, 1) != 0) t.Append("SaveObject() failed.");
    return DbTestPassBackVerdict(t, &setting, "PassBack() failed.");
  });
}

void DbTestWriteProfileNames(const STProfile& profile) {
  DstringList names;
  profile.ListOfParameter(names);
  for (unsigned long i = 0; i < names.length(); ++i)
    std::fprintf(stderr, "Parameter[%4lu]=<%s>\n", i, names[i].c_str());
}

void DbTestProfile(DbTest& t) {
  STProfile* profile = nullptr;
  if (t.db.GetObject(profile) == 0) {
    t.Append("GetObject() failed");
    return;
  }
  DataParcel parcel;
  parcel.append(DataItem(Dstring("This should be a string, really.")));
  parcel.append(DataItem(10ul));
  parcel.append(DataItem(1909090l));
  parcel.append(DataItem(11122.758f));
  parcel.append(DataItem(1234.9284710847298));
  if (profile->SetParameter("Parameter1", parcel) != 0) t.Append("SetParameter() failed.");
  parcel[0] = DataItem(Dstring("This should be another string."));
  if (profile->SetParameter("Parameter2", parcel) != 0) t.Append("SetParameter() failed.");
  DbTestWriteProfileNames(*profile);
  if (profile->RemoveParameter("Parameter2") != 0) t.Append("RemoveParameter() failed.");
  DbTestWriteProfileNames(*profile);
  if (t.db.SaveObject(profile, t.conditions) != 0) t.Append("SaveObject() failed.");
  DbTestPassBackVerdict(t, profile, "PassBack() failed.");
}

void DbTestWriteListItem(const STSetting& setting) {
  std::fprintf(stderr, "ListItemName<%s> NrOfListItems<%lu> \n", setting.GetListItemName().c_str(),
               setting.NrOfListItems());
  DataParcel value;
  setting.GetListItemValue(value);
  DataParcelDumper(value).Dump();
}

void DbTestLists(DbTest& t) {
  DbTestWithSetting(t, [&](STSetting& setting) {
    DataParcel parcel;
    parcel.append(DataItem(Dstring()));
    parcel.append(DataItem(10ul));
    parcel.append(DataItem(1909090l));
    parcel.append(DataItem(11122.758f));
    parcel.append(DataItem(1234.9284710847298));
    const auto addItem = [&](const std::string& name) {
      parcel[0] = DataItem(Dstring(("<Parcel> " + name).c_str()));
      setting.AddListItem(Dstring(name.c_str()), parcel, t.conditions);
    };
    for (int k = 1; k <= 4; ++k) addItem("RootList_Name" + std::to_string(k));
    setting.ResetList();
    for (int i = 0; i < 4; ++i) {
      setting.Change2SubList();
      for (int k = 1; k <= 4; ++k) addItem("SubList_Name" + std::to_string(k));
      setting.Change2UpperList();
      setting.NextListItem();
    }
    if (t.db.SaveObject(&setting, t.conditions, 1) != 0) t.Append("SaveObject() failed.");
    if (t.db.PassBack(&setting) == 0) t.Append("PassBack2() failed.");
    STSetting* again = nullptr;
    if (t.db.GetObject(t.setting, again, 1) == 0) {
      t.Append("GetObject2() failed");
      return true;
    }
    DbTestWriteListItem(*again);
    again->NextListItem();
    again->NextListItem();
    DbTestWriteListItem(*again);
    return DbTestPassBackVerdict(t, again, "PassBack2() failed.");
  });
}

void DbTestThreeHandOuts(DbTest& t) {
  const char* names[] = {"<segA>", "<segB>", "<segC>"};
  STSegment* segments[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (t.db.GetObject(t.segment, t.setting, segments[i], 1, 0) == 0) {
      t.answer = std::string("GetObject() ") + names[i] + " failed";
      for (int j = 0; j < i; ++j) t.db.PassBack(segments[j]);
      return;
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (t.db.PassBack(segments[i]) == 0)
      t.answer = std::string("PassBack() ") + names[i] + " failed.";
  }
  t.Append("Test passed");
}

void DbTestNotImplemented(DbTest& t) { t.answer = "This test is not yet implemented."; }

}  // namespace

ExState KessConfiguration::RunSettingsDatabaseTest(DataParcel& side, DataParcel& output,
                                                   ConditionList& conditions) {
  using Exercise = void (*)(DbTest&);
  static const Exercise exercises[] = {DbTestSegmentWriteAndReadBack,
                                       DbTestNames,
                                       DbTestSegmentParameters,
                                       DbTestRemove,
                                       DbTestExists,
                                       DbTestCopies,
                                       DbTestFolders,
                                       DbTestFolderRead,
                                       DbTestStoreFirmwareState,
                                       DbTestRecallFirmwareState,
                                       DbTestProfile,
                                       DbTestLists,
                                       DbTestThreeHandOuts,
                                       DbTestNotImplemented,
                                       DbTestNotImplemented};
  unsigned long selector = 0;
  unsigned long number = 0;
  if (side.length() > 0) side[0].GetValue(selector);
  if (side.length() > 1) side[1].GetValue(number);
  if (selector >= std::size(exercises)) return Refuse(conditions, "KESS_WRONG_ARGUMENT");
  if (exercises[selector] == DbTestCopies && number > kMaxCopies)
    return Refuse(conditions, "KESS_HHTEST_TOO_MANY_COPIES", static_cast<double>(number));
  KESS_DBInterface* database = GetDbInterface();
  if (database == nullptr) {
    RefuseUnavailable("settings database", 28, 20, conditions);
    return 2;
  }
  DbTest test{*database,  number,       DbTestTextOf(side, 2), DbTestTextOf(side, 3),
              conditions, std::string()};
  exercises[selector](test);
  output.append(DataItem(Dstring(test.answer.c_str())));
  return 0;
}
