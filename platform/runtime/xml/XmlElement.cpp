#include "platform/runtime/xml/XmlElement.h"

#include "platform/runtime/core/Text.h"

#include <pugixml.hpp>

#include <cstring>

namespace platform {
namespace {

using Node = pugi::xml_node;

// As a fragment, because only then does the parser keep, and let us refuse, text outside the root.
// Embedding an element's leading text in the element halves the number of nodes.
constexpr auto PARSE_OPTIONS =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment | pugi::parse_embed_pcdata;

/// Content longer than this, of a child of the root, is parsed only when it is asked for.
constexpr qsizetype DEFERRED_BYTES = 64 * 1024;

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

/// A piece of markup, from its '<' to just past its '>'. Comments, CDATA sections, processing instructions
/// and declarations are OTHER, whatever they hold.
struct Markup {
    enum Kind { START, END, EMPTY, OTHER };
    Kind kind;
    const char* begin;
    const char* end;
};

/// The next piece of markup from `from` on, past any text; none where the text ends first. It only finds the
/// pieces: the parser checks them.
std::optional<Markup> nextMarkup(const char* from, const char* end)
{
    const auto* begin = static_cast<const char*>(std::memchr(from, '<', end - from));
    if (!begin)
        return std::nullopt;
    const std::string_view rest(begin, end - begin);
    for (const auto& [opening, closing] :
         {std::pair<std::string_view, std::string_view>{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}}) {
        if (!rest.starts_with(opening))
            continue;
        const auto found = rest.find(closing, opening.size());
        if (found == std::string_view::npos)
            return std::nullopt;
        return Markup{Markup::OTHER, begin, begin + found + closing.size()};
    }
    const bool isDeclaration = rest.starts_with("<!");
    char quote = 0;
    int brackets = 0; // of a document type's own declarations
    for (const char* at = begin + 1; at < end; ++at) {
        if (quote) {
            quote = *at == quote ? 0 : quote;
        } else if (*at == '"' || *at == '\'') {
            quote = *at;
        } else if (isDeclaration && (*at == '[' || *at == ']')) {
            brackets += *at == '[' ? 1 : -1;
        } else if (*at == '>' && brackets <= 0) {
            const auto kind = isDeclaration     ? Markup::OTHER
                              : begin[1] == '/' ? Markup::END
                              : at[-1] == '/'   ? Markup::EMPTY
                                                : Markup::START;
            return Markup{kind, begin, at + 1};
        }
    }
    return std::nullopt;
}

/// The end tag of the element whose start tag ends at `from`.
std::optional<Markup> closingTag(const char* from, const char* end)
{
    int depth = 1;
    for (auto markup = nextMarkup(from, end); markup; markup = nextMarkup(markup->end, end)) {
        if (markup->kind == Markup::START)
            ++depth;
        else if (markup->kind == Markup::END && --depth == 0)
            return markup;
    }
    return std::nullopt;
}

std::string_view tagName(const Markup& tag)
{
    const std::string_view rest(tag.begin + 1, tag.end - tag.begin - 1);
    const std::string_view name = rest.substr(0, rest.find_first_of(" \t\r\n/>"));
    return name.substr(name.find(':') + 1);
}

/// Where the content of one child of the root lies in the text, and which child it is.
struct Content {
    int child = 0;
    qsizetype begin = 0;
    qsizetype end = 0;

    bool isLong() const { return end - begin > DEFERRED_BYTES; }
};

/// The longest content of a child of the root. None for a text that does not hold together, which the parser
/// then refuses as a whole.
Content longContent(const QByteArray& text)
{
    const char* const start = text.constData();
    const char* const end = start + text.size();
    auto root = nextMarkup(start, end);
    while (root && root->kind == Markup::OTHER)
        root = nextMarkup(root->end, end);
    if (!root || root->kind != Markup::START)
        return {};
    Content longest;
    int child = 0;
    for (auto markup = nextMarkup(root->end, end); markup && markup->kind != Markup::END;
         markup = nextMarkup(markup->end, end)) {
        if (markup->kind == Markup::OTHER)
            continue;
        if (markup->kind == Markup::START) {
            const auto closing = closingTag(markup->end, end);
            if (!closing)
                return {};
            if (closing->begin - markup->end > longest.end - longest.begin)
                longest = {child, markup->end - start, closing->begin - start};
            markup = closing;
        }
        ++child;
    }
    return longest;
}

/// Keeps that part of the text in the room it has, so that the rest is handed back without a copy being made.
void keepOnly(QByteArray& text, qsizetype begin, qsizetype end)
{
    char* data = text.data();
    std::memmove(data, data + begin, static_cast<std::size_t>(end - begin));
    text.truncate(end - begin);
    text.squeeze();
}

Node elementChild(Node parent, int index)
{
    for (const Node child : parent.children()) {
        if (isElement(child, nullptr) && index-- == 0)
            return child;
    }
    return {};
}

struct ByteWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override
    {
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }

