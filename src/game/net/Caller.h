#pragma once

#include "engine/Scope.h"
#include "platform/Callback.h"

#include <functional>

namespace ivel {

/// Whoever waits for the reply to a request. The request runs its course whatever happens to them, so that its spinner
/// closes and its data arrives; they are told only if their scope has lasted until then.
///
///     ConnectMgr::getInstance().getRandData({_visit, [this] { chkMoveFriend(); }});
template <class... Args>
class Caller
{
public:
    /// Nobody.
    Caller() = default;

    Caller(Scope& scope, std::function<void(Args...)> onReply) { scope.hold(_callback.bind(std::move(onReply))); }

    void tell(Args... args) const { _callback.answer(args...); }

private:
    platform::Callback<Args...> _callback;
};

} // namespace ivel
