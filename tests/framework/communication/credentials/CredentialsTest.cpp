/*
 * Checks how two logins compare, and that the password shows up in no event text, error text or
 * log line when it is changed directly, changed through its property or refused by `setProperty`.
 */
#include "framework/communication/credentials/Credentials.h"

#include "tests/framework/logic/basics/Parcel.h"

using namespace rig;

TEST(Credentials, EqualityIsExactButTheOrderIgnoresCaseAndPassword)
{
    const auto ann = std::make_shared<Credentials>("ann", "a");
    EXPECT_TRUE(ann->equals(Credentials("ann", "a")));
    EXPECT_FALSE(ann->equals(Credentials("Ann", "a")));
    EXPECT_FALSE(ann->equals(Credentials("ann", "A")));
    EXPECT_FALSE(ann->equals(Parcel()));
    // A result of 0 does not mean equal here: name case and password both differ, so code that
    // sorts or looks up by this comparator takes for one login what `equals` keeps apart.
    EXPECT_EQ(ann->comparator()->compare(ann, std::make_shared<Credentials>("ANN", "b")), 0);
}

TEST(Credentials, ThePasswordNeverBecomesTextAlsoAfterBeingRead)
{
    const LogCapture log;
    const auto credentials = restored<Credentials>(stored(Credentials("ann", "hunter2")));
    EXPECT_EQ(credentials->password(), "hunter2");

    QString shown;
    const auto show = [&](Event& event) { shown += event.toString(); };
    const auto password = credentials->getProperty("PASSWORD");
    credentials->addEventListener(ResourceEvent::PROPERTY_CHANGE, show);
    password->addEventListener(PropertyEvent::PROPERTY_CHANGE, show);
    credentials->setPassword("hunter3");
    credentials->changePropertyValue(*password, "hunter4");
    try {
        credentials->setProperty("PASSWORD", "hunter5");
    } catch (const PropertyError& error) {
        shown += error.toString();
    }

    // Finding READ_ONLY also proves that `setProperty` threw; otherwise the error text would never
    // have been looked at.
    EXPECT_TRUE(shown.contains("_value=***,_oldValue=***") && shown.contains("READ_ONLY"));
    EXPECT_TRUE(log.text().contains(R"(PASSWORD changed from "***" to "***")"));
    // Every password used above starts with the same stem, so one search covers them all.
    EXPECT_FALSE((shown + log.text()).contains("hunter"));
}
