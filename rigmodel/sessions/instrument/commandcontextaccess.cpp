// commandcontextaccess.cpp - the calling thread's current command context and its references
#include "sessions/meta/owncopy.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessschemegeneral.h"

namespace {

// The context of the instrument application whose command this thread executes.
thread_local KessCommandContext* current = nullptr;

}  // namespace

// Null on a thread that has not set a context, because the variable is separate for each thread.
// The getters below do not test for this.
KessCommandContext* KessAdmTransActionHdlg::Current() { return current; }

// Keeps the bare pointer and takes no ownership, so the context must outlive its time as the
// current one. It affects the calling thread only.
void KessAdmTransActionHdlg::SetCurrent(KessCommandContext* context) { current = context; }

// Fills a context that the caller supplies and returns the same pointer. The parser, clock signal
// and setting name are not touched here; they have their own setters.
KessCommandContext* KessAdmTransActionHdlg::InitContext(
    KessCommandContext* context, KessSchemeGeneral* schemeHandler,
    KessConfiguration* configuration, SequenceParser* sequenceParser,
    FirmwareInterface* firmware, unsigned short session, const Dstring& systemName,
    KESS_DBInterface* database, KessSegEditAdmin* segmentEditor, Deskew* deskew,
    Diag* diagnostics) {
  // The context stays current after the return, and the one that was current before is not
  // restored.
  SetCurrent(context);
  context->schemeHandler = schemeHandler;
  context->configuration = configuration;
  context->sequenceParser = sequenceParser;
  context->firmware = firmware;
  context->session = session;
  context->systemName = OwnCopy(systemName);
  context->database = database;
  context->segmentEditor = segmentEditor;
  context->deskew = deskew;
  context->diagnostics = diagnostics;
  return context;
}

void KessAdmTransActionHdlg::SetParser(ParserClass* parser) { current->parser = parser; }

void KessAdmTransActionHdlg::SetClockSignal(const Dstring& signal) {
  current->clockSignal = OwnCopy(signal);
}

void KessAdmTransActionHdlg::SetSettingName(const Dstring& name) {
  current->settingName = OwnCopy(name);
  // The conversion works on the context's member, as name is const; a setting given as "abc" is
  // read back as "ABC".
  current->settingName.toUpper();
}

// Refers to the context's own text, so a change by the caller changes the context, and the
// reference ends with it.
Dstring& KessAdmTransActionHdlg::GetSettingName() { return current->settingName; }

FirmwareInterface* KessAdmTransActionHdlg::GetFirmwareInterface() { return current->firmware; }

unsigned short KessAdmTransActionHdlg::GetSessionId() { return current->session; }

KESS_DBInterface* KessAdmTransActionHdlg::GetDbInterface() { return current->database; }

KessSchemeGeneral* KessAdmTransActionHdlg::GetSchemeHandler() { return current->schemeHandler; }

// May be null when the context was given none; CentralSignalName tests for that before use.
KessConfiguration* KessAdmTransActionHdlg::GetConfiguration() { return current->configuration; }

SequenceParser* KessAdmTransActionHdlg::GetSequenceParser() { return current->sequenceParser; }

ParserClass* KessAdmTransActionHdlg::GetParser() { return current->parser; }

KessSegEditAdmin* KessAdmTransActionHdlg::GetSegmentEditor() { return current->segmentEditor; }

int KessAdmTransActionHdlg::GetRunning() { return current->running; }

Dstring& KessAdmTransActionHdlg::GetSystemName() { return current->systemName; }

// Needs a scheme handler in the context as well as the context itself.
int KessAdmTransActionHdlg::NextUid() { return current->schemeHandler->NextUid(); }
