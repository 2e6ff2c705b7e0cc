/*
 * Hands out list renderers, reusing a pooled one whose row holds no resource and making a new one
 * otherwise. The pool keeps no record of use but asks each renderer. Those made beyond the maximum
 * are returned without being kept.
 */
#include "framework/components/lnf/list/LnFListItemRendererClassFactory.h"

#include "framework/logic/basics/resources/UniqueResourceList.h"

namespace sarvint {

LnFListItemRendererClassFactory::LnFListItemRendererClassFactory(std::optional<Callback> clickCallBack,
                                                                 const Options& options)
    : ClassFactory(options.rendererClass), _clickCallBack(std::move(clickCallBack)), _options(options)
{
    // createRenderer stops adding to the pool at the maximum, so with a larger initial size the
    // loop below would never end.
    if (options.initialRendererPoolSize > options.maxRendererPoolSize)
        return;
    // The size is signed, so with the default of -1 the test 0 < -1 fails and nothing is made.
    while (std::ssize(_pool) < options.initialRendererPoolSize)
        createRenderer();
}

std::shared_ptr<DataRenderer> LnFListItemRendererClassFactory::newInstance()
{
    auto renderer = freePooledRenderer();
    if (!renderer)
        renderer = createRenderer();
    renderer->setClickCallBack(_clickCallBack);
    renderer->setListenResourceChanges(_options.listenResourceChanges);
    return renderer;
}

std::shared_ptr<LnFListItemRenderer> LnFListItemRendererClassFactory::createRenderer()
{
    auto renderer = Value(ClassFactory::newInstance()).as<std::shared_ptr<LnFListItemRenderer>>();
    // With a maximum of 2, the third renderer finds 2 < 2 false and stays out of the pool.
    if (std::ssize(_pool) < _options.maxRendererPoolSize)
        _pool.push_back(renderer);
    return renderer;
}

std::shared_ptr<LnFListItemRenderer> LnFListItemRendererClassFactory::freePooledRenderer() const
{
    const auto found = std::ranges::find(_pool, false, &LnFListItemRenderer::inUse);
    return found == _pool.end() ? nullptr : *found;
}

void LnFListItemRendererClassFactory::refreshItemRendererUsage(const UniqueResourceList& list)
{
    for (const auto& renderer : _pool) {
        // inUse is tested first, so the list is never asked for a null resource.
        if (renderer->inUse() && list.getItemIndex(renderer->resource()) < 0)
            renderer->freeRenderer();
    }
}

} // namespace sarvint
