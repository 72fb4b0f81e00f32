// kesssystem.cpp - the instrument application's life: session, context, system allocation and reset
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/deskew.h"
#include "rigmodel/diag.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kessadmstorcl.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessfw.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/kesstransactionhdlg.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/vyrinstkess.h"
#include "sessions/instrument/freesystem.h"
#include "sessions/meta/owncopy.h"
#include "settingsdb/kessdbinterface.h"

namespace {

void AppendToken(ConditionList& conditions, const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
}

}  // namespace

VyrInstKess::VyrInstKess(int client, FirmwareInterface* firmware, ParserClass* parser,
                         STLibClientMgr* clientManager)
    : InstPaserApplication(parser),
      database_(std::make_unique<KESS_DBInterface>(clientManager)),
      context_(std::make_unique<KessCommandContext>()),
      transactionHandler_(std::make_unique<KessTransActionHdlg>()),
      storeRecall_(std::make_unique<KessAdmStoRcl>()),
      segmentEditor_(std::make_unique<KessSegEditAdmin>(client)),
      configuration_(std::make_unique<KessConfiguration>()),
      connectorHandler_(std::make_unique<KessFw>()),
      diagnostics_(std::make_unique<Diag>()),
      deskew_(std::make_unique<Deskew>(this)),
      scheme_(std::make_unique<KessSchemeGeneral>()),
      sequences_(std::make_unique<SequenceParser>()),
      ownDirtyFlags_(std::make_unique<DirtyFlagList>()),
      dirtyFlags_(ownDirtyFlags_.get()),
      firmware_(firmware) {
  handlers_[static_cast<int>(KessHandlerGroup::StoreRecall)] = storeRecall_.get();
  handlers_[static_cast<int>(KessHandlerGroup::SegmentEditor)] = segmentEditor_.get();
  handlers_[static_cast<int>(KessHandlerGroup::Configuration)] = configuration_.get();
  handlers_[static_cast<int>(KessHandlerGroup::Firmware)] = connectorHandler_.get();
  handlers_[static_cast<int>(KessHandlerGroup::Diagnostics)] = diagnostics_.get();
  handlers_[static_cast<int>(KessHandlerGroup::Deskew)] = deskew_.get();
  handlers_[static_cast<int>(KessHandlerGroup::Scheme)] = scheme_.get();
  handlers_[static_cast<int>(KessHandlerGroup::Sequences)] = sequences_.get();
}

VyrInstKess::~VyrInstKess() {
  // A system that the model ran is stopped and cut from its clock before it is freed.
  if (systemAllocated_ && context_->clockSignal.length() > 0) {
    ConditionList dropped;
    KessAdmTransActionHdlg::SetCurrent(context_.get());
    KessAdmTransActionHdlg::CycleRunStop(dropped);
    if (firmware_->BeginTransaction(session_) < 2) {
      DataParcel off;
      off.append(DataItem(0ul));
      firmware_->SetProperty(prNameR23XX_CONNECT, context_->clockSignal, off, session_);
      firmware_->EndTransaction(VcRcKeepRecord, session_);
    }
  }
  ReleaseSystem();
  if (KessAdmTransActionHdlg::Current() == context_.get())
    KessAdmTransActionHdlg::SetCurrent(nullptr);
}

void VyrInstKess::InitCommandContext() {
  using G = KessHandlerGroup;
  auto handler = [&](G group) { return handlers_[static_cast<int>(group)]; };
  // The segment editor, deskew and diagnosis handlers reach the context with their classes.
  KessAdmTransActionHdlg::InitContext(
      context_.get(), dynamic_cast<KessSchemeGeneral*>(handler(G::Scheme)),
      dynamic_cast<KessConfiguration*>(handler(G::Configuration)),
      dynamic_cast<SequenceParser*>(handler(G::Sequences)), firmware_, session_, allocatedSystem_,
      database_.get(), dynamic_cast<KessSegEditAdmin*>(handler(G::SegmentEditor)),
      dynamic_cast<Deskew*>(handler(G::Deskew)),
      dynamic_cast<Diag*>(handler(G::Diagnostics)));
  KessAdmTransActionHdlg::SetParser(GetParser());
}

ExState VyrInstKess::AllocateSystem(const Dstring& systemName, KESS_DBInterface* database,
                                    ConditionList& conditions) {
  ExState worst = firmware_->OpenSession(session_, "");
  if (worst >= 2) {
    AppendToken(conditions, "KESS_FW_START_UP_ERROR_OPEN_SESSION_FAILED");
    return worst;
  }
  sessionOpen_ = true;
  // Every begin of the administrative transaction is ended, whatever it answered.
  if (firmware_->BeginAdminTransaction(session_) < 2) {
    bool allocated = false;
    worst = std::max(worst, AllocateFreeSystem(*firmware_, session_, systemName, database,
                                               allocated, conditions));
    if (allocated) {
      allocatedSystem_ = OwnCopy(systemName);
      systemAllocated_ = true;
    }
  } else {
    worst = std::max(worst, 2);
  }
  worst = std::max(worst, firmware_->EndAdminTransaction(session_));
  if (worst < 2) {
    const ExState connected = firmware_->ConnectSystem(systemName, session_);
    systemConnected_ = connected < 2;
    worst = std::max(worst, connected);
  }
  if (worst < 2) worst = std::max(worst, ResetSystem());
  if (worst != 0) firmware_->GetConditionList(conditions, session_);
  // A failed start-up gives the system back, so that it stays free for the next attempt.
  if (worst >= 2 && ReleaseSystem() > 2)
    AppendToken(conditions, "KESS_FW_START_UP_ERROR_CLOSE_SESSION_FAILED");
  return worst;
}

ExState VyrInstKess::ResetSystem() {
  DstringList signals;
  // Connection off, hard reset, connection on: each its own transaction; the first step that
  // fails ends the reset.
  const auto connect = [&](unsigned long state) {
    if (signals.length() == 0) return ExState(0);
    DataParcel value;
    value.append(DataItem(state));
    return firmware_->SetProperty(prNameR23XX_CONNECT, signals[0], value, session_);
  };
  ExState worst = 0;
  const auto transaction = [&](VcRcMode mode, const auto& body) {
    ExState state = firmware_->BeginTransaction(session_);
    if (state < 2) {
      state = std::max(state, body());
      state = std::max(state, firmware_->EndTransaction(mode, session_));
    }
    worst = std::max(worst, state);
    return worst < 2;
  };
  transaction(VcRcKeepRecord,
              [&] { return std::max(firmware_->ListSignals(signals, session_), connect(0)); }) &&
      transaction(VcRcNewRecord, [&] { return firmware_->HardResetSystem(session_); }) &&
      transaction(VcRcKeepRecord, [&] { return connect(1); });
  return worst;
}

// Nothing here stops the run: the run control comes with the transaction handlers.
ExState VyrInstKess::ReleaseSystem() {
  if (!sessionOpen_) return 0;
  if (systemConnected_) firmware_->DisconnectSystem(session_);
  if (systemAllocated_) {
    firmware_->BeginAdminTransaction(session_);
    firmware_->FreeSystem(allocatedSystem_, session_);
    firmware_->EndAdminTransaction(session_);
  }
  systemConnected_ = false;
  systemAllocated_ = false;
  sessionOpen_ = false;
  return firmware_->CloseSession(session_);
}
