/*
 * Keeps a metadata document as a pugixml tree and reads or edits it through element paths. The
 * tree holds escaped spellings, not plain text: the constructor parses without resolving entities,
 * and ToXml writes without escaping. So each text passes through UnescapeXml on its way out and
 * EscapeXml on its way in, and a raw string put into the tree could break the document.
 */
#include "platform/data/Metadata.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/data/ElementPath.h"
#include "platform/data/XmlText.h"
#include "platform/os/Clock.h"
#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

// The tree holds every text as the document spells it, entities and line ends included, so that
// what is not changed is written back as it was.
constexpr unsigned kReadAsSpelled = pugi::parse_declaration | pugi::parse_doctype | pugi::parse_pi |
                                    pugi::parse_comments | pugi::parse_cdata |
                                    pugi::parse_ws_pcdata | pugi::parse_fragment;
// Without the last flag pugixml would add a declaration of its own to a document that has none.
// One that was read is a node of the tree and is written all the same.
constexpr unsigned kWriteAsSpelled =
    pugi::format_raw | pugi::format_no_escapes | pugi::format_no_declaration;

constexpr char kEmptyDocument[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<metadata xml:lang=\"en\"/>\n";

/// Attributes are written between double quotes, whichever they were read between.
struct EscapeQuotesInAttributes : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    for (pugi::xml_attribute attribute : node.attributes()) {
      // A value read from between single quotes may hold bare double quotes, which would end it
      // early once it is written.
      attribute.set_value(ReplaceAll(attribute.value(), "\"", "&quot;").c_str());
    }
    return true;
  }
};

void DeclareUtf8(pugi::xml_document& tree) {
  pugi::xml_node first = tree.first_child();
  // The text is UTF-8 by now whatever it declared, and ToXml writes UTF-8, so an old "UTF-16"
  // would mislead the next reader. Where no encoding is declared, pugixml ignores the call on the
  // missing attribute.
  if (first.type() == pugi::node_declaration) first.attribute("encoding").set_value("UTF-8");
}

// Joins the element's direct text only: <a>x<b>y</b>z</a> gives "xz". CDATA is taken literally,
// because entities mean nothing inside it.
std::string OwnText(pugi::xml_node element) {
  std::string text;
  for (const pugi::xml_node child : element) {
    if (child.type() == pugi::node_pcdata) text += UnescapeXml(child.value());
    if (child.type() == pugi::node_cdata) text += child.value();
  }
  return text;
}

/// Child elements and comments stay.
void ReplaceOwnText(pugi::xml_node element, std::string_view text) {
  // The loop runs over a copy of the child list, since removing a node would break an iterator
  // that stands on it.
  for (const pugi::xml_node child : std::vector<pugi::xml_node>(element.begin(), element.end())) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      element.remove_child(child);
    }
  }
  // The new text goes before the remaining children, wherever the old text stood. An empty text
  // leaves no text node at all.
  if (!text.empty()) element.prepend_child(pugi::node_pcdata).set_value(EscapeXml(text).c_str());
}

}  // namespace

struct MetadataPropertySet::Document {
  pugi::xml_node root() const { return tree.document_element(); }

  pugi::xml_document tree;
  bool isNew = false;
};

MetadataPropertySet::MetadataPropertySet(std::string_view xml)
    : document_(std::make_unique<Document>()) {
  document_->isNew = xml.empty();
  // The built-in document skips the decoding, which would refuse an empty text as XML without a
  // root element.
  const std::string text = xml.empty() ? kEmptyDocument : DecodeWellFormedXml(xml);
  const pugi::xml_parse_result parsed = document_->tree.load_string(text.c_str(), kReadAsSpelled);
  if (!parsed) {
    throw Error(ErrorNumber::kDataAccess,
                std::string("The metadata cannot be read: ") + parsed.description() + ".");
  }
  DeclareUtf8(document_->tree);
  EscapeQuotesInAttributes escapeQuotes;
  document_->tree.traverse(escapeQuotes);
}

// These are defaulted here and not in the header because unique_ptr needs the complete Document to
// delete it.
MetadataPropertySet::MetadataPropertySet(MetadataPropertySet&&) noexcept = default;
MetadataPropertySet& MetadataPropertySet::operator=(MetadataPropertySet&&) noexcept = default;
MetadataPropertySet::~MetadataPropertySet() = default;

bool MetadataPropertySet::IsNew() const { return document_->isNew; }

void MetadataPropertySet::Initialize() {
  // A stored document, or one already initialised, keeps the creation date it has.
  if (!IsNew()) return;
  const DateTime now = Now();
  Set("Esri/CreaDate", FormatDateTime(now, "yyyymmdd"));
  Set("Esri/CreaTime", FormatDateTime(now, "HhNnSs00"));  // In hundredths of a second.
  document_->isNew = false;
}

std::vector<std::string> MetadataPropertySet::Get(std::string_view path) const {
  std::vector<std::string> texts;
  for (const pugi::xml_node element : ElementPath(path).FindAll(document_->root())) {
    texts.push_back(OwnText(element));
  }
  return texts;
}

std::vector<std::string> MetadataPropertySet::GetAttribute(std::string_view path,
                                                           std::string_view name) const {
  const std::string attributeName = CheckedXmlName(name);
  std::vector<std::string> texts;
  for (const pugi::xml_node element : ElementPath(path).FindAll(document_->root())) {
    // Elements without the attribute are skipped, so the result can be shorter than Get's for the
    // same path, and the positions of the two need not match.
    if (const pugi::xml_attribute attribute = element.attribute(attributeName.c_str())) {
      texts.push_back(UnescapeXml(attribute.value()));
    }
  }
  return texts;
}

void MetadataPropertySet::Set(std::string_view path, std::string_view text) {
  ReplaceOwnText(ElementPath(path).FindOrCreate(document_->root()), text);
}

void MetadataPropertySet::SetAttribute(std::string_view path, std::string_view name,
                                       std::string_view text) {
  // The name is checked before the element is looked up, so one that CheckedXmlName refuses leaves
  // no newly created element behind.
  const std::string attributeName = CheckedXmlName(name);
  pugi::xml_node element = ElementPath(path).FindOrCreate(document_->root());
  pugi::xml_attribute attribute = element.attribute(attributeName.c_str());
  if (!attribute) attribute = element.append_attribute(attributeName.c_str());
  attribute.set_value(EscapeXml(text).c_str());
}

void MetadataPropertySet::Remove(std::string_view path) {
  for (const pugi::xml_node element : ElementPath(path).FindAll(document_->root())) {
    element.parent().remove_child(element);
  }
}

std::string MetadataPropertySet::ToXml() const {
  std::ostringstream xml;
  document_->tree.save(xml, "", kWriteAsSpelled, pugi::encoding_utf8);
  return std::move(xml).str();
}

// For kFieldEntryPath and position 3 this gives "eainfo[0]/detailed[0]/attr[3]".
std::string PathAt(std::string_view basePath, int position) {
  return std::string(basePath) + '[' + std::to_string(position) + ']';
}

}  // namespace vantorel
