// vyrparamds.cpp - reading, writing, limits and clash markers of one parameter
#include "panelcore/vyrparamds.h"

#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "parser/parseroutput.h"

namespace {

// Parses a value text as a response; 0 with the first item's string in text (hasString set),
// or the parser's failure.
int FirstString(const Dstring& valueText, Dstring& text, bool& hasString, ConditionList& conditions) {
  hasString = false;
  ParserOutput reader(valueText, conditions);
  DataParcel unit;
  if (reader.Parse(unit) < 0) return -1;
  if (unit.length() != 0 && unit[0].ValueType() == DIstringT) {
    text = unit[0].s();
    hasString = true;
  }
  return 0;
}

// The characters before the first blank ("[^ ]*") and those after it.
Dstring LeadingWord(const Dstring& text) {
  const char* blank = std::strchr(text.c_str(), ' ');
  if (blank == nullptr) return text;
  const unsigned long length = static_cast<unsigned long>(blank - text.c_str());
  return length == 0 ? Dstring("") : Dstring(text.c_str(), length);
}

Dstring AfterBlank(const Dstring& text) {
  const char* blank = std::strchr(text.c_str(), ' ');
  return Dstring(blank == nullptr ? "" : blank + 1);
}

}  // namespace

VyrParamDs::VyrParamDs() : mView(*this), mProgramHeader(":") {
  Dte::Enter(this);
  if (CoreSources::mDirtyFlagDs != nullptr) {
    ConditionList own;
    CoreSources::mDirtyFlagDs->RegisterView(&mView, own);
  }
}

VyrParamDs::~VyrParamDs() {
  Dte::Leave(this);
  if (CoreSources::mDirtyFlagDs != nullptr) {
    ConditionList own;
    CoreSources::mDirtyFlagDs->UnregisterView(&mView, own);
  }
}

void VyrParamDs::SetProgramHeader(const Dstring& header) {
  mProgramHeader = header[0] == ':' ? header : ":" + header;
}

Dstring VyrParamDs::GetReadCmdStr() const { return mProgramHeader + "?"; }

Dstring VyrParamDs::GetWriteCmdStr() const {
  if (mSubCmdEnabled == 0) return mProgramHeader + " " + mValueText;
  ConditionList own;
  Dstring text;
  bool hasString = false;
  if (FirstString(mValueText, text, hasString, own) != 0 || !hasString) return Dstring("");
  return mProgramHeader + ":" + text;
}

int VyrParamDs::ReadValueText(ConditionList& conditions) {
  if (mFailed != 0 && mValueText.length() != 0) return 0;
  Dstring answer;
  const int result = FrontdeskInst::Call(GetReadCmdStr(), answer, conditions);
  if (result != 0) return result;
  mValueText = answer;
  return 0;
}

int VyrParamDs::QueryStrValue(Dstring& value, ConditionList& conditions) {
  mUsed = 1;
  if (int result = ReadValueText(conditions)) return result;
  if (mSubCmdEnabled == 0) {
    value = mValueText;
    return 0;
  }
  Dstring text;
  bool hasString = false;
  if (int result = FirstString(mValueText, text, hasString, conditions)) return result;
  if (hasString) value = AfterBlank(text);
  return 0;
}

int VyrParamDs::SetStrValue(const Dstring& value, ConditionList& conditions) {
  mUsed = 1;
  if (mSubCmdEnabled == 0) {
    mValueText = value;
  } else {
    Dstring text;
    bool hasString = false;
    if (int result = FirstString(mValueText, text, hasString, conditions)) return result;
    if (hasString) mValueText.sprintf("\"%s %s\"", LeadingWord(text).c_str(), value.c_str());
  }
  return Dte::Write(this, conditions);
}

int VyrParamDs::QuerySubCmd(Dstring& word, ConditionList& conditions) {
  if (int result = ReadValueText(conditions)) return result;
  Dstring text;
  bool hasString = false;
  ConditionList own;
  word = "";
  if (FirstString(mValueText, text, hasString, own) == 0 && hasString) word = LeadingWord(text);
  return 0;
}

int VyrParamDs::SetSubCmd(const Dstring& word, ConditionList& conditions, const Dstring& value) {
  if (value.length() == 0)
    mValueText.sprintf("\"%s\"", word.c_str());
  else
    mValueText.sprintf("\"%s %s\"", word.c_str(), value.c_str());
  return Dte::Write(this, conditions);
}

int VyrParamDs::QueryLimit(const char* which, Dstring& value, ConditionList& conditions) {
  return FrontdeskInst::Call(GetReadCmdStr() + which, value, conditions);
}

int VyrParamDs::QueryHLimStrValue(Dstring& value, ConditionList& conditions) { return QueryLimit(" HLIM", value, conditions); }
int VyrParamDs::QueryLLimStrValue(Dstring& value, ConditionList& conditions) { return QueryLimit(" LLIM", value, conditions); }
int VyrParamDs::QueryHMaxStrValue(Dstring& value, ConditionList& conditions) { return QueryLimit(" HMAX", value, conditions); }
int VyrParamDs::QueryLMaxStrValue(Dstring& value, ConditionList& conditions) { return QueryLimit(" LMAX", value, conditions); }

unsigned VyrParamDs::IsClashing() const {
  const char* text = mValueText.c_str();
  if (std::strtod(text, nullptr) == 9.91e37) return 1;
  if (std::strtol(text, nullptr, 10) == 9999) return 1;
  if (mValueText == "\a" || mValueText == "CLAS") return 1;
  return 0;
}

int VyrParamDs::d(double& value, ConditionList& conditions) {
  Dstring text;
  if (int result = QueryStrValue(text, conditions)) return result;
  value = std::strtod(text.c_str(), nullptr);
  return 0;
}

int VyrParamDs::f(float& value, ConditionList& conditions) {
  Dstring text;
  if (int result = QueryStrValue(text, conditions)) return result;
  value = static_cast<float>(std::strtod(text.c_str(), nullptr));
  return 0;
}

int VyrParamDs::u(unsigned long& value, ConditionList& conditions) {
  Dstring text;
  if (int result = QueryStrValue(text, conditions)) return result;
  value = std::strtoul(text.c_str(), nullptr, 10);
  return 0;
}

int VyrParamDs::i(long& value, ConditionList& conditions) {
  Dstring text;
  if (int result = QueryStrValue(text, conditions)) return result;
  value = std::strtol(text.c_str(), nullptr, 10);
  return 0;
}

int VyrParamDs::NfyViewDataUpdated(VyrDs*, ConditionList& conditions) { return Update(conditions, 1); }

int VyrParamDs::Match(const Dstring& header) const { return header == MatchedHeader() ? 1 : 0; }

const char* VyrParamDs::MatchedHeader() const {
  const char* own = mProgramHeader.c_str();
  const Dstring& handle = FrontdeskInst::mAppHandle;
  if (*own != ':' || std::strncmp(own + 1, handle.c_str(), handle.length()) != 0) return "";
  return own + 1 + handle.length();
}

int VyrParamDs::DirtyFlagView::NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) {
  return mOwner.NfyViewDataUpdated(source, conditions);
}

int VyrParamDs::DirtyFlagView::Match(const Dstring& header) { return mOwner.Match(header); }
