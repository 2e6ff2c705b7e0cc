#pragma once

// A configurable control is its plain base, a table of keys and their effects, and its routed setters.
// LnFXSimpleRect and LnFXLabel show how that reads.

#include "framework/components/lnf/configuration/LnFGUIConfigurator.h"
#include "platform/ui/core/Build.h"

namespace sarvint {

/// What a key's value does to a control: any function of the control and of the value in the kind that it
/// needs. A value of another kind raises a TypeError.
class KeyEffect {
public:
    template<class Function>
    KeyEffect(Function function) : KeyEffect(function, &Function::operator())
    {
    }

    void operator()(UIComponent& control, const Value& value) const { _apply(control, value); }

private:
    template<class Function, class Control, class Kind>
    KeyEffect(Function function, void (Function::*)(Control&, Kind) const)
        : _apply([function](UIComponent& control, const Value& value) {
              function(static_cast<Control&>(control), value.as<std::remove_cvref_t<Kind>>());
          })
    {
    }

    std::function<void(UIComponent&, const Value&)> _apply;
};

/// The effect that sets a style of the control, to a value of that kind or to none.
template<class Kind>
KeyEffect toStyle(StyleName name)
{
    return [name](UIComponent& control, std::optional<Kind> value) { control.setStyle(name, value); };
}

/// The effect that hands a nested configuration to a configurable part of the control.
template<class Control, class Part>
KeyEffect toPart(Part& (Control::*part)() const)
{
    return [part](Control& control, const std::shared_ptr<LnFGUICfg>& configuration) {
        dynamic_cast<LnFGUIConfigurable&>((control.*part)()).setGuiConfiguration(configuration);
    };
}

template<class Class, class Argument>
Argument argumentOf(void (Class::*)(Argument));

/// The effect that calls a setter of the plain base. A member pointer would end up in the routed override.
#define PLAIN(setter)                                                                                        \
    [](Plain& control, decltype(argumentOf(&Plain::setter)) value) { control.Plain::setter(value); }

/// A control class's table of keys. Earlier rows take effect first.
class ConfigurationKeys {
public:
    /// The two wordings of the error for a key that is not in the table.
    enum Refusal { UnknownKey, MustBeSubclassed };
    using Row = std::pair<const char*, KeyEffect>;

    ConfigurationKeys(Refusal refusal, std::initializer_list<Row> rows);

    const QStringList& names() const { return _names; }
    void apply(UIComponent& control, const QString& key, const Value& value) const;

private:
    Refusal _refusal;
    QStringList _names;
    std::vector<KeyEffect> _effects;
};

/// The configurator and the life cycle of every configurable control. It stays initialised when it leaves the
/// stage.
template<class Base>
class Configurable : public Base, public LnFGUIConfigurable {
public:
    bool doPrepare() override { return true; }
    bool doInitialize() override { return !std::exchange(_initialized, true); }
    bool doDeinitialize() override { return std::exchange(_initialized, false); }
    bool doReinitialize() override { return false; }
    bool isInitialized() const override { return _initialized; }

    void setGUIConfigurationValue(const QString& key, const Value& value) override
    {
        _keys.apply(*this, key, value);
    }
    void setGuiConfiguration(const std::shared_ptr<LnFGUICfg>& configuration) override
    {
        _configurator.setGuiConfiguration(configuration);
    }

    LnFGUIConfigurator& configurator() { return _configurator; }
    const LnFGUIConfigurator& configurator() const { return _configurator; }

protected:
    using Plain = Base;

    explicit Configurable(const ConfigurationKeys& keys) : _keys(keys), _configurator(*this, keys.names()) {}

    /// All that a routed setter does.
    void route(const char* key, const Value& value) { _configurator.updateGUIConfiguration(key, value); }

    /// For a `doReinitialize` that applies the configuration again after a `doDeinitialize`.
    bool reinitializeThroughConfigurator()
    {
        _configurator.reInitHost();
        return true;
    }

private:
    const ConfigurationKeys& _keys;
    LnFGUIConfigurator _configurator;
    bool _initialized = false;
};

} // namespace sarvint

namespace platform::with {
BUILD_PROPERTY(guiConfiguration, setGuiConfiguration)
}
