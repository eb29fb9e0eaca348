/*
 * Holds an XML-like document as a tree of nodes carrying attributes and CDATA text. It writes the
 * tree as indented lines with upper-cased tag names and reads such text back with a line-by-line
 * state machine. TlxXMLFile is the root node: loading clears it, splits the decoded text into
 * Lines and runs Parse, which builds child nodes under the file itself. Saving writes a UTF-8
 * preamble and the declaration, then every line from GetLines. Attribute values are escaped with a
 * fixed entity set on output and decoded in one pass on input; hex attributes hold raw bytes and
 * are written as hex digits.
 */
#include "foundation/lxXMLParser.h"

#include <algorithm>
#include <iterator>

#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

namespace {

// Attribute values are encoded with these six entities, in this order.
struct Entity {
  char character;
  std::string_view text;
};
// Lookups compare single bytes against these ASCII characters, so the bytes of multi-byte UTF-8
// characters never match and pass through unchanged.
constexpr Entity Entities[] = {{'&', "&amp;"}, {'"', "&quot;"}, {'\n', "&#010;"},
                               {'\r', "&#013;"}, {'<', "&lt;"},  {'>', "&gt;"}};

// The reference at the start of text ("&...;"): the character it stands for and its length,
// or 0 when it is none. Any character reference counts (&#13; &#x0D; &#013;) and the five
// predefined entities; a reference to no valid character stays literal text.
std::size_t ReadReference(std::string_view text, char32_t& c) {
  static constexpr std::pair<std::string_view, char32_t> Named[] = {
      {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};
  // Named entities are checked first; none of them starts with "&#", so they never overlap
  // character references.
  for (const auto& [name, character] : Named)
    if (text.starts_with(name)) {
      c = character;
      return name.size();
    }
  if (!text.starts_with("&#")) return 0;
  // "&#x" or "&#X" selects hexadecimal digits; anything else after "&#" is read as decimal.
  const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
  std::size_t p = hex ? 3 : 2;
  std::uint32_t code = 0;
  const std::size_t first = p;
  for (; p < text.size(); ++p) {
    char d = text[p];
    int digit = d >= '0' && d <= '9'               ? d - '0'
                : hex && d >= 'a' && d <= 'f'      ? d - 'a' + 10
                : hex && d >= 'A' && d <= 'F'      ? d - 'A' + 10
                                                   : -1;
    if (digit < 0) break;
    // Past the last character the code stays out of range, however many digits follow.
    code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit), 0x110000);
  }
  // At least one digit is needed, directly followed by ";". "&#;" and "&#65" both return 0 and
  // stay literal, while "&#x41;" gives code 65 and length 6.
  if (p == first || p >= text.size() || text[p] != ';') return 0;
  // Only the character ranges XML allows are accepted, so "&#0;" or "&#xD800;" stays literal.
  const bool valid = (code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code < 0xD800) ||
                      (code >= 0xE000 && code <= 0x10FFFF && code != 0xFFFE && code != 0xFFFF));
  if (!valid) return 0;
  c = code;
  // The length includes the ";", so the caller resumes just after the reference.
  return p + 1;
}

// One pass, so that the text a reference stands for is never decoded a second time.
std::string DecodeAttributeValue(std::string_view value) {
  std::string out;
  // Each reference is at least as long as the UTF-8 it becomes ("&#x10FFFF;" is 10 bytes and
  // yields 4), so the output never outgrows the input.
  out.reserve(value.size());
  for (std::size_t p = 0; p < value.size();) {
    char32_t c = 0;
    // Decoding resumes after each reference, so "&amp;lt;" becomes "&lt;", not "<".
    std::size_t length = value[p] == '&' ? ReadReference(value.substr(p), c) : 0;
    if (length == 0) {
      out += value[p++];
      continue;
    }
    AppendUTF8(out, c);
    p += length;
  }
  return out;
}

