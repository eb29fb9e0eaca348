#pragma once
// What the file writers share: choosing and opening the output file, buffering the rows of
// a transaction, writing them as UTF-8 at each commit, and closing.

#include <string>
#include <string_view>

#include "filler/project/korAbstractDataWriter.h"

namespace kor {

class TkorFillableRelation;

class TFileDataWriter : public TAbstractDataWriter {
public:
  // Date-time columns take dates, read back from the generators' texts where they give texts.
  explicit TFileDataWriter(bool convertsDateTimes = true);
  ~TFileDataWriter() override;

  void StartTransaction() override { PendingText.clear(); }
  void Commit() override { FlushPending(); }
  void PrepareItem(TkorFillable& item) override;
  void UnprepareItem(TkorFillable* item) override;
  void Finish() override;

  virtual std::string GetFileExtension() const = 0;
  // Whether a run that appends leaves an empty line after the text before it.
  virtual bool EmptyLineBeforeAppended() const { return true; }

  const std::string& FileName() const { return fileName_; }
  // The open file held text before: what is written goes after it.
  bool AppendsToText() const { return appendsToText_; }

protected:
  // Rejects what no file writer can write: stored procedures and free SQL statements, and,
  // where the format cannot express it, a link to a sequence.
  void RejectUnsupported(TkorFillable& item, bool sequencesAllowed) const;
  TkorFillableRelation& CurrentItem() const { return *currentItem_; }

  void WriteText(std::string_view text);
  void BufferLine(std::string_view text) {
    PendingText.append(text);
    PendingText.append("\r\n");
  }
  void FlushPending();
  void WriteDirect(std::string_view text);

  // The values as text in the forms every file format shares.
  static void AppendFloatText(std::string& out, double value);
  static void AppendInteger(std::string& out, std::int64_t value);
  // Texts as they are, booleans "True"/"False", date-times in the run's short date and long time.
  void AppendTextForm(std::string& out, const TVariantView& value) const;
  // A date-time column's generated text read back with the run's formats.
  TVariant ToDateTime(const TVariant& value) const;

  // Numbers become doubles in float columns; date-time texts are read back with the run's
  // formats, except where the writer keeps them as they are.
  void ConvertColumnValue(int column, TVariant& value) override;
  bool ConvertsColumn(int column) const override;
  std::string StepErrorText(int step) const override;

  std::string PendingText;

private:
  void OpenFile();
  void CloseFile();

  int fd_ = -1;
  bool appendsToText_ = false;
  std::string fileName_;
  TkorFillableRelation* currentItem_ = nullptr;
};

}  // namespace kor
