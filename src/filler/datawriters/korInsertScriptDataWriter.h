#pragma once
// An SQL script of INSERT statements, one statement per row, with the item's events and,
// when asked, a COMMIT line at every commit.

#include "filler/datawriters/korFileDataWriter.h"

namespace kor {

class TInsertScriptDataWriter : public TFileDataWriter {
public:
  TInsertScriptDataWriter() : TFileDataWriter(false) {}
  void Commit() override;
  void PrepareItem(TkorFillable& item) override;
  void ExecuteEvent(TkorFillable& item, TEventMoment moment) override;
  void WriteRow(TRowReader& row) override;
  std::string GetFileExtension() const override { return ".sql"; }

  std::string StatementPrefix;
  std::string StatementDelimiter;

protected:
  std::string StepErrorText(int step) const override;

private:
  // Per column: the sequence whose next value the statement takes, else empty.
  std::vector<std::string> sequenceCalls_;
  std::string line_;
};

}  // namespace kor