// Only uppercase digits are accepted, matching what AsHexString writes; SetAsHexString raises on
// lowercase input.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void AppendXMLAttributeValue(std::string& out, std::string_view value) {
  // Each byte found in the table becomes its entity; every other byte is copied as it is.
  for (char c : value) {
    const Entity* hit = nullptr;
    for (const Entity& e : Entities)
      if (e.character == c) hit = &e;
    if (hit) out.append(hit->text);
    else out.push_back(c);
  }
}

std::string EncodeXMLAttributeValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  AppendXMLAttributeValue(out, value);
  return out;
}

// ---- TlxXMLAttribute

std::int32_t TlxXMLAttribute::AsInteger() const { return StrToIntDef(Value, 0); }

std::int64_t TlxXMLAttribute::AsInt64() const { return StrToInt64Def(Value, 0); }

// Only "0" and "1" match exactly; otherwise a case-insensitive "true" is true, and anything else,
// such as "yes" or " 1", is false.
bool TlxXMLAttribute::AsBoolean() const {
  if (Value == "0") return false;
  if (Value == "1") return true;
  return SameText(Value, "true");
}

TGUID TlxXMLAttribute::AsGUID() const { return StringToGUID(Value); }

std::string TlxXMLAttribute::AsHexString() const {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(Value.size() * 2);
  // Each raw byte becomes two uppercase digits, high half first: a byte of value 60 gives "3C".
  for (unsigned char b : Value) {
    hex += Digits[b >> 4];
    hex += Digits[b & 0x0F];
  }
  return hex;
}

void TlxXMLAttribute::SetAsHexString(std::string_view hex) {
  // An odd length fails the assertion before any byte is decoded.
  KOR_ASSERT(hex.size() % 2 == 0, "Hex value length must be a multitude of 2.");
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int digits[2];
    for (int k = 0; k < 2; ++k) {
      digits[k] = HexDigit(hex[i + k]);
      if (digits[k] < 0)
        throw ElxXMLException(std::string("Unknown character in TlxXMLAttribute.SetAsHexString (") + hex[i + k] + ")");
    }
    // For example, "4A" gives 4 * 16 + 10 = 74.
    bytes += static_cast<char>(digits[0] * 16 + digits[1]);
  }
  // Value is replaced only after every pair has decoded, so an exception leaves the old value and
  // IsHex as they were.
  Value = std::move(bytes);
  IsHex = true;
}

// ---- TlxXMLNode

TlxXMLNode::TlxXMLNode(std::string name) : Name(std::move(name)) {}

// FixedLevel takes the source's depth, so the copy renders at the indentation the source had,
// wherever it is attached. Children are copied recursively with the same flags, and each child
// also fixes its own source depth.
TlxXMLNode::TlxXMLNode(const TlxXMLNode& source, bool copyChildren, bool copyAttributes)
    : Name(source.Name), Text(source.Text), HasCDATA(source.HasCDATA), FixedLevel(source.Level()) {
  if (copyAttributes)
    for (const auto& attribute : source.attributes_) attributes_.push_back(std::make_unique<TlxXMLAttribute>(*attribute));
  if (copyChildren)
    for (const auto& child : source.nodes_) Adopt(std::make_unique<TlxXMLNode>(*child, copyChildren, copyAttributes));
}

TlxXMLNode::~TlxXMLNode() = default;

// Also drops the cached lines; Name, Text and HasCDATA stay.
void TlxXMLNode::Clear() {
  ClearNodes();
  ClearAttributes();
  lines_.clear();
}

void TlxXMLNode::ClearNodes() { nodes_.clear(); }

void TlxXMLNode::ClearAttributes() { attributes_.clear(); }

TlxXMLNode& TlxXMLNode::Adopt(std::unique_ptr<TlxXMLNode> child) {
  // parent_ lets Level and Parse's close step walk upward. The node lives in nodes_ behind a
  // unique_ptr, so the returned reference stays valid as siblings are added.
  child->parent_ = this;
  nodes_.push_back(std::move(child));
  return *nodes_.back();
}

