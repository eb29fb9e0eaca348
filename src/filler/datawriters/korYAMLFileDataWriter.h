#pragma once
// YAML files: the item's name as the key of a list with one entry per row.

#include "filler/datawriters/korFileDataWriter.h"

namespace kor {

class TYAMLFileDataWriter : public TFileDataWriter {
public:
  void PrepareItem(TkorFillable& item) override;
  void WriteRow(TRowReader& row) override;
  std::string GetFileExtension() const override { return ".yaml"; }

  std::vector<std::string> ColumnNames;

private:
  std::string entry_;
  // Laid out for each item, with the settings' time separator (PrepareItem).
  TDateTimeDigits dateDigits_{""};
};

// Appends the text as a YAML scalar: plain where a parser reads it back as the same text,
// otherwise double-quoted with escapes.
void AppendYAMLScalar(std::string& out, std::string_view text);

}  // namespace kor
