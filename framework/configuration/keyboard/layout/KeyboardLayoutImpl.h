/*
 * Stores the rows, the state and the name of a layout. It shares ownership of its keys, while they
 * refer back to it weakly, so the two do not keep each other alive.
 */
#pragma once

#include "framework/configuration/keyboard/layout/IKeyboardLayout.h"
#include "platform/runtime/core/Object.h"

namespace sarvint {

class KeyboardLayoutImpl final : public Object, public IKeyboardLayout {
public:
    /// Becomes the layout of every key.
    explicit KeyboardLayoutImpl(std::vector<Row> rows);

    const std::vector<Row>& rows() const override { return _rows; }
    int rowsCount() const override { return static_cast<int>(_rows.size()); }
    const Row* getLettersForRow(int row) const override;

    int state() const override { return _state; }
    void setState(int state) override;

    const QString& name() const override { return _name; }
    void setName(const QString& name) override { _name = name; }

private:
    std::vector<Row> _rows;
    // Equal to a new key's own state, so construction needs no setState.
    int _state = 0;
    QString _name;
};

} // namespace sarvint
