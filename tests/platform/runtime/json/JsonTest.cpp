/*
 * Checks that parseJson turns exactly one JSON text into a Value and throws JsonError for
 * everything else in its list.
 */
#include "platform/runtime/json/Json.h"

#include "tests/support/Testing.h"

using namespace rig;

TEST(Json, ReadsEveryKindOfValue)
{
    EXPECT_EQ(parseJson(R"({"list": [1.5, true, null], "text": "\u00fc\n"})"),
              Value(ValueMap{{"list", ValueList{1.5, true, nullptr}}, {"text", "ü\n"}}));
    EXPECT_EQ(parseJson(" 7 "), Value(7));
}

TEST(Json, RefusesWhatIsNotExactlyOneValue)
{
    // The brackets balance, so the depth of 100,000 is the one reason to refuse this text.
    const QString bottomless = QString(100'000, '[') + QString(100'000, ']');
    for (const QString& text : QStringList{"", "{", "1,2", "1],[2", "{} x", "{a: 1}", bottomless})
        EXPECT_THROW(parseJson(text), JsonError) << text.left(20).toStdString();
}
