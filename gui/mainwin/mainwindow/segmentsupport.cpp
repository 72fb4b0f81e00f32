// segmentsupport.cpp - the questions of the segment commands, the sequence's segment cells and
// the segment editor opened through the window registry
#include "segmentsupport.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "questions.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"

namespace {

std::string Formatted(const char* module, const char* text, const Dstring& name) {
  std::string out;
  NDStrR::Format(out, NDStrR::Load(module, text).c_str(), {name.c_str()});
  return out;
}

}  // namespace

int AskAboutSegment(const char* module, const char* text, const Dstring& name, bool yesNo) {
  return AskYesNo(Formatted(module, text, name), !yesNo);
}

void TellAboutSegment(const char* text, const Dstring& name) {
  NDAlrtW::ShowInfo(Formatted("mainwin", text, name).c_str());
}

Dstring BareSegmentName(const Dstring& name) {
  const std::string text = name.c_str();
  const std::size_t slash = text.find('/');
  return slash == std::string::npos ? name : Dstring(text.substr(slash + 1).c_str());
}

int SequenceUsesBoth(const Dstring& bare, const char* folder, bool& found, ConditionList& conditions) {
  found = false;
  const CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr) return 0;
  const Dstring other = Dstring(folder) + "/" + bare;
  for (unsigned long block = 1; block <= sequence->GetNumBlocks(); ++block)
    for (unsigned long port = 1; port <= sequence->GetNumPorts(); ++port) {
      if (sequence->GetType(block, port) != SeqSegNamed || sequence->GetSegment(block, port) != bare) continue;
      unsigned exists = 0;
      if (int result = VyrSegmentPool::Exists(other, exists, conditions)) return result;
      if (exists != 0) {
        found = true;
        return 0;
      }
    }
  return 0;
}

void OpenSegmentEditor(const Dstring& realPath, unsigned long port, unsigned long block) {
  SegmentPortSequenceBlockInstanceInfo key;
  key.SetPortClass("PDAT");
  key.SetPortNum(port);
  key.SetBlockNum(block);
  key.SetSegmentName(realPath);
  if (NDWin* editor = NDTools::CreateWinByName("dataedit.SegmentEditWin", &key, 0, nullptr)) NDTools::ShowWin(editor);
}
