/*
 * Checks how components come to life, settle their layout within a frame, find their styles and
 * work with their skins. A few small components are made for it: one whose height depends on its
 * width, one whose measuring throws, and one with a skin and a required part. The tests change
 * properties, let a frame run, and then look at sizes, events, styles or caught errors.
 */
#include "platform/runtime/time/Frames.h"
#include "platform/ui/core/Skin.h"
#include "tests/support/Screen.h"

using namespace rig;

namespace {

/// Keeps its area, as a wrapping text does.
struct Puddle : UIComponent {
    // At a width of 50 it is 20 high, at 20 it is 50 high. Before it has a width it claims 10,
    // which avoids a division by zero.
    QSizeF measure() override { return {100, width() > 0 ? 1000 / width() : 10}; }
    void updateDisplayList(QSizeF) override { ++drawings; }
    void sizeChanged(QSizeF former) override
    {
        // The height follows from the width, so a new width needs a new measurement. Without this
        // the column would keep the height of the old width.
        invalidateSize();
        UIComponent::sizeChanged(former);
    }

    int drawings = 0;
};

class LampSkin : public Skin {
    REFLECT(LampSkin, "test", Skin)
public:
    LampSkin()
    {
        // The bulb is all the skin holds, so its 30 by 20 become the size of the skin and of the
        // lamp.
        setContent({make<UIComponent>(asPart(this, "bulb"), with::width(30), with::height(20))});
        // "disabled" belongs to the state group "dark" and halves the alpha for as long as it
        // lasts.
        setStates(
            {{"normal"}, {"disabled", {"dark"}, {overriding(this, &Skin::alpha, &Skin::setAlpha, 0.5)}}});
    }
};

class Lamp : public SkinnableComponent {
    REFLECT(Lamp, "test", SkinnableComponent)
    const Type& defaultSkinClass() const override { return typeOf<LampSkin>(); }
    std::vector<std::string_view> requiredParts() const override { return {"bulb"}; }
};

TEST(UIComponent, AnnouncesItsLifeOnceAndLeavesWhileStillOnStage)
{
    Screen screen;
    QStringList heard;
    // Returns a setting for make, which listens before the component is on a stage; later,
    // preinitialize would be missed.
    const auto logging = [&](QString name) {
        return [&heard, name](UIComponent& component) {
            for (auto type :
                 {UIComponent::PREINITIALIZE, UIComponent::ADDED_TO_STAGE, UIComponent::INITIALIZE,
                  UIComponent::CREATION_COMPLETE, UIComponent::REMOVED_FROM_STAGE}) {
                component.addEventListener(type, [&heard, &component, name, type] {
                    heard << name + " " + type.name.data();
                    // Holds for removedFromStage as well: the stage must still be there while it
                    // is announced.
                    EXPECT_TRUE(component.stage());
                });
            }
        };
    };
    const auto group =
        screen.show(make<Group>(logging("parent")).holding({make<UIComponent>(logging("child"))}));
    // Preinitialize and addedToStage go from parent to child. The other two go from child to
    // parent, so a parent finds its children ready.
    EXPECT_THAT(heard, ElementsAre("parent preinitialize", "parent addedToStage", "child preinitialize",
                                   "child addedToStage", "child initialize", "parent initialize",
                                   "child creationComplete", "parent creationComplete"));
    heard.clear();
    group->removeFromParent();
    screen.show(group);
    // Shown a second time, neither is initialized or completed again.
    EXPECT_THAT(heard, ElementsAre("parent removedFromStage", "child removedFromStage", "parent addedToStage",
                                   "child addedToStage"));
}

TEST(UIComponent, SettlesInOneFrameAndThenWantsNoMore)
{
    Screen screen;
    std::shared_ptr<Puddle> puddle;
    const auto column =
        screen.show(make<VGroup>(with::width(100)).holding({make<Puddle>(into(puddle), with::fillWidth)}));
    // Leaves out the drawings of the first showing. Of the two widths set before the frame the
    // last counts: 1000 / 20 = 50.
    puddle->drawings = 0;
    column->setWidth(50);
    column->setWidth(20);
    stepFrame();
    EXPECT_EQ(column->height(), 50);
    // One drawing at the old height and one at the new are allowed.
    EXPECT_LE(puddle->drawings, 2);
    EXPECT_FALSE(Frames::instance().isFramePending());
}

TEST(UIComponent, AnErrorInOneComponentDoesNotStopItsSiblings)
{
    struct Broken : UIComponent {
        QSizeF measure() override { throw Error("broken"); }
    };
    Screen screen;
    ExpectedErrors errors;
    const auto column = screen.show(make<VGroup>().holding({make<Broken>(), make<Puddle>()}));
    EXPECT_EQ(errors.caught.size(), 1u);
    // The size of the puddle alone, 100 by 1000 / 100: the broken sibling adds nothing and does
    // not stop the layout.
    EXPECT_EQ(column->size(), QSizeF(100, 10));
}

TEST(Styles, ComeFromTheComponentItsClassItsParentAndTheGlobals)
{
    Screen screen;
    std::shared_ptr<Lamp> lamp;
    screen.show(make<Group>(with::style("color", 1), with::style("borderColor", 2))
                    .holding({make<Lamp>(into(lamp))}));
    EXPECT_EQ(lamp->getStyle("color"), 1);
    // Unlike color, borderColor is not handed down from the parent.
    EXPECT_TRUE(lamp->getStyle("borderColor").isNull());

    // Set for a base class of Lamp, it still goes before the color 1 of the lamp's parent, and the
    // bulb inherits it from the lamp.
    StyleManager::instance().setClassStyle(typeOf<SkinnableComponent>(), "color", 3);
    lamp->setStyle("borderColor", 4);
    EXPECT_EQ(lamp->skinPart("bulb")->getStyle("color"), 3);
    // The skin sees the lamp's own borderColor though this style is not inherited; the bulb inside
    // the skin does not.
    EXPECT_EQ(lamp->skin()->getStyle("borderColor"), 4);
    EXPECT_TRUE(lamp->skinPart("bulb")->getStyle("borderColor").isNull());
}

TEST(Skin, GivesTheSizeFollowsTheStateAndMustHaveTheRequiredParts)
{
    Screen screen;
    const auto lamp = screen.show(make<Lamp>(with::enabled(false)));
    EXPECT_EQ(lamp->size(), QSizeF(30, 20));
    EXPECT_TRUE(lamp->skin()->isInState("dark"));
    EXPECT_EQ(lamp->skin()->alpha(), 0.5);
    // Leaving the state must put the alpha of before back.
    lamp->setEnabled(true);
    stepFrame();
    EXPECT_EQ(lamp->skin()->alpha(), 1);

    ExpectedErrors errors;
    // A plain Skin has no "bulb", which the lamp requires, so this ends in one error.
    lamp->setSkinClass<Skin>();
    screen.settle();
    EXPECT_EQ(errors.caught.size(), 1u);
}

} // namespace
