/*
 * Turns the XML into rows of keys and hands them to a new layout, which makes itself the layout of
 * each key.
 */
#include "framework/configuration/keyboard/layout/KeyboardLayoutFactory.h"

#include "framework/configuration/keyboard/layout/KeyboardKey.h"
#include "framework/configuration/keyboard/layout/KeyboardLayoutImpl.h"
#include "platform/runtime/xml/XmlElement.h"

namespace sarvint {

std::shared_ptr<IKeyboardLayout> KeyboardLayoutFactory::fromResourceXML(const XmlElement& xml)
{
    std::vector<IKeyboardLayout::Row> rows;
    for (const XmlElement& row : xml.descendants("Row")) {
        // Added before its keys are read, so a Row without keys still counts and the row numbers
        // follow the XML.
        auto& keys = rows.emplace_back();
        for (const XmlElement& key : row.descendants("Key"))
            keys.push_back(std::make_shared<KeyboardKey>(key));
    }
    return std::make_shared<KeyboardLayoutImpl>(std::move(rows));
}

} // namespace sarvint
