// vyrparamds.h - the data source of one instrument parameter, shared through the transfer engine
#pragma once

#include "basetypes/dstring.h"
#include "panelcore/vyrds.h"

class Dte;

// Named by its program header (":" + handle + ":TRIG:MODE"); reads the value whenever asked,
// turns a new value into a write command for the engine, asks for limits and recognises clash
// markers. The sub-command form serves values that are a quoted "<word> <value>".
class VyrParamDs : public VyrDs {
public:
  ~VyrParamDs() override;

  const Dstring& GetProgramHeader() const { return mProgramHeader; }
  void SetProgramHeader(const Dstring& header);  // a colon in front when it lacks one
  const Dstring& GetValueText() const { return mValueText; }
  unsigned IsFailed() const { return mFailed; }
  unsigned GetFailed() const { return mFailed; }
  void SetFailed(unsigned failed) { mFailed = failed; }
  unsigned IsInTransaction() const { return mInTransaction; }
  void SetInTransaction(unsigned flag) { mInTransaction = flag; }
  unsigned IsSubCmdEnabled() const { return mSubCmdEnabled; }
  void SetSubCmdEnabled(unsigned flag) { mSubCmdEnabled = flag; }
  unsigned GetReleasePending() const { return mReleasePending; }
  void SetReleasePending() { mReleasePending = 1; }
  void ClearReleasePending() { mReleasePending = 0; }
  unsigned IsUsed() const { return mUsed; }
  unsigned IsReadOnly() const { return mReadOnly; }
  void SetReadOnly(unsigned flag) { mReadOnly = flag; }

  Dstring GetReadCmdStr() const;
  Dstring GetWriteCmdStr() const;
  int QueryStrValue(Dstring& value, ConditionList& conditions);
  int SetStrValue(const Dstring& value, ConditionList& conditions);
  int QuerySubCmd(Dstring& word, ConditionList& conditions);
  int SetSubCmd(const Dstring& word, ConditionList& conditions, const Dstring& value);
  int QueryHLimStrValue(Dstring& value, ConditionList& conditions);
  int QueryLLimStrValue(Dstring& value, ConditionList& conditions);
  int QueryHMaxStrValue(Dstring& value, ConditionList& conditions);
  int QueryLMaxStrValue(Dstring& value, ConditionList& conditions);
  // 1 when the value text is one of the instrument's clash markers.
  unsigned IsClashing() const;
  int d(double& value, ConditionList& conditions);
  int f(float& value, ConditionList& conditions);
  int u(unsigned long& value, ConditionList& conditions);
  int i(long& value, ConditionList& conditions);

  // The view through which the source hears from the dirty-flag source.
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions);
  // 1 when ":" + handle + the changed header equals the program header.
  int Match(const Dstring& header) const;
  // The header that Match accepts: the program header after ":" and the handle ("" for none).
  const char* MatchedHeader() const;

protected:
  friend class Dte;
  VyrParamDs();  // the engine creates sources

private:
  class DirtyFlagView : public VyrDsView {
  public:
    explicit DirtyFlagView(VyrParamDs& owner) : mOwner(owner) {}
    int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;
    int Match(const Dstring& header) override;
    const char* MatchedHeader() const override { return mOwner.MatchedHeader(); }

  private:
    VyrParamDs& mOwner;
  };

  int ReadValueText(ConditionList& conditions);
  int QueryLimit(const char* which, Dstring& value, ConditionList& conditions);

  DirtyFlagView mView;
  Dstring mProgramHeader;
  Dstring mValueText;
  unsigned mFailed = 0;
  unsigned mInTransaction = 0;
  unsigned mSubCmdEnabled = 0;
  unsigned mReleasePending = 0;
  unsigned mUsed = 0;
  unsigned mReadOnly = 0;
};
