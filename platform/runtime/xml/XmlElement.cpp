#include "platform/runtime/xml/XmlElement.h"

#include "platform/runtime/core/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

using Node = pugi::xml_node;

// As a fragment, because only then does the parser keep, and let us refuse, text outside the root.
// Embedding an element's leading text in the element halves the number of nodes.
constexpr auto PARSE_OPTIONS =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment | pugi::parse_embed_pcdata;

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

/// Where the content of one child of the root lies in the text, where that child's start tag begins, and
/// where its own children lie.
struct Content {
    qsizetype tag = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
    std::vector<Span> children;
};

/// The longest content of a child of the root. None for a text that does not hold together, which the parser
/// then refuses as a whole.
Content longestContent(const QByteArray& text)
{
    const char* const start = text.constData();
    const char* const end = start + text.size();
    auto root = nextMarkup(start, end);
    while (root && root->kind == Markup::OTHER)
        root = nextMarkup(root->end, end);
    if (!root || root->kind != Markup::START)
        return {};
    Content longest;
    for (auto markup = nextMarkup(root->end, end); markup && markup->kind != Markup::END;
         markup = nextMarkup(markup->end, end)) {
        if (markup->kind != Markup::START)
            continue;
        auto held = inside(start, markup->end, end);
        if (!held)
            return {};
        if (held->closing - (markup->end - start) > longest.end - longest.begin)
            longest = {markup->begin - start, markup->end - start, held->closing, std::move(held->children)};
        markup = nextMarkup(start + held->closing, end);
    }
    return longest;
}

/// A stretch of the text, reached through its data and size: converted through `const char*`, the text would
/// first be searched for its end, all of it for each stretch.
std::string_view stretchOf(const QByteArray& text, qsizetype begin, qsizetype end)
{
    return std::string_view(text.constData(), static_cast<std::size_t>(text.size()))
        .substr(begin, end - begin);
}

/// Drops the start of the text in the room that it has, so that the room is handed back without a copy made.
void dropFront(QByteArray& text, qsizetype count)
{
    char* data = text.data();
    std::memmove(data, data + count, static_cast<std::size_t>(text.size() - count));
    text.truncate(text.size() - count);
    text.squeeze();
}

/// The child element whose name the parser found at that place of its text: the place, not the same letters.
Node elementNamedAt(Node parent, const char* name)
{
    for (const Node child : parent.children()) {
        if (child.type() == pugi::node_element && child.name() == name)
            return child;
    }
    return {};
}

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The blanks that end the text after its last markup, or all of it; empty where other text ends it.
std::string_view closingBlanks(std::string_view text)
{
    const char* from = text.data();
    const char* const end = from + text.size();
    for (auto markup = nextMarkup(from, end); markup; markup = nextMarkup(markup->end, end))
        from = markup->end;
    const std::string_view rest(from, end - from);
    return std::ranges::all_of(rest, isBlank) ? rest : std::string_view();
}

/// Parses a stretch of an element's content, which lay at `offset` of the document's text, into `into`, which
/// must have a parent: only then is a document type refused, as it is inside an element. `closes` tells that
/// `into` is that element, and that its end tag follows.
void appendContent(Node into, std::string_view stretch, qsizetype offset, bool closes)
{
    // The parser skips a byte-order mark at the start of what it is given; inside an element it is text. An
    // empty comment in front leaves nothing behind.
    constexpr std::string_view ORDER_MARK = "\xEF\xBB\xBF", NOTHING = "<!---->";
    QByteArray guarded;
    if (stretch.starts_with(ORDER_MARK)) {
        guarded.append(NOTHING.data(), NOTHING.size()).append(stretch.data(), std::ssize(stretch));
        stretch = {guarded.constData(), static_cast<std::size_t>(guarded.size())};
        offset -= std::ssize(NOTHING);
    }
    const auto result =
        into.append_buffer(stretch.data(), stretch.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!result)
        throw XmlSyntaxError(
            formatText("Malformed XML at byte {0}: {1}", offset + result.offset, result.description()));
    // Blanks that are all an element holds stay, which the parser can tell only from the end tag behind them.
    if (!closes || into.first_child())
        return;
    if (const auto blanks = closingBlanks(stretch); !blanks.empty()) {
        constexpr auto KEEP_BLANKS = (PARSE_OPTIONS & ~pugi::parse_ws_pcdata_single) | pugi::parse_ws_pcdata;
        into.append_buffer(blanks.data(), blanks.size(), KEEP_BLANKS, pugi::encoding_utf8);
    }
}

