/*
 * Checks how XmlElement reads, changes and writes XML, and how much memory it holds meanwhile. An
 * element keeps its document alive, and removing one gives its memory back while the others stay.
 * A long list can be read through takeChildren without being parsed as a whole. Two tests route
 * the memory of pugixml through allocate and deallocate to measure this, and set the standard
 * functions again when their documents are gone.
 */
#include "platform/runtime/xml/XmlElement.h"

#include "tests/support/Testing.h"

#include <pugixml.hpp>

using namespace rig;

namespace {

// pugixml takes its memory from these, so they tell how much of the documents it holds.
std::size_t heldByDocuments = 0;

// Puts the size in front of the block, so that deallocate can subtract it again. The space in
// front is a whole max_align_t to keep the returned address aligned for any type: where that takes
// 32 bytes, a request for 100 allocates 132 and counts 100.
void* allocate(std::size_t size)
{
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    *block = size;
    heldByDocuments += size;
    return reinterpret_cast<std::max_align_t*>(block) + 1;
}

// Takes only what came from allocate, because it steps back to the size stored in front.
void deallocate(void* memory)
{
    auto* block = reinterpret_cast<std::size_t*>(static_cast<std::max_align_t*>(memory) - 1);
    heldByDocuments -= *block;
    std::free(block);
}

} // namespace

TEST(XmlElement, FindsChildrenByLocalNameAndOutlivesItsRoot)
{
    QStringList texts;
    // Up to C++20 the parsed root is a temporary that is gone before the first turn of the loop,
    // so the items themselves must keep the document.
    for (const XmlElement& item :
         XmlElement::parse("\xEF\xBB\xBF<?xml version='1.0'?>\n<list xmlns:n='urn:n'>\n"
                           "<item> a &amp; b </item><!-- no --><other/>"
                           "<n:item>c<![CDATA[<d>]]><b>e</b></n:item>"
                           "<item> </item></list>\n")
             .children("item"))
        texts << item.text();
    // The prefix n does not matter for the name. Text includes CDATA and nested elements, and
    // white space is kept even where there is nothing else.
    EXPECT_THAT(texts, ElementsAre(" a & b ", "c<d>e", " "));
}

TEST(XmlElement, TellsMissingFromEmpty)
{
    const auto root = XmlElement::parse("<a x=''><b/><b>2</b></a>");
    EXPECT_EQ(root.attribute("x"), "");
    EXPECT_EQ(root.attribute("y"), std::nullopt);
    // The first b counts, and it is empty; the 2 belongs to the second.
    EXPECT_EQ(root.childText("b"), "");
    EXPECT_EQ(root.childText("c"), std::nullopt);
    EXPECT_FALSE(root.child("c"));
}

TEST(XmlElement, RefusesWhatIsNoDocument)
{
    // These have no root, an unclosed or wrongly closed one, an attribute without quotes, two
    // roots, or text outside the root.
    for (const char* markup : {"", " ", "plain", "<a>", "<a></b>", "<a x=1/>", "<a/><b/>", "<a/>xy", "x<a/>"})
        EXPECT_THROW(XmlElement::parse(markup), XmlError) << markup;
}

TEST(XmlElement, SurvivesHostileDocuments)
{
    // The entity is left as it is written and not replaced by its declared text.
    EXPECT_EQ(XmlElement::parse("<!DOCTYPE a [<!ENTITY e 'boom'>]><a>&e;</a>").text(), "&e;");
    // The byte FF cannot occur in UTF-8 and is read as the replacement character.
    EXPECT_EQ(XmlElement::parse("<a>x\xFFy</a>").text(), "x\uFFFDy");

    // At this depth, parsing, searching or freeing with one nested call per level would exhaust
    // the stack.
    constexpr int depth = 200'000;
    const auto deep =
        XmlElement::parse(QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth));
    EXPECT_EQ(deep.text(), "x");
    // The root is not among its own descendants.
    EXPECT_EQ(std::ssize(deep.descendants("a")), depth - 1);
}

TEST(XmlElement, ReadsBackWhatItWrote)
{
    // Line break and tab have to be written as character references, since a parser turns bare
    // ones within an attribute into spaces.
    const QString awkward = "ä \"<&>\"\n\tz";
    XmlElement root("root");
    root.setAttribute("value", "replaced");
    root.setAttribute("value", awkward);
    root.appendChild("label").setAttribute("name", awkward);

    const auto read = XmlElement::parse(root.toUtf8());
    EXPECT_EQ(read.name(), "root");
    EXPECT_EQ(read.attribute("value"), awkward);
    EXPECT_EQ(read.child("label").value().attribute("name"), awkward);
}

