// qzModelLinkage.h - the one-pointer link by which framework objects reach their model or owner
#pragma once

namespace NqzTools {

// Base of every object linked to its model or owner; the link is not owned.
template <class T>
class CqzModelLinkageImpl {
 public:
  void SetModel(T* model) { model_ = model; }
  T*& Model() { return model_; }
  T* const& Model() const { return model_; }

 private:
  T* model_ = nullptr;
};

}  // namespace NqzTools
