#pragma once

#include "game/manager/Sounds.h"
#include "game/objects/CartoonData.h"
#include "game/objects/ani/CharHosts.h"
#include "game/screens/Screen.h"
#include "game/screens/cartoon/CartoonInputs.h"

#include <optional>
#include <vector>

namespace ivel {

class EditButtons;
class PanelSlots;
class PanelView;
class SceneList;
class TextField;

/// The cartoon maker. The player fills the panels of a strip with scenes, arranges each, and types talk texts and a
/// title; the make button hands the panels' pictures to the strip viewer. This class keeps the panel records and the
/// cartoon file in step with what the player does, and leaves the display to the classes in cartoon/.
class InCartoon : public Screen, public CharCartoon
{
public:
    explicit InCartoon(Game& game);

    /// Empties a panel, which keeps its talk text and character for the next scene.
    void unsetCartoon(int panel);
    /// Empties all panels and clears their talk texts. The title stays.
    void resetCartoon();
    void updateCharPos() override;

    /// The pictures of the filled panels, in the order of the strip.
    std::vector<Bitmap> capturePanels();

private:
    void build() override;
    void enter() override;
    void leave() override;

    void addButtons();
    void wireEditButtons();
    void wireTyping();

    CartoonData& current() { return _cartoonData[_dragBarIdx]; }
    void nextDragBar(int panel);
    void makeCartoon();
    void setLowMenu();

    /// Answers the panel that took the scene; none when the strip is full.
    std::optional<int> setCartoon(int scene);
    void pickScene(int scene);
    void setRandCartoon();
    void changePanel(void (*change)(CartoonData&));

    void inputTextBox();
    void copyTalkText();
    void copyTitleText();

    void makeScreenShot();
    void leaveFor(std::string_view navigationId, EffectSound sound);

    void saveDataLocal() const;
    void loadDataLocal();

    std::vector<CartoonData> _cartoonData;
    int _dragBarIdx = 0;
    /// Made on the first visit, and kept with their texts for the run.
    std::optional<CartoonInputs> _inputs;

    std::shared_ptr<PanelView> _view;
    std::shared_ptr<TextField> _titleTxt;
    std::shared_ptr<EditButtons> _editButtons;
    std::shared_ptr<PanelSlots> _slots;
    std::shared_ptr<SceneList> _scenes;
};

} // namespace ivel
