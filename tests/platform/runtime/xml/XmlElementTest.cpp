#include "platform/runtime/xml/XmlElement.h"

#include "tests/support/Testing.h"

using namespace rig;

TEST(XmlElement, FindsChildrenByLocalNameAndOutlivesItsRoot)
{
    QStringList texts;
    for (const XmlElement& item :
         XmlElement::parse("\xEF\xBB\xBF<?xml version='1.0'?>\n<list xmlns:n='urn:n'>\n"
                           "<item> a &amp; b </item><!-- no --><other/>"
                           "<n:item>c<![CDATA[<d>]]><b>e</b></n:item>"
                           "<item> </item></list>\n")
             .children("item"))
        texts << item.text();
    EXPECT_THAT(texts, ElementsAre(" a & b ", "c<d>e", " "));
}

TEST(XmlElement, TellsMissingFromEmpty)
{
    const auto root = XmlElement::parse("<a x=''><b/><b>2</b></a>");
    EXPECT_EQ(root.attribute("x"), "");
    EXPECT_EQ(root.attribute("y"), std::nullopt);
    EXPECT_EQ(root.childText("b"), "");
    EXPECT_EQ(root.childText("c"), std::nullopt);
    EXPECT_FALSE(root.child("c"));
}

TEST(XmlElement, RefusesWhatIsNoDocument)
{
    for (const char* markup : {"", " ", "plain", "<a>", "<a></b>", "<a x=1/>", "<a/><b/>", "<a/>xy", "x<a/>"})
        EXPECT_THROW(XmlElement::parse(markup), XmlError) << markup;
}

TEST(XmlElement, SurvivesHostileDocuments)
{
    EXPECT_EQ(XmlElement::parse("<!DOCTYPE a [<!ENTITY e 'boom'>]><a>&e;</a>").text(), "&e;");
    EXPECT_EQ(XmlElement::parse("<a>x\xFFy</a>").text(), "x\uFFFDy");

    constexpr int depth = 200'000;
    const auto deep =
        XmlElement::parse(QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth));
    EXPECT_EQ(deep.text(), "x");
    EXPECT_EQ(std::ssize(deep.descendants("a")), depth - 1);
}

TEST(XmlElement, ReadsBackWhatItWrote)
{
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
