// frontendusecases.cpp - the multiplexer use case of the front ends and the front-end lists
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/vyrinstkess.h"
#include "sessions/instrument/pinwalk.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// The use case goes to this many front-end pins at most.
constexpr int kUseCasePins = 16;

enum DemuxWord { kSetupLock = 0, kRewiringCheck = 1, kRewiringMode = 2, kRewiringUsage = 3 };

void SetDemuxWords(SequenceParser* parser, std::initializer_list<std::pair<int, unsigned>> words) {
  if (parser == nullptr) return;
  for (const auto& [index, value] : words) parser->SetDemuxWord(index, value);
}

void SetMuxMode(int mode) {
  if (KessSchemeGeneral* scheme = Handler::GetSchemeHandler()) scheme->SetMuxMode(mode);
}

// Writes the use case into the first 16 pins that have the first property, or else the
// second, in one firmware transaction (ended keeping the record); the walk stops at the first
// failure and the transaction is ended all the same.
ExState WriteUseCase(const char* first, const char* second, unsigned useCase,
                     ConditionList& conditions) {
  SetMuxMode(0);
  SetDemuxWords(Handler::GetSequenceParser(), {{kSetupLock, 0}, {kRewiringUsage, 0}});
  ExState worst = Handler::BeginTransaction(conditions);
  KessConfiguration* configuration = Handler::GetConfiguration();
  if (configuration != nullptr && worst < 2) {
    int writes = 0;
    ForEachPin(*configuration, [&](const ConnectorPlace& place) {
      for (const char* property : {first, second}) {
        int exists = 0;
        Raise(worst, Handler::ExistProperty(property, place.pin, exists, conditions));
        if (worst >= 2) return false;
        if (exists == 0) continue;
        DataParcel value = UnsignedParcel(useCase);
        Raise(worst, Handler::SetProperty(property, place.pin, value, conditions));
        ++writes;
        break;
      }
      return worst < 2 && writes < kUseCasePins;
    });
  }
  return Raise(worst, Handler::EndTransaction(VcRcKeepRecord, conditions));
}

// Appends each connector whose front-end type "PRODNO" reads type to the list.
ExState CollectFrontEnds(const char* type,
                         const std::function<void(KessConfiguration&, const ConnectorPlace&)>& append,
                         ConditionList& conditions) {
  KessConfiguration* configuration = Handler::GetConfiguration();
  if (configuration == nullptr) return 0;
  ExState worst = 0;
  ForEachPin(*configuration, [&](const ConnectorPlace& place) {
    int exists = 0;
    Raise(worst, Handler::ExistProperty(prName_ProdNo, place.pin, exists, conditions));
    if (worst < 2 && exists != 0) {
      DataParcel value;
      Raise(worst, Handler::GetProperty(prName_ProdNo, place.pin, value, conditions));
      Dstring text;
      if (worst < 2 && FirstText(value, text) && text == type) append(*configuration, place);
    }
    return worst < 2;
  });
  return worst;
}

}  // namespace

ExState VyrInstKess::SetMuxUseCase(unsigned useCase, ConditionList& conditions) {
  const ExState worst =
      WriteUseCase(prNameR2316A_USE_CASE, prNameR2316B_USE_CASE, useCase, conditions);
  SetMuxMode(useCase == 1 ? 1 : 0);
  SetDemuxWords(Handler::GetSequenceParser(), {{kRewiringUsage, 0}});
  return worst;
}

ExState VyrInstKess::SetDemuxUseCase(unsigned useCase, ConditionList& conditions) {
  const ExState worst =
      WriteUseCase(prNameR2319A_USE_CASE, prNameR2319B_USE_CASE, useCase, conditions);
  if (useCase == 1) {
    SetMuxMode(2);
    SetDemuxWords(Handler::GetSequenceParser(), {{kSetupLock, 1}, {kRewiringCheck, 0},
                                                 {kRewiringMode, 2}, {kRewiringUsage, 1}});
  } else {
    SetMuxMode(0);
    SetDemuxWords(Handler::GetSequenceParser(), {{kRewiringUsage, 0}});
  }
  return worst;
}

ExState VyrInstKess::CollectR2338Connectors(const Dstring&, ConditionList& conditions) {
  return CollectFrontEnds(
      FE_r2338a,
      [](KessConfiguration& configuration, const ConnectorPlace& place) {
        configuration.AppendR2338Connector(place.pin, static_cast<int>(place.group),
                                           static_cast<int>(place.module));
      },
      conditions);
}

ExState VyrInstKess::CollectR2336Connectors(const Dstring&, ConditionList& conditions) {
  return CollectFrontEnds(
      FE_r2336a,
      [](KessConfiguration& configuration, const ConnectorPlace& place) {
        configuration.AppendR2336Connector(place.pin);
      },
      conditions);
}
