#pragma once

#include "platform/runtime/logging/Logger.h"

class QRegularExpression;

namespace platform {

/// The target gets this level only, neither higher nor lower ones.
std::shared_ptr<LogRoute> levelRoute(LogLevel level, std::shared_ptr<LogTarget> target);
/// The same, but only from loggers whose name the rule matches.
std::shared_ptr<LogRoute> ruleRoute(LogLevel level, const QRegularExpression& rule,
                                    std::shared_ptr<LogTarget> target);

// Two as one, the first served first. When the first is null, the result is the second.
std::shared_ptr<LogRoute> mergeRoutes(std::shared_ptr<LogRoute> first, std::shared_ptr<LogRoute> second);
std::shared_ptr<LogTarget> mergeTargets(std::shared_ptr<LogTarget> first, std::shared_ptr<LogTarget> second);

} // namespace platform
