#pragma once
// XML data packets: the field list as metadata, then one ROW element per row.

#include "filler/datawriters/korFileDataWriter.h"

namespace kor {

class TXMLFileDataWriter : public TFileDataWriter {
public:
  void PrepareItem(TkorFillable& item) override;
  void UnprepareItem(TkorFillable* item) override;
  void WriteRow(TRowReader& row) override;
  std::string GetFileExtension() const override { return ".xml"; }

  std::vector<std::string> ColumnNames;

private:
  std::string line_;
};

// The "fieldtype=" text of the metadata for a field type, with the column's width.
std::string XMLFieldTypeText(TFieldType fieldType, std::string_view width);

}  // namespace kor
