/*
 * Common ground for tests of list and menu rows: it makes entries, puts them in a list shown by a
 * scrolling data group and finds the row around a text.
 */
#pragma once

#include "framework/components/lnf/list/LnFListItemRendererClassFactory.h"
#include "framework/components/lnf/menu/MenuItem.h"
#include "framework/configuration/ResourceAccess.h"
#include "framework/logic/basics/resources/UniqueResourceList.h"
#include "platform/ui/containers/DataGroup.h"
#include "tests/support/ThemedScreen.h"

namespace rig {

/// Entries in a scrolling data group, whose renderers are fed as a list's owner feeds them.
struct ResourceRows : testing::Test {
    // Two calls with the same id give equal but separate entries, which some tests rely on.
    static std::shared_ptr<MenuItem> entry(int id)
    {
        return std::make_shared<MenuItem>(id, "Entry " + QString::number(id), false, id,
                                          ResourceAccess::IMAGE_MISSING);
    }

    void show(const std::shared_ptr<ClassFactory>& factory, int count)
    {
        for (int id = 0; id < count; ++id)
            list->addItem(entries.emplace_back(entry(id)));
        // Has to be added before the group is shown, or the first renderers would get no data.
        group->addEventListener(RendererEvent::RENDERER_ADD, [](RendererEvent& event) {
            dynamic_cast<LnFListItemRenderer&>(event.renderer())
                .updateRenderer(event.renderer().data(), event.index());
        });
        group->setItemRenderer(factory);
        screen.show(make<XScroller>(with::fill, with::viewport(group)));
    }

    template<class Row = LnFListItem>
    Row& row(const QString& text)
    {
        // The text must be on show and lie inside a Row, as the result is dereferenced.
        return *screen.find(text).ancestor<Row>();
    }

    ThemedScreen screen;
    std::vector<std::shared_ptr<MenuItem>> entries;
    // Declared before the group, whose initialiser uses it.
    std::shared_ptr<UniqueResourceList> list = std::make_shared<UniqueResourceList>();
    std::shared_ptr<DataGroup> group = make<DataGroup>(with::dataProvider(list));
};

} // namespace rig
