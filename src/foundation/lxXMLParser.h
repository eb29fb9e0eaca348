#pragma once
// The XML document behind every XML file the system reads or writes: nested elements
// with attributes and CDATA text, read line by line and written in one fixed layout.

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korException.h"
#include "foundation/korGUID.h"

namespace kor {

// An attribute value as written: & " LF CR < > become entities, everything else stays.
std::string EncodeXMLAttributeValue(std::string_view value);
void AppendXMLAttributeValue(std::string& out, std::string_view value);

KOR_DECLARE_EXCEPTION(ElxXMLException, Exception);
KOR_DECLARE_EXCEPTION(ElxXMLAttributeNotFoundException, ElxXMLException);

class TlxXMLAttribute {
public:
  TlxXMLAttribute(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}

  std::string Name;
  // With IsHex, one byte per character.
  std::string Value;
  bool IsHex = false;

  const std::string& AsString() const { return Value; }
  // 0 when the text does not convert.
  std::int32_t AsInteger() const;
  std::int64_t AsInt64() const;
  // "0" false, "1" true, otherwise true only for "true" in any case.
  bool AsBoolean() const;
  // Raises EConvertError unless the value is a braced GUID.
  TGUID AsGUID() const;
  // Two upper-case hex digits per byte.
  std::string AsHexString() const;
  // Accepts "0"-"9" and "A"-"F" in pairs; sets IsHex.
  void SetAsHexString(std::string_view hex);
};

class TlxXMLNode;
using TlxXMLAttributes = std::vector<std::unique_ptr<TlxXMLAttribute>>;
using TlxXMLNodes = std::vector<std::unique_ptr<TlxXMLNode>>;

class TlxXMLNode {
public:
  explicit TlxXMLNode(std::string name);
  // A copy of source whose FixedLevel is the source's Level, so it renders as the
  // source did; children (recursively) and attributes only when asked.
  TlxXMLNode(const TlxXMLNode& source, bool copyChildren, bool copyAttributes);
  virtual ~TlxXMLNode();
  TlxXMLNode(const TlxXMLNode&) = delete;
  TlxXMLNode& operator=(const TlxXMLNode&) = delete;

  // Written in upper case, found without regard to case.
  std::string Name;
  std::string Text;
  // Writes Text as a CDATA section, even an empty one.
  bool HasCDATA = false;
  // 0: the level follows from the parents.
  int FixedLevel = 0;
  // The line its start tag began on when it was read from text (from 1); 0 when built.
  int SourceLine = 0;

  TlxXMLNode* Parent() const { return parent_; }

  // Children and attributes are freed; Name, Text and HasCDATA stay.
  virtual void Clear();
  void ClearNodes();
  void ClearAttributes();

  TlxXMLNode& AddNode(std::string name);
  TlxXMLNode& AddTextNode(std::string name, std::string text);
  // Appends a copy of source (see the copying constructor) as a child.
  TlxXMLNode& AddCopy(const TlxXMLNode& source, bool copyChildren, bool copyAttributes);

  // With isHex the value is hex text, stored through SetAsHexString.
  TlxXMLAttribute& AddAttribute(std::string name, std::string value, bool isHex = false);
  TlxXMLAttribute& AddIntegerAttribute(std::string name, std::int64_t value);
  TlxXMLAttribute& AddBooleanAttribute(std::string name, bool value);
  TlxXMLAttribute& AddGUIDAttribute(std::string name, const TGUID& value);
  // Nothing is added (and none returned) when the value equals the default.
  TlxXMLAttribute* AddIntegerAttributeIfNotDefault(std::string name, std::int64_t value, std::int64_t defaultValue);
  TlxXMLAttribute* AddStringAttributeIfNotDefault(std::string name, std::string value, std::string_view defaultValue);

  std::size_t NodeCount() const { return nodes_.size(); }
  TlxXMLNode& Nodes(std::size_t index) const;
  std::size_t AttributeCount() const { return attributes_.size(); }
  TlxXMLAttribute& Attributes(std::size_t index) const;

  // The first child of that name (any case), searching behind `after` when it is given;
  // none when `after` is not a child.
  TlxXMLNode* FindNode(std::string_view name, const TlxXMLNode* after = nullptr) const;
  // The first attribute of that name (any case); raises ElxXMLAttributeNotFoundException
  // when there is none and raiseIfMissing is set.
  TlxXMLAttribute* FindAttribute(std::string_view name, bool raiseIfMissing = false) const;
  // The attribute's value, or the default when it is missing and defaultAllowed is set.
  std::string ReadString(std::string_view name, std::string_view defaultValue = {}, bool defaultAllowed = true) const;
  std::int32_t ReadInteger(std::string_view name, std::int32_t defaultValue = 0, bool defaultAllowed = true) const;
  std::int64_t ReadInt64(std::string_view name, std::int64_t defaultValue = 0, bool defaultAllowed = true) const;
  bool ReadBoolean(std::string_view name, bool defaultValue = false, bool defaultAllowed = true) const;

  int Level() const;
  // The element as text lines, 4 blanks of indent per level. Valid until the element is
  // rendered or cleared again. A CDATA text with line breaks stays one entry.
  const std::vector<std::string>& GetLines();

private:
  void RenderTo(std::vector<std::string>& lines) const;
  TlxXMLNode& Adopt(std::unique_ptr<TlxXMLNode> child);

  TlxXMLNodes nodes_;
  TlxXMLAttributes attributes_;
  std::vector<std::string> lines_;
  TlxXMLNode* parent_ = nullptr;
};

// xffTagged: no declaration line was seen, lines that begin with "#" are comments.
// xffXML: a version "1.0" declaration was seen on the first line.
enum TlxXMLFileFormat : std::uint8_t { xffUnknown, xffTagged, xffXML };

// The document: its children are the top-level elements; it has no tag of its own.
class TlxXMLFile : public TlxXMLNode {
public:
  TlxXMLFile();

  std::string FileName;
  // The raw lines of the last text read.
  std::vector<std::string> Lines;
  TlxXMLFileFormat FileFormat = xffUnknown;

  void Clear() override;

  // Raises EFOpenError before anything is parsed when the file cannot be read.
  void LoadFromFile(const std::string& fileName);
  // Bytes decoded by their byte-order mark (UTF-8, UTF-16LE, UTF-16BE), else as Windows-1252.
  void LoadFromStream(std::istream& stream, TlxXMLFileFormat format);
  // UTF-8 text, as project documents are kept in the configuration database.
  void LoadFromString(std::string_view text, TlxXMLFileFormat format);
  // UTF-8 with a byte-order mark, the declaration line first, CR LF after every line.
  // ownerOnly: see WriteFileBytes.
  void SaveToFile(const std::string& fileName, bool ownerOnly = false);

  // The deepest nesting of elements a text may have.
  static constexpr std::size_t MaxNesting = 256;

  // The declaration line SaveToFile writes.
  static constexpr std::string_view Declaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

private:
  void LoadFromBytes(std::string_view bytes, TlxXMLFileFormat format);
  void LoadFromText(std::string_view text, TlxXMLFileFormat format);
  // Raises ElxXMLException naming the 1-based line (also for elements nested deeper than
  // MaxNesting); a failed parse leaves no elements behind.
  void Parse();
};

}  // namespace kor
