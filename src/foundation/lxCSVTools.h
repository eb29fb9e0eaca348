#pragma once
// Delimited text files: a reader that returns one logical record at a time (a quoted
// field may hold line breaks), a list that splits a record into fields, and the preview
// of a file's first records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korEncoding.h"
#include "foundation/korException.h"

namespace kor {

KOR_DECLARE_EXCEPTION(ECSVDataError, Exception);

class TCSVStreamReader : public TTextReader {
public:
  // A record holds at most this many characters.
  static constexpr std::size_t MaxLineLength = 8192;

  using TTextReader::TTextReader;

  char32_t QuoteChar = U'"';
  char32_t Delimiter = U',';

  // The record's text with its quote characters; line breaks outside quotes end it.
  // Raises ECSVDataError when it grows past MaxLineLength characters.
  std::string ReadRecord();
  // True when no record is left: line breaks still ahead are read past, and a character
  // read ahead for the next record counts as data.
  bool EndOfStream() override;

  // The first character of the next record, read ahead at the end of the previous one.
  std::optional<char32_t> PendingChar() const { return pendingChar_; }
  // Records returned so far.
  std::int64_t LineNumber() const { return lineNumber_; }

private:
  // Reads past line breaks (empty lines give no records) and keeps the first other
  // character as PendingChar.
  void SkipLineBreaks();

  std::optional<char32_t> pendingChar_;
  std::int64_t lineNumber_ = 0;
};

// The fields of one record.
class TCSVStrings {
public:
  char32_t Delimiter = U',';
  char32_t QuoteChar = U'"';

  // Replaces the content with the fields of the record: quotes removed, doubled quotes
  // made single, blanks kept, control characters other than the delimiter skipped
  // between fields.
  void SetCSVText(std::string_view text);
  void Clear() { strings_.clear(); }

  std::size_t Count() const { return strings_.size(); }
  const std::string& operator[](std::size_t index) const;
  const std::vector<std::string>& Strings() const { return strings_; }

private:
  std::vector<std::string> strings_;
};

class TlxCSVTools {
public:
  TlxCSVTools() = delete;

  // Reads up to maxPreviewLines records into the first entries of intoStrings (grown to
  // that many; every entry cleared first) and returns how many were read.
  static int GetSampleData(TCSVStreamReader& reader, std::vector<TCSVStrings>* intoStrings, char32_t delimiter,
                           char32_t quoteChar, int maxPreviewLines);
  // The same on a file read in the encoding given, without looking for a byte-order mark.
  static int GetSampleDataFromFile(const std::string& fileName, TTextEncoding encoding, char32_t delimiter,
                                   char32_t quoteChar, int maxPreviewLines, std::vector<TCSVStrings>* intoStrings);
};

}  // namespace kor