    QByteArray bytes;
};

} // namespace

/// The nodes, the bytes that they point into, and the content of one long child that is still unparsed.
struct XmlElement::Document : pugi::xml_document {
    QByteArray bytes;
    pugi::xml_node_struct* deferred = nullptr;
    QByteArray deferredContent;
};

XmlElement::XmlElement(const QString& name)
    : _document(std::make_shared<Document>()),
      _node(_document->append_child(qUtf8Printable(name)).internal_object())
{
}

XmlElement::XmlElement(std::shared_ptr<Document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node)
{
}

XmlElement XmlElement::parse(QByteArray utf8)
{
    auto document = std::make_shared<Document>();
    const Content content = utf8.size() > DEFERRED_BYTES ? longContent(utf8) : Content();
    QByteArray& bytes = document->bytes =
        content.isLong() ? utf8.first(content.begin) + utf8.sliced(content.end) : std::move(utf8);
    bytes += '\0'; // the parser overwrites the last byte
    const auto result =
        document->load_buffer_inplace(bytes.data(), bytes.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!result)
        throw XmlError(formatText("Malformed XML at byte {0}: {1}", result.offset, result.description()));

    const Node root = document->first_child();
    if (root.type() != pugi::node_element || root.next_sibling())
        throw XmlError("Malformed XML: a document is one root element and nothing else");
    if (content.isLong()) {
        document->deferred = elementChild(root, content.child).internal_object();
        if (!document->deferred)
            throw XmlError("Malformed XML: the root's children are not where they seem");
        keepOnly(utf8, content.begin, content.end);
        document->deferredContent = std::move(utf8);
    }
    return {std::move(document), root.internal_object()};
}

void XmlElement::parseDeferred(bool below) const
{
    Document& document = *_document;
    if (!document.deferred
        || (_node != document.deferred && !(below && Node(document.deferred).parent() == Node(_node))))
        return;
    Node target(std::exchange(document.deferred, nullptr));
    const QByteArray content = std::move(document.deferredContent);
    const auto result =
        target.append_buffer(content.constData(), content.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!result)
        throw XmlError(formatText("Malformed XML in <{0}> at byte {1}: {2}", QString::fromUtf8(target.name()),
                                  result.offset, result.description()));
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
    parseDeferred(true);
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
    parseDeferred();
    if (auto* child = firstElementFrom(Node(_node).first_child(), name))
        return XmlElement(_document, child);
    return std::nullopt;
}

std::optional<QString> XmlElement::childText(const char* name) const
{
    if (const auto found = child(name))
        return found->text();
    return std::nullopt;
}

XmlElement::Children XmlElement::children(const char* name) const
{
    parseDeferred();
    return {{_document, firstElementFrom(Node(_node).first_child(), name)}, name};
}

std::vector<XmlElement> XmlElement::descendants(const char* name) const
{
    parseDeferred(true);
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
    if (Node(_document->deferred) == Node(_node) || Node(_document->deferred).parent() == Node(_node)) {
        _document->deferred = nullptr;
        _document->deferredContent.clear();
    }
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

void XmlElement::takeChildren(const char* name, const std::function<void(const XmlElement&)>& read)
{
    Document& document = *_document;
    if (document.deferred != _node) {
        for (auto child = this->child(name); child;) {
            read(*child);
            auto next = child->nextSibling(name);
            child->remove();
            child = std::move(next);
        }
        while (auto child = this->child(nullptr))
            child->remove();
        Node(_node).remove_children();
        return;
    }
    document.deferred = nullptr;
    QByteArray text = std::move(document.deferredContent);
    qsizetype done = 0;
    while (const auto markup = nextMarkup(text.constData() + done, text.constData() + text.size())) {
        if (markup->kind == Markup::END)
            throw XmlError(formatText("Malformed XML: an end tag without its start in <{0}>",
                                      QString::fromUtf8(this->name())));
        const char* end = markup->end;
        if (markup->kind == Markup::START) {
            const auto closing = closingTag(markup->end, text.constData() + text.size());
            if (!closing)
                throw XmlError(formatText("Malformed XML: an element in <{0}> is not closed",
                                          QString::fromUtf8(this->name())));
            end = closing->end;
        }
        if (markup->kind != Markup::OTHER && (!name || tagName(*markup) == name))
            read(parse(QByteArray(markup->begin, end - markup->begin)));
        done = end - text.constData();
        if (done > DEFERRED_BYTES && done > text.size() / 8)
            keepOnly(text, std::exchange(done, 0), text.size());
    }
}

XmlElement XmlElement::appendChild(const QString& name)
{
    parseDeferred();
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
    parseDeferred(true);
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
