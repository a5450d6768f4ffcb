/*
 * Attaches a modal box to the battle scene, fills its texts and pictures from fixed tables, and
 * removes it when the return button is released. create attaches first and fills afterwards, so a
 * box whose board fails to load takes itself off the scene again and is still returned, with
 * _rootwidget empty.
 */
#include "app/ui/tollgate_ui/explain_prop_box.h"

#include <array>
#include <string>

#include "app/game/config/lang_config.h"
#include "app/global_var.h"
#include "engine/scene/scene.h"
#include "engine/ui/image_view.h"

namespace {

constexpr int kTitleText = 80;
constexpr int kFirstCardText = 81;
// The gold, speed, quadruple-pearl and gold-shell cards, in the box's order.
constexpr std::array<const char*, 4> kCardPictures{"card_jiacheng_jinbi.png", "card_jiasu_jiasuka.png",
                                                   "card_quadrup_zhenzhu.png", "card_jiacheng_jinbeike.png"};

}  // namespace

std::shared_ptr<ExplainPropBox> ExplainPropBox::create() {
    auto box = attachTo<ExplainPropBox>(g_gameScene);
    if (box) box->fill();
    return box;
}

void ExplainPropBox::fill() {
    _rootwidget = modal::addCentredBoard(*this, kExport);
    // Without its board (the layout's fault is printed) the box could never be closed.
    if (!_rootwidget) {
        const auto keepAlive = shared_from_this();
        removeFromParent();
        return;
    }
    modal::setText(*_rootwidget, "title_text", g_getNotrimStr(kTitleText));
    // Widget names count from 1 and the tables from 0: k = 2 fills renwuLabel_3 with text 83 and
    // card_image3 with the third picture.
    for (std::size_t k = 0; k < kCardPictures.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        modal::setText(*_rootwidget, "renwuLabel_" + n, g_getNotrimStr(kFirstCardText + static_cast<int>(k)));
        if (auto picture = _rootwidget->seek<eng::ui::ImageView>("card_image" + n))
            picture->loadTexture(kCardPictures[k]);
    }
    modal::onTouchUp(*_rootwidget, "return_btn", [this] {
        // Removal can drop the last owner of the box, and with it this very callback, so a
        // reference is held until the call is over.
        const auto keepAlive = shared_from_this();
        removeFromParent();
    });
}

void ExplainPropBox::onEnter() {
    modal::ModalLayer::onEnter();
    GameUiTouchFix(true);
}

void ExplainPropBox::onExit() {
    modal::ModalLayer::onExit();
    GameUiTouchFix(false);
}
