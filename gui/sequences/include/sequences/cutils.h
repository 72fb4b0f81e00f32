// cutils.h - what the sequence editors share: one instrument call, the judging of its result,
// combo-box and widget helpers, the switch between the two sequence editors, a least common
// multiple, and a table of identifier/text pairs
#pragma once

class ConditionList;
class Dstring;
class NDCBox;
class NDWgt;

// All static; nothing kept.
//   Dstring mode;
//   if (!CUtils::CheckRval(CUtils::Call(":SGEN:GLOB:SYNC:SMOD?", mode, conditions), conditions)) return;
class CUtils {
public:
  // ":<handle><command>" under a firmware block, through the parameter data source of that
  // header when there is one. A set command takes the value after a blank; a query answers in it.
  static int Call(const char* command, Dstring& value, ConditionList& conditions);
  // True for 0 and -19; false for -20 without a box, and for any other code after the error box.
  static unsigned CheckRval(int result, ConditionList& conditions);
  static unsigned IsFwError(int result) { return result != 0 && result != -19 ? 1 : 0; }
  // The running state the run/stop data source last read; false without that source.
  static unsigned IsRunning();

  // Combo boxes; the operations on a null box do nothing where their comments do not say otherwise.
  static void NDCBoxSetDropDownHeight(NDCBox* box, short rows);
  static void NDCBoxClear(NDCBox* box);
  static void NDCBoxAppend(NDCBox* box, const char* label, short id);
  // Appends the texts of a list text ("(\"a\",\"b\")"), identifiers counted on from the element count.
  static void NDCBoxAppendList(NDCBox* box, Dstring list);
  // Index of the first element of that label (or identifier); -1 when none. A box is expected.
  static short NDCBoxGetStringIndex(NDCBox* box, const char* label);
  static short NDCBoxGetIdIndex(NDCBox* box, short id);
  static unsigned NDCBoxSelectId(NDCBox* box, short id);
  static unsigned NDCBoxSelectString(NDCBox* box, const char* label);
  // By label when one is given, else by identifier (none for -1).
  static void NDCBoxRemove(NDCBox* box, const char* label, short id);
  // Only a height or width above 0 counts.
  static void NDWgtSetHeightWidth(NDWgt* wgt, short height, short width);
  // Shows or hides the widget; nothing for a null one.
  static void NDWgtShow(NDWgt* wgt, bool shown);

  // Opens the window newName where the open window oldName stands and closes that one (unless
  // "VYR_TEST_SMSEQEDIT" is set).
  static void NDOpenWinExclusive(const char* newName, const char* oldName);
  // The least common multiple into out: 1, or 0 (out the larger input) when it needs more than
  // 32 bits. An input of 0 counts as 1.
  static unsigned GetLeastComDenom(unsigned long a, unsigned long b, unsigned long& out);
};

// A read-only view on a constant table of identifier/text pairs ended by a null text.
//   static const CStringList::STRING_LIST kModes[] = {{0, "AUTO"}, {1, "MANUAL"}, {0, nullptr}};
//   CStringList(kModes).String2Int("MANUAL");   // 1
class CStringList {
public:
  struct STRING_LIST {
    long id;
    const char* text;
  };

  explicit CStringList(const STRING_LIST* table) : mTable(table) {}
  // The text of the first entry of that identifier; null when none.
  const char* Int2String(long id) const;
  // The identifier of the first entry whose text begins the given text; 0 when none.
  long StringLen2Int(const char* text) const;
  // The identifier of the entry of exactly that text, else of the entry nearest in value.
  long String2Int(const char* text) const;
  long GetLastValidIdx() const;
  // The identifier of the entry whose number is nearest the text's (tables ascending).
  long MatchClosestInList(const char* text) const;
  // Fills a box of data type 0 with the texts (emptied first unless keep is set).
  void LoadNdCBox(NDCBox* box, unsigned keep) const;

private:
  const STRING_LIST* mTable;
};
