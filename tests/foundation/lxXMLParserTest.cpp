/*
 * Tests the line-oriented XML reader and writer. TlxXMLFile holds a tree of TlxXMLNode elements
 * with TlxXMLAttribute values. It writes indented, upper-cased tags with CDATA text on its own
 * line, and reads them back from a file, a stream or a string. Reading detects the encoding from a
 * byte order mark and reports errors with their line. After a failure the document is left empty.
 * Node lookups ignore case, and typed readers return defaults or throw when an attribute is
 * missing.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/korEncoding.h"
#include "foundation/korText.h"
#include "foundation/lxXMLParser.h"
#include "korTestSupport.h"

namespace kor {
namespace {

using namespace std::string_literals;

// Rebuilds text from the document's lines with the CRLF endings the writer uses, so it can be fed
// to LoadFromString.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Element names of the children, in order.
std::vector<std::string> ChildNames(const TlxXMLNode& node) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < node.NodeCount(); ++i) names.push_back(node.Nodes(i).Name);
  return names;
}

TEST(XMLDocument, AwkwardValuesSurviveWritingAndReading) {
  struct Case {
    std::string element;  // any case; found again in upper and lower case
    std::string value;    // attribute V
    bool asBoolean;
    std::optional<std::string> text;  // CDATA text, none for no CDATA
    std::string textRead;             // what a text reads back as
  } cases[] = {
      {"EmptyText", "1", true, "", ""},
      {"Brackets", "true", true, "a]]>b]]>", "a]]>b]]>"},
      {"OnlyBrackets", "TRUE", true, "]]]>]]", "]]]>]]"},
      {"Markup", "a&b\"c<d>e'f\tg", false, "<x a=\"1\">&amp;</x>", "<x a=\"1\">&amp;</x>"},
      {"Breaks", "line\r\nnext\rcr\nlf", false, std::nullopt, ""},
      {"Entities", "&lt;&amp;gt;&#010;&quot", false, std::nullopt, ""},
      {"MultiLine", "0", false, "first\r\n  second  \r\n\r\nthird\r\n", "first\r\nsecond\r\nthird\r\n"},
      {"LineFeedsOnly", "yes", false, "a\nb", "a\r\nb"},
      {"leadingBreak", "", false, "\r\nx", "x"},
      {"Unicode_é", "é€\U0001F600", false, "é€\U0001F600", "é€\U0001F600"},
  };

  TlxXMLFile document;
  TlxXMLNode& root = document.AddNode("Root");
  for (const Case& c : cases) {
    // Cases with text become CDATA nodes and the others become plain elements. Every node gets its
    // value in attribute V.
    TlxXMLNode& node = c.text ? root.AddTextNode(c.element, *c.text) : root.AddNode(c.element);
    node.AddAttribute("V", c.value);
  }
  kor::test::TempFolder folder;
  const std::string file = folder.File("edge.xml");
  document.SaveToFile(file);

  TlxXMLFile fromFile, fromText;
  fromFile.LoadFromFile(file);
  // Lines without a declaration load as the tagged format. The saved file carries the XML
  // declaration and loads as XML.
  fromText.LoadFromString(JoinLines(document.GetLines()), xffUnknown);
  EXPECT_EQ(fromFile.FileFormat, xffXML);
  EXPECT_EQ(fromText.FileFormat, xffTagged);
  for (const TlxXMLFile* loaded : {&fromFile, &fromText}) {
    const TlxXMLNode* loadedRoot = loaded->FindNode("ROOT");
    ASSERT_TRUE(loadedRoot);
    // Each case element must come back as a direct child of the root, with none lost or merged.
    ASSERT_EQ(loadedRoot->NodeCount(), std::size(cases));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.element);
      const TlxXMLNode* node = loadedRoot->FindNode(UpperCase(c.element));
      ASSERT_TRUE(node);
      EXPECT_EQ(loadedRoot->FindNode(LowerCase(c.element)), node);
      EXPECT_EQ(node->Name, UpperCase(c.element));
      // Attribute names match without regard to case. Passing false makes a missing attribute
      // throw instead of returning the default.
      EXPECT_EQ(node->ReadString("v", "", false), c.value);
      // The default passed is the opposite of the expected value, so a silent fallback fails the
      // check. The values 1, true and TRUE read as true; 0, yes, empty and the rest read as false.
      EXPECT_EQ(node->ReadBoolean("V", !c.asBoolean, false), c.asBoolean);
      EXPECT_EQ(node->HasCDATA, c.text.has_value());
      // CDATA text drops leading line breaks, the leading and trailing spaces of each line, and
      // blank lines. A bare LF reads back as CRLF, while ]]> inside the text survives.
      EXPECT_EQ(node->Text, c.textRead);
      EXPECT_EQ(node->NodeCount(), 0u);
    }
  }
}

TEST(XMLDocument, FileIsWrittenByteForByte) {
  TlxXMLFile document;
  TlxXMLNode& root = document.AddNode("Root");
  root.AddIntegerAttribute("Version", 3);
  // Integer and string attributes equal to their default are not written, as their absence from
  // the expected output shows.
  root.AddIntegerAttributeIfNotDefault("Skipped", 0, 0);
  root.AddStringAttributeIfNotDefault("AlsoSkipped", "", "");
  TlxXMLNode& item = root.AddNode("item");
  item.AddAttribute("Name", "a&b <c>");
  item.AddBooleanAttribute("On", true);
  // The third argument marks the value as hex; the written text shows the same digits.
  item.AddAttribute("Bin", "00FF7A", true);
  item.AddTextNode("Data", "x\r\ny");
  root.AddNode("Empty");
  root.AddTextNode("Note", "");

  kor::test::TempFolder folder;
  const std::string file = folder.File("doc.xml");
  document.SaveToFile(file);
  // The output starts with a UTF-8 mark and a declaration, indents four spaces per level and
  // upper-cases element names. It escapes &, < and > in attribute values, writes booleans as 1 and
  // puts CDATA at column zero. An empty text node still gets an empty CDATA section, while a node
  // without text gets none.
  EXPECT_EQ(kor::test::ReadFile(file),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<ROOT Version=\"3\">\r\n"
            "    <ITEM Name=\"a&amp;b &lt;c&gt;\" On=\"1\" Bin=\"00FF7A\">\r\n"
            "        <DATA>\r\n"
            "<![CDATA[x\r\ny]]>\r\n"
            "        </DATA>\r\n"
            "    </ITEM>\r\n"
            "    <EMPTY>\r\n"
            "    </EMPTY>\r\n"
            "    <NOTE>\r\n"
            "<![CDATA[]]>\r\n"
            "    </NOTE>\r\n"
            "</ROOT>\r\n");
}

// Elements nested `levels` deep, each start tag on its own line.
std::string Nested(std::size_t levels) {
  std::string text;
  for (std::size_t i = 0; i < levels; ++i) text += "<A>\r\n";
  for (std::size_t i = 0; i < levels; ++i) text += "</A>\r\n";
  return text;
}

TEST(XMLDocument, ReaderErrorsNameTheLine) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"abc\r\n<A>\r\n</A>", "First line is not a tagged line. Insert a tag before inserting attributes. (line 1)"},
      {"<!-- head -->\r\n\r\nstray\r\n<A>\r\n</A>",
       "First line is not a tagged line. Insert a tag before inserting attributes. (line 3)"},
      {"<?xml version=\"1.0\"?>\r\n# no comment here\r\n<A>\r\n</A>",
       "First line is not a tagged line. Insert a tag before inserting attributes. (line 2)"},
      {"<A>\r\n<B NAME=\r\n\"x\">\r\n</B>\r\n</A>",
       "The value of attribute \"NAME\" does not start on its line. (line 2)"},
      {"<A>\r\n<!-- not closed\r\n-->\r\n</A>", "A \"<!\" construct is not closed on its line. (line 2)"},
      {"<A>\r\n  <  \r\nB>\r\n</A>", "A \"<\" cannot be the last character of a line. (line 2)"},
      {"<A>\r\n</A>\r\n</B>", "End tag without a matching start tag. (line 3)"},
      {"<A/>\r\n<B>\r\n</B></C>", "End tag without a matching start tag. (line 3)"},
      {"<A>\r\n\r\n<B>\r\n</B>", "Element \"A\" is not closed. (line 1)"},
      {"<A>\r\n<![CDATA[text\r\n</A>", "CDATA section is not closed. (line 2)"},
      {"<A>\r\n<B X=\"1\"\r\nY=\"2\"", "Tag is not closed. (line 2)"},
      // Deeper nesting would overflow the stack when the tree is rendered or freed.
      {Nested(TlxXMLFile::MaxNesting + 1), "Elements are nested deeper than 256 levels. (line 257)"},
  };
  // Each malformed input must raise ElxXMLException with the line number in its message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TlxXMLFile document;
    try {
      document.LoadFromString(c.text, xffUnknown);
      ADD_FAILURE() << "no error";
    } catch (const ElxXMLException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(document.NodeCount(), 0u);  // nothing half-read stays behind
    // The source lines stay loaded even though the tree is discarded.
    EXPECT_FALSE(document.Lines.empty());
  }
  TlxXMLFile deepest;
  // Exactly MaxNesting levels still load, and writing them back gives one start line and one end
  // line per level.
  deepest.LoadFromString(Nested(TlxXMLFile::MaxNesting), xffUnknown);
  EXPECT_EQ(deepest.GetLines().size(), 2 * TlxXMLFile::MaxNesting);
}

TEST(XMLDocument, FileEncodingsFollowTheByteOrderMark) {
  const std::string text = "<ROOT NAME=\"café €\">\r\n<![CDATA[Grüße]]>\r\n</ROOT>\r\n";
  struct Case {
    std::string bytes;
  } cases[] = {
      {"\xEF\xBB\xBF" + text},
      {"\xFF\xFE" + EncodeText(text, encUnicode)},
      {"\xFE\xFF" + EncodeText(text, encBigEndianUnicode)},
      {EncodeText(text, encANSI)},  // no mark, not UTF-8: Windows-1252
      {text},                       // no mark, valid UTF-8: written here
  };
  kor::test::TempFolder folder;
  // Every byte form must decode to the same name and CDATA text. The encoding comes from the mark,
  // or without one from whether the bytes are valid UTF-8.
  for (const Case& c : cases) {
    const std::string file = folder.File("enc.xml");
    kor::test::WriteFile(file, c.bytes);
    TlxXMLFile document;
    document.LoadFromFile(file);
    EXPECT_EQ(document.FileName, file);
    ASSERT_EQ(document.NodeCount(), 1u);
    EXPECT_EQ(document.Nodes(0).ReadString("NAME"), "café €");
    EXPECT_EQ(document.Nodes(0).Text, "Grüße");
  }
  EXPECT_EQ(EncodeText(text, encANSI).find("\xC3"), std::string::npos);  // really not UTF-8

  // A stream with a UTF-16 mark is decoded the same way as a file.
  std::istringstream stream("\xFF\xFE" + EncodeText("<A>\r\n</A>", encUnicode));
  TlxXMLFile document;
  document.LoadFromStream(stream, xffUnknown);
  EXPECT_EQ(ChildNames(document), (std::vector<std::string>{"A"}));
}

TEST(XMLDocument, TagForms) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<std::string> rootChildren;
  } cases[] = {
      {"empty-element tags", "<ROOT>\r\n<A X=\"1\"/>\r\n<B/>\r\n<C X=\"2\" />\r\n</ROOT>", {"A", "B", "C"}},
      {"any end tag closes the open element", "<ROOT>\r\n<A>\r\n</Z>\r\n<B>\r\n</>\r\n</Q>", {"A", "B"}},
      {"attributes spread over lines", "<ROOT>\r\n<A X=\"1\"\r\n   Y = \"2\">\r\n</A></ROOT>", {"A"}},
      {"several tags on one line", "<ROOT><A X=\"1\"></A><B></B></ROOT>", {"A", "B"}},
  };
  // End tags are not matched by name: any end tag, even </>, closes the innermost open element.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TlxXMLFile document;
    document.LoadFromString(c.text, xffUnknown);
    ASSERT_EQ(document.NodeCount(), 1u);
    const TlxXMLNode& root = document.Nodes(0);
    EXPECT_EQ(ChildNames(root), c.rootChildren);
    for (std::size_t i = 0; i < root.NodeCount(); ++i) EXPECT_EQ(root.Nodes(i).NodeCount(), 0u);
  }

  TlxXMLFile document;
  // Without an enclosing root, several top-level elements become children of the document itself.
  // A start tag may also continue onto following lines.
  document.LoadFromString("<A X=\"1\"/>\r\n<B/>\r\n<C X=\"&amp;\" Y=\"2\"\r\nZ=\"3\" />", xffUnknown);
  EXPECT_EQ(ChildNames(document), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(document.Nodes(0).ReadInteger("X", 0, false), 1);
  const TlxXMLNode& c = document.Nodes(2);
  ASSERT_EQ(c.AttributeCount(), 3u);
  // Entities in attribute values are decoded on reading, so &amp; reads as &.
  EXPECT_EQ(c.Attributes(0).Value, "&");
  EXPECT_EQ(c.Attributes(2).Name, "Z");
  // Readers of documents name the line an element's start tag began on.
  EXPECT_EQ(document.Nodes(1).SourceLine, 2);
  EXPECT_EQ(c.SourceLine, 3);
  // A node added in code has no source line and reports 0.
  EXPECT_EQ(document.AddNode("D").SourceLine, 0);
}

TEST(XMLDocument, HashLinesAndTheDeclaration) {
  struct Case {
    const char* label;
    std::string text;
    TlxXMLFileFormat format;
    std::vector<std::string> rootChildren;
  } cases[] = {
      {"comment without declaration", "<ROOT>\r\n# <SKIPPED>\r\n#</SKIPPED>\r\n</ROOT>", xffTagged, {}},
      {"content after a 1.0 declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT>\r\n# <KEPT>\r\n#</KEPT>\r\n</ROOT>",
       xffXML, {"KEPT"}},
      {"other version", "<?xml version=\"2.0\"?>\r\n<ROOT>\r\n# <KEPT>\r\n#</KEPT>\r\n</ROOT>", xffUnknown, {"KEPT"}},
  };
  // Lines starting with # are skipped as comments only when no XML 1.0 declaration is present;
  // after a 1.0 declaration they are parsed as content. Another version leaves the format unknown
  // but still keeps the content.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TlxXMLFile document;
    document.LoadFromString(c.text, xffUnknown);
    EXPECT_EQ(document.FileFormat, c.format);
    ASSERT_EQ(document.NodeCount(), 1u);
    EXPECT_EQ(ChildNames(document.Nodes(0)), c.rootChildren);
  }
}

TEST(XMLDocument, LoadingReplacesTheContent) {
  TlxXMLFile document;
  document.LoadFromString("<A>\r\n</A>", xffUnknown);
  // Loading an empty string clears the nodes, lines and format left by the previous load.
  document.LoadFromString("", xffUnknown);
  EXPECT_EQ(document.NodeCount(), 0u);
  EXPECT_EQ(document.FileFormat, xffUnknown);
  EXPECT_TRUE(document.Lines.empty());

  document.LoadFromString("<A>\r\n</A>", xffUnknown);
  kor::test::TempFolder folder;
  // A failed file load still discards the previous content and file name.
  EXPECT_THROW(document.LoadFromFile(folder.File("missing.xml")), EFOpenError);
  EXPECT_EQ(document.NodeCount(), 0u);
  EXPECT_EQ(document.FileName, "");
}

TEST(XMLAttribute, Conversions) {
  struct Case {
    std::string value;
    std::int32_t asInteger;
    std::int64_t asInt64;
  } cases[] = {{"42", 42, 42}, {"-7", -7, -7}, {"x", 0, 0}, {"", 0, 0}, {"4294967296", 0, 4294967296}, {" 1", 0, 0}};
  for (const Case& c : cases) {
    TlxXMLAttribute attribute("A", c.value);
    // AsInteger reads 0 for anything that is not a whole 32-bit number, including a leading space
    // and 4294967296. AsInt64 reads that value in full.
    EXPECT_EQ(attribute.AsInteger(), c.asInteger) << c.value;
    EXPECT_EQ(attribute.AsInt64(), c.asInt64) << c.value;
  }
  const std::string guid = "{0123ABCD-4567-89AB-CDEF-0123456789AB}";
  EXPECT_EQ(GUIDToString(TlxXMLAttribute("G", guid).AsGUID()), guid);
  // AsGUID requires the braces, as StringToGUID does.
  EXPECT_THROW(TlxXMLAttribute("G", "0123ABCD-4567-89AB-CDEF-0123456789AB").AsGUID(), EConvertError);
  TlxXMLNode node("N");
  EXPECT_EQ(node.AddGUIDAttribute("G", StringToGUID(guid)).Value, guid);
}

TEST(XMLAttribute, HexValues) {
  TlxXMLAttribute attribute("B", "");
  attribute.SetAsHexString("00FF7A");
  EXPECT_TRUE(attribute.IsHex);
  // SetAsHexString stores one decoded byte per two hex digits in Value, and AsHexString turns them
  // back into upper-case digits.
  EXPECT_EQ(attribute.Value, "\0\xFF\x7A"s);
  EXPECT_EQ(attribute.AsHexString(), "00FF7A");

  try {
    attribute.SetAsHexString("ABC");
    ADD_FAILURE() << "odd length accepted";
  } catch (const EAssertionFailed& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Hex value length must be a multitude of 2.")) << e.what();
  }
  try {
    attribute.SetAsHexString("0a");
    ADD_FAILURE() << "lower-case digit accepted";
  } catch (const ElxXMLException& e) {
    // Only upper-case hex digits are accepted, and the message names the first bad character.
    EXPECT_EQ(e.Message(), "Unknown character in TlxXMLAttribute.SetAsHexString (a)");
  }
  EXPECT_EQ(attribute.AsHexString(), "00FF7A");  // a refused value changes nothing

  TlxXMLNode node("N");
  // A bad hex value makes AddAttribute throw before the attribute is added.
  EXPECT_THROW(node.AddAttribute("B", "0G", true), ElxXMLException);
  EXPECT_EQ(node.AttributeCount(), 0u);
}

TEST(XMLNode, FindingAndReading) {
  TlxXMLNode node("Item");
  TlxXMLNode& a1 = node.AddNode("A");
  node.AddNode("B");
  TlxXMLNode& a2 = node.AddNode("a");
  TlxXMLNode stranger("A");
  // FindNode ignores case. Given a child to start after, it returns the next match, and a start
  // node that is not a child gives null.
  EXPECT_EQ(node.FindNode("a"), &a1);
  EXPECT_EQ(node.FindNode("A", &a1), &a2);
  EXPECT_EQ(node.FindNode("A", &a2), nullptr);
  EXPECT_EQ(node.FindNode("A", &stranger), nullptr);
  EXPECT_EQ(a1.Parent(), &node);

  node.AddAttribute("Count", "12");
  node.AddAttribute("count", "13");  // duplicates are allowed; the first wins
  EXPECT_EQ(node.ReadInteger("COUNT", 0, false), 12);
  EXPECT_EQ(node.ReadInt64("Missing", -5), -5);
  EXPECT_EQ(node.ReadString("Missing", "dflt"), "dflt");
  EXPECT_TRUE(node.ReadBoolean("Missing", true));
  EXPECT_EQ(node.FindAttribute("Missing"), nullptr);
  try {
    node.ReadString("Missing", "", false);
    ADD_FAILURE() << "missing attribute accepted";
  } catch (const ElxXMLAttributeNotFoundException& e) {
    EXPECT_EQ(e.Message(), "Attribute \"Missing\" not found in node \"Item\".");
  }
  EXPECT_THROW(node.FindAttribute("Missing", true), ElxXMLAttributeNotFoundException);
  EXPECT_THROW(node.ReadBoolean("Missing", false, false), ElxXMLAttributeNotFoundException);
  // Indexing past the last child raises an assertion rather than returning a reference.
  EXPECT_THROW(node.Nodes(3), EAssertionFailed);
}

TEST(XMLNode, LevelsCopiesAndClearing) {
  TlxXMLFile document;
  TlxXMLNode& root = document.AddNode("Root");
  TlxXMLNode& item = root.AddNode("Item");
  TlxXMLNode& leaf = item.AddTextNode("Leaf", "t");
  leaf.AddAttribute("K", "v");
  // Level counts ancestors below the document, so the root is 0. A node outside any document is
  // also 0.
  EXPECT_EQ(root.Level(), 0);
  EXPECT_EQ(leaf.Level(), 2);
  TlxXMLNode loose("Loose");
  EXPECT_EQ(loose.Level(), 0);

  // A copy keeps the levels of its source, wherever it is put.
  TlxXMLFile other;
  TlxXMLNode& copy = other.AddCopy(item, true, true);
  // Item sat one level below the root, so its copy is written indented by four spaces and its
  // child by eight.
  EXPECT_EQ(JoinLines(other.GetLines()), JoinLines(item.GetLines()));
  EXPECT_EQ(JoinLines(copy.GetLines()),
            "    <ITEM>\r\n        <LEAF K=\"v\">\r\n<![CDATA[t]]>\r\n        </LEAF>\r\n    </ITEM>\r\n");
  EXPECT_EQ(copy.Parent(), &other);
  // The two flags choose whether child nodes and attributes are copied. Without attributes, the
  // children still keep their CDATA text.
  TlxXMLNode& bare = other.AddCopy(item, false, false);
  EXPECT_EQ(bare.NodeCount(), 0u);
  TlxXMLNode& noAttributes = other.AddCopy(item, true, false);
  EXPECT_EQ(noAttributes.Nodes(0).AttributeCount(), 0u);
  EXPECT_TRUE(noAttributes.Nodes(0).HasCDATA);

  // FixedLevel overrides the computed level.
  leaf.FixedLevel = 5;
  EXPECT_EQ(leaf.Level(), 5);

  // Clear on a node removes its attributes and children but keeps its name and text. On the
  // document it also resets the format.
  leaf.Clear();
  EXPECT_EQ(leaf.AttributeCount(), 0u);
  EXPECT_EQ(leaf.Name, "Leaf");
  EXPECT_EQ(leaf.Text, "t");
  EXPECT_TRUE(leaf.HasCDATA);
  document.LoadFromString("<?xml version=\"1.0\"?>\r\n<A>\r\n</A>", xffUnknown);
  document.Clear();
  EXPECT_EQ(document.NodeCount(), 0u);
  EXPECT_EQ(document.FileFormat, xffUnknown);
}

}  // namespace
}  // namespace kor
