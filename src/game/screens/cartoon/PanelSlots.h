#pragma once

#include "engine/Signal.h"
#include "engine/display/Sprite.h"

#include <span>
#include <vector>

namespace ivel {

class Clip;
struct CartoonData;

/// The row of small panels under the cartoon maker's large one, with the bar that marks the current panel.
/// The player picks a panel by tapping its slot or by dragging the bar there.
class PanelSlots : public Sprite
{
public:
    explicit PanelSlots(int count);

    void onPick(Scope& scope, std::function<void(int)> listener) { _picked.connect(scope, std::move(listener)); }

    void refresh(std::span<const CartoonData> panels);
    /// Lets the bar glide to a slot, unless a finger holds it.
    void mark(int panel);

private:
    void addSlot(int panel);
    void dragBar(const TouchEvent& event);
    float slotX(int panel) const { return _firstX + _pitch * static_cast<float>(panel); }

    int _count;
    float _firstX;
    float _pitch;
    std::vector<std::shared_ptr<Clip>> _thumbnails;
    std::shared_ptr<Sprite> _bar;
    std::shared_ptr<Clip> _cover;
    bool _dragging = false;
    Signal<int> _picked;
    Scope _glide;
};

} // namespace ivel
