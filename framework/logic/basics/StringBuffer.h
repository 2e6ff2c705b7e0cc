#pragma once

#include "framework/Namespace.h"

#include <QString>

namespace sarvint {

/// Builds a text piece by piece.
class StringBuffer {
public:
    StringBuffer& append(const QString& text)
    {
        buffer += text;
        return *this;
    }
    void clear() { buffer.clear(); }

    /// In UTF-16 code units.
    int length() const { return static_cast<int>(buffer.size()); }
    int size() const { return length(); }
    QString toString() const { return buffer; }

    QString buffer;
};

} // namespace sarvint
