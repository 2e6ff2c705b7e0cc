#pragma once

#include "platform/runtime/time/Clock.h"
#include "platform/ui/containers/Group.h"
#include "platform/ui/display/FocusManager.h"

namespace platform {

/// Shows one item of a data group, and later another: it must take all that it shows from `data()`.
class DataRenderer : public Group {
    REFLECT(DataRenderer, "platform.ui", Group)
public:
    /// Also for the same item, when something inside it has changed.
    static constexpr EventType<Event> DATA_CHANGE{"dataChange"};

    /// Null while the renderer is spare.
    const Value& data() const { return _data; }
    void setData(Value data);

protected:
    bool isHitAt(QPointF point) const override { return bounds().contains(point); }

private:
    Value _data;
};

/// A row of a list. It enters the states "down", "selected" and "normal" as far as it has them.
///
/// Styles: "selectionColor", "focusColor".
class ItemRenderer : public DataRenderer {
    REFLECT(ItemRenderer, "platform.ui", DataRenderer)
public:
    ItemRenderer();

    bool selected() const { return _selected; }
    void setSelected(bool selected) { setFlag(_selected, selected); }
    /// Marks the row that the keys act on.
    bool showsCaret() const { return bool(_caret); }
    void setShowsCaret(bool show);
    /// Whether the row tints itself while it is pressed or selected.
    void setAutoDrawBackground(bool draw) { setFlag(_autoDrawBackground, draw); }

protected:
    QColor backgroundFill() const override;
    void commitProperties() override;
    void updateDisplayList(QSizeF size) override;

private:
    void setFlag(bool& flag, bool value);
    void endPress();

    std::unique_ptr<FocusMark> _caret;
    Timer _pressDelay;
    bool _selected = false;
    bool _down = false;
    bool _autoDrawBackground = true;
};

/// Makes the renderers of a data group.
class ClassFactory : public Object {
    REFLECT(ClassFactory, "platform.ui", Object)
public:
    explicit ClassFactory(const Type* generator = nullptr) : _generator(generator) {}

    const Type* generator() const { return _generator; }
    /// Raises without a class.
    virtual std::shared_ptr<DataRenderer> newInstance();

private:
    const Type* _generator;
};

/// The class needs a REFLECT line of its own.
template<std::derived_from<DataRenderer> Renderer>
std::shared_ptr<ClassFactory> factoryOf()
{
    return std::make_shared<ClassFactory>(&typeOf<Renderer>());
}

} // namespace platform