TlxXMLNode& TlxXMLNode::AddNode(std::string name) { return Adopt(std::make_unique<TlxXMLNode>(std::move(name))); }

TlxXMLNode& TlxXMLNode::AddTextNode(std::string name, std::string text) {
  TlxXMLNode& child = AddNode(std::move(name));
  child.Text = std::move(text);
  // HasCDATA is set so that RenderTo writes the text.
  child.HasCDATA = true;
  return child;
}

TlxXMLNode& TlxXMLNode::AddCopy(const TlxXMLNode& source, bool copyChildren, bool copyAttributes) {
  return Adopt(std::make_unique<TlxXMLNode>(source, copyChildren, copyAttributes));
}

TlxXMLAttribute& TlxXMLNode::AddAttribute(std::string name, std::string value, bool isHex) {
  auto attribute = std::make_unique<TlxXMLAttribute>(std::move(name), std::string());
  // Decoded before it is appended, so bad hex text leaves no attribute behind.
  if (isHex) attribute->SetAsHexString(value);
  else attribute->Value = std::move(value);
  attributes_.push_back(std::move(attribute));
  return *attributes_.back();
}

TlxXMLAttribute& TlxXMLNode::AddIntegerAttribute(std::string name, std::int64_t value) {
  return AddAttribute(std::move(name), IntToStr(value));
}

TlxXMLAttribute& TlxXMLNode::AddBooleanAttribute(std::string name, bool value) {
  return AddAttribute(std::move(name), value ? "1" : "0");
}

TlxXMLAttribute& TlxXMLNode::AddGUIDAttribute(std::string name, const TGUID& value) {
  return AddAttribute(std::move(name), GUIDToString(value));
}

TlxXMLAttribute* TlxXMLNode::AddIntegerAttributeIfNotDefault(std::string name, std::int64_t value,
                                                             std::int64_t defaultValue) {
  // Returns nullptr and adds nothing when the value equals its default, which keeps rendered
  // output short.
  if (value == defaultValue) return nullptr;
  return &AddIntegerAttribute(std::move(name), value);
}

TlxXMLAttribute* TlxXMLNode::AddStringAttributeIfNotDefault(std::string name, std::string value,
                                                            std::string_view defaultValue) {
  if (value == defaultValue) return nullptr;
  return &AddAttribute(std::move(name), std::move(value));
}

TlxXMLNode& TlxXMLNode::Nodes(std::size_t index) const {
  // The index is checked by assertion only.
  KOR_ASSERT(index < nodes_.size(), Format("List index out of bounds (%d)", index));
  return *nodes_[index];
}

TlxXMLAttribute& TlxXMLNode::Attributes(std::size_t index) const {
  KOR_ASSERT(index < attributes_.size(), Format("List index out of bounds (%d)", index));
  return *attributes_[index];
}

// after must be a direct child, otherwise the result is nullptr. Passing the previous result as
// after walks through every child with that name, case ignored.
TlxXMLNode* TlxXMLNode::FindNode(std::string_view name, const TlxXMLNode* after) const {
  auto it = nodes_.begin();
  if (after) {
    while (it != nodes_.end() && it->get() != after) ++it;
    if (it == nodes_.end()) return nullptr;
    ++it;
  }
  for (; it != nodes_.end(); ++it)
    if (SameText((*it)->Name, name)) return it->get();
  return nullptr;
}

TlxXMLAttribute* TlxXMLNode::FindAttribute(std::string_view name, bool raiseIfMissing) const {
  // Returns the first attribute whose name matches, case ignored.
  for (const auto& attribute : attributes_)
    if (SameText(attribute->Name, name)) return attribute.get();
  if (raiseIfMissing)
    throw ElxXMLAttributeNotFoundException(Format("Attribute \"%s\" not found in node \"%s\".", name, Name));
  return nullptr;
}

std::string TlxXMLNode::ReadString(std::string_view name, std::string_view defaultValue, bool defaultAllowed) const {
  // With defaultAllowed false, a missing attribute raises ElxXMLAttributeNotFoundException instead
  // of giving the default.
  const TlxXMLAttribute* attribute = FindAttribute(name, !defaultAllowed);
  return attribute ? attribute->AsString() : std::string(defaultValue);
}

