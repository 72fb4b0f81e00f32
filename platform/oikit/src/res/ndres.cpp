// ndres.cpp - kit resources: names, classes, copies and notification handlers
#include "oikit/ndres.h"

#include "../dat/dat.h"
#include "../kitstate.h"
#include "oikit/ndevent.h"

using namespace oikit_detail;

// Gives each resource its name, class and layout origin, and routes notifications to handlers.
// Clone and LoadDetach rebuild objects from layout nodes through BuildLayout, which calls
// SetOrigin before the fields are set. The node is kept as a plain pointer, so the layout data
// must outlive the objects that came from it.
NDRes::NDRes() : mClass(NDRClas::Root()) {}

NDRes::NDRes(NDRClas* klass, const NDResConstruct* construct) : mClass(klass) {
  if (construct) {
    mName = construct->name ? construct->name : "";
    mModule = construct->module ? construct->module : "";
    mNode = construct->node;
  }
}

NDRes::NDRes(const NDRes& other) = default;
NDRes& NDRes::operator=(const NDRes& other) = default;
NDRes::~NDRes() = default;

int NDRes::InheritsFrom(const char* className) const {
  const NDRClas* klass = NDRClas::Find(className ? className : "");
  return klass ? InheritsFrom(klass) : 0;
}

int NDRes::InheritsFrom(const NDRClas* klass) const { return mClass ? mClass->InheritsFrom(klass) : 0; }

NDRes* NDRes::Clone() const {
  // A resource without a node has nothing to rebuild from, and this case returns null without a
  // report.
  if (!mNode) return nullptr;
  std::string error;
  // Built from the layout and not from the present fields, so changes made to this object since
  // are not in the copy.
  NDRes* copy = BuildLayout(*mNode, mModule, error);
  if (!copy) NDEvent::ReportError(2, 0, mModule.c_str(), error.c_str());
  return copy;
}

// Layouts come before values of the same name; a value is cloned, so the module keeps its own. The
// caller owns the result.
NDRes* NDRes::LoadDetach(const char* module, const char* name) {
  if (const DatNode* node = FindLayout(module, name)) {
    std::string error;
    // Passes the module's stored name, since the lookup also accepts other spellings in case.
    NDRes* object = BuildLayout(*node, FindModule(module)->name, error);
    if (!object) NDEvent::ReportError(2, 0, module, error.c_str());
    return object;
  }
  if (NDRes* value = FindValue(module, name)) return value->Clone();
  const std::string message = std::string("resource ") + (module ? module : "") + "." +
                              (name ? name : "") + " not found";
  NDEvent::ReportError(2, 0, module ? module : "", message.c_str());
  return nullptr;
}

void NDRes::SetNfyHandler(int nfy, NDNfyProc proc, void* clientData) {
  if (proc)
    mHandlers[nfy] = {proc, clientData};
  else
    mHandlers.erase(nfy);
}

NDNfyProc NDRes::GetNfyHandler(int nfy) const {
  auto it = mHandlers.find(nfy);
  return it == mHandlers.end() ? nullptr : it->second.proc;
}

void* NDRes::GetNfyHandlerClientData(int nfy) const {
  auto it = mHandlers.find(nfy);
  return it == mHandlers.end() ? nullptr : it->second.clientData;
}

int NDRes::SendNfyData(int nfy, void* data) {
  // An own handler replaces the class default. Otherwise the nearest class with a default handles
  // it, and the bases beyond are not called.
  if (NDNfyProc proc = GetNfyHandler(nfy)) return proc(this, nfy, data);
  if (mClass)
    for (const NDRClas* k = mClass; k; k = k->GetBase())
      if (k->GetDefaultNfy()) return k->GetDefaultNfy()(this, nfy, data);
  return 0;
}

void NDRes::SendNfyReset() { NfyReset(); }

int NDRes::ApplyLayoutFields(NDRClas* klass) {
  if (!klass || !mNode) return 0;
  // Set first, because ApplyFields looks up fields by the object's class. It stays set even when a
  // field fails.
  mClass = klass;
  std::string error;
  if (ApplyFields(this, *mNode, mModule, error)) return 1;
  NDEvent::ReportError(2, 0, mModule.c_str(), error.c_str());
  return 0;
}

void NDRes::SetOrigin(NDRClas* klass, const std::string& module, const DatNode* node) {
  // A null class keeps the present one, and a null node keeps the name but clears the link to the
  // layout.
  if (klass) mClass = klass;
  mModule = module;
  mNode = node;
  if (node) mName = node->name;
}
