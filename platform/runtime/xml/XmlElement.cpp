#include "platform/runtime/xml/XmlElement.h"

#include "platform/runtime/core/Text.h"

#include <pugixml.hpp>

namespace platform {
namespace {

using Node = pugi::xml_node;

// As a fragment, because only then does the parser keep, and let us refuse, text outside the root.
// Embedding an element's leading text in the element halves the number of nodes.
constexpr auto PARSE_OPTIONS =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment | pugi::parse_embed_pcdata;

/// A document together with the bytes that its nodes point into.
struct ParsedDocument : pugi::xml_document {
    QByteArray bytes;
};

std::string_view localName(Node node)
{
    const std::string_view name = node.name();
    return name.substr(name.find(':') + 1);
}

bool isElement(Node node, const char* name)
{
    return node.type() == pugi::node_element && (!name || localName(node) == name);
}

/// The node itself or the first of its later siblings that matches; null when none does.
pugi::xml_node_struct* firstElementFrom(Node node, const char* name)
{
    while (node && !isElement(node, name))
        node = node.next_sibling();
    return node.internal_object();
}

void forEachBelow(Node top, const auto& visit)
{
    top.find_node([&](Node node) {
        visit(node);
        return false;
    });
}

std::string textOf(Node element)
{
    std::string text = element.value();
    forEachBelow(element, [&](Node node) { text += node.value(); });
    return text;
}

/// pugixml frees a subtree by recursion, which is quick for a shallow one; a deep one has to go leaf by leaf.
bool isShallow(Node top)
{
    struct DepthProbe final : pugi::xml_tree_walker {
        bool for_each(Node&) override { return depth() < 64; }
    } probe;
    return top.traverse(probe);
}

struct ByteWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override
    {
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }

    QByteArray bytes;
};

} // namespace

XmlElement::XmlElement(const QString& name)
    : _document(std::make_shared<pugi::xml_document>()),
      _node(_document->append_child(qUtf8Printable(name)).internal_object())
{
}

XmlElement::XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node)
{
}

XmlElement XmlElement::parse(QByteArray utf8)
{
    auto document = std::make_shared<ParsedDocument>();
    QByteArray& bytes = document->bytes = std::move(utf8);
    bytes += '\0'; // the parser overwrites the last byte
    const auto result =
        document->load_buffer_inplace(bytes.data(), bytes.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!result)
        throw XmlError(formatText("Malformed XML at byte {0}: {1}", result.offset, result.description()));

    const Node root = document->first_child();
    if (root.type() != pugi::node_element || root.next_sibling())
        throw XmlError("Malformed XML: a document is one root element and nothing else");
    return {std::move(document), root.internal_object()};
}

std::string_view XmlElement::name() const
{
    return localName(Node(_node));
}

QString XmlElement::text() const
{
    return QString::fromStdString(utf8Text());
}

std::string XmlElement::utf8Text() const
{
    return textOf(Node(_node));
}

std::optional<QString> XmlElement::attribute(const char* name) const
{
    if (const auto attribute = Node(_node).attribute(name))
        return QString::fromUtf8(attribute.value());
    return std::nullopt;
}

std::optional<XmlElement> XmlElement::child(const char* name) const
{
    if (auto* child = firstElementFrom(Node(_node).first_child(), name))
        return XmlElement(_document, child);
    return std::nullopt;
}

std::optional<QString> XmlElement::childText(const char* name) const
{
    if (auto* child = firstElementFrom(Node(_node).first_child(), name))
        return QString::fromStdString(textOf(Node(child)));
    return std::nullopt;
}

XmlElement::Children XmlElement::children(const char* name) const
{
    return {{_document, firstElementFrom(Node(_node).first_child(), name)}, name};
}

std::vector<XmlElement> XmlElement::descendants(const char* name) const
{
    std::vector<XmlElement> found;
    forEachBelow(Node(_node), [&](Node node) {
        if (isElement(node, name))
            found.push_back({_document, node.internal_object()});
    });
    return found;
}

std::optional<XmlElement> XmlElement::nextSibling(const char* name) const
{
    if (auto* sibling = firstElementFrom(Node(_node).next_sibling(), name))
        return XmlElement(_document, sibling);
    return std::nullopt;
}

void XmlElement::remove()
{
    const Node top(_node);
    if (isShallow(top)) {
        Node(top.parent()).remove_child(top);
        return;
    }
    Node node = top;
    while (true) {
        while (node.first_child())
            node = node.first_child();
        Node parent = node.parent();
        const bool isTop = node == top;
        parent.remove_child(node);
        if (isTop)
            return;
        node = parent;
    }
}

XmlElement XmlElement::appendChild(const QString& name)
{
    return {_document, Node(_node).append_child(qUtf8Printable(name)).internal_object()};
}

void XmlElement::setAttribute(const QString& name, const QString& value)
{
    const QByteArray key = name.toUtf8();
    auto attribute = Node(_node).attribute(key.constData());
    if (!attribute)
        attribute = Node(_node).append_attribute(key.constData());
    attribute.set_value(qUtf8Printable(value));
}

QByteArray XmlElement::toUtf8() const
{
    ByteWriter writer;
    Node(_node).print(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return writer.bytes.trimmed();
}

XmlElement::Children& XmlElement::Children::operator++()
{
    _current._node = firstElementFrom(Node(_current._node).next_sibling(), _name);
    return *this;
}

} // namespace platform
