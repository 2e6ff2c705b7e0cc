#pragma once

#include "platform/runtime/events/PropertyChangeEvent.h"
#include "platform/ui/core/Styles.h"
#include "platform/ui/core/ViewState.h"
#include "platform/ui/display/DisplayObject.h"

#include <limits>

namespace platform {

/// A size that is left to the content.
inline constexpr double AUTO = std::numeric_limits<double>::quiet_NaN();

/// What a component asks of its parent's layout along one axis.
struct AxisConstraints {
    std::optional<double> explicitSize;
    std::optional<double> percent;
    double minimum = 0;
    double maximum = std::numeric_limits<double>::infinity();
    /// Distances from the parent's edges and from its middle; only the free layout heeds them.
    std::optional<double> start;
    std::optional<double> end;
    std::optional<double> center;

    /// The minimum wins over the maximum.
    double clamp(double size) const { return std::max(minimum, std::min(size, maximum)); }
    bool operator==(const AxisConstraints&) const = default;
};

/// A display object that takes part in layout, and has styles, view states and a life cycle.
///
/// Setters only note what is out of date. Once a frame three passes catch up, and repeat until all is
/// settled: `commitProperties` from the top down, `measure` from the bottom up, `updateDisplayList` from the
/// top down. A height that depends on the width is measured again after the width has changed.
///
/// When it first comes onto the stage a component sends PREINITIALIZE, runs `createChildren`, sends
/// ADDED_TO_STAGE, lets its children do the same, and sends INITIALIZE. CREATION_COMPLETE follows, children
/// first, after its first layout and before it is first painted.
class UIComponent : public DisplayObject {
    REFLECT(UIComponent, "platform.ui", DisplayObject)
public:
    static constexpr EventType<Event> PREINITIALIZE{"preinitialize"};
    static constexpr EventType<Event> INITIALIZE{"initialize"};
    static constexpr EventType<Event> CREATION_COMPLETE{"creationComplete"};
    static constexpr EventType<Event> WIDTH_CHANGED{"widthChanged"};
    static constexpr EventType<Event> HEIGHT_CHANGED{"heightChanged"};
    static constexpr EventType<Event> SHOW{"show"};
    static constexpr EventType<Event> HIDE{"hide"};
    static constexpr EventType<Event> CURRENT_STATE_CHANGE{"currentStateChange"};

    UIComponent* asComponent() override { return this; }
    UIComponent* parentComponent() const { return parent() ? parent()->asComponent() : nullptr; }

    // Size and place. An explicit size and a percent size replace each other; AUTO clears the explicit one.

    void setX(double x) override;
    void setY(double y) override;
    void setWidth(double width) override { setExplicitSize(Qt::Horizontal, width); }
    void setHeight(double height) override { setExplicitSize(Qt::Vertical, height); }
    std::optional<double> explicitWidth() const { return _horizontal.explicitSize; }
    std::optional<double> explicitHeight() const { return _vertical.explicitSize; }
    std::optional<double> percentWidth() const { return _horizontal.percent; }
    std::optional<double> percentHeight() const { return _vertical.percent; }
    void setPercentWidth(std::optional<double> percent) { setPercentSize(_horizontal, percent); }
    void setPercentHeight(std::optional<double> percent) { setPercentSize(_vertical, percent); }

    double minWidth() const { return _horizontal.minimum; }
    double maxWidth() const { return _horizontal.maximum; }
    double minHeight() const { return _vertical.minimum; }
    double maxHeight() const { return _vertical.maximum; }
    void setMinWidth(double width) { constrain(_horizontal.minimum, width); }
    void setMaxWidth(double width) { constrain(_horizontal.maximum, width); }
    void setMinHeight(double height) { constrain(_vertical.minimum, height); }
    void setMaxHeight(double height) { constrain(_vertical.maximum, height); }

    std::optional<double> left() const { return _horizontal.start; }
    std::optional<double> right() const { return _horizontal.end; }
    std::optional<double> top() const { return _vertical.start; }
    std::optional<double> bottom() const { return _vertical.end; }
    std::optional<double> horizontalCenter() const { return _horizontal.center; }
    std::optional<double> verticalCenter() const { return _vertical.center; }
    void setLeft(std::optional<double> distance) { constrain(_horizontal.start, distance); }
    void setRight(std::optional<double> distance) { constrain(_horizontal.end, distance); }
    void setTop(std::optional<double> distance) { constrain(_vertical.start, distance); }
    void setBottom(std::optional<double> distance) { constrain(_vertical.end, distance); }
    void setHorizontalCenter(std::optional<double> offset) { constrain(_horizontal.center, offset); }
    void setVerticalCenter(std::optional<double> offset) { constrain(_vertical.center, offset); }

