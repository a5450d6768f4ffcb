/*
 * Turns layout files into widget trees. widgetFromFile gets a parsed description from the cache or
 * from disk, builds the tree with buildWidget and registers it with the TimelinePlayer, so that
 * timelines can be played by file name. buildWidget creates the widget for the description's type,
 * sets the fields common to all widgets and then recurses into the children through addChildren.
 * The seek functions look nodes up in a finished tree, and timeline tracks are bound to their
 * nodes the same way.
 */
#include "engine/ui/ui_loader.h"

#include <cstdio>
#include <unordered_map>

#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/page_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_atlas.h"
#include "engine/ui/text_bmfont.h"
#include "engine/ui/timeline_player.h"
#include "engine/ui/tree_search.h"

namespace eng::ui {

namespace {

// Parsed descriptions by the file name they were requested with. They are shared, so trees
// registered for timelines and running actions keep theirs after the cache is cleared.
std::unordered_map<std::string, std::shared_ptr<const ExportDesc>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const ExportDesc>> descs;
    return descs;
}

PictureStyle styleOf(const WidgetDesc& d) {
    return {d.scale9, d.capInsets, false};
}

// Shared by panels, scroll views, lists and pages. A missing size becomes a default Size rather
// than being taken from the background picture.
void applyPanel(const WidgetDesc& d, Layout& panel) {
    panel.setContentSize(d.size.value_or(Size{}));
    panel.setBackGroundColor(d.backgroundColor);
    panel.setBackGroundImage(d.image("backgroundImage"), styleOf(d));
    panel.setClippingEnabled(d.clipping);
}

void applyScroll(const WidgetDesc& d, ScrollView& view) {
    // Has to come first, because it sets the content size that serves as the inner size when the
    // description has none.
    applyPanel(d, view);
    view.setDirection(d.direction == ScrollDirection::VERTICAL     ? ScrollView::Direction::VERTICAL
                      : d.direction == ScrollDirection::HORIZONTAL ? ScrollView::Direction::HORIZONTAL
                                                                   : ScrollView::Direction::BOTH);
    view.setBounceEnabled(d.bounce);
    view.setInertiaScrollEnabled(d.inertia);
    view.setInnerContainerSize(d.innerSize.value_or(view.getContentSize()));
    // The jumps follow the inner size and direction, so the starting position is taken from the
    // final extents.
    view.jumpToTop();
    view.jumpToLeft();
}

std::shared_ptr<Widget> makeText(const WidgetDesc& d) {
    auto text = Node::create<Text>();
    // Builds the label for the font; the size, box, alignment and outline setters after it restyle
    // that same label.
    text->setFontName(d.font);
    text->setFontSize(d.fontSize);
    text->setTextAreaSize(d.areaSize);
    // The description's numbers are cast directly, so they must match the order of the alignment
    // enums.
    text->setTextHorizontalAlignment(static_cast<TextHAlignment>(d.hAlign));
    text->setTextVerticalAlignment(static_cast<TextVAlignment>(d.vAlign));
    if (d.outlineColor && d.outlineSize > 0.0f) {
        // The width is cut to a whole number: 2.7 becomes 2, and 0.5 becomes 0, which Text treats
        // as no outline.
        text->enableOutline(*d.outlineColor, static_cast<int>(d.outlineSize));
    }
    text->setString(d.text);
    return text;
}

std::shared_ptr<Widget> makeButton(const WidgetDesc& d) {
    auto button = Node::create<Button>();
    // An explicit size turns sizing from the picture off before the pictures are loaded. Without
    // one, that setting stays at the button's default.
    if (d.size) {
        button->setSizeFromPicture(false);
        button->setContentSize(*d.size);
    }
    button->setScale9Enabled(d.scale9);
    button->setCapInsets(d.capInsets);
    button->loadTextures(d.image("normal"), d.image("pressed"), d.image("disabled"));
    button->setTitleFontName(d.titleFont);
    button->setTitleFontSize(d.titleFontSize);
    button->setTitleColor(d.titleColor);
    button->setTitleText(d.title);
    button->setPressedActionEnabled(d.zoomOnPress);
    button->setZoomScale(d.zoomScale);
    return button;
}

std::shared_ptr<Widget> makeSlider(const WidgetDesc& d) {
    auto slider = Node::create<Slider>();
    // The size counts only together with scale9; otherwise it is ignored here. Image views and
    // loading bars follow the same rule.
    if (d.size && d.scale9) {
        slider->setContentSize(*d.size);
    }
    slider->loadBarTexture(d.image("bar"), styleOf(d));
    slider->loadProgressBarTexture(d.image("progressBar"), styleOf(d));
    slider->loadSlidBallTextures(d.image("ball"), d.image("ballPressed"), d.image("ballDisabled"));
    slider->setPercent(d.percent);
    return slider;
}

// The widget of the description's type with its own fields set; children and node fields come after.
std::shared_ptr<Widget> makeWidget(const WidgetDesc& d) {
    switch (d.type) {
        case WidgetType::NODE:
            // A bare layout without panel fields; buildWidget gives it its size.
            return Node::create<Layout>();
        case WidgetType::PANEL: {
            auto panel = Node::create<Layout>();
            applyPanel(d, *panel);
            return panel;
        }
        case WidgetType::IMAGE_VIEW: {
            auto image = Node::create<ImageView>();
            image->setScale9Enabled(d.scale9);
            image->setCapInsets(d.capInsets);
            if (d.size && d.scale9) {
                image->setContentSize(*d.size);
            }
            image->loadTexture(d.image("image"));
            return image;
        }
        case WidgetType::BUTTON:
            return makeButton(d);
        case WidgetType::TEXT:
            return makeText(d);
        case WidgetType::TEXT_BMFONT: {
            auto text = Node::create<TextBMFont>();
            // The text goes in before the font file, because setting the file is what builds the
            // label.
            text->setString(d.text);
            text->setFntFile(d.font);
            return text;
        }
        case WidgetType::TEXT_ATLAS: {
            auto text = Node::create<TextAtlas>();
            // Cell sides are cut to whole pixels. A side below 1 becomes 0, and the atlas then has
            // no label.
            text->setProperty(d.text, d.image("charMap"), static_cast<int>(d.itemSize.width),
                              static_cast<int>(d.itemSize.height), d.startChar);
            return text;
        }
        case WidgetType::LOADING_BAR: {
            auto bar = Node::create<LoadingBar>();
            if (d.size && d.scale9) {
                bar->setContentSize(*d.size);
            }
            bar->loadTexture(d.image("image"), styleOf(d));
            bar->setDirection(d.fromRight ? LoadingBar::Direction::RIGHT : LoadingBar::Direction::LEFT);
            bar->setPercent(d.percent);
            return bar;
        }
        case WidgetType::CHECK_BOX: {
            auto box = Node::create<CheckBox>();
            box->loadTextures(d.image("background"), d.image("backgroundSelected"), d.image("cross"),
                              d.image("backgroundDisabled"), d.image("crossDisabled"));
            box->setSelected(d.selected);
            return box;
        }
        case WidgetType::SLIDER:
            return makeSlider(d);
        case WidgetType::SCROLL_VIEW: {
            auto view = Node::create<ScrollView>();
            applyScroll(d, *view);
            return view;
        }
        case WidgetType::LIST_VIEW: {
            auto list = Node::create<ListView>();
            // A list is set up as a scroll view first and then gets its item margin.
            applyScroll(d, *list);
            list->setItemsMargin(d.itemMargin);
            return list;
        }
        case WidgetType::PAGE_VIEW: {
            auto pages = Node::create<PageView>();
            // Only the panel fields apply to pages; direction, bounce, inertia and inner size from
            // the description are not used.
            applyPanel(d, *pages);
            return pages;
        }
    }
    // Reached for a type value outside the cases above, so callers always get a widget and need no
    // null check.
    return Node::create<Layout>();
}

// Builds each child completely, with its own descendants, before attaching it in the way its
// parent expects. Children are attached in description order.
void addChildren(const WidgetDesc& d, Widget& widget) {
    for (const WidgetDesc& childDesc : d.children) {
        std::shared_ptr<Widget> child = buildWidget(childDesc);
        // ListView is also a ScrollView, so it must be tested first; otherwise its items would go
        // into the inner container without being added as list items.
        if (auto* list = dynamic_cast<ListView*>(&widget)) {
            // Items and pages are added without a z order argument; theirs comes from
            // setLocalZOrder in buildWidget.
            list->pushBackCustomItem(child);
        } else if (auto* pages = dynamic_cast<PageView*>(&widget)) {
            pages->addPage(child);
        } else if (auto* view = dynamic_cast<ScrollView*>(&widget)) {
            // Scrolled children belong to the inner container, not to the view itself.
            view->getInnerContainer()->addChild(child, childDesc.zOrder);
        } else {
            widget.addChild(child, childDesc.zOrder);
        }
    }
}

}  // namespace