std::int32_t TlxXMLNode::ReadInteger(std::string_view name, std::int32_t defaultValue, bool defaultAllowed) const {
  const TlxXMLAttribute* attribute = FindAttribute(name, !defaultAllowed);
  return attribute ? attribute->AsInteger() : defaultValue;
}

std::int64_t TlxXMLNode::ReadInt64(std::string_view name, std::int64_t defaultValue, bool defaultAllowed) const {
  const TlxXMLAttribute* attribute = FindAttribute(name, !defaultAllowed);
  return attribute ? attribute->AsInt64() : defaultValue;
}

bool TlxXMLNode::ReadBoolean(std::string_view name, bool defaultValue, bool defaultAllowed) const {
  const TlxXMLAttribute* attribute = FindAttribute(name, !defaultAllowed);
  return attribute ? attribute->AsBoolean() : defaultValue;
}

// A nonzero FixedLevel, set by copies, wins. Otherwise a node directly under the file or without a
// parent is level 0 and each nesting adds 1, so a grandchild of the file is indented 4 spaces.
int TlxXMLNode::Level() const {
  if (FixedLevel != 0) return FixedLevel;
  if (!parent_ || dynamic_cast<const TlxXMLFile*>(parent_)) return 0;
  return parent_->Level() + 1;
}

// Rebuilds the cache on each call; the reference stays valid until the next call or a Clear.
const std::vector<std::string>& TlxXMLNode::GetLines() {
  lines_.clear();
  RenderTo(lines_);
  return lines_;
}

void TlxXMLNode::RenderTo(std::vector<std::string>& lines) const {
  // Four spaces per level. Names are upper-cased on output, and FindNode compares without case, so
  // lookups still match after a reload.
  const std::string indent(static_cast<std::size_t>(4 * Level()), ' ');
  const std::string tagName = UpperCase(Name);
  // A nameless node such as the file writes no tags of its own, only its CDATA and its children.
  if (!Name.empty()) {
    std::string line = indent + "<" + tagName;
    for (const auto& attribute : attributes_) {
      line += " " + attribute->Name + "=\"";
      // Hex attributes are written as their digits; others go through the entity escaping.
      line += attribute->IsHex ? attribute->AsHexString() : EncodeXMLAttributeValue(attribute->Value);
      line += "\"";
    }
    lines.push_back(line + ">");
  }
  // "]]>" in the text closes one section and opens the next; reading joins them again.
  if (HasCDATA) lines.push_back("<![CDATA[" + StringReplaceAll(Text, "]]>", "]]]]><![CDATA[>") + "]]>");
  for (const auto& child : nodes_) child->RenderTo(lines);
  if (!Name.empty()) lines.push_back(indent + "</" + tagName + ">");
}

// ---- TlxXMLFile

TlxXMLFile::TlxXMLFile() : TlxXMLNode(std::string()) {}

void TlxXMLFile::Clear() {
  // Also resets FileFormat; Lines and FileName are left as they are.
  TlxXMLNode::Clear();
  FileFormat = xffUnknown;
}

void TlxXMLFile::LoadFromFile(const std::string& fileName) {
  Clear();
  LoadFromBytes(ReadFileBytes(fileName), xffUnknown);
  // FileName is set only after a successful load, and the format is detected from the content.
  FileName = fileName;
}

void TlxXMLFile::LoadFromStream(std::istream& stream, TlxXMLFileFormat format) {
  // Reads the stream to its end. This path does not call Clear before parsing.
  LoadFromBytes(std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()), format);
}

void TlxXMLFile::LoadFromString(std::string_view text, TlxXMLFileFormat format) {
  Clear();
  // Empty text clears Lines and returns without parsing, so it raises no error and leaves an empty
  // tree.
  if (text.empty()) {
    Lines.clear();
    return;
  }
  LoadFromText(text, format);
}

