// segmentsupport.cpp - the questions of the segment commands, the sequence's segment cells and
// the segment editor opened through the window registry
#include "segmentsupport.h"

#include <string>

#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "questions.h"

namespace {

// Loads a resource string, puts a segment name into it and hands the text to a kit box, and shows
// the segment editor found by a key of port, block and path. The question and the information box
// share the same formatting, so a resource string used here gets one argument, the name.
std::string Formatted(const char* module, const char* text, const Dstring& name) {
  std::string out;
  NDStrR::Format(out, NDStrR::Load(module, text).c_str(), {name.c_str()});
  return out;
}

}  // namespace

int AskAboutSegment(const char* module, const char* text, const Dstring& name, bool yesNo) {
  // The second argument of AskYesNo works the other way round from yesNo: true adds Cancel to Yes
  // and No.
  return AskYesNo(Formatted(module, text, name), !yesNo);
}

void TellAboutSegment(const char* text, const Dstring& name) {
  NDAlrtW::ShowInfo(Formatted("mainwin", text, name).c_str());
}

void OpenSegmentEditor(const Dstring& realPath, unsigned long port, unsigned long block) {
  SegmentPortSequenceBlockInstanceInfo key;
  key.SetPortClass("PDAT");
  key.SetPortNum(port);
  key.SetBlockNum(block);
  key.SetSegmentName(realPath);
  if (NDWin* editor = NDTools::CreateWinByName("dataedit.SegmentEditWin", &key, 0, nullptr)) NDTools::ShowWin(editor);
}
