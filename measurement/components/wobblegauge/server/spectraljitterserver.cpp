// spectraljitterserver.cpp - the spectral-jitter control and its six property pages as an
// in-process server library: created by class id from the registry, registered with the
// control's keys, its type library and the component category of the measurement components
#include "com/typelib.h"
#include "qzframework/qzComponentServer.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

namespace {

// The library's version texts, each "@(#)<key> <value>", kept in the module file for whoever
// reads it (the export's header names its product version); the last marks a server that
// registers itself.
[[gnu::used]] const char kVersionTexts[] =
    "@(#)FileVersion 5.2\0"
    "@(#)ProductVersion 5.2\0"
    "@(#)InternalName Spectral Jitter \0"
    "@(#)OLESelfRegister";

const std::string kControlScript = NqzComponentServer::ControlScript(
    "qzMeasure.SpectralJitter.1", "Spectral Jitter", "{C0272949-5A4B-43C1-B054-BEB0B23FE47D}");

// The controls of this library draw their spectrum graphs.
[[maybe_unused]] const bool graphFactoryGiven =
    (CqzSPECJITMeasModel::SetGraphFactory(&CqzSPECJITDrawGraphFactory::Instance()), true);

// A page's registry entry: its versioned ProgID and the description of its class.
template <class Page>
ComObjectMapEntry PageEntry(const char* progId, const char* description) {
  static const std::string script = NqzComponentServer::PageScript(progId, description);
  return ObjectEntry<Page>(progId, description, "Apartment", script.c_str());
}

CComModule module{
    ObjectEntry<CqzMeasureSpectralJitter>("qzMeasure.SpectralJitter.1", "Spectral Jitter", "Apartment",
                                          kControlScript.c_str()),
    PageEntry<CqzSpectralJitterPropPageSystem>("Rodizer.SpectralJitterPropPageSystem.1",
                                               "SpectralJitterPropPageSystem Class"),
    PageEntry<CqzSpectralJitterPropPagePorts>("qzMeasure.SpectralJitterPropPageOutputs.1",
                                              "SpectralJitterPropPageOutputs Class"),
    PageEntry<CqzSpectralJitterPropPageParameters>("qzMeasure.SpectralJitterPropPageParameters.1",
                                                   "SpectralJitterPropPageParameters Class"),
    PageEntry<CqzSpectralJitterPropPagePassFail>("qzMeasure.SpectralJitterPropPagePassFail.1",
                                                 "SpectralJitterPropPagePassFail Class"),
    PageEntry<CqzSpectralJitterPropPageView>("qzMeasure.SpectralJitterPropPageView.1",
                                             "SpectralJitterPropPageView Class"),
    PageEntry<CqzSpectralJitterPropPageConnect>("qzMeasure.SpectralJitterPropPageConnect.1",
                                                "SpectralJitterPropPageConnect Class")};

const com::TypeLibDecl& TypeLibrary() {
  static const com::TypeLibDecl declaration{
      kSpectralJitterLibraryId, 1, 0, "QZ_SPECTRAL_JITTER_Lib", {&SpectralJitterDeclaration()}};
  return declaration;
}

}  // namespace

QZ_COMPONENT_SERVER_EXPORTS(module, TypeLibrary(), kMeasureSpectralJitterClsid)
