#include "app/server/ResultEvents.h"

#include "framework/communication/connection/URLCommand.h"
#include "platform/runtime/xml/XmlElement.h"
#include "tests/support/Mutator.h"
#include "tests/support/Testing.h"

#include <limits>

using namespace orvane;
using namespace rig;

namespace {

constexpr qsizetype WHOLE = std::numeric_limits<qsizetype>::max();
const QByteArray ORDER_MARK = "\xEF\xBB\xBF";

const QByteArray MESSAGE = "<textMessage n='a/>b'>\n  <id>1</id><title>T &amp; <![CDATA[<x>]]></title>"
                           "<content>it's\r\nhere</content><!-- - --><sender>s</sender><?pi x?>"
                           "<n:receiver>r</n:receiver><isUnread>true</isUnread></textMessage>\n";
/// Long enough that the list's content is read message by message.
const QByteArray MESSAGES = MESSAGE.repeated(XmlElement::LONG_CONTENT / MESSAGE.size() + 10);

QByteArray reply(const QByteArray& list)
{
    return "<?xml version='1.0'?>\n<event><class>" + typeOf<TextMessageEvent>().name().toUtf8()
           + "</class><result><code>ok</code><message>m</message><refId>7</refId></result>\n<textMessages>"
           + list + "</textMessages></event>\n";
}

/// What reading the document the way the app reads a list gives: each child of the root hands over its
/// messages, and then the rest is printed.
QString takenFrom(const QByteArray& bytes, qsizetype longContent)
{
    try {
        auto root = XmlElement::parse(bytes, longContent);
        QStringList seen;
        for (XmlElement child : root.children()) {
            child.takeChildren("textMessage", [&](const XmlElement& message) {
                seen << message.toString() + message.text();
            });
        }
        return (seen << root.toString()).join('\n');
    } catch (const XmlError&) {
        return "refused";
    }
}

/// What asking for each child's children and text gives.
QString askedFrom(const QByteArray& bytes, qsizetype longContent)
{
    try {
        const auto root = XmlElement::parse(bytes, longContent);
        QStringList seen;
        for (const XmlElement& child : root.children()) {
            for (const XmlElement& grandchild : child.children())
                seen << grandchild.toString();
            seen << child.text();
        }
        return (seen << root.toString()).join('\n');
    } catch (const XmlError&) {
        return "refused";
    }
}

/// The result that the app makes of the reply, with the number of its messages.
QString resultOf(const QByteArray& reply)
{
    registerTypes<TextMessageEvent>();
    const LogCapture log;
    const auto command = std::make_shared<URLCommand>(typeOf<URLResultEvent>());
    const_cast<QByteArray&>(command->data()) = reply;
    QString outcome;
    command->addEventListener(Event::COMPLETE, [&](Event& completion) {
        const auto result = URLResultEvent::readFromURLRequestEvent(completion);
        const auto* list = dynamic_cast<const TextMessageEvent*>(result.get());
        outcome =
            formatText("{0}|{1}|{2}|{3}", result->classType().simpleName(), result->resultCode()->code(),
                       result->resultMessage(), list ? std::ssize(list->messages()) : -1);
    });
    command->dispatchEvent(Event(Event::COMPLETE));
    return outcome;
}

/// Empty for equal readings, else where they part, since each is as long as the reply.
QString parting(const QString& lazy, const QString& whole)
{
    if (lazy == whole)
        return {};
    const auto at = std::ranges::mismatch(lazy, whole).in1 - lazy.begin();
    const auto around = [&](const QString& text) { return text.mid(std::max<qsizetype>(at - 40, 0), 80); };
    return formatText("from {0} on, lazily \"{1}\", whole \"{2}\"", at, around(lazy), around(whole));
}

/// Read message by message, the reply gives what it gives when it is parsed whole, and the app refuses it
/// as it refuses a short reply that does not parse.
void expectReadAsWhole(const QByteArray& bytes)
{
    const QString whole = takenFrom(bytes, WHOLE);
    EXPECT_EQ(parting(takenFrom(bytes, XmlElement::LONG_CONTENT), whole), "");
    EXPECT_EQ(parting(askedFrom(bytes, XmlElement::LONG_CONTENT), askedFrom(bytes, WHOLE)), "");
    if (whole == "refused") {
        EXPECT_EQ(resultOf(bytes), resultOf("<event>"));
    }
}

} // namespace

TEST(TextMessageEvent, ReadsALongReplyAsItReadsItWhole)
{
    const QByteArray blanks(70'000, ' ');
    const std::pair<const char*, QByteArray> cases[] = {
        {"a plain list", reply(MESSAGES)},
        {"mismatched tags at the end", reply(MESSAGES + "<x></y>")},
        {"an unknown declaration", reply(MESSAGES + "<!BOGUS x>" + MESSAGE)},
        {"a document type inside", reply(MESSAGES + "<!DOCTYPE x>" + MESSAGE)},
        {"a stray bracket", reply(MESSAGES + "< " + MESSAGE)},
        {"a name that starts with a digit", reply(MESSAGES + "<1bad/>" + MESSAGE)},
        {"an element of another name", reply(MESSAGES + "<junk></bad>" + MESSAGE)},
        {"a NUL byte", reply(MESSAGES + QByteArray(1, '\0') + MESSAGE)},
        {"mismatched tags in a later message", reply(MESSAGES + "<textMessage><id>2</di></textMessage>")},
        {"only blanks", reply(blanks)},
        {"blanks after a comment", reply("t<!--" + blanks + "--> \r\n")},
        {"text before the first message", reply(ORDER_MARK + "first" + MESSAGES)},
        {"a broken list that nothing reads",
         reply(MESSAGES + "<x></y>").replace("TextMessageEvent</class>", "Unknown</class>")},
        {"a quote in a comment of the document type",
         QByteArray("<!DOCTYPE r [<!-- ' -->]><r>']<w><b><textMessages>" + MESSAGES
                    + "</textMessages></b></w></r>")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        expectReadAsWhole(bytes);
    }
    EXPECT_NE(takenFrom(reply(MESSAGES), WHOLE), "refused");
}

TEST(Mutated, LongRepliesReadAsTheyReadWhole)
{
    feedMutations({reply(MESSAGES), reply("first<!-- -->" + MESSAGES + "<textMessage/>" + MESSAGE + " ")},
                  expectReadAsWhole);
}
