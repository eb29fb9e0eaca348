/*
 * Reads CSV text for previews. The stream reader cuts characters into records, TCSVStrings splits
 * one record into fields, and GetSampleData drives both over the first records. The reader keeps
 * one character of lookahead in pendingChar_, filled by SkipLineBreaks, which EndOfStream and
 * ReadRecord both call, so asking for the end never loses a character.
 */
#include "foundation/lxCSVTools.h"

#include "foundation/korFormat.h"

namespace kor {

namespace {

bool IsLineBreak(char32_t c) { return c == U'\r' || c == U'\n'; }

bool IsControl(char32_t c) { return c >= 1 && c <= 31; }

}  // namespace

// ---- TCSVStreamReader

void TCSVStreamReader::SkipLineBreaks() {
  // A stored lookahead is already a non-break character, so there is nothing to skip.
  if (pendingChar_) return;
  char32_t c;
  // Consumes line breaks, blank lines included, and keeps the first other character as lookahead;
  // at the end of the stream none is kept.
  while (ReadChar(c))
    if (!IsLineBreak(c)) {
      pendingChar_ = c;
      return;
    }
}

std::string TCSVStreamReader::ReadRecord() {
  SkipLineBreaks();
  std::u32string record;
  bool inQuotes = false;
  bool have = pendingChar_.has_value();
  char32_t c = have ? *pendingChar_ : 0;
  pendingChar_.reset();

  while (have) {
    // A break inside quotes stays in the record; outside, it ends the record and the following
    // breaks are consumed.
    if (!inQuotes && IsLineBreak(c)) {
      SkipLineBreaks();
      break;
    }
    record += c;
    // A doubled quote toggles twice, so an escaped quote leaves the quoted state as it was.
    if (c == QuoteChar) inQuotes = !inQuotes;
    // Counted in code points after appending, so a record one longer than MaxLineLength raises.
    if (record.size() > MaxLineLength)
      throw ECSVDataError(Format(
          "Data fault: cannot determine line ending for line %d starting with \"%s\".%sLine exceeds maximum allowed "
          "line length of %d bytes.",
          lineNumber_ + 1, CodePointsToUTF8(std::u32string_view(record).substr(0, 265)), "\r\n", MaxLineLength));
    have = ReadChar(c);
  }
  // Counts records, not physical lines: blank lines and quoted breaks add none.
  ++lineNumber_;
  return CodePointsToUTF8(record);
}

bool TCSVStreamReader::EndOfStream() {
  SkipLineBreaks();
  return !pendingChar_;
}

// ---- TCSVStrings

void TCSVStrings::SetCSVText(std::string_view text) {
  const std::u32string s = UTF8ToCodePoints(text);
  const std::size_t n = s.size();
  std::size_t p = 0;
  // Control characters separate fields unless one is the delimiter, as a tab can be.
  auto skipControls = [&] {
    while (p < n && IsControl(s[p]) && s[p] != Delimiter) ++p;
  };

  strings_.clear();
  skipControls();
  while (p < n) {
    std::u32string field;
    if (s[p] == QuoteChar) {
      // An unterminated quote takes the rest of the text.
      for (++p; p < n; ++p) {
        if (s[p] != QuoteChar) {
          field += s[p];
        } else if (p + 1 < n && s[p + 1] == QuoteChar) {
          field += QuoteChar;
          ++p;
        } else {
          ++p;
          break;
        }
      }
    } else {
      std::size_t start = p;
      while (p < n && s[p] != Delimiter && s[p] != QuoteChar && !IsControl(s[p])) ++p;
      field = s.substr(start, p - start);
    }
    strings_.push_back(CodePointsToUTF8(field));
    skipControls();
    if (p < n && s[p] == Delimiter) {
      // A delimiter at the very end adds an empty last field: "a,b," gives "a", "b", "".
      if (p + 1 == n) strings_.emplace_back();
      ++p;
      skipControls();
    }
  }
}

const std::string& TCSVStrings::operator[](std::size_t index) const {
  KOR_ASSERT(index < strings_.size(), Format("List index out of bounds (%d)", index));
  return strings_[index];
}

// ---- TlxCSVTools

int TlxCSVTools::GetSampleData(TCSVStreamReader& reader, std::vector<TCSVStrings>* intoStrings, char32_t delimiter,
                               char32_t quoteChar, int maxPreviewLines) {
  KOR_ASSERT(intoStrings, "No IntoStrings assigned when getting CSV sample data.");
  KOR_ASSERT(maxPreviewLines > 0, "MaxPreviewLines has to be larger than 0.");
  // Grows the list but never shrinks it; entries past the returned count stay cleared.
  if (intoStrings->size() < static_cast<std::size_t>(maxPreviewLines)) intoStrings->resize(maxPreviewLines);
  for (TCSVStrings& entry : *intoStrings) entry.Clear();
  reader.QuoteChar = quoteChar;
  reader.Delimiter = delimiter;

  int count = 0;
  while (!reader.EndOfStream() && count < maxPreviewLines) {
    std::string record = reader.ReadRecord();
    TCSVStrings& entry = (*intoStrings)[count];
    // Set before SetCSVText, which parses by the entry's delimiter and quote.
    entry.Delimiter = delimiter;
    entry.QuoteChar = quoteChar;
    entry.SetCSVText(record);
    ++count;
  }
  return count;
}

int TlxCSVTools::GetSampleDataFromFile(const std::string& fileName, TTextEncoding encoding, char32_t delimiter,
                                       char32_t quoteChar, int maxPreviewLines, std::vector<TCSVStrings>* intoStrings) {
  TCSVStreamReader reader(fileName, encoding, false, 1024);
  return GetSampleData(reader, intoStrings, delimiter, quoteChar, maxPreviewLines);
}

}  // namespace kor
