#pragma once

#include "framework/Namespace.h"

#include <QString>

#include <memory>
#include <vector>

namespace sarvint {

class KeyboardKey;

/// Rows of keys that change their state together: lower case, upper case, a page of symbols.
class IKeyboardLayout {
public:
    using Row = std::vector<std::shared_ptr<KeyboardKey>>;

    virtual ~IKeyboardLayout() = default;

    virtual const std::vector<Row>& rows() const = 0;
    virtual int rowsCount() const = 0;
    /// Null when there is no such row.
    virtual const Row* getLettersForRow(int row) const = 0;

    virtual int state() const = 0;
    /// Every key follows.
    virtual void setState(int state) = 0;

    virtual const QString& name() const = 0;
    virtual void setName(const QString& name) = 0;
};

} // namespace sarvint
