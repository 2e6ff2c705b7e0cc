#pragma once

#include "framework/communication/connection/ResultEvent.h"
#include "tests/support/Testing.h"

namespace rig {

/// A result listener that keeps what it gets.
class ResultRecorder : public Object, public sarvint::ResultEventListener {
public:
    void onResultEventReceived(const sarvint::ResultEvent& event) override
    {
        results.push_back(shared(&event));
        if (reaction)
            reaction();
    }

    /// Waits for one more result. Raises when none comes, or when it is no T.
    template<class T = sarvint::ResultEvent>
    const T& next()
    {
        const auto count = results.size();
        if (!waitUntil([&] { return results.size() > count; }))
            throw Error("No result came");
        return dynamic_cast<const T&>(*results[count]);
    }

    std::vector<std::shared_ptr<const sarvint::ResultEvent>> results;
    std::function<void()> reaction;
};

} // namespace rig
