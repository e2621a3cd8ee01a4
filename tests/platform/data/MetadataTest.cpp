/*
 * Feeds XML text to MetadataPropertySet and checks what its queries return, what ToXml() writes
 * and which input it refuses. Two helpers build input: one spells text out as UTF-16 bytes, the
 * other wraps it in a small document declaring an encoding. Edits are compared with the whole
 * expected document, so a stray change shows; the escaping test instead reads the result back with
 * Qt's XML reader.
 */
#include "platform/data/Metadata.h"

#include <gmock/gmock.h>

#include <QString>
#include <QXmlStreamReader>

#include "support/Expectations.h"

namespace vantorel::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Works by code unit, so 🌲 is written as its surrogates D83C DF32: 3C D8 32 DF in little-endian
// order.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

std::string Declared(const std::string& encoding, const std::string& text) {
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?><m><a>" + text + "</a></m>";
}

TEST(MetadataPropertySet, AddressesElementsByNameAndPosition) {
  const MetadataPropertySet metadata(
      "<m><?a pi?><a k='1 &lt; 2'>x &amp; <![CDATA[<y>]]>&#228;<b>inner</b></a><a/><a> </a></m>");

  // The value is the element's own text: the CDATA section and the character reference are joined
  // to it, while the instruction and the child's "inner" are left out.
  EXPECT_THAT(metadata.Get("a"), ElementsAre("x & <y>ä", "", " "));
  EXPECT_THAT(metadata.Get("a[1]"), ElementsAre(""));
  EXPECT_THAT(metadata.Get("a/b[0]"), ElementsAre("inner"));
  EXPECT_THAT(metadata.GetAttribute("a", "k"), ElementsAre("1 < 2"));
  // Positions count from 0, so a[3] is past the three elements; names are case-sensitive, and the
  // root m is no part of a path.
  for (const char* path : {"a[3]", "A", "a[1]/b", "m"}) {
    EXPECT_THAT(metadata.Get(path), IsEmpty()) << path;
  }
}

TEST(MetadataPropertySet, ChangesOnlyWhatAPathMatchesAndCreatesWhatIsMissing) {
  MetadataPropertySet metadata("<m><a>old<!--c--><k/></a><z><r/></z><z><r/><r/><s/></z></m>");

  metadata.Set("a", "new");
  // Only a[0] exists, so an empty a[1] is created on the way to a[2].
  metadata.Set("a[2]/b/c", "deep");
  // The first z has one r and the second two, so index 2 comes next in the second; the new r goes
  // before s.
  metadata.Set("z/r[2]", "continues the longer run");
  metadata.SetAttribute("n", "k", "first");
  metadata.SetAttribute("n", "k", "second");
  EXPECT_EQ(metadata.ToXml(),
            "<m><a>new<!--c--><k/></a><a/><a><b><c>deep</c></b></a><z><r/></z>"
            "<z><r/><r/><r>continues the longer run</r><s/></z><n k=\"second\"/></m>");

  metadata.Remove("a");
  metadata.Remove("z/r");
  metadata.Remove("no/such");
  EXPECT_EQ(metadata.ToXml(), "<m><z/><z><s/></z><n k=\"second\"/></m>");
}

TEST(MetadataPropertySet, RefusesMalformedPathsAndNamesBeforeChangingAnything) {
  MetadataPropertySet metadata("<m/>");
  for (const char* path : {"", "/a", "a/", "a//b", "a/../b", "a[", "a[]", "a[01]", "a[-1]", "a[1]x",
                           "a b", "a/<b>", "1a", "*"}) {
    EXPECT_THAT([&] { metadata.Set(path, "x"); }, FailsWith("not an element path")) << path;
  }
  EXPECT_THAT([&] { metadata.SetAttribute("a", "k=''", "x"); }, FailsWith("not an XML name"));
  // The refused attribute name must not leave behind the element a that the call would otherwise
  // have created.
  EXPECT_EQ(metadata.ToXml(), "<m/>");
}