TEST(XmlElement, FreesWhatIsRemovedWhileTheRestStays)
{
    // The functions apply to the whole process. The inner block ends every document before they
    // are set back, because std::free cannot take an address that allocate has moved forward.
    pugi::set_memory_management_functions(allocate, deallocate);
    {
        const auto list =
            XmlElement::parse("<list>" + QByteArray("<item><a>1</a><b>2</b></item>").repeated(5000)
                              + "<other>kept</other><item/></list>");
        const std::size_t whole = heldByDocuments;
        int read = 0;
        for (auto item = list.child("item"); item; ++read) {
            // The next sibling must be fetched first, as a removed element no longer has one.
            auto next = item->nextSibling("item");
            item->remove();
            item = std::move(next);
        }
        // 5000 full items and the empty one behind other.
        EXPECT_EQ(read, 5001);
        // The list itself is still alive here, so the memory must come back with each removed item
        // and not with the document.
        EXPECT_LT(heldByDocuments, whole / 10);
        EXPECT_FALSE(list.child("item"));
        EXPECT_EQ(list.childText("other"), "kept");

        constexpr int depth = 200'000;
        const auto deep = XmlElement::parse("<r>" + QByteArray("<a>").repeated(depth)
                                            + QByteArray("</a>").repeated(depth) + "<z/></r>");
        // Removing has to free 200,000 nested levels without nested calls.
        deep.child("a")->remove();
        EXPECT_EQ(deep.child("z")->nextSibling(), std::nullopt);
        EXPECT_EQ(deep.toUtf8(), "<r>\n  <z />\n</r>");
    }
    pugi::set_memory_management_functions(std::malloc, std::free);
}

TEST(XmlElement, TakesTheChildrenOfAShortOrLongListOneAtATime)
{
    pugi::set_memory_management_functions(allocate, deallocate);
    // Anyone who looks for tags in the bare text has to pass over a /> within quotes, an end tag
    // within CDATA, a start tag within a comment, and an item nested in an item of the same name.
    const QByteArray item =
        "<item kind='a/>b'>x<![CDATA[</item>]]><!-- <item> --><item/></item><n:item>y</n:item>"
        "<other>z</other><item/>";
    for (const int repeats : {1, 2000}) {
        const QByteArray markup =
            "<reply><class>c</class><list>" + item.repeated(repeats) + "</list><result>r</result></reply>";
        // Asked for as a whole, it is parsed as a whole.
        const std::size_t before = heldByDocuments;
        const auto whole = XmlElement::parse(markup);
        // Per repeat these are the first item, the one nested in it, n:item and the last one.
        EXPECT_EQ(std::ssize(whole.descendants("item")), 4 * repeats) << repeats;
        EXPECT_EQ(XmlElement::parse(whole.toUtf8()).child("list")->childText("other"), "z") << repeats;
        const std::size_t wholeHeld = heldByDocuments - before;

        const auto reply = XmlElement::parse(markup);
        // Reading the neighbours of the list must not cause the list to be parsed, or the limit on
        // memory below would be broken.
        EXPECT_EQ(reply.childText("class"), "c");
        EXPECT_EQ(reply.childText("result"), "r");

        QStringList texts;
        std::size_t mostHeld = 0;
        reply.child("list")->takeChildren("item", [&](const XmlElement& taken) {
            texts << taken.text() + "|" + taken.attribute("kind").value_or("-");
            mostHeld = std::max(mostHeld, heldByDocuments);
        });
        // Three per repeat, because the nested item is no child of the list and comes along within
        // its parent.
        EXPECT_EQ(texts.size(), 3 * repeats) << repeats;
        EXPECT_THAT(texts.mid(0, 3), ElementsAre("x</item>|a/>b", "y|-", "|-")) << repeats;
        // Taking the items empties the list altogether; other is gone too, although it was not
        // handed over.
        EXPECT_FALSE(reply.child("list")->child(nullptr)) << repeats;
        EXPECT_EQ(reply.childText("result"), "r");
        // What both documents held at most, less the whole one and what was there before, is the
        // share of reply. A list of one repeat is too short to save anything.
        if (repeats > 1) {
            EXPECT_LT(mostHeld - wholeHeld - before, wholeHeld / 5) << "a long list is never parsed whole";
        }
    }
    pugi::set_memory_management_functions(std::malloc, std::free);

    // The fault comes after 10,000 good items. It may show as late as the reading of the list, so
    // the whole chain of calls stands in EXPECT_THROW.
    const QByteArray broken =
        "<r><list>" + QByteArray("<item>1</item>").repeated(10'000) + "<item>2</i></list></r>";
    EXPECT_THROW(XmlElement::parse(broken).child("list")->takeChildren("item", [](const XmlElement&) {}),
                 XmlError);
    EXPECT_THROW(XmlElement::parse(broken).child("list")->children(), XmlError);
    // Here the end tag of the list itself is wrong, which parse() must notice without anyone
    // reading the list.
    EXPECT_THROW(
        XmlElement::parse("<r><list>" + QByteArray("<item>1</item>").repeated(10'000) + "</lost></r>"),
        XmlError);
}
