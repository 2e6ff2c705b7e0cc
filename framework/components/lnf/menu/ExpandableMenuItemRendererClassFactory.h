#pragma once

#include "framework/components/lnf/menu/MenuItemRendererClassFactory.h"

#include <set>

namespace sarvint {

class MenuItem;

/// Keeps, by identity, which entries of a menu are expanded. A change shows in a row only when the owner
/// feeds its renderer again.
class ExpandableMenuItemRendererClassFactory : public MenuItemRendererClassFactory {
    REFLECT(ExpandableMenuItemRendererClassFactory, "de.sarvint.components.lnf.menu",
            MenuItemRendererClassFactory)
public:
    using Item = std::shared_ptr<MenuItem>;
    using MenuItemRendererClassFactory::MenuItemRendererClassFactory;

    void addToExpandedChildren(const Item& item) { _expandedChildren.insert(item); }
    void removeFromExpandedChildren(const Item& item) { _expandedChildren.erase(item); }
    bool isInExpandedChild(const Item& item) const { return _expandedChildren.contains(item); }
    void clearExpandedChildren() { _expandedChildren.clear(); }

    void addToExpandedParents(const Item& item) { _expandedParents.insert(item); }
    void removeFromExpandedParents(const Item& item) { _expandedParents.erase(item); }
    bool isInExpandedParent(const Item& item) const { return _expandedParents.contains(item); }
    void clearExpandedParents() { _expandedParents.clear(); }

private:
    std::set<Item> _expandedChildren;
    std::set<Item> _expandedParents;
};

} // namespace sarvint
