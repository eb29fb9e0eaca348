#pragma once
// CSV files: one line per row, with a chosen column delimiter, text delimiter and NULL text.

#include "filler/datawriters/korFileDataWriter.h"

namespace kor {

class TCSVFileDataWriter : public TFileDataWriter {
public:
  void PrepareItem(TkorFillable& item) override;
  void WriteRow(TRowReader& row) override;
  std::string GetFileExtension() const override { return ".csv"; }
  // A reader would take an empty line for a record.
  bool EmptyLineBeforeAppended() const override { return false; }

  char TextDelimiter = '"';  // 0: none
  char ColumnDelimiter = ',';
  std::string NullText;
  bool UseWindowsDate = false;

private:
  void AppendRow(std::string& out, TRowReader& row);
  // Both append to the text of the transaction.
  void AppendQuoted(std::string_view text, char quote);
  void AppendDate(TDateTime value);
  std::string dateFormat_;  // the run's forms, for UseWindowsDate
};

}  // namespace kor
