/*
 * Queues finger reports and, on delivery, turns them into touches whose changes are sent to the
 * objects in their chains. A new finger is given a target once; its later positions are converted
 * through the stage at the end of that chain. Dispatching both sends the event and settles the
 * touches for the next one, so each change is announced once.
 */
#include "engine/input/TouchRouter.h"

#include "engine/display/Stage.h"

#include <algorithm>

namespace ivel {

namespace {

/// The root of the tree that a touch began in is the last link of its chain.
Point toTree(const Touch& touch, Point pixel)
{
    // The cast relies on the chain having been recorded up to a Stage.
    return static_cast<const Stage&>(*touch.chain.back().lock()).fromScreen(pixel);
}

} // namespace

void TouchRouter::report(int id, TouchPhase phase, Point pixel)
{
    // Only this finger's newest report may absorb a move. Began, Moved, Moved becomes two reports,
    // while a move after Ended stays separate.
    const auto latest = std::ranges::find(_reports.rbegin(), _reports.rend(), id, &Report::id);
    if (phase == TouchPhase::Moved && latest != _reports.rend() && latest->phase == TouchPhase::Moved)
        latest->pixel = pixel;
    else
        _reports.push_back({id, phase, pixel});
}

void TouchRouter::cancelAll()
{
    // Waiting reports are dropped, so a finger whose Began was still queued never becomes a touch.
    _reports.clear();
    for (const Touch& touch : _touches)
        _reports.push_back({.id = touch.id, .phase = TouchPhase::Ended, .cancelled = true});
}

void TouchRouter::deliver()
{
    // The queue is swapped out first, so reports made by handlers wait for the next delivery.
    for (const Report& report : std::exchange(_reports, {})) {
        // Only moves share an event. A finger that lands or lifts must meet the display as the one before left it.
        const auto isThisFinger = [&](const Touch& touch) { return touch.id == report.id; };
        const bool moves = report.phase == TouchPhase::Moved;
        if (!moves)
            dispatch();

        const auto touch = std::ranges::find_if(_touches, isThisFinger);
        // A finger that landed on nothing has no touch, so its moves and its end are ignored.
        if (touch == _touches.end()) {
            if (report.phase == TouchPhase::Began)
                begin(report);
        } else if (report.phase != TouchPhase::Began) {
            touch->phase = report.phase;
            touch->cancelled = report.cancelled;
            // A cancelled report carries no pixel, so the touch keeps its last position.
            if (!report.cancelled)
                touch->position = toTree(*touch, report.pixel);
        }
        if (!moves)
            dispatch();
    }
    // Sends the moves gathered since the last landing or lift.
    dispatch();
}

void TouchRouter::begin(const Report& report)
{
    const Landing landing = _land(report.pixel);
    if (!landing.target)
        return;
    const Point position = landing.tree->fromScreen(report.pixel);
    Touch touch{.id = report.id, .position = position, .previousPosition = position, .startPosition = position};
    for (DisplayObject* link = landing.target; link; link = link->parent())
        touch.chain.push_back(link->weak_from_this());
    _touches.push_back(std::move(touch));
}

void TouchRouter::dispatch()
{
    // Holding the receivers lets a handler remove or free any of them, itself included.
    std::vector<std::shared_ptr<DisplayObject>> receivers;
    for (const Touch& touch : _touches) {
        // Resting fingers add no receivers but are still listed in the event, so a pinch handler
        // sees both.
        if (touch.phase == TouchPhase::Stationary)
            continue;
        for (const auto& link : touch.chain)
            if (auto object = link.lock(); object && std::ranges::count(receivers, object) == 0)
                receivers.push_back(std::move(object));
    }
    const TouchEvent event(_touches);
    for (const auto& receiver : receivers)
        receiver->receive(event);

    // Ended touches are dropped only after the handlers have seen them.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.previousPosition = touch.position;
    }
}

} // namespace ivel