/// The content in pieces that the parser takes one at a time, each from the end of the child before to the
/// end of its own, and a last one with what follows the last child: so the parser gets all of it, and each
/// piece starts where a whole parse would be between two children.
void forEachPiece(Span content, const std::vector<Span>& children, const std::function<void(Span)>& use)
{
    qsizetype from = content.begin;
    for (const Span& child : children) {
        use({from, child.end});
        from = child.end;
    }
    use({from, content.end});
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

    /// Parses the text in place; false unless it is one root element and nothing else.
    bool load(QByteArray text, pugi::xml_parse_result& result)
    {
        bytes = std::move(text);
        bytes += '\0'; // the parser overwrites the last byte
        result = load_buffer_inplace(bytes.data(), bytes.size(), PARSE_OPTIONS, pugi::encoding_utf8);
        return result && first_child().type() == pugi::node_element && !first_child().next_sibling();
    }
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

XmlElement XmlElement::parse(QByteArray utf8, qsizetype longContent)
{
    pugi::xml_parse_result result;
    Content content = utf8.size() > longContent ? longestContent(utf8) : Content();
    // A NUL byte ends the parser's text, so that the element around it stays open: a whole parse refuses it.
    if (content.end - content.begin > longContent
        && !std::memchr(utf8.constData() + content.begin, '\0', content.end - content.begin)) {
        auto document = std::make_shared<Document>();
        if (document->load(utf8.first(content.begin) + utf8.sliced(content.end), result)) {
            // Only where the parser found the long child just where the scan did are the two sure to agree.
            const Node root = document->first_child();
            if (const Node deferred = elementNamedAt(root, document->bytes.constData() + content.tag + 1)) {
                document->deferred = deferred.internal_object();
                document->deferredText = std::move(utf8);
                document->deferredContent = {content.begin, content.end};
                document->deferredChildren = std::move(content.children);
                return {std::move(document), root.internal_object()};
            }
        }
    }
    auto document = std::make_shared<Document>();
    if (!document->load(std::move(utf8), result)) {
        if (!result)
            throw XmlSyntaxError(
                formatText("Malformed XML at byte {0}: {1}", result.offset, result.description()));
        throw XmlSyntaxError("Malformed XML: a document is one root element and nothing else");
    }
    const Node root = document->first_child();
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
    const Node target(std::exchange(document.deferred, nullptr));
    const QByteArray text = std::move(document.deferredText);
    const Span content = document.deferredContent;
    document.deferredChildren.clear();
    appendContent(target, stretchOf(text, content.begin, content.end), content.begin, true);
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
    if (holdsDeferred(false)) {
        takeDeferredChildren(name, read);
        return;
    }
    for (auto child = this->child(name); child;) {
        read(*child);
        auto next = child->nextSibling(name);
        child->remove();
        child = std::move(next);
    }
    removeChildren();
}

void XmlElement::removeChildren()
{
    while (auto child = this->child(nullptr))
        child->remove();
    Node(_node).remove_children();
}

void XmlElement::takeDeferredChildren(const char* name, const std::function<void(const XmlElement&)>& read)
{
    Document& document = *_document;
    document.deferred = nullptr;
    QByteArray text = std::move(document.deferredText);
    const Span content = document.deferredContent;
    const std::vector<Span> children = std::move(document.deferredChildren);
    qsizetype dropped = 0; // from the front of the text, once read
    forEachPiece(content, children, [&](Span piece) {
        // The first piece goes into the element itself, which so gets the leading text that a whole parse
        // gives it; each other into a document of its own, which goes once its child is read.
        const bool isFirst = piece.begin == content.begin;
        const auto pieceDocument = isFirst ? _document : std::make_shared<Document>();
        const Node into = isFirst ? Node(_node) : pieceDocument->append_child(pugi::node_element);
        appendContent(into, stretchOf(text, piece.begin - dropped, piece.end - dropped), piece.begin,
                      piece.end == content.end && isFirst);
        for (const Node node : into.children()) {
            if (isElement(node, name))
                read(XmlElement(pieceDocument, node.internal_object()));
        }
        if (isFirst)
            removeChildren();
        if (const qsizetype done = piece.end - dropped; done > LONG_CONTENT && done > text.size() / 2) {
            dropFront(text, done);
            dropped += done;
        }
    });
}

void XmlElement::checkUnread() const
{
    const Document& document = *_document;
    if (!document.deferred)
        return;
    pugi::xml_document scratch;
    forEachPiece(document.deferredContent, document.deferredChildren, [&](Span piece) {
        scratch.reset();
        appendContent(scratch.append_child(pugi::node_element),
                      stretchOf(document.deferredText, piece.begin, piece.end), piece.begin, false);
    });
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
