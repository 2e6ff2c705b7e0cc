/*
 * Checks menu rows made by a factory: a configuration given to it overlays the default look, and
 * an expandable item picks its background from the factory's record of expanded parents and
 * children. Results are read from the row's parts and from single pixels.
 */
#include "framework/components/lnf/configuration/setups/LnFXExpandableMenuItemCfg.h"
#include "framework/components/lnf/menu/LnFXExpandableMenuItem.h"
#include "framework/components/lnf/menu/MenuItemRenderer.h"
#include "tests/framework/components/lnf/list/ResourceRows.h"

using namespace rig;

namespace {

using MenuRows = ResourceRows;

// Differs from its base only in the item it makes, so the usual feeding of rows works for
// expandable items too.
class ExpandableRenderer : public MenuItemRenderer {
    REFLECT(ExpandableRenderer, "test", MenuItemRenderer)
protected:
    void initAndAddListItem() override { setListItem(make<LnFXExpandableMenuItem>()); }
};

TEST_F(MenuRows, ShowTheFactorysConfigurationOverTheDefault)
{
    // Passing false makes a configuration whose keys can be set again, which the later change of
    // "ICON_SCALING" needs; a constant one would refuse it.
    const auto configuration = std::make_shared<AbstractGUICfg>(false);
    configuration->setValueFor("TEXT_COLOR", 0x0000FF);
    configuration->setValueFor("ICON_SCALING", "zoom");
    configuration->setValueFor("BACKGROUND_DRAW_DROP_SHADOW", true);
    show(std::make_shared<MenuItemRendererClassFactory>(
             std::nullopt, configuration, MenuItemRendererClassFactory::Options{&typeOf<MenuItemRenderer>()}),
         2);
    auto& item = row<LnFXMenuItem>("Entry 1");
    EXPECT_EQ(item.iconGroupWrapper().size(), QSizeF(48, 48));
    EXPECT_EQ(item.textLabel().getStyle("color"), 0x0000FF);
    EXPECT_EQ(item.textLabel().maxDisplayedLines(), 2);
    EXPECT_EQ(item.bgrRect().filters(), Filters{item.filter()});
    EXPECT_EQ(screen.pixel(300, 70), BasicsColorTheme::LIGHT_GREY);

    configuration->setValueFor("ICON_SCALING", "fill");
    item.setGuiConfiguration(configuration);
    EXPECT_EQ(item.resourceIcon().scaleMode(), ScaleMode::Zoom);
    configuration->setValueFor("BACKGROUND_CFG", 7);
    EXPECT_THROW(item.setGuiConfiguration(configuration), TypeError);

    // Null takes the factory's configuration away, so the default colour returns and the shadow
    // filter goes.
    item.ancestor<MenuItemRenderer>()->setListItemConfiguration(nullptr);
    EXPECT_EQ(item.textLabel().getStyle("color"), BasicsColorTheme::BLACK);
    EXPECT_THAT(item.bgrRect().filters(), IsEmpty());
}

TEST_F(MenuRows, ALongNameWithoutALineLimitLeavesRoomForItself)
{
    const auto item = screen.show(make<LnFXMenuItem>(with::percentHeight(std::nullopt)));
    // Feeds the item directly, without a renderer; the name is 1000 characters long.
    item->onResourceDataChanged(std::make_shared<MenuItem>(1, QString("word ").repeated(200)), 0);
    screen.settle();
    EXPECT_GT(item->textLabel().width(), item->width() / 2);
}

TEST_F(MenuRows, AnExpandableOneChoosesItsBackgroundAtEachUpdate)
{
    const auto factory = std::make_shared<ExpandableMenuItemRendererClassFactory>(
        std::nullopt, std::make_shared<LnFXExpandableMenuItemCfg>(),
        MenuItemRendererClassFactory::Options{&typeOf<ExpandableRenderer>()});
    show(factory, 1);
    auto& item = row<LnFXExpandableMenuItem>("Entry 0");
    item.setFactory(factory.get());
    const auto backgroundAfterUpdate = [&] {
        // The background is chosen during an update, so each check makes one first.
        item.onResourceDataChanged(entries[0], 0);
        screen.settle();
        return screen.pixel(300, 24);
    };

    factory->addToExpandedChildren(entry(0));
    EXPECT_EQ(backgroundAfterUpdate(), BasicsColorTheme::LIGHT_GREY) << "an equal entry is not the same";
    factory->addToExpandedChildren(entries[0]);
    factory->addToExpandedParents(entries[0]);
    // The entry is in both records here, and the child's white wins; once it is no longer a child,
    // the parent's grey shows.
    EXPECT_EQ(backgroundAfterUpdate(), BasicsColorTheme::WHITE);
    factory->removeFromExpandedChildren(entries[0]);
    EXPECT_EQ(backgroundAfterUpdate(), BasicsColorTheme::GREY);
}

} // namespace