// Builds the widget and everything below it, so the recursion goes as deep as the description's
// tree. The type's own fields are set first, then the common ones, and children come last, when
// the parent is fully set up.
std::shared_ptr<Widget> buildWidget(const WidgetDesc& d) {
    std::shared_ptr<Widget> widget = makeWidget(d);
    widget->setName(d.name);
    widget->setTag(d.tag);
    widget->setAnchorPoint(d.anchor);
    // The other types deal with their size in makeWidget, where it can depend on scale9 or on the
    // picture.
    if (d.size && d.type == WidgetType::NODE) {
        widget->setContentSize(*d.size);
    }
    widget->setPosition(d.position);
    widget->setScale(d.scale.x, d.scale.y);
    widget->setRotation(d.rotation);
    widget->setFlippedX(d.flipX);
    widget->setFlippedY(d.flipY);
    widget->setVisible(d.visible);
    widget->setOpacity(d.opacity);
    widget->setColor(d.color);
    widget->setLocalZOrder(d.zOrder);
    widget->setTouchEnabled(d.touchEnabled);
    widget->setSwallowTouches(d.swallowTouches);
    widget->setEnabled(d.enabled);
    // Applied after the enabled state, so the description's own brightness has the last word.
    widget->setBright(d.bright);
    addChildren(d, *widget);
    return widget;
}