    const AxisConstraints& constraints(Qt::Orientation axis) const
    {
        return axis == Qt::Horizontal ? _horizontal : _vertical;
    }
    QSizeF measuredSize() const { return _measuredSize; }
    /// The explicit size, or else the measured one within its limits.
    QSizeF preferredSize() const;

    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool include);
    void setVisible(bool visible) override;
    /// Visible and in the layout, or neither.
    void setPresent(bool present);

    bool enabled() const override { return _enabled; }
    virtual void setEnabled(bool enabled);

    // Styles

    /// The null value when the style is set nowhere.
    Value getStyle(StyleName name) const;
    template<class T>
    T style(StyleName name, T fallback = {}) const
    {
        return getStyle(name).valueOr(fallback);
    }
    /// The null value takes the component's own setting away.
    virtual void setStyle(StyleName name, Value value);
    /// Tells the component, and those below it that may take the style from it.
    void notifyStyleChanged(StyleName name);

    // View states

    const std::vector<ViewState>& states() const { return _states; }
    /// The current state is kept when the new list has it; otherwise the first one becomes current.
    virtual void setStates(std::vector<ViewState> states);
    bool hasState(std::string_view name) const { return findState(name); }
    std::string_view currentState() const { return _currentState; }
    /// Raises for a state that is not in the list.
    void setCurrentState(std::string_view name);
    /// Whether the current state has that name or belongs to that group.
    bool isInState(std::string_view stateOrGroup) const;

    // Validation

    void invalidateProperties() { invalidate(Properties); }
    void invalidateSize() { invalidate(Size); }
    void invalidateDisplayList() { invalidate(DisplayList); }
    /// Settles this component and all below it at once. It needs the stage.
    void validateNow();
    /// Runs the call in the next frame, unless the component is gone by then.
    void callLater(std::function<void()> call);

    /// Runs `update` now and after each change of the property, for as long as `owner` lives.
    void bindProperty(const char* property, const Object* owner, std::function<void()> update);

protected:
    virtual void createChildren() {}
    virtual void commitProperties() {}
    /// The size that the content asks for.
    virtual QSizeF measure() { return {0, 0}; }
    /// Lays the children out and draws.
    virtual void updateDisplayList(QSizeF /*size*/) {}
    virtual void styleChanged(StyleName name);
    /// After the new state's overrides are applied.
    virtual void stateChanged() {}
    /// Whether all of the parent's styles count here, not only the inheriting ones.
    virtual bool sharesParentStyles() const { return false; }

    /// Stores a bindable property and announces it. False when the value is the same.
    template<class T>
    bool changeProperty(const char* name, T& field, std::type_identity_t<T> value)
    {
        if (field == value)
            return false;
        const T former = std::exchange(field, std::move(value));
        if (hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE))
            dispatchEvent(PropertyChangeEvent(name, former, field, this));
        return true;
    }

    bool isHitAt(QPointF point) const override { return bounds().contains(point); }
    void sizeChanged(QSizeF former) override;
    void enteringStage() override;
    void enteredStage() override;

private:
    enum Pass : std::uint8_t { Properties = 1, Size = 2, DisplayList = 4, Completion = 8 };
    enum class Life : std::uint8_t { New, Initializing, Initialized };

    void invalidate(std::uint8_t passes);
    void invalidateParentLayout();
    void runPass(Pass pass);
    void runOwnStep(Pass pass);
    void setExplicitSize(Qt::Orientation axis, double size);
    void setPercentSize(AxisConstraints& axis, std::optional<double> percent);
    void constrain(double& field, double value);
    void constrain(std::optional<double>& field, std::optional<double> value);
    const ViewState* findState(std::string_view name) const;
    void enterState(const ViewState* state);

    AxisConstraints _horizontal;
    AxisConstraints _vertical;
    QSizeF _measuredSize{0, 0};
    StyleSet _styles;
    std::vector<ViewState> _states;
    std::string_view _currentState;
    std::vector<std::function<void()>> _stateUndo;
    /// The passes that this component needs, and those that it or one below it needs.
    std::uint8_t _invalid = Properties | Size | DisplayList | Completion;
    std::uint8_t _pending = 0;
    Life _life = Life::New;
    bool _includeInLayout = true;
    bool _enabled = true;
};

using Elements = std::vector<std::shared_ptr<UIComponent>>;

} // namespace platform
