/*
 * Checks keyboard layouts built from XML resources and the keys in them. A layout holds rows of
 * keys and a current state, and the state decides what each key shows. Toggling a key can change
 * the state of its own layout, so the order of the calls within a test matters. Most cases look a
 * layout up by language through the localization manager; the desktop layouts go directly through
 * the factory.
 */
#include "framework/configuration/keyboard/layout/KeyboardKey.h"
#include "framework/configuration/keyboard/layout/KeyboardLayoutFactory.h"
#include "framework/configuration/localization/LocalizationManager.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/xml/XmlElement.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

std::shared_ptr<IKeyboardLayout> layoutFor(const QString& locale, int state = 0)
{
    return LocalizationManager::getInstance().getKeyboardLayoutForLanguage(locale, "KEYBOARD_LAYOUT", state);
}

/// What the user sees of a row.
QString shown(const IKeyboardLayout& layout, int row)
{
    QString text;
    // Hidden keys and keys without a value add nothing to the text.
    for (const auto& key : layout.rows().at(row))
        text += key->visible() ? key->value().value_or("") : "";
    return text;
}

// Besides returning a layout this changes the state of the one passed in, so calls that ignore the
// result still have an effect.
auto toggle(const IKeyboardLayout& layout, int row, int column = 0)
{
    return layout.rows().at(row).at(column)->getNextToggleLayout();
}

} // namespace

TEST(KeyboardLayout, ShiftLastsForOneCapitalAndTurnsTheSymbolPages)
{
    const auto layout = layoutFor("en_US");
    EXPECT_EQ(shown(*layout, 1), "asdfghjkl’");
    // A letter in the first state has nowhere to switch to.
    EXPECT_EQ(toggle(*layout, 0), nullptr);

    // The shift key hands back the same layout object with its state changed, not a new layout.
    EXPECT_EQ(toggle(*layout, 2), layout);
    EXPECT_EQ(shown(*layout, 0), "QWERTYUIOP");
    // Toggling a letter while the capitals are up returns to state 0, so shift lasts for one
    // letter.
    toggle(*layout, 0);
    EXPECT_EQ(layout->state(), 0);

    toggle(*layout, 3);
    EXPECT_EQ(shown(*layout, 1), "@#€%&*-+()");
    // The key that was shift on the letter page now turns to the second page of symbols.
    toggle(*layout, 2);
    EXPECT_EQ(shown(*layout, 1), "⇥£¥$°^_=[]");
}

TEST(KeyboardLayout, GermanHasAPageOfUmlauts)
{
    const auto layout = layoutFor("de_DE");
    EXPECT_EQ(shown(*layout, 0), "qwertzuiop");
    // The second key of the last row opens the umlauts, and the same key closes them again.
    toggle(*layout, 3, 1);
    EXPECT_EQ(shown(*layout, 0), "äÄüÜöÖß");
    EXPECT_EQ(toggle(*layout, 2), nullptr);
    toggle(*layout, 3, 1);
    EXPECT_EQ(layout->state(), 0);
}

TEST(KeyboardLayout, EachLookUpBuildsANamedLayoutInTheWantedState)
{
    const auto layout = layoutFor("en_GB", 2);
    // Layouts carry their own state, so two look-ups must not share one object.
    EXPECT_NE(layout, layoutFor("en_GB", 2));
    EXPECT_EQ(layout->name(), "KEYBOARD_LAYOUT");
    EXPECT_EQ(shown(*layout, 0), "1234567890");
    EXPECT_EQ(layout->getLettersForRow(3)->size(), 5u);
    // Rows outside 0 to 3 give null instead of an error.
    EXPECT_EQ(layout->getLettersForRow(-1), nullptr);
    EXPECT_EQ(layout->getLettersForRow(4), nullptr);

    EXPECT_EQ(layoutFor("fr_FR"), nullptr);
    EXPECT_EQ(LocalizationManager::getInstance().getKeyboardLayout("Yes"), nullptr);
}

TEST(KeyboardLayout, CapsLockStaysOnTheDesktopLayouts)
{
    for (const char* path : {":/locales/de_DE/layout.xml", ":/locales/en_GB/layout.xml"}) {
        const auto layout = KeyboardLayoutFactory::fromResourceXML(XmlElement::parse(File(path).read()));
        EXPECT_EQ(layout->rowsCount(), 5);
        toggle(*layout, 2);
        // Toggling a letter would end a shift, but after caps lock the capitals stay.
        toggle(*layout, 2, 1);
        EXPECT_EQ(shown(*layout, 2).left(5), "⇪ASDF");
    }
}

TEST(KeyboardKey, ShowsOneStateAtATime)
{
    // The attributes fill states 0 and 2 and leave state 1 empty. The key starts in state 0, which
    // the list of hidden states contains.
    KeyboardKey key(XmlElement::parse("<Key value0='a' longPress='ä' longPress2='@' hidden='0,3'/>"));
    EXPECT_FALSE(key.isSpecialKey());
    EXPECT_FALSE(key.visible());
    EXPECT_EQ(key.toString(), "KeyboardKey{value=a,textRepresentation=a}");

    QStringList offered;
    key.addEventListener(KeyboardKey::STATE_CHANGED, [&] { offered << key.longPressKeys(); });
    // Setting state 0 again is announced as well. The two numbers outside the range are accepted
    // too, and leave the key without a value.
    for (const int state : {0, 1, 2, -1, KeyboardKey::NUMBER_OF_STATES})
        key.setState(state);
    EXPECT_THAT(offered, ElementsAre("ä", "", "@", "", ""));
    EXPECT_EQ(key.value(), std::nullopt);
}

TEST(KeyboardKey, ThatOutlivedItsLayoutTogglesToANewOne)
{
    // The layout is a temporary that ends with this statement. The key survives through its own
    // shared pointer but does not keep the layout alive.
    const auto shift = layoutFor("en_US")->rows()[2][0];
    EXPECT_EQ(shift->layout(), nullptr);
    // Without a layout to switch, the key supplies a new one, already in the shifted state.
    EXPECT_EQ(shift->getNextToggleLayout()->state(), 1);
}
