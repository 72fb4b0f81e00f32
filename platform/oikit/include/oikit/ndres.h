// ndres.h - kit resources, the class registry and the resource field tables
#pragma once
#include <cstddef>
#include <map>
#include <string>

#include "oikit/ndtypes.h"

class NDRClas;
class NDRLib;
struct DatNode;

// What the class factory gets to build one object of a resource: its module, its name and
// the resource's definition.
struct NDResConstruct {
  const char* module = "";
  const char* name = "";
  const DatNode* node = nullptr;
};

typedef NDRes* (*NDNewProc)(const NDResConstruct*);
typedef void (*NDDeleteProc)(NDRes*);

// Field kinds of the resource field tables.
namespace nd_field {
constexpr int kByte = 0;    // unsigned char
constexpr int kUShort = 1;  // unsigned 16-bit
constexpr int kShort = 2;   // signed 16-bit number or flags
constexpr int kLong = 3;    // signed 32-bit
constexpr int kText = 6;    // NDVStr display text; "@Name" takes resource string Name
constexpr int kString = 7;  // NDVStr
constexpr int kRef = 8;     // NDRes*: another resource, not owned
constexpr int kList = 17;   // NDStrList
constexpr int kBox = 20;    // NDRect16 (the kit's own box field)
constexpr int kEnd = -1;
}  // namespace nd_field

// One resource field: its name in resource files, the member's offset in the object, its
// kind and flags. A table ends with an entry without name and kind -1.
struct NDPFld {
  const char* name;
  long offset;
  int kind;
  unsigned flags;
  long reserved1;
  long reserved2;
};

// A kit object that resource files may name. Notification handlers are kept per
// notification number with their client data.
class NDRes {
public:
  NDRes();
  NDRes(const NDRes& other);
  NDRes& operator=(const NDRes& other);
  virtual ~NDRes();

  const char* GetName() const { return mName.c_str(); }
  void SetName(const std::string& name) { mName = name; }
  const char* GetModuleName() const { return mModule.c_str(); }
  // Files the object under another module (a stand-in that answers to another resource name).
  void SetModuleName(const std::string& module) { mModule = module; }
  NDRClas* GetClass() const { return mClass; }
  int InheritsFrom(const char* className) const;
  int InheritsFrom(const NDRClas* klass) const;

  // A new copy the caller owns: a resource defined by a layout is built anew, a value
  // resource is copied. Null when the object cannot be copied.
  virtual NDRes* Clone() const;
  // A copy of resource name of module, owned by the caller; null (and a kit error report)
  // when the module lacks it.
  static NDRes* LoadDetach(const char* module, const char* name);

  void SetNfyHandler(int nfy, NDNfyProc proc, void* clientData);
  NDNfyProc GetNfyHandler(int nfy) const;
  void* GetNfyHandlerClientData(int nfy) const;
  // Calls the handler of nfy (or the class's default procedure) with data; 0 without one.
  int SendNfyData(int nfy, void* data);
  // Sends the reset notification: the object rebuilds itself in NfyReset.
  void SendNfyReset();
  virtual void NfyReset() {}

  // For an own class built by module and name: the kit classes' constructors set the
  // fields they know; the own class's constructor sets the rest of its layout's fields with
  // its class record, which becomes the object's class. 0 and a kit error report on failure.
  int ApplyLayoutFields(NDRClas* klass);

  // Used by the kit when it builds an object of a resource.
  void SetOrigin(NDRClas* klass, const std::string& module, const DatNode* node);
  const DatNode* GetNode() const { return mNode; }

protected:
  NDRes(NDRClas* klass, const NDResConstruct* construct);

private:
  struct Handler {
    NDNfyProc proc;
    void* clientData;
  };
  NDRClas* mClass = nullptr;
  std::string mName;
  std::string mModule;
  const DatNode* mNode = nullptr;
  std::map<int, Handler> mHandlers;
};

// The record of one registered class: name, factory, deleter, default notification
// procedure, base and field table. Registration needs the base's record, so a class is
// always registered after its base.
//   OiClass = NDRClas::CPlusRegister("VyrPanel", OiNew, OiDelete, nullptr,
//                                    NDPanel::Class(), OiFields);
class NDRClas {
public:
  // Null (and a kit error report) without a name, factory or base, or when the name is
  // taken by another class.
  static NDRClas* CPlusRegister(const char* name, NDNewProc factory, NDDeleteProc deleter,
                                NDNfyProc defaultNfy, NDRClas* base, NDPFld* fields);
  static NDRClas* Find(const std::string& name);
  // The root record of every kit class.
  static NDRClas* Root();

  const char* GetName() const { return mName.c_str(); }
  NDRClas* GetBase() const { return mBase; }
  NDPFld* GetFields() const { return mFields; }
  NDNfyProc GetDefaultNfy() const { return mDefaultNfy; }
  int InheritsFrom(const NDRClas* other) const;
  // The field of that name in this class or a base; null when there is none.
  const NDPFld* FindField(const std::string& name) const;

  // Memory for one object of the class, counted; null when there is none.
  void* OperatorNew(std::size_t size);
  void OperatorDelete(void* memory);
  long LiveObjects() const { return mLive; }

  NDRes* Create(const NDResConstruct* construct) const { return mFactory(construct); }
  void Delete(NDRes* object) const;

private:
  NDRClas(std::string name, NDNewProc factory, NDDeleteProc deleter, NDNfyProc nfy, NDRClas* base,
          NDPFld* fields);
  std::string mName;
  NDNewProc mFactory;
  NDDeleteProc mDeleter;
  NDNfyProc mDefaultNfy;
  NDRClas* mBase;
  NDPFld* mFields;
  long mLive = 0;
};

// The deleter that every class may share: deletes through the virtual destructor; null is
// ignored.
void NDResDelete(NDRes* object);