// Returns the cached description or reads and parses the file. Failures give null and are not
// cached, so a later call tries again.
std::shared_ptr<const ExportDesc> loadExportDesc(const std::string& fileName) {
    if (const auto found = cache().find(fileName); found != cache().end()) {
        return found->second;
    }
    std::string path;
    // For "shop.json" the candidates are "ui/shop.json" and then "shop.json" itself.
    const std::optional<std::string> text = json::readResourceText({"ui/" + fileName, fileName}, path);
    if (!text) {
        return nullptr;
    }
    std::string error;
    std::optional<ExportDesc> desc = parseExport(*text, fileName, error);
    if (!desc) {
        std::fprintf(stderr, "%s: %s\n", fileName.c_str(), error.c_str());
        return nullptr;
    }
    // Made const once parsed, because all trees built from the file share this one object.
    auto shared = std::make_shared<const ExportDesc>(std::move(*desc));
    cache()[fileName] = shared;
    return shared;
}

// Every call builds a new tree, even when the description comes from the cache, and makes it the
// one that timelines play on by file name. The caller must keep the returned root, as the player
// refers to it weakly.
std::shared_ptr<Widget> widgetFromFile(const std::string& fileName) {
    const std::shared_ptr<const ExportDesc> desc = loadExportDesc(fileName);
    if (!desc) {
        return nullptr;
    }
    std::shared_ptr<Widget> root = buildWidget(desc->root);
    TimelinePlayer::getInstance().registerTree(desc, root);
    return root;
}

void clearExportCache() {
    // The next load of a file reads it again; widgets already built are not affected.
    cache().clear();
}

// Returns null when no node has the name. The pointer does not own the node and is valid only as
// long as the tree keeps it.
Node* seekByName(Node& root, std::string_view name) {
    return findByName(
        &root, name, [](Node & n) -> const auto& { return n.getChildren(); },
        [](const Node& n) -> const std::string& { return n.getName(); });
}

// A plain name can match the root itself, but a path starts below it. With a root called "menu",
// "menu" finds the root, while "menu/title" looks for another "menu" among its descendants, so
// paths must leave the root's name out.
Node* seekByPath(Node& root, std::string_view path) {
    return findByPath(
        &root, path, [](Node & n) -> const auto& { return n.getChildren(); },
        [](const Node& n) -> const std::string& { return n.getName(); });
}

}  // namespace eng::ui
