/*
 * Defines a carrier that pairs a list of elements with a side. XActionBar reads both while its
 * setContent() runs, so later changes to an entry do not reach the bar.
 */
#pragma once

#include "framework/components/xtension/XGroup.h"
#include "framework/logic/basics/enums/Enum.h"

namespace sarvint {

class XActionBarEntryType : public Enum {
    ENUMERATION(XActionBarEntryType, "de.sarvint.components.xtension", Enum)
public:
    static constexpr Ref LEFT{"LEFT_ENTRY"};
    static constexpr Ref RIGHT{"RIGHT_ENTRY"};
};

/// Carries content to one side of an XActionBar. It never shows that content itself.
class XActionBarEntry : public XGroup {
    REFLECT(XActionBarEntry, "de.sarvint.components.xtension", XGroup)
public:
    XActionBarEntryType::Ref entryType() const { return _entryType; }
    void setEntryType(XActionBarEntryType::Ref type) { _entryType = type; }

    const Elements& wrappedContent() const { return _wrappedContent; }
    // Does not call the base class, so the elements never become children of the entry and are
    // free to join a group of the bar.
    void setContent(Elements content) override { _wrappedContent = std::move(content); }

private:
    // An entry without an explicit type goes to the left.
    XActionBarEntryType::Ref _entryType = XActionBarEntryType::LEFT;
    Elements _wrappedContent;
};

} // namespace sarvint

namespace platform::with {
BUILD_PROPERTY(entryType, setEntryType)
}