TEST(MetadataPropertySet, AnyTextLeavesTheDocumentWellFormed) {
  const std::pair<std::string, std::string> kCases[] = {
      {"</a>]]> &amp; \"'", "</a>]]> &amp; \"'"},
      {" one\r\ntwo\t ", " one\r\ntwo\t "},
      {"森 🌲", "森 🌲"},
      {"a\0b\x1B"s, "a\uFFFDb\uFFFD"},
      {"\xFF\uFFFF", "\uFFFD\uFFFD"},
  };
  for (const auto& [text, expected] : kCases) {
    MetadataPropertySet metadata("");
    metadata.Set("a", text);
    metadata.SetAttribute("a", "k", text);

    // An XML reader turns a raw CR LF into LF, so that case passes only if the carriage return was
    // written as a reference.
    QXmlStreamReader reader(QByteArray::fromStdString(metadata.ToXml()));
    ASSERT_TRUE(reader.readNextStartElement() && reader.readNextStartElement());
    EXPECT_EQ(reader.attributes().value("k").toString().toStdString(), expected);
    EXPECT_EQ(reader.readElementText().toStdString(), expected);
    while (!reader.atEnd()) reader.readNext();
    EXPECT_FALSE(reader.hasError()) << expected;
  }
}

TEST(MetadataPropertySet, WritesBackAllThatItRead) {
  // &nbsp; is not declared here, yet is accepted because the external DTD may declare it; without
  // a DTD the same reference is refused below.
  const std::string stored =
      "<?xml version=\"1.0\" standalone=\"no\"?>\r\n<?xml-stylesheet href='a.xsl'?>\r\n"
      "<!DOCTYPE m SYSTEM \"m.dtd\" [<!ENTITY firm \"A &#38;#38; B\"><!-- > -->]>\r\n<!-- & -->"
      "<m x:k=\"&firm;&#10;\t'\">\r\n\t<a>&firm; &nbsp; &#13; > <![CDATA[<&]]></a> "
      "</m>\r\n<!--end-->\n";
  EXPECT_EQ(MetadataPropertySet(stored).ToXml(), stored);

  EXPECT_EQ(MetadataPropertySet("<m k='say \"hi\"'/>").ToXml(), "<m k=\"say &quot;hi&quot;\"/>");
}

TEST(MetadataPropertySet, KeepsTheCharactersOfOtherEncodings) {
  const std::u16string wide = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><m><a>ä🌲</a></m>";
  // The last case has no byte order mark, so the encoding must be found from the bytes of the
  // markup itself.
  const std::pair<std::string, std::string> kCases[] = {
      {Declared("ISO-8859-1", "\xE4\xB0"), "ä°"},
      {Declared("windows-1252", "\x80\x93\xE4"), "€“ä"},
      {Declared("Shift_JIS", "\x90\x58"), "森"},
      {"\xEF\xBB\xBF" + Declared("utf-8", "ä"), "ä"},
      {Utf16(u"\uFEFF" + wide, false), "ä🌲"},
      {Utf16(u"\uFEFF" + wide, true), "ä🌲"},
      {Utf16(wide, false), "ä🌲"},
  };
  for (const auto& [stored, text] : kCases) {
    EXPECT_EQ(MetadataPropertySet(stored).ToXml(), Declared("UTF-8", text));
  }
}

TEST(MetadataPropertySet, RefusesWhatIsNotWellFormed) {
  // A blank is refused though an empty string starts a new document. The s suffix keeps what
  // follows the null byte in the input, and the added newline leaves the UTF-16 case with an odd
  // 11 bytes.
  const std::string kCases[] = {
      " ",
      "plain text",
      "<m><a></m>",
      "<m><a>cut",
      "<m/><m/>",
      "<m/>junk",
      "<m/>\0<a/>"s,
      "<m>&nbsp;</m>",
      "<m>A & B</m>",
      "<m>&#1;</m>",
      "<m>\x01</m>",
      "<m>\xE4</m>",
      "<m k='1' k='2'/>",
      "<m k='<'/>",
      "<m><!-- -- --></m>",
      " <?xml version='1.0'?><m/>",
      Declared("no-such", ""),
      Declared("UTF-16", ""),
      Declared("UTF-8//IGNORE", "\xE4"),
      Utf16(u"\uFEFF<m/>", false) + "\n",
  };
  for (const std::string& stored : kCases) {
    EXPECT_THAT([&] { MetadataPropertySet{stored}; }, FailsWith("not well-formed")) << stored;
  }
}

TEST(MetadataPropertySet, OnlyANewDocumentIsGivenACreationDate) {
  MetadataPropertySet fresh("");
  EXPECT_TRUE(fresh.IsNew());
  fresh.Initialize();
  EXPECT_FALSE(fresh.IsNew());
  EXPECT_THAT(fresh.Get("Esri/CreaDate"), ElementsAre(testing::MatchesRegex("2[0-9]{7}")));

  MetadataPropertySet stored("<m/>");
  stored.Initialize();
  EXPECT_EQ(stored.ToXml(), "<m/>");
}

}  // namespace
}  // namespace vantorel::test
