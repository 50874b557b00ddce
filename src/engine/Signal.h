#pragma once

#include "engine/Scope.h"

#include <functional>
#include <memory>
#include <vector>

namespace ivel {

/// A list of listeners, each of which ends with its scope. A listener may add or end listeners, emit again or destroy
/// the signal; one added during an emission hears the next.
template <class... Arguments>
class Signal
{
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ~Signal()
    {
        if (!_list)
            return;
        for (const auto& entry : _list->entries)
            if (const auto alive = entry.lock())
                alive->ended = true;
    }

    void connect(Scope& scope, Listener listener)
    {
        if (!_list)
            _list = std::make_shared<List>();
        _list->sweep();
        auto entry = std::make_shared<Entry>();
        entry->listener = std::move(listener);
        _list->entries.push_back(entry);
        scope.adopt(std::move(entry));
    }

    void emit(Arguments... arguments) const
    {
        const auto list = _list;
        if (!list)
            return;
        ++list->emissions;
        for (std::size_t i = 0, count = list->entries.size(); i < count; ++i)
            if (const auto entry = list->entries[i].lock(); entry && !entry->ended)
                entry->listener(arguments...);
        --list->emissions;
        list->sweep();
    }

    /// True when emitting would certainly reach nobody.
    bool empty() const { return !_list || _list->entries.empty(); }

private:
    struct Entry : Registration
    {
        Listener listener;
    };

    struct List
    {
        void sweep()
        {
            if (emissions == 0)
                std::erase_if(entries, [](const auto& entry) { return entry.expired(); });
        }

        std::vector<std::weak_ptr<Entry>> entries;
        int emissions = 0;
    };

    std::shared_ptr<List> _list;
};

} // namespace ivel
