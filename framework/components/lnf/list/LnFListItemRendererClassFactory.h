#pragma once

#include "framework/components/lnf/list/LnFListItemRenderer.h"

namespace sarvint {

class UniqueResourceList;

/// Hands out renderers, as far as possible from a bounded pool. A renderer counts as free while its row holds
/// no resource, so feed each one before asking for the next.
class LnFListItemRendererClassFactory : public ClassFactory {
    REFLECT(LnFListItemRendererClassFactory, "de.sarvint.components.lnf.list", ClassFactory)
public:
    struct Options {
        /// LnFListItemRenderer or a subclass. Without one, making a renderer raises.
        const Type* rendererClass = nullptr;
        bool listenResourceChanges = true;
        bool nativeIconColors = false;
        /// With 0 or less nothing is pooled.
        int maxRendererPoolSize = -1;
        /// Ignored when it exceeds the maximum.
        int initialRendererPoolSize = -1;
    };

    LnFListItemRendererClassFactory(std::optional<Callback> clickCallBack, const Options& options);

    std::shared_ptr<DataRenderer> newInstance() override;
    bool nativeIconColors() const { return _options.nativeIconColors; }

    /// Forgets the renderers, and leaves them as they are.
    void clearRendererPool() { _pool.clear(); }
    /// Frees each pooled renderer whose resource, by identity, is not in the list.
    void refreshItemRendererUsage(const UniqueResourceList& list);

protected:
    /// Null when all are in use.
    std::shared_ptr<LnFListItemRenderer> freePooledRenderer() const;

private:
    std::shared_ptr<LnFListItemRenderer> createRenderer();

    std::optional<Callback> _clickCallBack;
    Options _options;
    std::vector<std::shared_ptr<LnFListItemRenderer>> _pool;
};

} // namespace sarvint
