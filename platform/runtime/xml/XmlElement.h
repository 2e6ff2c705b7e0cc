#pragma once

#include "platform/runtime/core/Error.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
} // namespace pugi

namespace platform {

/// A document that cannot be read, or that lacks what its reader needs.
struct XmlError : Error {
    using Error::Error;
};

/// Markup that breaks the rules of XML.
struct XmlSyntaxError : XmlError {
    using XmlError::XmlError;
};

/// An element of an XML document.
///
///     for (const XmlElement& label : XmlElement::parse(bytes).children("label"))
///         use(label.attribute("name").value_or(""), label.text());
///
/// It is a handle: copies name the same element, and each keeps the whole document alive. Walking allocates
/// nothing and nothing recurses, so neither the length nor the depth of a document is a danger. Elements go
/// by their local names, without a namespace prefix.
class XmlElement {
public:
    class Children;

    /// The root of a new document.
    explicit XmlElement(const QString& name);

    /// How long the content of a child of the root must be for parse() to leave it until it is asked for.
    static constexpr qsizetype LONG_CONTENT = 64 * 1024;

    /// The root of a UTF-8 document, which may start with a byte-order mark. Raises an XmlSyntaxError for
    /// malformed markup, and for a text that has none. Entities declared in a DTD stay unexpanded; bytes that
    /// are no UTF-8 read as U+FFFD. Bytes that nobody else holds are parsed in place. The longest content of
    /// a child of the root, where it is longer than `longContent`, is parsed only once something asks for it,
    /// so that takeChildren() can read it piece by piece; a fault in there is raised then. Read either way, a
    /// document gives the same elements and texts, and is refused for the same faults.
    static XmlElement parse(QByteArray utf8, qsizetype longContent = LONG_CONTENT);

    /// UTF-8; valid for as long as the document lives.
    std::string_view name() const;
    /// All the text inside the element, white space included.
    QString text() const;
    /// The same as it stands in the document, unchecked: for texts that mostly are never shown.
    std::string utf8Text() const;
    std::optional<QString> attribute(const char* name) const;

    /// The first child element of that name.
    std::optional<XmlElement> child(const char* name) const;
    std::optional<QString> childText(const char* name) const;
    /// The child elements of that name, or all of them. The name must outlive the range.
    Children children(const char* name = nullptr) const;
    /// The elements of that name at any depth below this one, in document order.
    std::vector<XmlElement> descendants(const char* name) const;
    /// The first later sibling element of that name, or of any.
    std::optional<XmlElement> nextSibling(const char* name = nullptr) const;

    /// Takes the element out of its document and frees its part of the document, so that a long document
    /// that is read once can shrink while it is read. This handle, its copies and those of everything below
    /// it must not be used afterwards.
    void remove();
    /// Hands each child element of that name, or each of all, to `read` in turn and leaves the element
    /// without children. A long list is never whole in memory this way: each child is parsed just before
    /// `read` gets it, and the text behind it is freed soon after.
    void takeChildren(const char* name, const std::function<void(const XmlElement&)>& read);

    /// Raises the XmlSyntaxError that a whole parse would have raised for the long content that nothing has
    /// read yet. It is checked piece by piece, and stays unread.
    void checkUnread() const;

    XmlElement appendChild(const QString& name);
    /// Replaces an attribute of the same name.
    void setAttribute(const QString& name, const QString& value);

    /// The indented markup, without an XML declaration.
    QByteArray toUtf8() const;
    QString toString() const { return QString::fromUtf8(toUtf8()); }

private:
    struct Document;

    XmlElement(std::shared_ptr<Document> document, pugi::xml_node_struct* node);
    /// Whether the long child's unparsed content is this element's, or with `below` lies anywhere below it.
    bool holdsDeferred(bool below) const;
    /// Parses that content where holdsDeferred() says so.
    void parseDeferred(bool below = false) const;
    /// takeChildren() of the element that holds that content: one piece of it at a time.
    void takeDeferredChildren(const char* name, const std::function<void(const XmlElement&)>& read);
    void removeChildren();

    std::shared_ptr<Document> _document;
    pugi::xml_node_struct* _node;
};

/// A single-pass range that is its own iterator.
class XmlElement::Children {
public:
    using value_type = XmlElement;
    using difference_type = std::ptrdiff_t;

    Children begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    const XmlElement& operator*() const { return _current; }
    Children& operator++();
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !_current._node; }

private:
    friend class XmlElement;

    Children(XmlElement first, const char* name) : _current(std::move(first)), _name(name) {}

    XmlElement _current;
    const char* _name;
};

} // namespace platform
