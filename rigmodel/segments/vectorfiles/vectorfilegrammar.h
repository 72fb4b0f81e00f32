// vectorfilegrammar.h - the grammar of vector files with its error recovery
#pragma once

class VectorFileBuilder;
class VectorScanner;

// Reads definition blocks from the scanner and calls the builder's actions. On a syntax error
// it reports the condition of the place, skips to the next keyword, closing brace or the end
// and goes on, so one import can report several errors. Input that ends inside an element or
// holds no definition block reports the unexpected end.
class VectorFileGrammar {
public:
  VectorFileGrammar(VectorScanner& scanner, VectorFileBuilder& builder)
      : scanner_(scanner), builder_(builder) {}

  void Parse();

private:
  bool AtEnd() const;
  bool AtSync() const;
  void Report(const char* token);
  void SkipToSync();
  void SkipElement();
  bool ItemsOfBlock(bool pattern);
  void Setting();
  void EntryList(void (VectorFileGrammar::*entry)());
  void StateEntry();
  void PatternBlock();
  void Vectors();
  void Parameters();
  void ParameterEntry();

  VectorScanner& scanner_;
  VectorFileBuilder& builder_;
  bool eofReported_ = false;
  bool aborted_ = false;
};
