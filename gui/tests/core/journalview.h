// journalview.h - a view that writes its notifications into a journal
#pragma once

#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "panelcore/vyrds.h"

// Notified: appends its name; Match accepts one header (or none when it is empty).
class JournalView : public VyrDsView {
public:
  JournalView(std::string name, std::vector<std::string>& journal, std::string header = "")
      : mName(std::move(name)), mJournal(journal), mHeader(std::move(header)) {}
  int NfyViewDataUpdated(VyrDs*, ConditionList&) override {
    mJournal.push_back(mName);
    return 0;
  }
  int Match(const Dstring& header) override { return !mHeader.empty() && header == mHeader.c_str() ? 1 : 0; }

private:
  std::string mName;
  std::vector<std::string>& mJournal;
  std::string mHeader;
};
