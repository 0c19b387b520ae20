/*
 * Turns XML text into a tree of plain nodes and writes such a tree back. Parsing lets libxml2
 * build its document, copies elements, attributes and text out of it, then frees it, so that the
 * nodes do not depend on the library's memory. Attributes stay in the order in which they were
 * set, and the written XML follows it. Two helpers at the end judge conditions and pick ids out of
 * references.
 */
#include "tools/bake/picture/Node.h"

#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <algorithm>
#include <memory>
#include <mutex>

namespace tools::inline bake {
namespace {

std::string ToString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Comments are dropped, and so is text of white space alone. Attributes go by their local name, so
// "xlink:href" with a declared prefix arrives as "href".
Node Convert(const xmlNode& element, std::string_view file) {
    Node node{.name = ToString(element.name), .file = file, .line = static_cast<int>(xmlGetLineNo(&element))};
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next)
        node.Set(ToString(attribute->name), attribute->children ? ToString(attribute->children->content) : "");
    for (const xmlNode* child = element.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            node.Add(Convert(*child, file));
        } else if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)) {
            node.Add({.text = ToString(child->content), .file = file, .line = node.line});
        }
    }
    return node;
}

void WriteEscaped(std::string_view text, std::string& xml) {
    for (const char letter : text) {
        if (letter == '<' || letter == '>' || letter == '&' || letter == '"') {
            xml += fmt::format("&#{};", static_cast<int>(letter));
        } else {
            xml += letter;
        }
    }
}

void Write(const Node& node, std::string& xml) {
    if (node.name.empty()) return WriteEscaped(node.text, xml);
    xml += '<' + node.name;
    for (const auto& [name, value] : node.attributes) {
        xml += ' ' + name + "=\"";
        WriteEscaped(value, xml);
        xml += '"';
    }
    xml += '>';
    for (const Node& child : node.children) Write(child, xml);
    xml += "</" + node.name + '>';
}

}  // namespace

Node Node::Parse(std::string_view xml, std::string_view file) {
    static std::once_flag once;
    // Threads may parse at the same time, so the library is set up once before any of them goes
    // on.
    std::call_once(once, xmlInitParser);

    // The parser carries on after a fault, and only the first thing that it reports is the cause.
    using FirstError = std::pair<int, std::string>;
    FirstError first;
    xmlSetStructuredErrorFunc(&first, [](void* data, xmlErrorPtr error) {
        auto& found = *static_cast<FirstError*>(data);
        if (found.second.empty() && error->level == XML_ERR_FATAL) found = {error->line, error->message};
    });
    // CDATA has to be merged into text nodes here, as Convert takes no other kind of text.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES),
        xmlFreeDoc);
    // The handler points at a local variable, so it must be taken off before this function ends.
    xmlSetStructuredErrorFunc(nullptr, nullptr);

    if (!document) throw BakeError(file, first.first, first.second.empty() ? "not XML" : Trimmed(first.second));
    return Convert(*xmlDocGetRootElement(document.get()), file);
}

// The pointer holds only until the attributes next change, as Set and Take move them about in
// their vector.
const std::string* Node::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attributes::value_type::first);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string Node::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : std::string(fallback);
}

const std::string& Node::Require(std::string_view attribute) const {
    if (const std::string* value = Find(attribute)) return *value;
    throw Error(fmt::format("<{}> needs \"{}\"", name, attribute));
}

bool Node::Flag(std::string_view attribute) const {
    return IsTrue(Get(attribute));
}

// A replaced attribute moves to the end. That changes the text of ToXml, by which Paints::Define
// tells definitions apart.
void Node::Set(std::string_view attribute, std::string value) {
    Take(attribute);
    attributes.emplace_back(attribute, std::move(value));
}

std::optional<std::string> Node::Take(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &Attributes::value_type::first);
    if (found == attributes.end()) return {};
    std::string value = std::move(found->second);
    attributes.erase(found);
    return value;
}

std::string Node::ToXml() const {
    std::string xml;
    Write(*this, xml);
    return xml;
}

// Compares trimmed text, not numbers: "1 == 1.0" is false, and "red != blue" is true because the
// sides differ. Without an operator, words outside the false ones are true, even "off".
bool IsTrue(std::string_view condition) {
    for (const std::string_view comparison : {"==", "!="}) {
        if (const std::size_t at = condition.find(comparison); at != std::string_view::npos)
            return (Trimmed(condition.substr(0, at)) == Trimmed(condition.substr(at + 2))) == (comparison == "==");
    }
    condition = Trimmed(condition);
    return !condition.empty() && condition != "0" && condition != "false" && condition != "none";
}

// From "url(#glow)" comes "glow"; without a closing bracket, all that follows the hash. The result
// is a view into the value given.
std::string_view ReferencedId(std::string_view attribute, std::string_view value) {
    if (attribute == "href") return value.starts_with('#') ? value.substr(1) : "";
    constexpr std::string_view OPENING = "url(#";
    const std::size_t start = value.find(OPENING);
    if (start == std::string_view::npos) return "";
    value.remove_prefix(start + OPENING.size());
    return value.substr(0, value.find(')'));
}

}  // namespace tools::inline bake
