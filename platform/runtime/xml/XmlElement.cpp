#include "platform/runtime/xml/XmlElement.h"

#include "platform/runtime/core/Text.h"

#include <pugixml.hpp>

#include <cstring>
#include <vector>

namespace platform {
namespace {

using Node = pugi::xml_node;

// As a fragment, because only then does the parser keep, and let us refuse, text outside the root.
// Embedding an element's leading text in the element halves the number of nodes.
constexpr auto PARSE_OPTIONS =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment | pugi::parse_embed_pcdata;

/// Content longer than this, of a child of the root, is parsed only when it is asked for.
constexpr qsizetype DEFERRED_BYTES = 64 * 1024;

std::string_view withoutPrefix(std::string_view name)
{
    return name.substr(name.find(':') + 1);
}

std::string_view localName(Node node)
{
    return withoutPrefix(node.name());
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
    const bool isDeclaration = rest.starts_with("<!");
    if (isDeclaration || rest.starts_with("<?")) { // rare: a tag is not compared with each of them
        for (const auto& [opening, closing] : {std::pair<std::string_view, std::string_view>{"<!--", "-->"},
                                               {"<![CDATA[", "]]>"},
                                               {"<?", "?>"}}) {
            if (!rest.starts_with(opening))
                continue;
            const auto found = rest.find(closing, opening.size());
            if (found == std::string_view::npos)
                return std::nullopt;
            return Markup{Markup::OTHER, begin, begin + found + closing.size()};
        }
    }
    const auto tagEndingAt = [&](const char* last) {
        const auto kind = isDeclaration     ? Markup::OTHER
                          : begin[1] == '/' ? Markup::END
                          : last[-1] == '/' ? Markup::EMPTY
                                            : Markup::START;
        return Markup{kind, begin, last + 1};
    };
    // Most tags hold no quote that could hide a '>', and are found without going through them dot by dot.
    const auto* closing = static_cast<const char*>(std::memchr(begin, '>', end - begin));
    if (!closing)
        return std::nullopt;
    if (!isDeclaration
        && (begin[1] == '/'
            || (!std::memchr(begin, '"', closing - begin) && !std::memchr(begin, '\'', closing - begin))))
        return tagEndingAt(closing);
    char quote = 0;
    int brackets = 0; // of a document type's own declarations
    for (const char* at = begin + 1; at < end; ++at) {
        const char c = *at;
        if (c == '>') {
            if (quote || brackets > 0)
                continue;
            return tagEndingAt(at);
        }
        if (c == '"' || c == '\'')
            quote = !quote ? c : quote == c ? 0 : quote;
        else if (isDeclaration && !quote && (c == '[' || c == ']'))
            brackets += c == '[' ? 1 : -1;
    }
    return std::nullopt;
}

/// Where an element lies in a text, from its '<' to just past its end.
struct Span {
    qsizetype begin;
    qsizetype end;
};

/// What an element holds: where its end tag begins, and where each of its child elements lies.
struct Inside {
    qsizetype closing;
    std::vector<Span> children;
};

/// The inside of the element whose start tag ends at `from`, as places in `text`; none when it does not end.
std::optional<Inside> inside(const char* text, const char* from, const char* end)
{
    Inside found;
    qsizetype childBegin = 0;
    int depth = 1;
    for (auto markup = nextMarkup(from, end); markup; markup = nextMarkup(markup->end, end)) {
        if (markup->kind == Markup::OTHER)
            continue;
        if (depth == 1 && markup->kind != Markup::END)
            childBegin = markup->begin - text;
        if (markup->kind == Markup::START) {
            ++depth;
            continue;
        }
        if (markup->kind == Markup::END && --depth == 0) {
            found.closing = markup->begin - text;
            return found;
        }
        if (depth == 1)
            found.children.push_back({childBegin, markup->end - text});
    }
    return std::nullopt;
}

/// The local name of the element that starts there.
std::string_view tagName(const char* begin, const char* end)
{
    const std::string_view rest(begin + 1, end - begin - 1);
    return withoutPrefix(rest.substr(0, rest.find_first_of(" \t\r\n/>")));
}

/// Where the content of one child of the root lies in the text, which child it is, and where its own children
/// lie.
struct Content {
    int child = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    std::vector<Span> children;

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
            auto held = inside(start, markup->end, end);
            if (!held)
                return {};
            if (held->closing - (markup->end - start) > longest.end - longest.begin)
                longest = {child, markup->end - start, held->closing, std::move(held->children)};
            markup = nextMarkup(start + held->closing, end);
        }
        ++child;
    }
    return longest;
}

/// Drops the start of the text in the room that it has, so that the room is handed back without a copy made.
void dropFront(QByteArray& text, qsizetype count)
{
    char* data = text.data();
    std::memmove(data, data + count, static_cast<std::size_t>(text.size() - count));
    text.truncate(text.size() - count);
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
    /// Where its content and each of its child elements lie in this text.
    QByteArray deferredText;
    Span deferredContent{};
    std::vector<Span> deferredChildren;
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
    Content content = utf8.size() > DEFERRED_BYTES ? longContent(utf8) : Content();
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
        document->deferredText = std::move(utf8);
        document->deferredContent = {content.begin, content.end};
        document->deferredChildren = std::move(content.children);
    }
    return {std::move(document), root.internal_object()};
}

bool XmlElement::holdsDeferred(bool below) const
{
    const Node deferred(_document->deferred);
    return deferred && (deferred == Node(_node) || (below && deferred.parent() == Node(_node)));
}

void XmlElement::parseDeferred(bool below) const
{
    Document& document = *_document;
    if (!holdsDeferred(below))
        return;
    Node target(std::exchange(document.deferred, nullptr));
    const QByteArray text = std::move(document.deferredText);
    const Span content = document.deferredContent;
    document.deferredChildren.clear();
    const auto result = target.append_buffer(text.constData() + content.begin, content.end - content.begin,
                                             PARSE_OPTIONS, pugi::encoding_utf8);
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
    if (holdsDeferred(true)) {
        _document->deferred = nullptr;
        _document->deferredText.clear();
        _document->deferredChildren.clear();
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
    if (!holdsDeferred(false)) {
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
    QByteArray text = std::move(document.deferredText);
    const std::vector<Span> children = std::move(document.deferredChildren);
    qsizetype dropped = 0; // from the front of the text, once read
    for (const Span& child : children) {
        const char* begin = text.constData() + child.begin - dropped;
        const char* end = text.constData() + child.end - dropped;
        if (!name || tagName(begin, end) == name) {
            QByteArray piece;
            piece.reserve(end - begin + 1); // with room for the parser's end mark
            piece.append(begin, end - begin);
            read(parse(std::move(piece)));
        }
        if (const qsizetype done = child.end - dropped; done > DEFERRED_BYTES && done > text.size() / 2) {
            dropFront(text, done);
            dropped += done;
        }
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
