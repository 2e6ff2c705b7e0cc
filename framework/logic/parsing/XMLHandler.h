#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/xml/XmlElement.h"

namespace sarvint {

/// XML documents as UTF-8 files. An IOError or an XmlError reaches the caller.
class XMLHandler {
public:
    XMLHandler() = delete;

    static XmlElement readXML(const File& file) { return XmlElement::parse(file.read()); }
    static void writeXML(const File& file, const XmlElement& xml) { file.write(xml.toUtf8()); }
};

} // namespace sarvint
