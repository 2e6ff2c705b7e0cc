#include "platform/runtime/logging/LogRoutes.h"

#include <QRegularExpression>

namespace platform {
namespace {

class RuleRoute : public LogRoute {
public:
    RuleRoute(LogLevel level, std::optional<QRegularExpression> rule, std::shared_ptr<LogTarget> target)
        : _level(level), _rule(std::move(rule)), _target(std::move(target))
    {
    }

    bool wants(const QString& loggerName, LogLevel level) const override
    {
        return level == _level && (!_rule || _rule->match(loggerName).hasMatch());
    }

    void log(const QString& loggerName, LogLevel level, const QString& message) override
    {
        if (wants(loggerName, level))
            _target->log(loggerName, level, message);
    }

private:
    LogLevel _level;
    std::optional<QRegularExpression> _rule;
    std::shared_ptr<LogTarget> _target;
};

template<class Receiver>
class Pair : public Receiver {
public:
    Pair(std::shared_ptr<Receiver> first, std::shared_ptr<Receiver> second)
        : _first(std::move(first)), _second(std::move(second))
    {
    }

    void log(const QString& loggerName, LogLevel level, const QString& message) override
    {
        _first->log(loggerName, level, message);
        _second->log(loggerName, level, message);
    }

protected:
    std::shared_ptr<Receiver> _first;
    std::shared_ptr<Receiver> _second;
};

class RoutePair : public Pair<LogRoute> {
public:
    using Pair::Pair;

    bool wants(const QString& loggerName, LogLevel level) const override
    {
        return _first->wants(loggerName, level) || _second->wants(loggerName, level);
    }
};

} // namespace

std::shared_ptr<LogRoute> levelRoute(LogLevel level, std::shared_ptr<LogTarget> target)
{
    return std::make_shared<RuleRoute>(level, std::nullopt, std::move(target));
}

std::shared_ptr<LogRoute> ruleRoute(LogLevel level, const QRegularExpression& rule,
                                    std::shared_ptr<LogTarget> target)
{
    return std::make_shared<RuleRoute>(level, rule, std::move(target));
}

std::shared_ptr<LogRoute> mergeRoutes(std::shared_ptr<LogRoute> first, std::shared_ptr<LogRoute> second)
{
    return first ? std::make_shared<RoutePair>(std::move(first), std::move(second)) : second;
}

std::shared_ptr<LogTarget> mergeTargets(std::shared_ptr<LogTarget> first, std::shared_ptr<LogTarget> second)
{
    return first ? std::make_shared<Pair<LogTarget>>(std::move(first), std::move(second)) : second;
}

} // namespace platform
