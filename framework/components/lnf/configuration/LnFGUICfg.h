#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"

#include <QHash>
#include <QStringList>

namespace sarvint {

/// The look of a control as data. A key without a value reads as null.
class LnFGUICfg : public Object {
    REFLECT(LnFGUICfg, "de.sarvint.components.lnf.configuration", Object)
public:
    virtual Value getValueFor(const QString& key) const = 0;
    virtual void setValueFor(const QString& key, Value value) = 0;
};

/// The base of every configuration. A constant one takes each key's value once.
class AbstractGUICfg : public LnFGUICfg {
    REFLECT(AbstractGUICfg, "de.sarvint.components.lnf.configuration", LnFGUICfg)
public:
    explicit AbstractGUICfg(bool constant = true);

    Value getValueFor(const QString& key) const override { return _configuration.value(key); }
    void setValueFor(const QString& key, Value value) override;
    /// Copies these keys, also those that have no value in the source.
    void assign(const LnFGUICfg& source, const QStringList& keys, bool reset = true);

    bool constant() const { return _constant; }
    int id() const { return _id; }

protected:
    using Table = std::initializer_list<std::pair<const char*, Value>>;

    /// Also over a value of a constant configuration: how a setup overrides its base.
    void internalSetValueFor(const QString& key, Value value)
    {
        _configuration.insert(key, std::move(value));
    }
    /// A setup's rows, through `setValueFor` and through `internalSetValueFor`.
    void setValues(Table values);
    void overrideValues(Table values);

    static Rgb themeColor(const char* key);

private:
    QHash<QString, Value> _configuration;
    bool _constant;
    int _id;
};

} // namespace sarvint
