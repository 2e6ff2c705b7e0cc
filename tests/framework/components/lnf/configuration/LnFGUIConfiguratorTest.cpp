/*
 * Checks how configurations reach components: which values a class gets, when they are applied and
 * what is refused. A value set on a component before it is initialised waits until then, while one
 * set afterwards takes effect at once. Some tests also register configurations with the single
 * manager instance, so the order of registering, creating and showing matters.
 */
#include "framework/components/lnf/LnFXGroup.h"
#include "framework/components/lnf/LnFXLabel.h"
#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/components/lnf/configuration/LnFGUIConfigurationManager.h"
#include "framework/components/lnf/configuration/setups/LnFXSimpleRectCfg.h"
#include "tests/support/ThemedScreen.h"

using namespace rig;

namespace {

// Keeps the inherited values and changes only the border, so a rect without a border shows that
// this configuration was used.
class BorderlessCfg : public LnFXSimpleRectCfg {
    REFLECT(BorderlessCfg, "test", LnFXSimpleRectCfg)
public:
    BorderlessCfg() { overrideValues({{"SHOW_BORDER", false}}); }
};

// Its own type has no configuration, which lets a test show that the one for the base class is not
// used in its place.
class UnregisteredRect : public LnFXSimpleRect {
    REFLECT(UnregisteredRect, "test", LnFXSimpleRect)
};

std::shared_ptr<LnFGUICfg> configuration(const ValueMap& values)
{
    auto result = std::make_shared<AbstractGUICfg>();
    for (const auto& [key, value] : values)
        result->setValueFor(key, value);
    return result;
}

TEST(AbstractGUICfg, AConstantOneTakesEachValueOnce)
{
    // Null does not count as an assignment, so "EMPTY" may still be given 1, but the 0 of "COLOR"
    // does count and makes the 7 an error.
    const auto constant = configuration({{"COLOR", 0}, {"EMPTY", nullptr}});
    constant->setValueFor("EMPTY", 1);
    EXPECT_EQ(messageOf([&] { constant->setValueFor("COLOR", 7); }),
              "de.sarvint.components.lnf.configuration::AbstractGUICfg::setValueFor(COLOR, 7) Error key "
              "already has  "
              "valid assignment! To assign new value create new config and use \"assign\" method.");
    EXPECT_EQ(constant->getValueFor("COLOR"), 0);
}

TEST(LnFGUIConfigurator, ARoutedSetWaitsForInitialisationAndKeepsTheClassValuesOfItsMoment)
{
    ThemedScreen screen;
    const auto rect = make<LnFXSimpleRect>(with::fill, with::bgrColor(0x00FF00));
    EXPECT_EQ(rect->bgrColor(), BasicsColorTheme::GREY);
    // Registered after the rect's colour was set, so that rect keeps the border of the earlier
    // class values, while one created later has none.
    LnFGUIConfigurationManager::instance().setConfigurationForClass(typeOf<LnFXSimpleRect>(),
                                                                    std::make_shared<BorderlessCfg>());

    screen.stage().addElement(rect);
    stepFrame();
    EXPECT_EQ(screen.pixel(50, 50), 0x00FF00u) << "in its very first frame";
    EXPECT_TRUE(rect->showBorder());
    EXPECT_FALSE(screen.show(make<LnFXSimpleRect>())->showBorder());
    EXPECT_TRUE(rect->updateImmediately());

    rect->setBgrColor(0x0000FF);
    EXPECT_EQ(rect->bgrColor(), 0x0000FFu);
}

TEST(LnFGUIConfigurator, AWholeConfigurationReplacesTheClassesBeforeAndOverlaysItAfterInitialisation)
{
    ThemedScreen screen;
    // The weight of 3 DP wins over the plain 9. "SHOW_BORDER" is absent, so the rect that takes
    // this as its whole configuration has no border, while the one that lays it over the class
    // values keeps its own.
    const auto weights =
        configuration({{"BORDER_WEIGHT", 9}, {"BORDER_WEIGHT_DP", 3}, {"TOP_LEFT_RADIUS_DP", "round"}});
    const auto early = screen.show(make<LnFXSimpleRect>(with::guiConfiguration(weights)));
    const auto late = screen.show(make<LnFXSimpleRect>());
    int announced = 0;
    late->configurator().addEventListener(LnFGUIConfigurator::EVENT_TYPE_GUI_CONFIGURATION_APPLIED,
                                          [&] { ++announced; });
    late->setGuiConfiguration(weights);
    // A single value is not announced, so the count stays at the one whole configuration.
    late->setBgrAlpha(0);

    EXPECT_FALSE(early->showBorder());
    EXPECT_TRUE(late->showBorder());
    EXPECT_EQ(early->borderWeight(), 3);
    EXPECT_EQ(late->borderWeight(), 3);
    EXPECT_EQ(announced, 1);
}

TEST(LnFGUIConfigurator, AppliesOnlyOnceAndOnlyForTheExactClass)
{
    ThemedScreen screen;
    EXPECT_FALSE(screen.show(make<UnregisteredRect>())->showBorder());

    const auto rect = screen.show(make<LnFXSimpleRect>());
    // The qualified call uses the base class's setter directly, so the value is not part of the
    // configuration and would be overwritten if that were applied again.
    rect->XSimpleRect::setShowBorder(false);
    rect->removeFromParent();
    screen.show(rect);
    rect->doReinitialize();
    EXPECT_FALSE(rect->showBorder());
    // Only after this does initialising again apply the configuration, which brings the border
    // back.
    rect->doDeinitialize();
    rect->doReinitialize();
    EXPECT_TRUE(rect->showBorder());
}

TEST(Configurable, RefusesUnknownKeysAndValuesOfTheWrongKind)
{
    ThemedScreen screen;
    const auto rect = make<LnFXSimpleRect>();
    EXPECT_EQ(
        messageOf([&] { rect->setGUIConfigurationValue("NOPE", 1); }),
        "de.sarvint.components.lnf::LnFXSimpleRect::setGUIConfigurationValue(NOPE, 1) Unknown cfg key!");
    EXPECT_EQ(messageOf([] { make<LnFXGroup>()->setGUIConfigurationValue("NOPE", 1); }),
              "de.sarvint.components.lnf::LnFXGroup::setGUIConfigurationValue Method must cannot be called - "
              "must be subclassed!");
    EXPECT_THROW(rect->setGUIConfigurationValue("BACKGROUND_COLOR", "red"), TypeError);
    EXPECT_THROW(make<LnFXLabel>()->setGUIConfigurationValue("TEXT_ALIGN", "sideways"), TypeError);
    EXPECT_THROW(rect->setGuiConfiguration(nullptr), TypeError);
}

TEST(LnFGUIConfigurationManager, ARebuildKeepsTheRegisteredClassAndReadsTheThemeAgain)
{
    ThemedScreen screen;
    auto& manager = LnFGUIConfigurationManager::instance();
    manager.setConfigurationForClass(typeOf<LnFXSimpleRect>(), std::make_shared<BorderlessCfg>());
    EXPECT_FALSE(manager.setConfigurationForClassByName(typeOf<LnFXSimpleRect>().name(), configuration({})));

    const auto theme = std::make_shared<BasicsColorTheme>();
    theme->add(BasicsColorTheme::COMPONENT_BACKGROUND_COLOR, 0x123456);
    // The theme must be in place before the rebuild, which reads its colours.
    ColorProvider::pushColorTheme("new", theme);
    manager.reInitDefaultConfigurations();
    const auto rect = screen.show(make<LnFXSimpleRect>());
    EXPECT_EQ(rect->bgrColor(), 0x123456u);
    EXPECT_FALSE(rect->showBorder());
}

} // namespace
