// ndrclas.cpp - the class registry: records by name, counted memory, field lookup
#include <map>
#include <memory>
#include <new>

#include "oikit/ndevent.h"
#include "oikit/ndres.h"

namespace {

// Keeps one record per class name for the life of the process and answers lookups through the
// chain of base classes. Registration and Find create the root record first, so a base is there
// before any class that derives from it. Records are never removed here, so the plain pointers
// handed out, including the base links, stay good while the registry lives.
std::map<std::string, std::unique_ptr<NDRClas>>& Registry() {
  static std::map<std::string, std::unique_ptr<NDRClas>> registry;
  return registry;
}

// Holds just the end mark. It stands in for a null field table, so FindField can walk each class
// without a null test.
NDPFld gRootFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NewRoot(const NDResConstruct*) { return new NDRes(); }

}  // namespace

void NDResDelete(NDRes* object) { delete object; }

NDRClas::NDRClas(std::string name, NDNewProc factory, NDDeleteProc deleter, NDNfyProc nfy,
                 NDRClas* base, NDPFld* fields)
    : mName(std::move(name)), mFactory(factory), mDeleter(deleter ? deleter : NDResDelete),
      mDefaultNfy(nfy), mBase(base), mFields(fields ? fields : gRootFields) {}

NDRClas* NDRClas::Root() {
  static NDRClas* root = [] {
    // Put in directly, since CPlusRegister refuses a null base and itself calls Root first.
    auto record = std::unique_ptr<NDRClas>(
        new NDRClas("NDRes", NewRoot, NDResDelete, nullptr, nullptr, gRootFields));
    NDRClas* raw = record.get();
    Registry().emplace("NDRes", std::move(record));
    return raw;
  }();
  return root;
}

NDRClas* NDRClas::CPlusRegister(const char* name, NDNewProc factory, NDDeleteProc deleter,
                                NDNfyProc defaultNfy, NDRClas* base, NDPFld* fields) {
  Root();
  const std::string className = name ? name : "";
  std::string problem;
  if (className.empty() || !factory)
    problem = "class registration needs a name and a factory";
  else if (!base)
    problem = "class " + className + ": its base class is not registered yet";
  auto& registry = Registry();
  if (problem.empty()) {
    auto it = registry.find(className);
    // Only factory and base are compared; a different field table or default handler in the
    // repeated call is ignored.
    if (it != registry.end()) {
      // The same registration again (a library started twice) keeps the record.
      if (it->second->mFactory == factory && it->second->mBase == base) return it->second.get();
      problem = "class " + className + " is registered already";
    }
  }
  // A refused class yields null, and registering a derived class with that null as its base is
  // refused in turn.
  if (!problem.empty()) {
    NDEvent::ReportError(2, 0, "oikit", problem.c_str());
    return nullptr;
  }
  auto record = std::unique_ptr<NDRClas>(new NDRClas(className, factory, deleter, defaultNfy, base, fields));
  NDRClas* raw = record.get();
  registry.emplace(className, std::move(record));
  return raw;
}

NDRClas* NDRClas::Find(const std::string& name) {
  Root();
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.get();
}

// A class counts as inheriting from itself; a null other gives 0.
int NDRClas::InheritsFrom(const NDRClas* other) const {
  for (const NDRClas* k = this; k; k = k->mBase)
    if (k == other) return 1;
  return 0;
}

// Searches from the derived class upwards, so a field there hides one of the same name in a base.
const NDPFld* NDRClas::FindField(const std::string& name) const {
  for (const NDRClas* k = this; k; k = k->mBase)
    for (const NDPFld* f = k->mFields; f->kind != nd_field::kEnd; ++f)
      if (f->name && name == f->name) return f;
  return nullptr;
}

void* NDRClas::OperatorNew(std::size_t size) {
  // Gives null instead of throwing when memory runs out, and only a successful allocation is
  // counted.
  void* memory = ::operator new(size, std::nothrow);
  if (memory) ++mLive;
  return memory;
}

void NDRClas::OperatorDelete(void* memory) {
  if (!memory) return;
  --mLive;
  ::operator delete(memory);
}

void NDRClas::Delete(NDRes* object) const {
  if (object) mDeleter(object);
}