void TlxXMLFile::LoadFromBytes(std::string_view bytes, TlxXMLFileFormat format) {
  LoadFromText(DecodeSystemText(bytes), format);
}

void TlxXMLFile::LoadFromText(std::string_view text, TlxXMLFileFormat format) {
  FileFormat = format;
  Lines = SplitLines(text);
  try {
    Parse();
  } catch (const ElxXMLException&) {
    ClearNodes();
    ClearAttributes();
    throw;
  }
}

void TlxXMLFile::SaveToFile(const std::string& fileName, bool ownerOnly) {
  std::string bytes(EncodingPreamble(encUTF8));
  // The declaration comes first, and every line ends with CRLF.
  bytes.append(Declaration).append("\r\n");
  for (const std::string& line : GetLines()) bytes.append(line).append("\r\n");
  WriteFileBytes(fileName, bytes, ownerOnly);
}

// Reads Lines byte by byte, with the state carried across lines, so a tag's attributes or a CDATA
// section may span several lines. current is the element being filled and starts at the file
// itself; each start tag descends into a new child and each end tag climbs back to the parent.
void TlxXMLFile::Parse() {
  enum TState { psContent, psStartTag, psEndTag, psInTag, psAttrName, psAttrValue, psCData, psSkip };
  TState state = psContent;
  TlxXMLNode* current = this;
  // Stays false until the first start tag; until then, any non-blank line must begin with "<".
  bool elementCreated = false;
  std::string accumulator, attributeName, cdata;
  // 1-based lines where the open elements, the current tag and the current CDATA section began.
  std::vector<std::size_t> openLines;
  std::size_t tagLine = 0, cdataLine = 0;
  std::size_t lineNumber = 0;

  auto fail = [&](std::string_view message, std::size_t line) {
    throw ElxXMLException(Format("%s (line %d)", message, line));
  };
  // Uses accumulator as the element name and tagLine as its source line.
  auto open = [&] {
    // Rendering, copying and freeing walk the tree recursively: a hostile nesting depth
    // would overflow the stack. Real documents stay within a handful of levels.
    if (openLines.size() >= MaxNesting)
      fail(Format("Elements are nested deeper than %d levels.", MaxNesting), tagLine);
    current = &current->AddNode(accumulator);
    current->SourceLine = static_cast<int>(tagLine);
    elementCreated = true;
    openLines.push_back(tagLine);
  };
  // Climbing above the file itself is reported as an unmatched end tag.
  auto close = [&] {
    if (current == this) fail("End tag without a matching start tag.", lineNumber);
    current = current->Parent();
    openLines.pop_back();
  };

  for (std::size_t i = 0; i < Lines.size(); ++i) {
    lineNumber = i + 1;
    // Lines are trimmed, so indentation written by RenderTo does not matter.
    const std::string line = Trim(Lines[i]);
    if (line.empty()) continue;
    // In the tagged format, lines beginning with "#" are comments.
    if (FileFormat == xffTagged && line[0] == '#') continue;
    if (!elementCreated && line[0] != '<')
      fail("First line is not a tagged line. Insert a tag before inserting attributes.", lineNumber);
    // Only the first line is checked for a declaration, and a line holding one is skipped
    // entirely. The format becomes xffXML only when the version "1.0" follows.
    if (i == 0) {
      static constexpr std::string_view XMLStart = "<?xml version=";
      if (std::size_t at = line.find(XMLStart); at != std::string::npos) {
        std::string rest = line;
        rest.erase(at, XMLStart.size());
        if (StartsText("\"1.0\"", Trim(rest))) FileFormat = xffXML;
        continue;
      }
      // Without a declaration and with no format given, the text is taken as the tagged format.
      if (FileFormat == xffUnknown) FileFormat = xffTagged;
    }

    const std::size_t n = line.size();
    std::size_t p = 0;
    while (p < n) {
      const char c = line[p];
      switch (state) {
        case psContent:
          if (c != '<') {
            ++p;
          } else if (p + 1 >= n) {
            fail("A \"<\" cannot be the last character of a line.", lineNumber);
          } else if (line[p + 1] == '/') {
            state = psEndTag;
            accumulator.clear();
            p += 2;
          } else if (StartsText("<![CDATA[", std::string_view(line).substr(p))) {
            state = psCData;
            cdata.clear();
            accumulator.clear();
            cdataLine = lineNumber;
            // 9 is the length of "<![CDATA[".
            p += 9;
          } else if (line[p + 1] == '!') {
            state = psSkip;
            accumulator.clear();
            // psSkip then jumps past the first ">" on the same line, so "<!-- note -->" is skipped
            // as a whole.
            p += 1;
          } else {
            state = psStartTag;
            accumulator.clear();
            tagLine = lineNumber;
            p += 1;
          }
          break;
        case psStartTag:
          // A blank ends the name and opens the element; attributes follow.
          if (c == ' ') {
            open();
            state = psInTag;
          } else if (c == '/' || c == '>') {
            open();
            // For "<br/>", the element is opened and closed; p moves past the "/" here and past
            // the ">" below.
            if (c == '/') {
              close();
              ++p;
            }
            state = psContent;
          } else {
            accumulator += c;
          }
          ++p;
          break;
        case psEndTag:
          // Characters of the end tag's name are not collected; the tag ends at ">" or "/".
          if (c == '>' || c == '/') {
            close();
            state = psContent;
          }
          ++p;
          break;
        case psInTag:
          if (c == '/') {
            close();
            state = psContent;
            // Skips both the "/" and the ">" that follows it.
            p += 2;
          } else if (c == '>') {
            state = psContent;
            ++p;
          } else if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
            ++p;
          } else {
            accumulator.assign(1, c);
            state = psAttrName;
            ++p;
          }
          break;
        case psAttrName:
          // The name ends at a blank or "="; the value starts at the next quote on the same line,
          // so a = "x" is read too.
          if (c == ' ' || c == '=') {
            attributeName = accumulator;
            std::size_t quote = line.find('"', p);
            if (quote == std::string::npos)
              fail(Format("The value of attribute \"%s\" does not start on its line.", attributeName), lineNumber);
            p = quote + 1;
            accumulator.clear();
            state = psAttrValue;
          } else {
            accumulator += c;
            ++p;
          }
          break;
        case psAttrValue:
          if (c == '"') {
            // The value ends at the first quote, so a quote inside a value must be written as
            // &quot;, which EncodeXMLAttributeValue does.
            current->AddAttribute(attributeName, DecodeAttributeValue(accumulator));
            state = psInTag;
          } else {
            accumulator += c;
          }
          ++p;
          break;
        case psCData:
          // Text is appended, so sections split by RenderTo join again. "a]]>b" is written as
          // "<![CDATA[a]]]]><![CDATA[>b]]>"; the first section gives "a]]" and the second ">b".
          if (line.compare(p, 3, "]]>") == 0) {
            current->Text += cdata;
            current->HasCDATA = true;
            state = psContent;
            p += 3;
          } else {
            cdata += c;
            // A CDATA section spanning lines gets CRLF after the last character of each line.
            if (p + 1 == n) cdata += "\r\n";
            ++p;
          }
          break;
        case psSkip: {
          std::size_t end = line.find('>', p);
          if (end == std::string::npos) fail("A \"<!\" construct is not closed on its line.", lineNumber);
          p = end + 1;
          state = psContent;
          break;
        }
      }
    }
  }

  // A text that stops inside a construct is cut off; loading it would lose its end silently.
  if (state == psCData) fail("CDATA section is not closed.", cdataLine);
  // A construct left open at the end of the text reports the line where its tag began.
  if (state != psContent) fail("Tag is not closed.", tagLine);
  // openLines.back() is the line of the innermost element still open.
  if (current != this) fail(Format("Element \"%s\" is not closed.", current->Name), openLines.back());
}

}  // namespace kor
